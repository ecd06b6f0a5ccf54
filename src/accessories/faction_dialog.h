#pragma once
// Form20: the faction option dialog, which completes the faction ring and necklace presets of the
// accessory dialog with one chosen sub option.
#include <array>
#include <string_view>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::accessories {

struct FactionLine {
  std::string_view text;  // the list item
  int kind;               // the AccessoryStatKind whose box takes the value
  double value;
};

// The two forms of the dialog: the fixed main option shown in its labels, the fixed 치명타방어, the
// four sub options and the picture code of the slot.
struct FactionForm {
  bool ring;                    // the ring form hides Label1 and raises Label2 to its place
  std::string_view mainOption;  // Label1, the necklace form only
  std::string_view critDefenceText;
  double critDefence;
  int code;
  std::array<FactionLine, 4> lines;
};

// clang-format off
inline constexpr std::array<FactionForm, 2> FactionFormTable{{
    {true, {}, "치명타방어 170", 170, 2,
     {{{"막기 70", 6, 70}, {"방어 70", 5, 70}, {"생명력 696", 9, 696}, {"회피 70", 7, 70}}}},
    {false, "상태이상 지속시간 20% 증가", "치명타방어 70", 70, 6,
     {{{"막기 140", 6, 140}, {"방어 140", 5, 140}, {"생명력 1392", 9, 1392}, {"회피 140", 7, 140}}}},
}};
// clang-format on

struct FactionCaption {
  std::string_view caption;
  int slot;  // AccessorySlot
  int form;  // row of FactionFormTable
};

inline constexpr std::array<FactionCaption, 3> FactionCaptionTable{{
    {"세력 반지 옵션 결정(1)", 2, 0},
    {"세력 반지 옵션 결정(2)", 3, 0},
    {"세력 목걸이 옵션 결정", 4, 1},
}};

class Form20 : public ui::Form {
 public:
  static constexpr const char* kName = "Form20";
  explicit Form20(ui::Program& program);

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};  // "주 옵션"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};
  ui::Control Label2{*this, "Label2", ui::Kind::Label, &Frame1};
  ui::Control Frame2{*this, "Frame2", ui::Kind::Frame};  // "부가 옵션"
  ui::Control List1{*this, "List1", ui::Kind::ListBox, &Frame2};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"

  // Labels, list and "확인" back to their design values.
  void RestoreDesignState();

  void EnableFactionConfirm();
  void ApplyFactionOption();
  void CloseDialog();
};

// Shows the dialog owned by the accessory dialog with its design state, then writes its caption,
// labels and list for `caption`.
void OpenFactionDialog(ui::Program& program, ui::Form& owner, std::string_view caption);

}  // namespace tavrinel::accessories
