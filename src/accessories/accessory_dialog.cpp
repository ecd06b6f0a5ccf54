/*
 * Builds and runs the accessory dialog Form10. The constructor lays out the value boxes and the
 * preset pictures, lets RestoreDesignLayout set the frames, pictures and hover panels, and only
 * then attaches the handlers. Timer1 enables "확인" while any box holds a nonzero number.
 * ApplyAccessory copies the eleven boxes, in boxes() order, into the stats of the slot named by
 * the caption, then returns to the main window. The hide handlers clear the hover flags in the
 * shared state so that ShowAccessoryHover may fill a panel again.
 */
#include "accessories/accessory_dialog.h"

#include <cstddef>

#include "accessories/accessory_pictures.h"
#include "accessories/faction_dialog.h"
#include "accessories/shark_dialog.h"
#include "accessories/unequip_accessory.h"
#include "sheet/form1.h"
#include "ui/numtext.h"

namespace tavrinel::accessories {

namespace {
// Background of the three hover panels and of the labels inside them.
constexpr ui::Color kPanelGrey{64, 64, 64};
// Preset pictures are squares of this side, all at the same top inside their frame; only their
// left differs.
constexpr int kPresetSize = 780;
constexpr int kPresetTop = 240;
constexpr int kFrameWidth = 4575;
constexpr int kFrameHeight = 1215;
// The shark harbour earrings' picture, which the earring slots leave on Image8 and Image10.
constexpr const char* kDesignEarringPicture = "\\image\\상어귀걸이.jpg";

// Form-unit rectangle given as left, top, width and height.
void place(Control& c, int left, int top, int width, int height) {
  c.setRect({left, top, width, height});
}

void presetImage(Control& image, int left) {
  place(image, left, kPresetTop, kPresetSize, kPresetSize);
  image.setBorder(true);
  image.setStretch(true);
}

// The label sits 60 below the panel's top edge and has the panel's size, so it overflows the
// panel's bottom by 60.
void hoverPanel(Control& panel, Control& label, int left, int top) {
  place(panel, left, top, 615, 495);
  panel.setBackColor(kPanelGrey);
  place(label, 0, 60, 615, 495);
  label.setBackColor(kPanelGrey);
  label.setForeColor(ui::kWhite);
}

// BoardHoverFlag is cleared from index 1 to kSlots, so index 0 keeps its value; every
// AccessoryHoverFlag is cleared.
void clearHoverFlags(state::Module1& s) {
  for (int n = 1; n <= state::kSlots; ++n) s.BoardHoverFlag[n] = false;
  s.AccessoryHoverFlag.fill(false);
}
}  // namespace

Form10::Form10(ui::Program& program) : ui::Form(program, kName) {
  design(7665, 4920, ui::Border::FixedToolWindow, "귀걸이1");
  setControlBox(false);
  setShowInTaskbar(false);
  designValues();
  designPresets();
  RestoreDesignLayout();
  wire();
}

void Form10::designValues() {
  place(Frame1, 0, 120, 2535, 4815);
  Frame1.setBorder(false);
  struct Row {
    Control* label;
    int labelLeft;
    int labelWidth;
    const char* caption;
  };
  // Row i belongs with boxes()[i], so this order must follow AccessoryStatKind. Label9 ("%") is
  // left out because it only marks Text2's unit.
  const std::array<Row, 11> rows{{
      {&Label1, 120, 1095, "공격력"},
      {&Label2, 120, 1095, "치명타피해량"},
      {&Label3, 120, 1095, "관통"},
      {&Label4, 120, 1095, "명중"},
      {&Label5, 120, 1095, "치명"},
      {&Label6, 120, 1095, "방어"},
      {&Label7, 120, 1095, "막기"},
      {&Label8, 120, 1095, "회피"},
      {&Label10, 240, 855, "추가 피해"},
      {&Label11, 240, 975, "최대생명력"},
      {&Label13, 240, 975, "치명타방어"},
  }};
  const auto texts = boxes();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are 360 apart: row 0 has top 120 and row 10 has top 3720. The boxes start at left 1440
    // and are 615 wide.
    const int top = 120 + 360 * static_cast<int>(i);
    place(*texts[i], 1440, top, 615, 285);
    texts[i]->setAlignment(ui::Align::Center);
    place(*rows[i].label, rows[i].labelLeft, top, rows[i].labelWidth, 255);
    rows[i].label->setCaption(rows[i].caption);
    rows[i].label->setAlignment(ui::Align::Center);
  }
  Label1.setTransparent(true);
  // Just right of Text2, whose top is 480 and whose right edge is at 2055.
  place(Label9, 2160, 510, 255, 255);
  Label9.setCaption("%");

  place(Command1, 240, 4200, 855, 495);
  Command1.setCaption("확인");
  // Disabled until the timer finds a value: a click before its first tick would store nothing.
  Command1.setEnabled(false);
  place(Command2, 1440, 4200, 855, 495);
  Command2.setCaption("취소");

  Timer1.setInterval(20);
  Timer1.setTimerEnabled(true);
}

void Form10::designPresets() {
  place(Frame2, 2760, 120, 4815, 4815);
  Frame2.setCaption("장신구 선택");
  // Frame4 is placed in dialog coordinates, because it is a child of the dialog and not of Frame2.
  Frame3.setRect({120, 360, kFrameWidth, kFrameHeight});
  Frame4.setRect({2880, 1800, kFrameWidth, kFrameHeight});
  Frame5.setRect({120, 3000, kFrameWidth, kFrameHeight});
  // Columns are 840 apart, a 780 picture plus a 60 gap. The skull and guard pictures with the same
  // index share a column; Image7 alone takes the first column of Frame5.
  const std::array<int, 5> lefts{240, 1080, 1920, 2760, 3600};
  const std::array<Control*, 5> skull{&Image1, &Image2, &Image3, &Image8, &Image9};
  const std::array<Control*, 5> guard{&Image6, &Image5, &Image4, &Image10, &Image11};
  for (std::size_t i = 0; i < lefts.size(); ++i) {
    presetImage(*skull[i], lefts[i]);
    presetImage(*guard[i], lefts[i]);
  }
  presetImage(Image7, lefts[0]);
  hoverPanel(Picture1, Label67, 0, 120);
  hoverPanel(Picture2, Label14, 0, 0);
  hoverPanel(Picture3, Label15, 0, 0);

  place(Label12, 120, 4440, 4575, 255);
  Label12.setBorder(true);
  Label12.setAlignment(ui::Align::Center);
  Label12.setCaption("이 외 장신구는 직접 입력");
}

// Every picture except Image8 and Image10 is emptied; those two get the earring picture. All hover
// panels end hidden.
void Form10::RestoreDesignLayout() {
  Frame3.setTop(360);
  Frame3.setCaption("해골");
  Frame4.setTop(1800);
  Frame4.setCaption("수호");
  Frame5.setVisible(true);
  Frame5.setCaption("세력");
  for (Control* image : {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image9, &Image11})
    image->clearPicture();
  Image8.loadPicture(kDesignEarringPicture);
  Image10.loadPicture(kDesignEarringPicture);
  for (Control* panel : {&Picture1, &Picture2, &Picture3}) panel->setVisible(false);
}

void Form10::wire() {
  Command1.onClick = [this] { ApplyAccessory(); };
  Command2.onClick = [this] { CancelAccessory(); };
  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  // One handler serves the dialog background, the frames and Label12.
  const auto hide = [this](const ui::MouseArgs&) { HideAccessoryHover(); };
  onMouseMove = hide;
  for (Control* c : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Label12}) c->onMouseMove = hide;
  Image11.onMouseMove = [this](const ui::MouseArgs&) { HideAccessoryHoverOverSpare(); };
  // These handlers hide the panels but leave the flags set, so ShowAccessoryHover skips the same
  // picture until some other hide handler clears the flags.
  for (Control* c : {&Label67, &Label14, &Label15})
    c->onMouseMove = [this](const ui::MouseArgs&) { HideAccessoryHoverOverPanel(); };
  // n is captured by value, so each picture's handlers keep their own number.
  for (int n = 1; n <= 10; ++n) {
    Control& image = *presetPicture(n).image;
    image.onClick = [this, n] { ChooseAccessoryPreset(n); };
    image.onMouseMove = [this, n](const ui::MouseArgs&) { ShowAccessoryHover(n); };
  }
}

std::array<Control*, 11> Form10::boxes() {
  return {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11};
}

void Form10::FillBoxes(const std::array<double, state::kAccessoryStatKinds>& values) {
  const auto texts = boxes();
  for (std::size_t k = 0; k < texts.size(); ++k) texts[k]->setText(ui::formatNumber(values[k]));
}

// The flag index differs from the picture number; for example, 4 maps to flag 5 and 6 to flag 3.
// Any number outside 1 to 9 gives picture 10.
PresetPicture Form10::presetPicture(int number) {
  switch (number) {
    case 1:
      return {1, 0, &Image1, &Frame3, &Picture1, &Label67};
    case 2:
      return {2, 1, &Image2, &Frame3, &Picture1, &Label67};
    case 3:
      return {3, 2, &Image3, &Frame3, &Picture1, &Label67};
    case 4:
      return {4, 5, &Image4, &Frame4, &Picture2, &Label14};
    case 5:
      return {5, 4, &Image5, &Frame4, &Picture2, &Label14};
    case 6:
      return {6, 3, &Image6, &Frame4, &Picture2, &Label14};
    case 7:
      return {7, 8, &Image7, &Frame5, &Picture3, &Label15};
    case 8:
      return {8, 6, &Image8, &Frame3, &Picture1, &Label67};
    case 9:
      return {9, 9, &Image9, &Frame3, &Picture1, &Label67};
    default:
      return {10, 7, &Image10, &Frame4, &Picture2, &Label14};
  }
}

void Form10::ApplyAccessory() {
  const int slot = slotOfCaption(caption());
  // An unrecognised caption stores nothing and leaves the dialog open.
  if (slot < 0) return;
  state::AccessoryState& a = program().state();
  const auto s = static_cast<std::size_t>(slot);
  const auto texts = boxes();
  for (std::size_t k = 0; k < texts.size(); ++k) a.AccessoryStat[s][k] = ui::leadingNumber(texts[k]->text());
  a.AccessoryEquipped[s] = true;

  auto& window = program().form<sheet::Form1>();
  // An empty path, meaning a code with no picture for the slot's type, leaves the main window's
  // slot image as it was.
  const std::string_view picture = accessoryPicture(slot, a.AccessoryKind[s]);
  if (!picture.empty()) slotImage(window, slot).loadPicture(picture);
  // The main window is shown before this dialog and the two option dialogs are unloaded.
  program().show(window);
  program().unload(*this);
  program().unload<Form20>();
  program().unload<Form21>();
}

void Form10::CancelAccessory() {
  program().show(program().form<sheet::Form1>());
  program().unload(*this);
  program().unload<Form20>();
  program().unload<Form21>();
}

void Form10::UpdateConfirmEnabled() {
  bool any = false;
  // Boxes holding "" or "0" keep the button disabled; a single nonzero leading number enables it.
  for (const Control* box : boxes()) any = any || ui::leadingNumber(box->text()) != 0;
  Command1.setEnabled(any);
}

void Form10::HideAccessoryHover() {
  for (Control* panel : {&Picture1, &Picture2, &Picture3}) panel->setVisible(false);
  clearHoverFlags(program().state());
}

// Only Picture1 is hidden, even though Image11 lies in Frame4; all the flags are still cleared.
void Form10::HideAccessoryHoverOverSpare() {
  Picture1.setVisible(false);
  clearHoverFlags(program().state());
}

void Form10::HideAccessoryHoverOverPanel() {
  for (Control* panel : {&Picture1, &Picture2, &Picture3}) panel->setVisible(false);
}

}  // namespace tavrinel::accessories
