#pragma once
// Form14: the synthesis stone window. Its caption names the kind; the user picks or types a stone's
// value, the preview shows what the chosen slot will get, and "합성" stores it as the slot's only
// synthesis.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::pieces {

struct SynthesisStone {
  std::string_view prefix;  // ends with a blank
  int value;
};

// The nine stones offered for every kind, in list order.
inline constexpr std::array<SynthesisStone, 9> SynthesisStones{{
    {"수월평원 명인의 ", 186},
    {"수월평원 명공의 ", 168},
    {"수월평원 장인의 ", 76},
    {"대사막 장인의 ", 59},
    {"사지석림 장인의 ", 46},
    {"열사지대 장인의 ", 33},
    {"토문진 장인의 ", 20},
    {"제룡림 장인의 ", 17},
    {"녹명촌 장인의 ", 11},
}};

// The kind words in SynthKind order; a kind's window caption is its word and " 합성".
inline constexpr std::array<std::string_view, state::kSynthKinds> kSynthKindWords{"관통", "명중", "치명", "방어",
                                                                                  "막기", "회피", "대응"};

std::string synthKindCaption(state::SynthKind kind);

// A stone's list item: "수월평원 명인의 관통 합성패 186".
std::string stoneItemText(const SynthesisStone& stone, std::string_view kindWord);

class Form14 : public ui::Form {
 public:
  static constexpr const char* kName = "Form14";
  explicit Form14(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};  // "합성패 수치"
  ui::Control Text1{*this, "Text1", ui::Kind::TextBox};
  ui::Control Label2{*this, "Label2", ui::Kind::Label};              // how the stone compares
  ui::Control Label4{*this, "Label4", ui::Kind::Label};              // the slot's maximum
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "합성"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"
  ui::Control Label3{*this, "Label3", ui::Kind::Label};              // what the synthesis gives
  ui::Control Label5{*this, "Label5", ui::Kind::Label};              // "상급 합성패 선택"
  ui::Control List1{*this, "List1", ui::Kind::ListBox};
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer};  // 10 ms

  void PickStone();
  void UpdateStonePreview();
  void ApplySynthesis();
  void CloseDialog();

 private:
  [[nodiscard]] state::Module1& state() { return program().state(); }
  // The slot chosen in the picker, 0 for none.
  [[nodiscard]] int chosenSlot() const;
  void readStoneValue();
};

}  // namespace tavrinel::pieces
