// The forms runtime on small forms of its own: lifecycle, dispatch, clock and pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "ui/numtext.h"
#include "ui/program.h"

namespace tavrinel::ui {
namespace {

// What the forms' handlers saw, in order.
using Log = std::vector<std::string>;

// Formats mouse arguments as "button x,y", for example {1, 10, 20} becomes "1 10,20"; the dispatch
// expectations build their strings in this same form.
std::string at(const MouseArgs& a) {
  return std::to_string(a.button) + " " + formatNumber(a.x) + "," + formatNumber(a.y);
}

// A form with one control of most kinds; every event of every control is logged.
class Probe : public Form {
 public:
  // Used as the name the form is registered under and passed on as its form name, so every log
  // entry of this form starts with "Probe".
  static constexpr const char* kName = "Probe";
  // Delegates to the protected constructor so that a derived form can reuse the whole design under
  // a name of its own.
  Probe(Program& program, Log& log) : Probe(program, log, kName) {}

  // Controls are members built in declaration order, so this order is their creation order; the
  // clock tests rely on it to order ties between timers.
  Control Label1{*this, "Label1", Kind::Label};
  Control Command1{*this, "Command1", Kind::CommandButton};
  Control Command2{*this, "Command2", Kind::CommandButton};
  Control Command3{*this, "Command3", Kind::CommandButton};
  Control Picture1{*this, "Picture1", Kind::PictureBox};
  // The last argument places the control inside a container, so its rect below is in Picture1's
  // coordinates rather than the form's.
  Control Inner{*this, "Inner", Kind::Label, &Picture1};
  Control Frame1{*this, "Frame1", Kind::Frame};
  // Option1 and Option2 share Frame1 as their container, while Option3 and Option4 sit directly on
  // the form; this gives two separate option groups.
  Control Option1{*this, "Option1", Kind::OptionButton, &Frame1};
  Control Option2{*this, "Option2", Kind::OptionButton, &Frame1};
  Control Option3{*this, "Option3", Kind::OptionButton};
  Control Option4{*this, "Option4", Kind::OptionButton};
  Control List1{*this, "List1", Kind::ListBox};
  Control Combo1{*this, "Combo1", Kind::ComboBox};
  Control Text1{*this, "Text1", Kind::TextBox};
  Control Image1{*this, "Image1", Kind::Image};
  Control Image2{*this, "Image2", Kind::Image};
  Control Timer1{*this, "Timer1", Kind::Timer};  // 30 ms, created first
  Control Timer2{*this, "Timer2", Kind::Timer};  // 20 ms
  Control Timer3{*this, "Timer3", Kind::Timer};  // 20 ms, created after Timer2
  Control Timer4{*this, "Timer4", Kind::Timer};  // 10 ms, disabled at design
  Control Timer5{*this, "Timer5", Kind::Timer};  // enabled with interval 0

 protected:
  // Sets every design value before the handlers are attached, so the load handler already sees the
  // caption "design".
  Probe(Program& program, Log& log, const char* name) : Form(program, name), log_(log) {
    design(6000, 4000, Border::FixedDialog, name);
    setStartPosition(StartPosition::Manual);
    // Together with the manual start position, this fixes the place that a fresh instance starts
    // from: 1500, 1200.
    move(1500, 1200);
    // With Label1 at 100,100 on the form, a form point of 150,150 falls at 50,50 in the label's
    // own coordinates.
    Label1.setRect({100, 100, 1000, 300});
    Label1.setTransparent(true);
    Label1.setCaption("design");
    Command1.setRect({100, 500, 1000, 400});
    Command2.setRect({600, 700, 1000, 400});  // overlaps Command1 and lies above it
    Command3.setRect({2900, 150, 300, 300});  // under Picture1 and its child
    Picture1.setRect({3000, 100, 600, 500});
    // Inner is placed at 3030,160 on the form. Its right edge (3030 + 615 = 3645) passes
    // Picture1's right edge at 3600, and its bottom (160 + 495 = 655) passes Picture1's bottom at
    // 600.
    Inner.setRect({30, 60, 615, 495});  // its right and bottom edges are cut off by Picture1
    Frame1.setRect({100, 1500, 2000, 1200});
    Option1.setRect({120, 240, 255, 255});
    Option2.setRect({120, 600, 255, 255});
    Option3.setRect({2500, 1500, 255, 255});
    Option4.setRect({2500, 1900, 255, 255});
    List1.setRect({3000, 1500, 1200, 800});
    // The list starts with three items at indexes 0 to 2, so a pick of 3 or more is out of range.
    for (const char* item : {"가", "나", "다"}) List1.addItem(item);
    Combo1.setRect({3000, 2400, 1200, 315});
    for (const char* item : {"a", "b"}) Combo1.addItem(item);
    // The combo's text is set apart from its items, so it shows this text while its list index is
    // still -1.
    Combo1.setText("직업");
    Text1.setRect({3000, 2900, 1200, 315});
    Image1.setRect({4500, 100, 300, 300});
    Image2.setRect({4500, 500, 300, 300});
    Image2.setStretch(true);
    Timer1.setInterval(30);
    Timer2.setInterval(20);
    Timer3.setInterval(20);
    Timer4.setInterval(10);
    // Timer4 is left out, so it stays disabled. Timer5 is enabled but is never given an interval,
    // so it shows what an enabled timer with interval 0 does.
    for (Control* t : {&Timer1, &Timer2, &Timer3, &Timer5}) t->setTimerEnabled(true);

    // Only the load handler is set before shown<> clears the log, so each load leaves exactly one
    // entry: "<form> load design".
    onLoad = [this] { record(" load " + Label1.caption()); };
    onMouseMove = [this](const MouseArgs& a) { record(" move " + at(a)); };
    // Attaches logging handlers to every control the form reports, timers included. Tests that
    // need other behaviour replace a single handler after the form is shown.
    for (Control* c : controls()) {
      const std::string who = "." + c->name();
      c->onClick = [this, who] { record(who + " click"); };
      c->onMouseMove = [this, who](const MouseArgs& a) { record(who + " move " + at(a)); };
      c->onMouseDown = [this, who](const MouseArgs& a) { record(who + " down " + at(a)); };
      // Captures the control itself so the entry holds its text at the moment the change fires,
      // after the new text is in place.
      c->onChange = [this, who, c] { record(who + " change " + c->text()); };
      // Logs the clock's time when the handler runs, which is the tick's scheduled time; entries
      // look like "Probe.Timer2@20".
      c->onTimer = [this, who] { record(who + "@" + std::to_string(this->program().now())); };
    }
  }

 private:
  // Prefixes the form's name, so both forms can log into one shared Log and still be told apart.
  void record(const std::string& event) { log_.push_back(name() + event); }
  // Refers to the World's log. The form must not outlive it, and World declares its log before its
  // program, so the program and its forms are destroyed first.
  Log& log_;
};

// A second form of the same make, centred on the screen.
class Other : public Probe {
 public:
  static constexpr const char* kName = "Other";
  // Everything else, design included, is inherited. Only the start position differs: the form is
  // centred on the screen, which the places test checks.
  Other(Program& program, Log& log) : Probe(program, log, kName) { setStartPosition(StartPosition::CenterScreen); }
};

// One run in its own folder with both forms registered.
struct World {
  // The factories capture this World, so forms created by either factory log into this World's
  // log.
  World() {
    program.registerForm(Probe::kName, [this](Program& p) { return std::make_unique<Probe>(p, log); });
    program.registerForm(Other::kName, [this](Program& p) { return std::make_unique<Other>(p, log); });
  }
  // Shows a form and forgets what its loading logged.
  template <class T>
  T& shown() {
    // The load entry is written during show and then dropped, so later checks see only what the
    // test itself triggers.
    T& f = program.show<T>();
    log.clear();
    return f;
  }
  // Returns the entries collected so far and leaves the log empty for the next check.
  Log take() { return std::exchange(log, {}); }

  test::TempFolder folder;
  RecordingHost host;
  Log log;
  // Declared after folder, host and log because members are built in declaration order, and the
  // program needs the folder's path and the host when it is constructed.
  Program program{folder.path(), host};
};

// Keeps only the entries that contain part as a substring, in their original order; used to pick
// out one timer's ticks from a mixed log.
Log only(const Log& log, std::string_view part) {
  Log out;
  std::copy_if(log.begin(), log.end(), std::back_inserter(out),
               [&](const std::string& e) { return e.find(part) != std::string::npos; });
  return out;
}

// --- Lifecycle ---------------------------------------------------------------------------------

TEST(FormLifecycle, TouchingLoadsOnceAfterTheDesignValues) {
  World w;
  // No form is loaded yet, and the run only counts as running while some form is loaded.
  EXPECT_FALSE(w.program.running());
  // Asking for a form that is not loaded creates and loads it, but does not show it.
  Probe& f = w.program.form<Probe>();
  EXPECT_EQ(w.take(), Log{"Probe load design"});
  EXPECT_EQ(&w.program.form<Probe>(), &f);
  EXPECT_TRUE(w.take().empty()) << "a second touch loads again";
  EXPECT_TRUE(w.program.isLoaded<Probe>());
  EXPECT_TRUE(w.program.running());
  EXPECT_FALSE(f.visible()) << "touching does not show";
  // Only shown forms enter the window order; the last entry is the frontmost.
  EXPECT_TRUE(w.program.windowOrder().empty());
}

TEST(FormLifecycle, ShowLoadsMakesVisibleAndBringsToFront) {
  World w;
  Probe& probe = w.program.show<Probe>();
  EXPECT_EQ(w.take(), Log{"Probe load design"});
  // Passing a form makes it the owner of the newly shown form.
  Other& other = w.program.show<Other>(&probe);
  EXPECT_EQ(other.owner(), &probe);
  EXPECT_EQ(w.program.windowOrder(), (std::vector<Form*>{&probe, &other}));
  w.take();

  // Showing a form that is already visible only moves it to the end of the window order, which is
  // the front.
  w.program.show<Probe>();
  EXPECT_TRUE(w.take().empty()) << "showing an open form loads it again";
  EXPECT_EQ(w.program.windowOrder(), (std::vector<Form*>{&other, &probe}));

  // Hiding takes the form out of the window order, and showing it again puts it back at the front.
  w.program.hide(other);
  EXPECT_EQ(w.program.windowOrder(), std::vector<Form*>{&probe});
  w.program.show(other);
  EXPECT_EQ(w.program.windowOrder(), (std::vector<Form*>{&probe, &other}));
  // Each show sets the owner anew, so a show without an owner clears the owner the form had
  // before.
  EXPECT_EQ(other.owner(), nullptr) << "shown without an owner, it has none";
  w.program.show(other, &probe);
  EXPECT_EQ(other.owner(), &probe);
}

TEST(FormLifecycle, HiddenFormKeepsItsStateAndItsTimers) {
  World w;
  Probe& f = w.shown<Probe>();
  f.Label1.setCaption("changed");
  f.Command1.setEnabled(false);
  w.program.hide(f);
  EXPECT_TRUE(w.program.isLoaded<Probe>());
  EXPECT_FALSE(f.visible());
  EXPECT_EQ(f.Label1.caption(), "changed");
  EXPECT_FALSE(f.Command1.enabled());
  // A hidden form stays loaded, so its timers keep running: Timer2 and Timer3 (20 ms each) both
  // tick at 20.
  w.program.advance(20);
  EXPECT_EQ(w.take(), (Log{"Probe.Timer2@20", "Probe.Timer3@20"}));
  w.program.show(f);
  EXPECT_EQ(f.Label1.caption(), "changed");
  EXPECT_TRUE(w.take().empty()) << "showing a hidden form runs its load step again";
}

TEST(FormLifecycle, UnloadThenRecreateStartsFromTheDesign) {
  World w;
  Probe& f = w.shown<Probe>();
  f.Label1.setCaption("changed");
  f.move(40, 50);
  f.List1.setListIndex(2);
  // Unloading the only loaded form also ends the run and takes it out of the window order.
  w.program.unload<Probe>();
  EXPECT_FALSE(w.program.isLoaded<Probe>());
  EXPECT_EQ(w.program.loadedForm("Probe"), nullptr);
  EXPECT_TRUE(w.program.windowOrder().empty());
  EXPECT_FALSE(w.program.running());

  // A new instance is built from the design, so none of the changes made above carry over.
  Probe& again = w.program.form<Probe>();
  EXPECT_EQ(w.take(), Log{"Probe load design"});
  EXPECT_EQ(again.Label1.caption(), "design");
  EXPECT_EQ(again.List1.listIndex(), -1);
  EXPECT_EQ(again.left(), 1500);
  EXPECT_EQ(again.top(), 1200);
  EXPECT_FALSE(again.visible());
}

TEST(FormLifecycle, UnloadingOrAskingAboutAFormThatIsNotLoadedCreatesNothing) {
  World w;
  // Unloading by type and unloading by name both do nothing when no such form is loaded; neither
  // call creates a form.
  w.program.unload<Probe>();
  w.program.unload("Other");
  EXPECT_EQ(w.program.loadedForm("Probe"), nullptr);
  EXPECT_FALSE(w.program.isLoaded<Other>());
  EXPECT_TRUE(w.program.loadedForms().empty());
  EXPECT_TRUE(w.log.empty());

  // With another form loaded, that one stays as it is.
  Probe& f = w.shown<Probe>();
  w.program.unload<Other>();
  EXPECT_EQ(w.program.loadedForms(), std::vector<Form*>{&f});
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(w.log.empty());
}

TEST(FormLifecycle, OwnerUnloadedLeavesTheOwnedFormWithoutOwner) {
  World w;
  Probe& probe = w.shown<Probe>();
  Other& other = w.program.show<Other>(&probe);
  // The owned form stays loaded and visible; only its owner link is cleared.
  w.program.unload(probe);
  EXPECT_EQ(other.owner(), nullptr);
  EXPECT_TRUE(other.visible());
}

TEST(FormLifecycle, UnloadAllEndsTheRun) {
  World w;
  w.shown<Probe>();
  // Loaded without showing, so its load entry stays in the log and the final check expects exactly
  // that entry.
  w.program.form<Other>();
  w.program.unloadAll();
  EXPECT_FALSE(w.program.running());
  EXPECT_TRUE(w.program.loadedForms().empty());
  EXPECT_TRUE(w.program.windowOrder().empty());
  // After unloadAll no form is left, so advancing the clock fires no timer.
  w.program.advance(100);
  EXPECT_EQ(w.take(), Log{"Other load design"}) << "no timer ticks after the end";
}

// A handler that unloads its own form goes on touching its controls: the form is destroyed only
// when the event has returned (run under AddressSanitizer to see the difference).
TEST(FormLifecycle, HandlerMayUnloadItsOwnFormAndGoOnTouchingIt) {
  World w;
  Probe& f = w.shown<Probe>();
  Program& p = w.program;
  // Everything after the unload works on a form that is already unloaded but not yet destroyed.
  // Events sent to its controls are dropped, and showing it does nothing.
  f.Command1.onClick = [&f, &p, &w] {
    p.unload(f);
    f.Label1.setCaption("after");
    f.Timer2.setTimerEnabled(false);
    f.List1.addItem("라");
    p.click(f.Command2);  // a control of an unloaded form gets no event
    p.mouseMove(f.Command2, {});
    p.show(f);  // nor can the dead form be shown
    w.log.push_back("still " + f.Label1.caption());
  };
  p.click(f.Command1);
  EXPECT_EQ(w.take(), Log{"still after"});
  EXPECT_FALSE(p.isLoaded<Probe>());
  EXPECT_TRUE(p.windowOrder().empty());
  // After the event has returned, asking for the form builds a new instance from the design.
  EXPECT_EQ(p.form<Probe>().Label1.caption(), "design");
}

TEST(FormLifecycle, HandlerMayUnloadAndRecreateItsOwnForm) {
  World w;
  Probe& f = w.shown<Probe>();
  Program& p = w.program;
  f.Command1.onClick = [&f, &p, &w] {
    // The new instance is loaded while the old one is still held. The second unload(f) names the
    // old instance, so the new one stays loaded.
    p.unload(f);
    Probe& fresh = p.show<Probe>();
    f.Label1.setCaption("old");
    p.unload(f);  // the old instance again: the new one stays
    w.log.push_back(&fresh == &f ? "same" : "fresh " + fresh.Label1.caption());
  };
  p.click(f.Command1);
  EXPECT_EQ(w.take(), (Log{"Probe load design", "fresh design"}));
  ASSERT_TRUE(p.isLoaded<Probe>());
  Probe& now = p.form<Probe>();
  EXPECT_TRUE(now.visible());
  EXPECT_EQ(now.Label1.caption(), "design");
  EXPECT_EQ(p.windowOrder(), std::vector<Form*>{&now});
}

// A faulty handler must not leave the run busy for good: the view would never advance the clock
// again and unloaded forms would never be destroyed.
TEST(FormLifecycle, HandlerThatThrowsLeavesTheRunUsable) {
  World w;
  Probe& f = w.shown<Probe>();
  // Unloads and then throws, so the program must both clear its busy state and finish the pending
  // unload while the exception leaves click.
  f.Command1.onClick = [&f, &w] {
    w.program.unload(f);
    throw std::out_of_range("fault");
  };
  EXPECT_THROW(w.program.click(f.Command1), std::out_of_range);
  EXPECT_FALSE(w.program.busy());
  EXPECT_FALSE(w.program.isLoaded<Probe>());
  Probe& again = w.shown<Probe>();
  w.program.advance(20);
  // The new instance starts its timers when it is created, at time 0, so its first ticks come at
  // 20.
  EXPECT_EQ(w.take(), (Log{"Probe.Timer2@20", "Probe.Timer3@20"}));
  EXPECT_EQ(again.Label1.caption(), "design");
}

TEST(FormLifecycle, HandlerMayUnloadEveryForm) {
  World w;
  Probe& f = w.shown<Probe>();
  w.shown<Other>();
  f.Command1.onClick = [&f, &w] {
    // Unloads both forms while the handler is still running; running() already reports the run as
    // ended inside the handler.
    w.program.unloadAll();
    f.Label1.setCaption("after");
    w.log.push_back("still " + f.Label1.caption() + (w.program.running() ? " running" : " ended"));
  };
  w.program.click(f.Command1);
  EXPECT_EQ(w.take(), Log{"still after ended"});
  EXPECT_FALSE(w.program.running());
}

TEST(FormLifecycle, TimerMayUnloadItsOwnFormWhileOtherFormsTick) {
  World w;
  Probe& f = w.shown<Probe>();
  w.shown<Other>();
  // Replaces Timer2's logging with an unload of its own form at 20. Probe.Timer3, also due at 20,
  // then never fires, while Other's timers go on ticking at 20, 30 and 40.
  f.Timer2.onTimer = [&f, &w] {
    w.log.push_back("Probe.Timer2 unloads");
    w.program.unload(f);
    f.Timer3.setInterval(5);  // its own timers are gone with it
    f.Label1.setCaption("after");
  };
  w.program.advance(40);
  EXPECT_EQ(w.take(), (Log{"Probe.Timer2 unloads", "Other.Timer2@20", "Other.Timer3@20", "Other.Timer1@30",
                           "Other.Timer2@40", "Other.Timer3@40"}));
  EXPECT_FALSE(w.program.isLoaded<Probe>());
}

// --- Dispatch ----------------------------------------------------------------------------------

struct DispatchCase {
  // The case name, used in SCOPED_TRACE output.
  const char* name;
  const char* control;
  void (*setUp)(Program&, Probe&);
  // Whether the click, mouse and pick or type events sent to the control are all expected to reach
  // its handlers.
  bool delivered;
};

constexpr std::array kDispatchCases{
    DispatchCase{"enabled and shown", "Command1", [](Program&, Probe&) {}, true},
    DispatchCase{"disabled", "Command1", [](Program&, Probe& f) { f.Command1.setEnabled(false); }, false},
    DispatchCase{"enabled again", "Command1",
                 [](Program&, Probe& f) {
                   f.Command1.setEnabled(false);
                   f.Command1.setEnabled(true);
                 },
                 true},
    DispatchCase{"hidden", "Command1", [](Program&, Probe& f) { f.Command1.setVisible(false); }, false},
    DispatchCase{"transparent label", "Label1", [](Program&, Probe&) {}, true},
    DispatchCase{"inside a frame", "Option1", [](Program&, Probe&) {}, true},
    DispatchCase{"inside a hidden frame", "Option1", [](Program&, Probe& f) { f.Frame1.setVisible(false); }, false},
    DispatchCase{"inside a disabled frame", "Option1", [](Program&, Probe& f) { f.Frame1.setEnabled(false); }, false},
    DispatchCase{"inside a hidden picture box", "Inner", [](Program&, Probe& f) { f.Picture1.setVisible(false); },
                 false},
    DispatchCase{"form hidden", "Command1", [](Program& p, Probe& f) { p.hide(f); }, false},
    DispatchCase{"list enabled", "List1", [](Program&, Probe&) {}, true},
    DispatchCase{"list disabled", "List1", [](Program&, Probe& f) { f.List1.setEnabled(false); }, false},
    DispatchCase{"combo hidden", "Combo1", [](Program&, Probe& f) { f.Combo1.setVisible(false); }, false},
    DispatchCase{"text box enabled", "Text1", [](Program&, Probe&) {}, true},
    DispatchCase{"text box disabled", "Text1", [](Program&, Probe& f) { f.Text1.setEnabled(false); }, false},
    DispatchCase{"text box of a hidden form", "Text1", [](Program& p, Probe& f) { p.hide(f); }, false},
};

TEST(Dispatch, OnlyShownEnabledControlsOfShownFormsGetEvents) {
  // Each case gets a fresh World, so setUp changes never leak into the next case.
  for (const DispatchCase& c : kDispatchCases) {
    SCOPED_TRACE(c.name);
    World w;
    Probe& f = w.shown<Probe>();
    c.setUp(w.program, f);
    Control& target = *f.find(c.control);
    // Taken before any event is sent, so an undelivered case can check that typing and picking
    // left the control untouched.
    const std::string before = target.text();
    const int index = target.listIndex();
    const std::string who = std::string("Probe.") + c.control;
    // Every control gets a click, a mouse down with button 1 at 10,20 and a move with button 0 at
    // 10,20, logged in the order they are sent.
    Log expected = {who + " click", who + " down 1 10,20", who + " move 0 10,20"};
    w.program.click(target);
    w.program.mouseDown(target, {1, 10, 20});
    w.program.mouseMove(target, {0, 10, 20});
    // A pick on a list or combo also fires a click; picking index 1 works because both controls
    // have at least two items.
    if (target.kind() == Kind::ListBox || target.kind() == Kind::ComboBox) {
      w.program.pick(target, 1);
      expected.push_back(who + " click");
    }
    // Typing into a text box or combo fires a change that carries the new text.
    if (target.kind() == Kind::TextBox || target.kind() == Kind::ComboBox) {
      w.program.type(target, "typed");
      expected.push_back(who + " change typed");
    }
    if (!c.delivered) {
      EXPECT_TRUE(w.log.empty()) << testing::PrintToString(w.log);
      EXPECT_EQ(target.text(), before) << "typing changed a control that gets no events";
      EXPECT_EQ(target.listIndex(), index) << "picking changed a control that gets no events";
      // For the Option1 cases this shows that the undelivered click did not choose the button.
      EXPECT_FALSE(target.value()) << "an option button that gets no click was chosen";
      continue;
    }
    EXPECT_EQ(w.log, expected);
  }
}

struct FormMoveCase {
  const char* name;
  void (*setUp)(Program&, Probe&);
  double x, y;
  // An empty string stands for no event at all; the test turns it into an empty expected log.
  const char* expected;  // "" for no event at all
};

// Points are in form coordinates, and each expected entry gives the point in the hit control's own
// coordinates. For example, 200,600 minus Command1's 100,500 gives 100,100.
constexpr std::array kFormMoveCases{
    FormMoveCase{"bare surface", [](Program&, Probe&) {}, 50, 50, "Probe move 0 50,50"},
    FormMoveCase{"transparent label", [](Program&, Probe&) {}, 150, 150, "Probe.Label1 move 0 50,50"},
    FormMoveCase{"hidden label is bare surface", [](Program&, Probe& f) { f.Label1.setVisible(false); }, 150, 150,
                 "Probe move 0 150,150"},
    FormMoveCase{"button in its own coordinates", [](Program&, Probe&) {}, 200, 600, "Probe.Command1 move 0 100,100"},
    FormMoveCase{"later control on top", [](Program&, Probe&) {}, 700, 800, "Probe.Command2 move 0 100,100"},
    FormMoveCase{"brought to front", [](Program&, Probe& f) { f.Command1.bringToFront(); }, 700, 800,
                 "Probe.Command1 move 0 600,300"},
    FormMoveCase{"hidden top control uncovers the lower", [](Program&, Probe& f) { f.Command2.setVisible(false); }, 700,
                 800, "Probe.Command1 move 0 600,300"},
    FormMoveCase{"label brought to front stays under a button",
                 [](Program&, Probe& f) {
                   f.Label1.setRect({100, 500, 1000, 300});
                   f.Label1.bringToFront();
                 },
                 200, 600, "Probe.Command1 move 0 100,100"},
    FormMoveCase{"control inside a frame", [](Program&, Probe&) {}, 230, 1750, "Probe.Option1 move 0 10,10"},
    FormMoveCase{"frame around its children", [](Program&, Probe&) {}, 1100, 1600, "Probe.Frame1 move 0 1000,100"},
    FormMoveCase{"picture box outside its child", [](Program&, Probe&) {}, 3010, 110, "Probe.Picture1 move 0 10,10"},
    FormMoveCase{"child above its container", [](Program&, Probe&) {}, 3100, 200, "Probe.Inner move 0 70,40"},
    FormMoveCase{"child above an earlier sibling of its container", [](Program&, Probe&) {}, 3100, 300,
                 "Probe.Inner move 0 70,140"},
    FormMoveCase{"sibling brought to front covers the child", [](Program&, Probe& f) { f.Command3.bringToFront(); },
                 3100, 300, "Probe.Command3 move 0 200,150"},
    FormMoveCase{"container brought to front keeps its child above it",
                 [](Program&, Probe& f) {
                   f.Command3.bringToFront();
                   f.Picture1.bringToFront();
                 },
                 3100, 300, "Probe.Inner move 0 70,140"},
    FormMoveCase{"child cut off right of its container", [](Program&, Probe&) {}, 3610, 200, "Probe move 0 3610,200"},
    FormMoveCase{"child cut off below its container", [](Program&, Probe&) {}, 3100, 610, "Probe move 0 3100,610"},
    FormMoveCase{"child of a hidden picture box", [](Program&, Probe& f) { f.Picture1.setVisible(false); }, 3300, 200,
                 "Probe move 0 3300,200"},
    FormMoveCase{"child of a hidden picture box over an earlier sibling",
                 [](Program&, Probe& f) { f.Picture1.setVisible(false); }, 3100, 300, "Probe.Command3 move 0 200,150"},
    FormMoveCase{"hidden form", [](Program& p, Probe& f) { p.hide(f); }, 50, 50, ""},
    FormMoveCase{"hidden form over a control", [](Program& p, Probe& f) { p.hide(f); }, 200, 600, ""},
};

TEST(Dispatch, FormMouseMoveGoesToTheTopmostControlOrTheBareSurface) {
  for (const FormMoveCase& c : kFormMoveCases) {
    SCOPED_TRACE(c.name);
    World w;
    Probe& f = w.shown<Probe>();
    c.setUp(w.program, f);
    // The button is 0 in every case, so each logged move starts with "0".
    w.program.formMouseMove(f, {0, c.x, c.y});
    EXPECT_EQ(w.log, std::string_view(c.expected).empty() ? Log{} : Log{c.expected});
  }
}

TEST(Dispatch, OptionButtonsAreGroupedByTheirContainer) {
  World w;
  Probe& f = w.shown<Probe>();
  struct Step {
    Control* clicked;
    bool option1, option2, option3, option4;
  };
  // Clicking Option3 chooses it. Option1 then chooses only within Frame1's group, Option2 clears
  // Option1 in that group, and Option4 clears Option3 on the form. Clicking Option4 again still
  // logs a click but changes nothing.
  const Step steps[] = {
      {&f.Option3, false, false, true, false}, {&f.Option1, true, false, true, false},
      {&f.Option2, false, true, true, false},  {&f.Option4, false, true, false, true},
      {&f.Option4, false, true, false, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.clicked->name());
    w.program.click(*s.clicked);
    EXPECT_EQ(w.take(), Log{"Probe." + s.clicked->name() + " click"});
    EXPECT_EQ(f.Option1.value(), s.option1);
    EXPECT_EQ(f.Option2.value(), s.option2);
    EXPECT_EQ(f.Option3.value(), s.option3);
    EXPECT_EQ(f.Option4.value(), s.option4);
  }
}

TEST(Dispatch, PickSelectsAndFiresClickOnlyForAnExistingItem) {
  World w;
  Probe& f = w.shown<Probe>();
  w.program.pick(f.List1, 1);
  EXPECT_EQ(w.take(), Log{"Probe.List1 click"});
  EXPECT_EQ(f.List1.listIndex(), 1);
  EXPECT_EQ(f.List1.selectedText(), "나");
  // -1 and 3 lie just outside the three items; each out-of-range pick fires no click and keeps
  // index 1.
  for (int bad : {-1, 3, 100}) {
    SCOPED_TRACE(bad);
    w.program.pick(f.List1, bad);
    EXPECT_TRUE(w.take().empty());
    EXPECT_EQ(f.List1.listIndex(), 1);
  }

  EXPECT_EQ(f.Combo1.text(), "직업");
  EXPECT_EQ(f.Combo1.listIndex(), -1);
  // Picking in a combo replaces the text it was showing with the picked item's text.
  w.program.pick(f.Combo1, 1);
  EXPECT_EQ(w.take(), Log{"Probe.Combo1 click"});
  EXPECT_EQ(f.Combo1.text(), "b");
  EXPECT_EQ(f.Combo1.listIndex(), 1);
}

TEST(Dispatch, ReplacingAListItemKeepsTheSelection) {
  World w;
  Probe& f = w.shown<Probe>();
  w.program.pick(f.List1, 1);
  w.program.pick(f.Combo1, 1);
  // Replacing items in place keeps the index, so the selected text follows the new item.
  f.List1.setItem(1, "새");
  f.List1.setItem(0, "첫");
  EXPECT_EQ(f.List1.items(), (std::vector<std::string>{"첫", "새", "다"}));
  EXPECT_EQ(f.List1.listIndex(), 1);
  EXPECT_EQ(f.List1.selectedText(), "새");
  // Replacing the selected item of a combo updates the combo's text as well; replacing any other
  // item leaves the text alone.
  f.Combo1.setItem(1, "bb");
  EXPECT_EQ(f.Combo1.listIndex(), 1);
  EXPECT_EQ(f.Combo1.text(), "bb");
  f.Combo1.setItem(0, "aa");
  EXPECT_EQ(f.Combo1.text(), "bb") << "replacing another item changed the combo's text";
  // Index 5 lies outside the three items, so the list keeps its size.
  f.List1.setItem(5, "밖");
  EXPECT_EQ(f.List1.items().size(), 3U);
}

TEST(Dispatch, TypeReplacesTheTextAndFiresChange) {
  World w;
  Probe& f = w.shown<Probe>();
  w.program.type(f.Text1, "12.5");
  // The empty text still fires a change and becomes the final text.
  w.program.type(f.Text1, "");
  w.program.type(f.Combo1, "아무 글");
  EXPECT_EQ(w.take(), (Log{"Probe.Text1 change 12.5", "Probe.Text1 change ", "Probe.Combo1 change 아무 글"}));
  EXPECT_EQ(f.Text1.text(), "");
  EXPECT_EQ(f.Combo1.text(), "아무 글");
}

// Typed, set by code, picked or already there: the box never holds more than its maximum length,
// and never part of a character.
TEST(Dispatch, ABoxWithAMaximumLengthHoldsNoMore) {
  World w;
  Probe& f = w.shown<Probe>();
  // The limit counts characters, not bytes: the two-character text already in place fits under 3
  // and stays as it is.
  f.Combo1.setMaxLength(3);
  EXPECT_EQ(f.Combo1.text(), "직업");
  // Four characters are cut to the first three, and the change carries the cut text.
  w.program.type(f.Combo1, "가나다라");
  EXPECT_EQ(w.take(), Log{"Probe.Combo1 change 가나다"});
  // "ab" plus a character that counts two would make 4, which is more than 3, so that character is
  // dropped whole rather than split.
  f.Combo1.setText("ab\xF0\x9F\x98\x80");  // the last character counts two
  EXPECT_EQ(f.Combo1.text(), "ab");
  f.Combo1.addItem("12345");
  // The new item sits at index 2 after "a" and "b"; picking it cuts "12345" to "123".
  w.program.pick(f.Combo1, 2);
  EXPECT_EQ(f.Combo1.text(), "123");
  // Lowering the limit also cuts the text the box already holds.
  f.Combo1.setMaxLength(2);
  EXPECT_EQ(f.Combo1.text(), "12");
  f.Combo1.setMaxLength(0);  // no limit
  w.program.type(f.Combo1, std::string(100000, 'x'));
  // Size is in bytes, but each 'x' is a single byte, so this equals the character count.
  EXPECT_EQ(f.Combo1.text().size(), 100000U);
  w.program.type(f.Text1, std::string(5000, 'y'));  // a box without a maximum takes any text
  EXPECT_EQ(f.Text1.text().size(), 5000U);
}

TEST(Dispatch, EveryPropertyChangeBumpsTheRevisionAndNoSameValueDoes) {
  World w;
  Probe& f = w.shown<Probe>();
  struct Change {
    const char* name;
    void (*apply)(Control&);
  };
  const Change changes[] = {
      {"caption", [](Control& c) { c.setCaption("x"); }},
      {"enabled", [](Control& c) { c.setEnabled(false); }},
      {"visible", [](Control& c) { c.setVisible(false); }},
      {"left", [](Control& c) { c.setLeft(7); }},
      {"width", [](Control& c) { c.setWidth(7); }},
      {"tool tip", [](Control& c) { c.setToolTip("tip"); }},
      {"alignment", [](Control& c) { c.setAlignment(Align::Center); }},
      {"fore colour",
       [](Control& c) {
         c.setForeColor({1, 2, 3});
       }},
      {"picture", [](Control& c) { c.loadPicture("\\a.gif"); }},
      {"z-order", [](Control& c) { c.bringToFront(); }},
  };
  for (const Change& ch : changes) {
    SCOPED_TRACE(ch.name);
    // Readings are taken afresh before each change, since every earlier change has already raised
    // both counters.
    const auto control = f.Command1.revision();
    const auto form = f.revision();
    ch.apply(f.Command1);
    EXPECT_GT(f.Command1.revision(), control);
    EXPECT_GT(f.revision(), form);
  }
  const auto unchanged = f.Label1.revision();
  // Each call here gives the value the label already has, so no revision may move.
  f.Label1.setCaption("design");
  f.Label1.setEnabled(true);
  f.Label1.setRect(f.Label1.rect());
  EXPECT_EQ(f.Label1.revision(), unchanged);
}

// --- Clock -------------------------------------------------------------------------------------

TEST(Clock, TicksInTimeOrderWithShorterIntervalThenCreationOrderOnTies) {
  World w;
  w.shown<Probe>();
  w.program.advance(60);
  // At 60 all three running timers are due. Timer2 and Timer3 (20 ms) fire before Timer1 (30 ms)
  // even though Timer1 was created first.
  EXPECT_EQ(w.take(), (Log{"Probe.Timer2@20", "Probe.Timer3@20", "Probe.Timer1@30", "Probe.Timer2@40",
                           "Probe.Timer3@40", "Probe.Timer2@60", "Probe.Timer3@60", "Probe.Timer1@60"}));
  EXPECT_EQ(w.program.now(), 60);
}

TEST(Clock, SmallStepsGiveTheSameTicksAsOneLargeStep) {
  World one;
  World steps;
  one.shown<Probe>();
  one.shown<Other>();
  steps.shown<Probe>();
  steps.shown<Other>();
  one.program.advance(137);
  // Nineteen steps of 7 reach 133, then a final step of min(7, 4) = 4 reaches 137.
  for (int i = 0; i < 137; i += 7) steps.program.advance(std::min(7, 137 - i));
  EXPECT_EQ(one.log, steps.log);
  // In 137 ms, Timer1 ticks at 30, 60, 90 and 120 (4 times), and Timer2 and Timer3 tick every 20
  // up to 120 (6 times each). Doubled for the two forms, that is 32 ticks.
  EXPECT_EQ(only(one.log, "@").size(), 2U * (4 + 6 + 6));
  EXPECT_EQ(steps.program.now(), 137);
}

TEST(Clock, FormsLoadedTogetherTickInTheOrderTheirTimersWereCreated) {
  World w;
  w.shown<Other>();
  w.shown<Probe>();
  w.program.advance(20);
  // Other's timers were created first, so at the shared time 20 both of Other's ticks come before
  // Probe's.
  EXPECT_EQ(w.take(), (Log{"Other.Timer2@20", "Other.Timer3@20", "Probe.Timer2@20", "Probe.Timer3@20"}));
}

TEST(Clock, FormLoadedLaterStartsItsTimersThen) {
  World w;
  w.shown<Probe>();
  w.program.advance(15);
  w.take();
  w.shown<Other>();
  // Other is created at 15, so its 20 ms timers first fire at 35.
  w.program.advance(20);
  EXPECT_EQ(w.take(),
            (Log{"Probe.Timer2@20", "Probe.Timer3@20", "Probe.Timer1@30", "Other.Timer2@35", "Other.Timer3@35"}));
}

TEST(Clock, TimerEnabledLaterStartsItsPeriodThen) {
  World w;
  Probe& f = w.shown<Probe>();
  w.program.advance(15);
  // Enabled at 15 with a 10 ms interval, Timer4 ticks at 25 and 35 within the advance to 40.
  f.Timer4.setTimerEnabled(true);
  w.program.advance(25);
  EXPECT_EQ(only(w.log, "Timer4"), (Log{"Probe.Timer4@25", "Probe.Timer4@35"}));
  // Disabling and enabling again starts a new period.
  f.Timer4.setTimerEnabled(false);
  w.program.advance(3);
  // Enabled again at 43, so the next tick is due at 53: nothing by 52, then one tick after a
  // further 1.
  f.Timer4.setTimerEnabled(true);
  w.log.clear();
  w.program.advance(9);
  EXPECT_EQ(only(w.log, "Timer4"), Log{});
  w.program.advance(1);
  EXPECT_EQ(only(w.log, "Timer4"), Log{"Probe.Timer4@53"});
}

TEST(Clock, TimerEnabledByAHandlerTicksWithinTheSameStep) {
  World w;
  Probe& f = w.shown<Probe>();
  // The handler replaces Timer1's logging. At 30 it enables Timer4, which then ticks at 40 and 50
  // within the same advance to 55.
  f.Timer1.onTimer = [&f] { f.Timer4.setTimerEnabled(true); };
  w.program.advance(55);
  EXPECT_EQ(only(w.log, "Timer4"), (Log{"Probe.Timer4@40", "Probe.Timer4@50"}));
}

TEST(Clock, DisabledAndZeroIntervalTimersNeverTick) {
  World w;
  Probe& f = w.shown<Probe>();
  f.Timer2.setTimerEnabled(false);
  w.program.advance(1000);
  EXPECT_TRUE(only(w.log, "Timer2").empty());
  EXPECT_TRUE(only(w.log, "Timer4").empty()) << "disabled at design";
  EXPECT_TRUE(only(w.log, "Timer5").empty()) << "interval 0";
  // Over 1000 ms, the 20 ms Timer3 ticks 1000 / 20 = 50 times.
  EXPECT_EQ(only(w.log, "Timer3").size(), 50U);
  // A running timer whose interval becomes 0 stops; a new interval starts from now.
  f.Timer3.setInterval(0);
  w.program.advance(100);
  EXPECT_EQ(only(w.log, "Timer3").size(), 50U);
  // Set at 1100 with an interval of 40, Timer3 ticks at 1140 and 1180 before 1200.
  f.Timer3.setInterval(40);
  w.log.clear();
  w.program.advance(100);
  EXPECT_EQ(only(w.log, "Timer3"), (Log{"Probe.Timer3@1140", "Probe.Timer3@1180"}));
}

TEST(Clock, TimersOfAnUnloadedFormStop) {
  World w;
  w.shown<Probe>();
  w.program.advance(20);
  w.program.unload<Probe>();
  w.take();
  w.program.advance(200);
  EXPECT_TRUE(w.log.empty());
  // The clock keeps moving with no form loaded: 20 + 200 = 220.
  EXPECT_EQ(w.program.now(), 220);
  // Its next creation starts its timers from the time of that creation.
  w.shown<Probe>();
  w.program.advance(20);
  // Created again at 220, the 20 ms timers first fire at 240.
  EXPECT_EQ(w.take(), (Log{"Probe.Timer2@240", "Probe.Timer3@240"}));
}

TEST(Clock, AdvancingByNothingFiresNothing) {
  World w;
  w.shown<Probe>();
  w.program.advance(0);
  EXPECT_TRUE(w.log.empty());
  w.program.advance(20);
  w.take();
  w.program.advance(0);
  // A negative step is ignored like zero, so the clock stays at 20.
  w.program.advance(-5);
  EXPECT_TRUE(w.log.empty());
  EXPECT_EQ(w.program.now(), 20);
}

// --- Pictures and places -----------------------------------------------------------------------

// A whole 1 x 1 GIF whose logical screen is 20 x 10 pixels.
constexpr unsigned char kGif20x10[] = {'G', 'I', 'F', '8', '9',  'a',  20,   0,    10,   0, 0x80, 0,
                                       0,   0,   0,   0,   0xFF, 0xFF, 0xFF, 0x2C, 0,    0, 0,    0,
                                       1,   0,   1,   0,   0,    2,    2,    0x44, 0x01, 0, 0x3B};
// The head of a JPEG of 14 x 8 pixels: start, an APP0 segment, then the frame header.
constexpr unsigned char kJpeg14x8[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0, 1,    1,   0,
                                       0,    1,    0,    1,    0,    0,    0xFF, 0xC0, 0x00, 0x11, 8, 0,    8,   0,
                                       14,   3,    1,    0x22, 0,    2,    0x11, 1,    3,    0x11, 1, 0xFF, 0xD9};

template <std::size_t N>
std::string_view bytes(const unsigned char (&b)[N]) {
  // Views all N bytes of the array, so embedded zero bytes are kept.
  return {reinterpret_cast<const char*>(b), N};
}

struct PictureCase {
  const char* name;
  const char* control;
  const char* path;
  Rect expected;
};

// The expected sizes follow from 15 twips per pixel, since 28800 / 1920 = 15. The 20 x 10 GIF
// gives 300 x 150 and the 14 x 8 JPEG gives 210 x 120. Only an unstretched Image changes size, and
// a picture that is missing, cut short or empty leaves the size as it was.
constexpr std::array kPictureCases{
    PictureCase{"image takes the picture's size", "Image1", "\\image\\작은 그림.gif", {4500, 100, 300, 150}},
    PictureCase{"image takes a jpeg's size", "Image1", "\\image\\발도.jpg", {4500, 100, 210, 120}},
    PictureCase{"stretched image keeps its size", "Image2", "\\image\\작은 그림.gif", {4500, 500, 300, 300}},
    PictureCase{"button keeps its size", "Command1", "\\image\\발도.jpg", {100, 500, 1000, 400}},
    PictureCase{"missing picture", "Image1", "\\image\\없음.gif", {4500, 100, 300, 300}},
    PictureCase{"unreadable picture", "Image1", "\\image\\broken.gif", {4500, 100, 300, 300}},
    PictureCase{"empty picture file", "Image1", "\\image\\empty.jpg", {4500, 100, 300, 300}},
};

TEST(Pictures, KeepThePathAndSizeTheImageOnlyWhenReadable) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(c.name);
    World w;
    // Written with forward slashes but loaded with leading-backslash paths; the sizes of the
    // readable cases show that these paths reach these files in the run's folder.
    w.folder.write("image/작은 그림.gif", bytes(kGif20x10));
    w.folder.write("image/발도.jpg", bytes(kJpeg14x8));
    w.folder.write("image/broken.gif", "GIF");
    w.folder.write("image/empty.jpg", "");
    Control& target = *w.shown<Probe>().find(c.control);
    target.loadPicture(c.path);
    // The path is stored even when the file cannot be read.
    EXPECT_EQ(target.picture(), c.path);
    EXPECT_EQ(target.rect(), c.expected);
    target.clearPicture();
    EXPECT_EQ(target.picture(), "");
    EXPECT_EQ(target.rect(), c.expected) << "clearing the picture changed the size";
    // A picture that fails to load shows no message through the host.
    EXPECT_TRUE(w.host.messages.empty());
  }
}

TEST(Pictures, ABorderedImageTakesThePicturesSizePlusItsBorder) {
  World w;
  w.folder.write("image/작은 그림.gif", bytes(kGif20x10));
  Probe& probe = w.shown<Probe>();
  probe.Image1.setBorder(true);
  probe.Image1.loadPicture("\\image\\작은 그림.gif");
  // The border adds kImageBorderTwips to both the width and the height of the picture's 300 x 150.
  EXPECT_EQ(probe.Image1.rect(), (Rect{4500, 100, 300 + kImageBorderTwips, 150 + kImageBorderTwips}));
  // A stretched image keeps its size, border or not.
  probe.Image2.setBorder(true);
  probe.Image2.loadPicture("\\image\\작은 그림.gif");
  EXPECT_EQ(probe.Image2.rect(), (Rect{4500, 500, 300, 300}));
}

TEST(Places, CentredFormIsCentredOnItsFirstShowOnly) {
  World w;
  Other& centred = w.program.form<Other>();
  w.program.show(centred);
  // 1920 x 1080 pixels of screen are 28800 x 16200 twips.
  EXPECT_EQ(centred.left(), (28800 - 6000) / 2);
  EXPECT_EQ(centred.top(), (16200 - 4000) / 2);
  // This stands for a move made by the user. A later show keeps that place instead of centring the
  // form again.
  w.program.formMoved(centred, 300, 400);
  w.program.hide(centred);
  w.program.show(centred);
  EXPECT_EQ(centred.left(), 300);
  EXPECT_EQ(centred.top(), 400);

  Probe& placed = w.program.show<Probe>();
  // Probe's manual start position keeps its design place, 1500, 1200.
  EXPECT_EQ(placed.left(), 1500);
  EXPECT_EQ(placed.top(), 1200);

  // A new creation is centred again.
  w.program.unload(centred);
  // The new instance is centred again, at (28800 - 6000) / 2 = 11400 and (16200 - 4000) / 2 =
  // 6100.
  Other& again = w.program.show<Other>();
  EXPECT_EQ(again.left(), 11400);
  EXPECT_EQ(again.top(), 6100);
}

}  // namespace
}  // namespace tavrinel::ui
