#pragma once
// A form: one window of the program with its controls, created with its design values when it is
// first touched and destroyed when it is unloaded.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace tavrinel::ui {

class Program;

enum class Border {
  None,               // borderless, no title bar
  FixedToolWindow,    // small title bar, no control box unless asked for
  SizableToolWindow,  // small title bar, the user may resize the window
  FixedDialog,        // fixed dialog frame
  FixedSingle,
};

enum class StartPosition { Manual, CenterScreen };

class Form {
 public:
  Form(Program& program, std::string name);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::function<void()> onLoad;
  std::function<void(const MouseArgs&)> onMouseMove;  // over the bare surface only

  [[nodiscard]] Program& program() const { return program_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

  [[nodiscard]] const std::string& caption() const { return caption_; }
  void setCaption(std::string_view text);

  // Outer place on the screen is the client area's top-left corner, in screen twips.
  [[nodiscard]] int left() const { return left_; }
  [[nodiscard]] int top() const { return top_; }
  void move(int left, int top);
  [[nodiscard]] int clientWidth() const { return clientWidth_; }
  [[nodiscard]] int clientHeight() const { return clientHeight_; }
  void setClientSize(int width, int height);

  [[nodiscard]] Border border() const { return border_; }
  void setBorder(Border b) { border_ = b; }
  [[nodiscard]] bool controlBox() const { return controlBox_; }
  void setControlBox(bool on) { controlBox_ = on; }
  [[nodiscard]] bool showInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool on) { showInTaskbar_ = on; }
  [[nodiscard]] StartPosition startPosition() const { return startPosition_; }
  void setStartPosition(StartPosition p) { startPosition_ = p; }
  [[nodiscard]] Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  // The window's own picture behind its controls, as the program path it was loaded from; empty
  // for none. No window of the program keeps one, so the view draws none.
  [[nodiscard]] const std::string& picture() const { return picture_; }
  void loadPicture(std::string_view programPath);
  void clearPicture() { loadPicture({}); }

  [[nodiscard]] bool visible() const { return visible_; }
  [[nodiscard]] Form* owner() const { return owner_; }
  [[nodiscard]] bool placed() const { return placed_; }

  // Controls in creation order; the topmost control under a point of the client area.
  [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
  [[nodiscard]] Control* find(std::string_view name) const;
  [[nodiscard]] Control* controlAt(double x, double y) const;

 protected:
  // Design helpers for the form's constructor.
  void design(int clientWidth, int clientHeight, Border border, std::string_view caption);

 private:
  friend class Control;
  friend class Program;
  void adopt(Control& c) {
    controls_.push_back(&c);
    if (c.kind() == Kind::Timer) timers_.push_back(&c);
  }
  void touch() { ++revision_; }

  Program& program_;
  std::string name_;
  std::uint64_t revision_ = 1;
  std::string caption_;
  int left_ = 0, top_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0;
  Border border_ = Border::FixedDialog;
  bool controlBox_ = false;
  bool showInTaskbar_ = true;
  StartPosition startPosition_ = StartPosition::CenterScreen;
  Color backColor_ = kButtonFace;
  std::string picture_;
  bool visible_ = false;
  bool placed_ = false;
  Form* owner_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<Control*> timers_;
};

}  // namespace tavrinel::ui
