/*
 * Wraps one XCB connection of its own to the server that DISPLAY names and answers questions about
 * windows by sending a request and blocking on its reply. Every reply goes through `own`, so it is
 * freed when it leaves scope. `managed` and `withdrawn` combine three answers: the map state, the
 * WM_STATE property and the window's parent in the tree. Pointer and key input goes through the
 * XTEST extension via `fake`, which ends each event with a round trip. When the connection fails,
 * `connection_` stays null and `connected()` reports it; every other method assumes a live
 * connection.
 */
#include "x_display.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tavrinel::test {

namespace {
// XCB replies are allocated for the caller to release with std::free; the unique_ptr calls it on
// scope exit and skips it for a null reply.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}
}  // namespace

XDisplay::XDisplay() {
  // A null display name makes xcb read DISPLAY. xcb_connect hands back a connection object even on
  // failure, so the failed one is still disconnected to release it.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return;
  }
  connection_ = c;
  // The first screen's root: `place` translates to it, `withdrawn` compares parents with it, and
  // pointer motion is placed relative to it.
  root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XDisplay::~XDisplay() {
  if (connection_) xcb_disconnect(connection_);
}

xcb_atom_t XDisplay::atom(const char* name) const {
  // only_if_exists is 0, so an unknown name is created rather than answered with NONE; only a
  // failed request yields XCB_ATOM_NONE.
  const auto reply = own(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

QPoint XDisplay::place(xcb_window_t w) const {
  // Translating the window's own origin to the root gives its inside corner on the screen, past
  // any frame: a window at 10,30 inside a frame at 100,200 gives 110,230.
  const auto reply = own(
      xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr));
  return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

namespace {
bool viewable(xcb_connection_t* c, xcb_window_t w) {
  const auto reply = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
  return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}
xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t w) {
  const auto reply = own(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
  return reply ? reply->parent : xcb_window_t{XCB_WINDOW_NONE};
}
}  // namespace

// The state the window manager gives a window it manages (1: normal), none once it gives it back.
std::optional<std::uint32_t> XDisplay::managerState(xcb_window_t w) const {
  // WM_STATE is both the property and its type; up to two 32-bit values are read, and the first is
  // the state.
  const xcb_atom_t state = atom("WM_STATE");
  const auto reply =
      own(xcb_get_property_reply(connection_, xcb_get_property(connection_, 0, w, state, state, 0, 2), nullptr));
  // A missing property comes back with format 0 and no value; the length is in bytes, so under 4
  // means no state to read.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool XDisplay::managed(xcb_window_t w) const {
  // Both must hold, so a mapped window without WM_STATE 1 does not count yet.
  return viewable(connection_, w) && managerState(w) == 1U;
}

bool XDisplay::withdrawn(xcb_window_t w) const {
  const std::optional<std::uint32_t> state = managerState(w);
  // While framed, the window's parent is the frame, so a hidden window still inside its frame is
  // not yet withdrawn; a missing WM_STATE also counts.
  return !viewable(connection_, w) && parentOf(connection_, w) == root_ && (!state || *state == 0);
}

std::vector<std::string> XDisplay::atoms(xcb_window_t w, const char* property) const {
  std::vector<std::string> names;
  const auto reply = own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, w, atom(property), XCB_ATOM_ATOM, 0, 256), nullptr));
  if (!reply || reply->format != 32) return names;
  const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int n = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < n; ++i) {
    // Each atom's name costs one more round trip; an atom whose name request fails is left out.
    const auto name = own(xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, values[i]), nullptr));
    if (name) names.emplace_back(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
  }
  return names;
}

std::optional<xcb_window_t> XDisplay::windowProperty(xcb_window_t w, const char* property) const {
  const auto reply = own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, w, atom(property), XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

std::vector<std::uint32_t> XDisplay::frameExtents(xcb_window_t w) const {
  const auto reply = own(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, w, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
  // A property shorter than four values gives a shorter vector, which callers check with its size.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void XDisplay::fake(std::uint8_t type, std::uint8_t detail, QPoint at) {
  // For motion, the root as window makes x and y absolute screen coordinates; for buttons and keys
  // the window is none and the point is unused.
  xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME,
                      type == XCB_MOTION_NOTIFY ? root_ : xcb_window_t{XCB_WINDOW_NONE},
                      static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()), 0);
  // A round trip: the server has taken the input before the test goes on.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void XDisplay::movePointer(QPoint onScreen) {
  fake(XCB_MOTION_NOTIFY, 0, onScreen);
}

void XDisplay::pressButton(bool down) {
  // Button 1 is the primary pointer button; no point is passed because a press or release happens
  // where the pointer already is.
  fake(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1);
}

void XDisplay::tapKey(std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  // The server's keycodes run from min_keycode to max_keycode, and all of them are fetched in one
  // mapping request.
  const std::uint8_t first = setup->min_keycode;
  const int count = setup->max_keycode - first + 1;
  const auto map = own(xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, first, static_cast<std::uint8_t>(count)), nullptr));
  if (!map) return;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
  // The keysyms come in rows of `per` per keycode; index k*per is the first, unshifted symbol of
  // keycode first+k.
  const int per = map->keysyms_per_keycode;
  for (int k = 0; k < count; ++k) {
    // Only that first column is matched, and a keysym found on no keycode sends nothing.
    if (syms[k * per] != keysym) continue;
    const auto code = static_cast<std::uint8_t>(first + k);
    fake(XCB_KEY_PRESS, code);
    fake(XCB_KEY_RELEASE, code);
    return;
  }
}

}  // namespace tavrinel::test
