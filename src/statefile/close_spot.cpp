// The main window's ends of the state file: the reload question at start-up and the close spot.
#include "sheet/form1.h"
#include "statefile/state_dialogs.h"
#include "statefile/state_file.h"
#include "ui/textfile.h"

namespace tavrinel::sheet {

void Form1::wireStateFile() {
  Label9.onClick = [this] { ShowExitQuestion(); };
}

// The question shows with the main window as owner and its design texts; two wide buttons.
void Form1::OfferStateReload() {
  if (!ui::fileExists(program().path(statefile::kStateFilePath))) return;
  auto& question = program().show<statefile::Form23>(this);
  question.Command1.setLeft(450);
  question.Command1.setWidth(1575);
  question.Command2.setLeft(2300);
  question.Command2.setWidth(1575);
  question.Command3.setVisible(false);
}

// The same window serves when the start-up question is still open.
void Form1::ShowExitQuestion() {
  auto& question = program().show<statefile::Form23>(this);
  question.setCaption(statefile::kExitQuestionCaption);
  question.Label1.setCaption("지금 사용한 정보를 저장하시겠습니까?");
  question.Command1.setCaption("저장 후 종료");
  question.Command2.setCaption("그냥 종료");
  question.Command3.setCaption("삭제 후 종료");
  question.Command1.setLeft(120);
  question.Command1.setWidth(1215);
  question.Command2.setLeft(1440);
  question.Command2.setWidth(1215);
  question.Command3.setLeft(2760);
  question.Command3.setWidth(1215);
  question.Command3.setVisible(true);
}

}  // namespace tavrinel::sheet
