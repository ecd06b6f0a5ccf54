#include "sheet/food_dialog.h"

#include <cmath>
#include <limits>
#include <string>

#include "ui/numtext.h"

namespace tavrinel::sheet {

namespace {
bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Round half to even lands inside the 16-bit range exactly for these values.
bool roundsIntoInt16(double value) {
  return value >= -32768.5 && value < 32767.5;
}
}  // namespace

Form25::Form25(ui::Program& program) : ui::Form(program, kName) {
  design(3255, 2775, ui::Border::FixedToolWindow, "음식으로 인한 스탯 증가");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(10425, 6825);

  Label1.setRect({120, 120, 975, 255});
  Label1.setCaption("치명 증가량");
  Text1.setRect({1320, 120, 1815, 285});
  Label2.setRect({120, 480, 1095, 255});
  Label2.setCaption("방어 증가량");
  Text2.setRect({1320, 480, 1815, 285});
  Label3.setRect({120, 840, 1095, 255});
  Label3.setCaption("생명 증가량");
  Text3.setRect({1320, 840, 1815, 285});
  List1.setRect({120, 1200, 3015, 840});
  for (const Food& food : FoodTable) List1.addItem(food.name);
  Command1.setRect({120, 2280, 1335, 375});
  Command1.setCaption("섭취");
  Command2.setRect({1800, 2280, 1335, 375});
  Command2.setCaption("취소");

  List1.onClick = [this] { PickFood(); };
  Command1.onClick = [this] { EatFood(); };
  Command2.onClick = [this] { CloseDialog(); };
}

void Form25::PickFood() {
  const std::string picked = List1.selectedText();
  for (const Food& food : FoodTable) {
    if (food.name != picked) continue;
    Text1.setText(ui::formatInteger(food.crit));
    Text2.setText(ui::formatInteger(food.defence));
    Text3.setText(ui::formatInteger(food.health));
    return;
  }
}

// Nothing is stored unless all three boxes hold usable numbers; the window then stays open.
void Form25::EatFood() {
  const auto crit = readInt16Box(Label1, Text1);
  if (!crit) return;
  const auto defence = readInt16Box(Label2, Text2);
  if (!defence) return;
  const auto health = readNumberBox(Label3, Text3);
  if (!health) return;

  state::Module1& s = program().state();
  s.FoodCrit = *crit;
  s.FoodDefence = *defence;
  s.FoodHealth = *health;
  program().unload(*this);
}

void Form25::CloseDialog() {
  program().unload(*this);
}

// An empty box means no bonus; anything else must be one number as a whole. A number too large
// for a double ("1e999") reads as the largest one and is no number either.
std::optional<double> Form25::readNumberBox(const ui::Control& label, const ui::Control& box) {
  if (isBlank(box.text())) return 0.0;
  const std::optional<double> value = ui::wholeNumber(box.text());
  if (value && std::abs(*value) < std::numeric_limits<double>::max()) return value;
  program().messageBox(label.caption() + "에 숫자를 입력해주세요.");
  return std::nullopt;
}

std::optional<std::int16_t> Form25::readInt16Box(const ui::Control& label, const ui::Control& box) {
  const std::optional<double> value = readNumberBox(label, box);
  if (!value) return std::nullopt;
  if (!roundsIntoInt16(*value)) {
    program().messageBox(label.caption() + "은 -32768부터 32767까지 입력해주세요.");
    return std::nullopt;
  }
  return ui::toInt16(*value);
}

}  // namespace tavrinel::sheet
