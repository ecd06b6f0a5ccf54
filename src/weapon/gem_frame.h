#pragma once
// The gem frame that every weapon dialog holds (frame "금강석"): the stat the gem raises, its grade
// and its shape; and the gem step of the dialogs' confirm, which stores the chosen gem.
#include <array>
#include <span>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"
#include "weapon/gem_table.h"

namespace tavrinel::weapon {

// The names that differ from dialog to dialog.
struct GemFrameNames {
  const char* noneOption;  // the "없음" option and its label
  const char* noneLabel;
  const char* brightLabel;  // the grade labels: 빛나는, 이글거리는, 선택 안함
  const char* blazingLabel;
  const char* plainLabel;
  bool gradeFrameOnForm;  // the grade frame stands on the dialog itself instead of in the gem frame
};

inline constexpr std::array<GemShape, 4> kAllGemShapes{Triangle, Square, Pentagon, Hexagon};
inline constexpr std::array<GemShape, 2> kLargeGemShapes{Pentagon, Hexagon};

class GemFrame {
 public:
  GemFrame(ui::Form& form, const GemFrameNames& names);

  ui::Control Frame3;
  ui::Control Option5;  // kind 1 공격력
  ui::Control Label2;
  ui::Control Option6;  // kind 2 방어력
  ui::Control Label3;
  ui::Control Option7;  // kind 3 회피율
  ui::Control Label4;
  ui::Control Option8;  // kind 4 추가 피해
  ui::Control Label5;
  ui::Control Option9;  // kind 5 막기 확률
  ui::Control Label6;
  ui::Control NoneOption;  // "없음"
  ui::Control NoneLabel;
  ui::Control Frame4;    // "N각"
  ui::Control List1;     // shapes
  ui::Control Frame5;    // grades
  ui::Control Option11;  // 빛나는
  ui::Control BrightLabel;
  ui::Control Option12;  // 이글거리는
  ui::Control BlazingLabel;
  ui::Control Option13;  // 선택 안함 (plain)
  ui::Control PlainLabel;

  // Design: the frame at `frame` in the dialog, the shape list holding `shapes`.
  void design(const ui::Rect& frame, std::span<const GemShape> shapes);
  // Empties the shape list and adds the items of `shapes`, none selected.
  void fillShapeList(std::span<const GemShape> shapes);
};

// The gem step of a weapon confirm. With "없음" it writes nothing. Otherwise it writes the kind,
// and when the list's text is one of the `offered` shapes (under 이글거리는 only 오각 and 육각),
// that gem's flag, its bonus in the kind's slot and its shape's picture on the main window.
void ApplyGemChoice(ui::Program& program, const GemFrame& frame, std::span<const GemShape> offered);

}  // namespace tavrinel::weapon
