#pragma once
// Form10: the accessory dialog. Its caption names the slot it edits; presets, option dialogs or the
// user fill its eleven boxes, and "확인" turns them into the slot's stats.
#include <array>

#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::sheet {
class Form1;
}

namespace tavrinel::accessories {

using ui::Control;
using ui::Kind;

// One preset picture of the dialog with the frame and hover panel that serve it.
struct PresetPicture {
  int number;  // 1 .. 10: Image1 .. Image10
  int flag;    // its AccessoryHoverFlag
  Control* image;
  Control* frame;
  Control* panel;
  Control* label;
};

class Form10 : public ui::Form {
 public:
  static constexpr const char* kName = "Form10";
  explicit Form10(ui::Program& program);

  // Left half: the eleven boxes in AccessoryStatKind order, their labels and the two buttons.
  Control Frame1{*this, "Frame1", Kind::Frame};
  Control Label1{*this, "Label1", Kind::Label, &Frame1};  // "공격력"
  Control Text1{*this, "Text1", Kind::TextBox, &Frame1};
  Control Label2{*this, "Label2", Kind::Label, &Frame1};  // "치명타피해량"
  Control Text2{*this, "Text2", Kind::TextBox, &Frame1};
  Control Label9{*this, "Label9", Kind::Label, &Frame1};  // "%"
  Control Label3{*this, "Label3", Kind::Label, &Frame1};  // "관통"
  Control Text3{*this, "Text3", Kind::TextBox, &Frame1};
  Control Label4{*this, "Label4", Kind::Label, &Frame1};  // "명중"
  Control Text4{*this, "Text4", Kind::TextBox, &Frame1};
  Control Label5{*this, "Label5", Kind::Label, &Frame1};  // "치명"
  Control Text5{*this, "Text5", Kind::TextBox, &Frame1};
  Control Label6{*this, "Label6", Kind::Label, &Frame1};  // "방어"
  Control Text6{*this, "Text6", Kind::TextBox, &Frame1};
  Control Label7{*this, "Label7", Kind::Label, &Frame1};  // "막기"
  Control Text7{*this, "Text7", Kind::TextBox, &Frame1};
  Control Label8{*this, "Label8", Kind::Label, &Frame1};  // "회피"
  Control Text8{*this, "Text8", Kind::TextBox, &Frame1};
  Control Label10{*this, "Label10", Kind::Label, &Frame1};  // "추가 피해"
  Control Text9{*this, "Text9", Kind::TextBox, &Frame1};
  Control Label11{*this, "Label11", Kind::Label, &Frame1};  // "최대생명력"
  Control Text10{*this, "Text10", Kind::TextBox, &Frame1};
  Control Label13{*this, "Label13", Kind::Label, &Frame1};  // "치명타방어"
  Control Text11{*this, "Text11", Kind::TextBox, &Frame1};
  Control Command1{*this, "Command1", Kind::CommandButton, &Frame1};  // "확인"
  Control Command2{*this, "Command2", Kind::CommandButton, &Frame1};  // "취소"

  // Right half: the preset frames "해골" and "세력" inside Frame2; "수호" (Frame4) lies on the
  // dialog itself, above Frame2.
  Control Frame2{*this, "Frame2", Kind::Frame};
  Control Frame3{*this, "Frame3", Kind::Frame, &Frame2};
  Control Image1{*this, "Image1", Kind::Image, &Frame3};
  Control Image2{*this, "Image2", Kind::Image, &Frame3};
  Control Image3{*this, "Image3", Kind::Image, &Frame3};
  Control Image8{*this, "Image8", Kind::Image, &Frame3};
  Control Image9{*this, "Image9", Kind::Image, &Frame3};
  Control Picture1{*this, "Picture1", Kind::PictureBox, &Frame3};  // hover panel of Frame3
  Control Label67{*this, "Label67", Kind::Label, &Picture1};
  Control Frame5{*this, "Frame5", Kind::Frame, &Frame2};
  Control Image7{*this, "Image7", Kind::Image, &Frame5};
  Control Picture3{*this, "Picture3", Kind::PictureBox, &Frame5};  // hover panel of Frame5
  Control Label15{*this, "Label15", Kind::Label, &Picture3};
  Control Label12{*this, "Label12", Kind::Label, &Frame2};  // "이 외 장신구는 직접 입력"
  Control Frame4{*this, "Frame4", Kind::Frame};
  Control Image6{*this, "Image6", Kind::Image, &Frame4};
  Control Image5{*this, "Image5", Kind::Image, &Frame4};
  Control Image4{*this, "Image4", Kind::Image, &Frame4};
  Control Image10{*this, "Image10", Kind::Image, &Frame4};
  Control Image11{*this, "Image11", Kind::Image, &Frame4};
  Control Picture2{*this, "Picture2", Kind::PictureBox, &Frame4};  // hover panel of Frame4
  Control Label14{*this, "Label14", Kind::Label, &Picture2};

  Control Timer1{*this, "Timer1", Kind::Timer};  // 20 ms: UpdateConfirmEnabled

  // The boxes in AccessoryStatKind order.
  [[nodiscard]] std::array<Control*, 11> boxes();
  [[nodiscard]] PresetPicture presetPicture(int number);
  // Writes eleven values into the boxes as number text, replacing what they held.
  void FillBoxes(const std::array<double, state::kAccessoryStatKinds>& values);

  // Puts frames, preset pictures and hover panels back to their design values; the boxes keep
  // their text.
  void RestoreDesignLayout();

  // Handlers (accessory_dialog.cpp).
  void ApplyAccessory();
  void CancelAccessory();
  void UpdateConfirmEnabled();
  void HideAccessoryHover();           // the background, the frames and Label12
  void HideAccessoryHoverOverSpare();  // Image11
  void HideAccessoryHoverOverPanel();  // the panels' labels
  // Presets (accessory_presets.cpp) and their hover texts (accessory_hover.cpp), by picture 1 .. 10.
  void ChooseAccessoryPreset(int number);
  void ShowAccessoryHover(int number);

 private:
  void designValues();
  void designPresets();
  void wire();
};

// Shows the dialog owned by the main window for the empty slot `slot` (0 .. 4): its caption, the
// slot's preview pictures and frame layout (accessory_slots.cpp).
void OpenAccessoryDialog(sheet::Form1& window, int slot);

}  // namespace tavrinel::accessories
