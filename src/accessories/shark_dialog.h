#pragma once
// Form21: the shark harbour option dialog, which completes the 핏빛 상어항 presets of the accessory
// dialog with one of two fixed variants shown side by side.
#include <array>
#include <string_view>

#include "accessories/accessory_presets.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::accessories {

struct SharkChoice {
  std::string_view text;   // the panel's four lines, joined by CR LF
  AccessoryValues values;  // in AccessoryStatKind order
};

// One item: its two variants and the picture code that a choice writes.
struct SharkItem {
  std::string_view item;
  int code;
  std::array<SharkChoice, 2> choices;
};

// clang-format off
inline constexpr std::array<SharkItem, 5> SharkChoiceTable{{
    {"해골 귀걸이", 4, {{
        {"공격력 7\r\n치명타 피해량 13.5%\r\n명중 83\r\n추가피해 6", {7, 13.5, 0, 83, 0, 0, 0, 0, 6, 0, 0}},
        {"공격력 6\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 7", {6, 13.5, 0, 0, 83, 0, 0, 0, 7, 0, 0}}}}},
    {"해골 반지", 3, {{
        {"공격력 7\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 6", {7, 13.5, 0, 0, 83, 0, 0, 0, 6, 0, 0}},
        {"공격력 6\r\n치명타 피해량 13.5%\r\n관통 101\r\n명중 83", {6, 13.5, 101, 83, 0, 0, 0, 0, 0, 0, 0}}}}},
    {"수호 귀걸이", 4, {{
        {"생명력 822\r\n방어 83\r\n피해감소 40\r\n회피 83", {0, 0, 0, 0, 0, 83, 0, 83, 0, 822, 0}},
        {"생명력 1005\r\n방어 83\r\n피해감소 33\r\n막기 83", {0, 0, 0, 0, 0, 83, 83, 0, 0, 1005, 0}}}}},
    {"수호 반지", 3, {{
        {"생명력 822\r\n방어 101\r\n피해감소 33\r\n막기 83", {0, 0, 0, 0, 0, 101, 83, 0, 0, 822, 0}},
        {"생명력 1005\r\n방어 83\r\n피해감소 33\r\n회피 83", {0, 0, 0, 0, 0, 83, 0, 83, 0, 1005, 0}}}}},
    {"목걸이", 7, {{
        {"공격력 7\r\n치명타 피해량 13.5%\r\n관통 83\r\n추가피해 6", {7, 13.5, 83, 0, 0, 0, 0, 0, 6, 0, 0}},
        {"공격력 6\r\n치명타 피해량 13.5%\r\n치명 101\r\n명중 83", {6, 13.5, 0, 83, 101, 0, 0, 0, 0, 0, 0}}}}},
}};
// clang-format on

// The nine captions the openers give the dialog: the slot each one completes and its item.
struct SharkCaption {
  std::string_view caption;
  int slot;  // AccessorySlot
  int item;  // row of SharkChoiceTable
};

inline constexpr std::array<SharkCaption, 9> SharkCaptionTable{{
    {"핏빛 상어항 해골 귀걸이 옵션 결정(1)", 0, 0},
    {"핏빛 상어항 해골 귀걸이 옵션 결정(2)", 1, 0},
    {"핏빛 상어항 해골 반지 옵션 결정(1)", 2, 1},
    {"핏빛 상어항 해골 반지 옵션 결정(2)", 3, 1},
    {"핏빛 상어항 수호 귀걸이 옵션 결정(1)", 0, 2},
    {"핏빛 상어항 수호 귀걸이 옵션 결정(2)", 1, 2},
    {"핏빛 상어항 수호 반지 옵션 결정(1)", 2, 3},
    {"핏빛 상어항 수호 반지 옵션 결정(2)", 3, 3},
    {"핏빛 상어항 목걸이 옵션 결정", 4, 4},
}};

class Form21 : public ui::Form {
 public:
  static constexpr const char* kName = "Form21";
  explicit Form21(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};              // choice 1
  ui::Control Label2{*this, "Label2", ui::Kind::Label};              // choice 2
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "취소"
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer};              // 20 ms: ShowSharkChoices

  void ShowSharkChoices();
  void ApplySharkOption(int choice);  // 1 or 2
  void CloseDialog();
};

// Shows the dialog (a hidden one again, where the user left it) owned by `owner`, or by nobody for
// nullptr, empties its panels and sets its caption; the panels follow at its next tick.
void OpenSharkDialog(ui::Program& program, ui::Form* owner, std::string_view caption);

}  // namespace tavrinel::accessories
