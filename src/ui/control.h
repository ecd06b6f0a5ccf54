#pragma once
// Controls of the forms runtime: plain objects with the classic properties of a forms toolkit.
// Every property change bumps the control's revision, which the view reads to redraw only what
// changed.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel::ui {

class Form;

enum class Kind {
  Label,
  CommandButton,
  Image,       // image box: stretched to its size, or sized to its picture
  PictureBox,  // container that clips its children
  ListBox,
  ComboBox,
  OptionButton,
  Frame,  // container with a caption
  TextBox,
  Timer,
};

enum class Align { Left, Right, Center };

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kButtonFace{240, 240, 240};
inline constexpr Color kWindowText{0, 0, 0};
inline constexpr Color kHighlightText{255, 255, 255};

// Mouse event arguments: button mask (1 left, 2 right, 4 middle) and the place in twips from the
// receiving control's (or form's) top-left corner.
struct MouseArgs {
  int button = 0;
  double x = 0;
  double y = 0;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
  [[nodiscard]] constexpr bool contains(double x, double y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
};

class Control {
 public:
  Control(Form& form, std::string name, Kind kind, Control* container = nullptr);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Events, wired by the form to its handlers.
  std::function<void()> onClick;
  std::function<void(const MouseArgs&)> onMouseMove;
  std::function<void(const MouseArgs&)> onMouseDown;
  std::function<void()> onChange;  // the text of a text box or combo box changed by the user
  std::function<void()> onTimer;

  [[nodiscard]] Form& form() const { return form_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] Control* container() const { return container_; }
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  [[nodiscard]] std::uint64_t creationOrder() const { return creationOrder_; }

  // Caption of a label, button, frame or option button; text of a text box or combo box.
  [[nodiscard]] const std::string& caption() const { return caption_; }
  void setCaption(std::string_view text);
  [[nodiscard]] const std::string& text() const { return caption_; }
  void setText(std::string_view text) { setCaption(text); }
  // The most characters the text holds, counted as the window system counts them (UTF-16 units);
  // 0 for no limit. A longer text, typed or set, is cut after its last whole character within it.
  [[nodiscard]] int maxLength() const { return maxLength_; }
  void setMaxLength(int characters);

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  [[nodiscard]] bool visible() const { return visible_; }
  void setVisible(bool on);

  [[nodiscard]] int left() const { return rect_.left; }
  [[nodiscard]] int top() const { return rect_.top; }
  [[nodiscard]] int width() const { return rect_.width; }
  [[nodiscard]] int height() const { return rect_.height; }
  [[nodiscard]] const Rect& rect() const { return rect_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top);
  void setRect(Rect r);

  // The picture is the program path it was loaded from ("\image\set3.gif"), empty for none.
  // An image box that is not stretched takes the picture's size (plus its border) when the picture
  // can be read.
  [[nodiscard]] const std::string& picture() const { return picture_; }
  void loadPicture(std::string_view programPath);
  void clearPicture() { loadPicture({}); }

  [[nodiscard]] const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string_view text);
  [[nodiscard]] Align alignment() const { return alignment_; }
  void setAlignment(Align a);
  [[nodiscard]] Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  [[nodiscard]] Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  // A transparent label draws no background; it still takes mouse events.
  [[nodiscard]] bool transparent() const { return transparent_; }
  void setTransparent(bool on);
  // A single-line border: labels, image and picture boxes have none unless set; a frame has one
  // (its edge and caption) unless its design says none.
  [[nodiscard]] bool border() const { return border_; }
  void setBorder(bool on);
  [[nodiscard]] bool stretch() const { return stretch_; }
  void setStretch(bool on);
  [[nodiscard]] bool autoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  // A graphical command button shows its picture (and caption) over its back colour.
  [[nodiscard]] bool graphical() const { return graphical_; }
  void setGraphical(bool on);

  // List box and combo box items; the index is -1 when nothing is selected.
  [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
  void addItem(std::string_view text);
  void setItem(int index, std::string_view text);  // replaces one item, keeps the selection
  void clearItems();
  [[nodiscard]] int listIndex() const { return listIndex_; }
  void setListIndex(int index);  // also sets a combo box's text; no event
  [[nodiscard]] std::string selectedText() const;

  // Option button value; setting it true clears the other option buttons of the same container.
  [[nodiscard]] bool value() const { return value_; }
  void setValue(bool on);

  // Timer.
  [[nodiscard]] int interval() const { return interval_; }
  void setInterval(int ms);
  [[nodiscard]] bool timerEnabled() const { return timerEnabled_; }
  void setTimerEnabled(bool on);
  [[nodiscard]] long long nextDue() const { return nextDue_; }
  void scheduleFrom(long long now) { nextDue_ = now + interval_; }

  // Stacking among siblings, as the classic toolkit layers them: windowed controls (buttons, boxes,
  // frames, lists) always lie above lightweight ones (labels, images); within a layer the later
  // created or last brought to the front is on top.
  [[nodiscard]] std::uint64_t zOrder() const { return windowed() ? zOrder_ + kWindowedLayer : zOrder_; }
  [[nodiscard]] bool windowed() const { return kind_ != Kind::Label && kind_ != Kind::Image && kind_ != Kind::Timer; }
  void bringToFront();

  // True when the control and every container it stands in are visible / enabled.
  [[nodiscard]] bool shownInForm() const;
  [[nodiscard]] bool enabledInForm() const;
  // Place of the control in its form's client area (containers' offsets added).
  [[nodiscard]] Rect formRect() const;

 private:
  static constexpr std::uint64_t kWindowedLayer = std::uint64_t{1} << 40;
  void touch();
  // The text as the control holds it: cut to its maximum length.
  [[nodiscard]] std::string_view limited(std::string_view text) const;
  // Sets a property and counts a change only when the value differs.
  template <class T, class V>
  void assign(T& member, const V& value) {
    if (member == value) return;
    member = T(value);
    touch();
  }

  Form& form_;
  std::string name_;
  Kind kind_;
  Control* container_;
  std::uint64_t creationOrder_;
  std::uint64_t revision_ = 1;
  std::uint64_t zOrder_;

  std::string caption_;
  int maxLength_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  Rect rect_;
  std::string picture_;
  std::string toolTip_;
  Align alignment_ = Align::Left;
  Color foreColor_ = kWindowText;
  Color backColor_ = kButtonFace;
  bool transparent_ = false;
  bool border_ = false;
  bool stretch_ = false;
  bool autoSize_ = false;
  bool graphical_ = false;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  bool value_ = false;
  int interval_ = 0;
  bool timerEnabled_ = false;
  long long nextDue_ = 0;
};

// An indexed control array such as Label53(0) .. Label53(15); indices may have gaps.
class ControlArray {
 public:
  ControlArray(Form& form, std::string name, Kind kind, std::initializer_list<int> indices);
  Control& operator[](int index);
  const Control& operator[](int index) const;
  [[nodiscard]] auto begin() { return members_.begin(); }
  [[nodiscard]] auto end() { return members_.end(); }

 private:
  std::map<int, Control> members_;
};

}  // namespace tavrinel::ui
