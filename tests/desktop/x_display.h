#pragma once
// What the X server says of the program's windows, asked on a connection of the test's own, and
// the user's pointer and keys, sent through the server as real input.
#include <xcb/xcb.h>

#include <QPoint>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrinel::test {

class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  [[nodiscard]] bool connected() const { return connection_ != nullptr; }

  // The top-left corner of the window's own area on the screen.
  [[nodiscard]] QPoint place(xcb_window_t w) const;
  // Shown and taken in by the window manager.
  [[nodiscard]] bool managed(xcb_window_t w) const;
  // Hidden and given back by the window manager, out of any frame of its.
  [[nodiscard]] bool withdrawn(xcb_window_t w) const;
  // The names of the atoms in a property of the window (_NET_WM_ALLOWED_ACTIONS).
  [[nodiscard]] std::vector<std::string> atoms(xcb_window_t w, const char* property) const;
  // A window property that holds one window (WM_TRANSIENT_FOR, _NET_ACTIVE_WINDOW on the root).
  [[nodiscard]] std::optional<xcb_window_t> windowProperty(xcb_window_t w, const char* property) const;
  // The four numbers of _NET_FRAME_EXTENTS: left, right, top, bottom; empty before the manager sets them.
  [[nodiscard]] std::vector<std::uint32_t> frameExtents(xcb_window_t w) const;
  [[nodiscard]] xcb_window_t root() const { return root_; }

  void movePointer(QPoint onScreen);
  void pressButton(bool down);
  // A key pressed and released, by its key symbol (0xff0d Return, 0xff09 Tab).
  void tapKey(std::uint32_t keysym);

 private:
  [[nodiscard]] xcb_atom_t atom(const char* name) const;
  [[nodiscard]] std::optional<std::uint32_t> managerState(xcb_window_t w) const;
  void fake(std::uint8_t type, std::uint8_t detail, QPoint at = {});

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
};

}  // namespace tavrinel::test
