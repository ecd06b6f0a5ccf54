#pragma once
// Form25: the food window. Picking a food fills its three boxes; "섭취" stores what the boxes hold.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::sheet {

struct Food {
  std::string_view name;
  int crit;
  int defence;
  int health;
};

// The foods in list order.
inline constexpr std::array<Food, 33> FoodTable{{
    {"우수한 영양 늑대고기 만두", 0, 185, 1853},
    {"우수한 약선 늑대고기 만두", 231, 0, 0},
    {"우수한 특제 늑대고기 만두", 115, 0, 0},
    {"영양 늑대고기 만두", 0, 143, 1433},
    {"약선 늑대고기 만두", 179, 0, 0},
    {"특제 늑대고기 만두", 89, 0, 0},
    {"약선 사슴고기 소면", 138, 0, 0},
    {"특제 사슴고기 소면", 69, 0, 0},
    {"약선 멧돼지고기 완자", 107, 0, 0},
    {"특제 멧돼지고기 완자", 53, 0, 0},
    {"영양 꿩고기 볶음짬뽕", 0, 90, 900},
    {"약선 꿩고기 볶음짬뽕", 90, 0, 0},
    {"특제 꿩고기 볶음짬뽕", 45, 0, 0},
    {"약선 소고기 물만두", 64, 0, 0},
    {"특제 소고기 물만두", 32, 0, 0},
    {"약선 여우고기 냉면", 45, 0, 0},
    {"특제 여우고기 냉면", 22, 0, 0},
    {"약선 양고기 교자튀김", 29, 0, 0},
    {"특제 양고기 교자튀김", 15, 0, 0},
    {"약선 돼지고기 쌀국수", 19, 0, 0},
    {"특제 돼지고기 쌀국수", 9, 0, 0},
    {"약선 닭고기 부침", 13, 0, 0},
    {"특제 닭고기 부침", 6, 0, 0},
    {"약선 야채 만두", 6, 0, 0},
    {"특제 야채 만두", 3, 0, 0},
    {"제국군 전투 식량", 89, 0, 0},
    {"일미문 특제 통구이", 53, 0, 0},
    {"생선 왕만두", 32, 0, 0},
    {"준오의 뒷다리 구이", 22, 0, 0},
    {"갈근 경단", 14, 0, 0},
    {"자경단 사발면", 9, 0, 0},
    {"개구리 혓바닥 만두", 6, 0, 0},
    {"게살 듬뿍 영양죽", 3, 0, 0},
}};

class Form25 : public ui::Form {
 public:
  static constexpr const char* kName = "Form25";
  explicit Form25(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};  // "치명 증가량"
  ui::Control Text1{*this, "Text1", ui::Kind::TextBox};
  ui::Control Label2{*this, "Label2", ui::Kind::Label};  // "방어 증가량"
  ui::Control Text2{*this, "Text2", ui::Kind::TextBox};
  ui::Control Label3{*this, "Label3", ui::Kind::Label};  // "생명 증가량"
  ui::Control Text3{*this, "Text3", ui::Kind::TextBox};
  ui::Control List1{*this, "List1", ui::Kind::ListBox};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "섭취"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"

  void PickFood();
  void EatFood();
  void CloseDialog();

 private:
  // The box's number, or nothing after telling the user which box to correct.
  std::optional<double> readNumberBox(const ui::Control& label, const ui::Control& box);
  std::optional<std::int16_t> readInt16Box(const ui::Control& label, const ui::Control& box);
};

}  // namespace tavrinel::sheet
