#include "sheet/target_dialog.h"

#include "ui/numtext.h"

namespace tavrinel::sheet {

Form22::Form22(ui::Program& program) : ui::Form(program, kName) {
  design(2235, 1080, ui::Border::FixedToolWindow, "몬스터 피해감소율 입력");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(7305, 8130);

  Text1.setRect({120, 120, 1935, 375});
  Text1.setAlignment(ui::Align::Right);
  Command1.setRect({480, 600, 1335, 375});
  Command1.setCaption("확인");

  Command1.onClick = [this] { ApplyTargetInput(); };
}

// The leading number counts, and a text without one gives 0. A rate outside 0 to 100 is no
// target: the window stays open and nothing is stored.
void Form22::ApplyTargetInput() {
  const double rate = ui::leadingNumber(Text1.text());
  if (!(rate >= 0.0 && rate <= 100.0)) {
    program().messageBox("몬스터 피해감소율은 0부터 100까지 입력해주세요.");
    return;
  }
  program().state().TargetDamageReduction = rate;
  program().unload(*this);
}

}  // namespace tavrinel::sheet
