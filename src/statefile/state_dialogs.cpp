#include "statefile/state_dialogs.h"

#include "sheet/form1.h"
#include "statefile/state_file.h"
#include "ui/textfile.h"

namespace tavrinel::statefile {

namespace {

ui::Form* mainWindow(ui::Program& program) {
  return program.loadedForm(sheet::Form1::kName);
}

}  // namespace

void UnloadAllForms(ui::Program& program) {
  program.unloadAll();
}

Form23::Form23(ui::Program& program) : ui::Form(program, kName) {
  design(4215, 1230, ui::Border::FixedToolWindow, kLoadQuestionCaption);
  setControlBox(true);

  Label1.setRect({0, 240, 4215, 255});
  Label1.setCaption("예전에 사용했던 정보를 불러오겠습니까?");
  Label1.setAlignment(ui::Align::Center);
  Label1.setTransparent(true);
  Command1.setRect({120, 720, 1215, 375});
  Command1.setCaption("예");
  Command2.setRect({2760, 720, 1335, 375});
  Command2.setCaption("아니오");
  Command3.setRect({1440, 720, 1215, 375});
  Command3.setCaption("삭제 후 종료");

  Command1.onClick = [this] { SaveOrLoadState(); };
  Command2.onClick = [this] { CancelOrQuit(); };
  Command3.onClick = [this] { DeleteStateFileAndQuit(); };
}

// "저장 후 종료" or "예", by the mode. A save that fails keeps the question open, so the user can
// try again or leave with "그냥 종료"; the file saved before stays whole.
void Form23::SaveOrLoadState() {
  auto* window = static_cast<sheet::Form1*>(mainWindow(program()));
  if (!window) return;
  if (caption() == kExitQuestionCaption) {
    if (!WriteStateFile(*window)) {
      program().messageBox("정보를 저장하지 못했습니다. 다시 저장하거나 그냥 종료해주세요.");
      return;
    }
    UnloadAllForms(program());
    return;
  }

  ReadOutcome outcome = ReadOutcome::Complete;
  if (ui::fileExists(program().path(kStateFilePath))) outcome = ReadStateFile(*window);
  program().unload(*this);
  if (outcome == ReadOutcome::Incomplete)
    program().messageBox("저장된 정보가 완전하지 않아 일부만 불러왔습니다.");
  else if (outcome == ReadOutcome::Unreadable)
    program().messageBox("저장된 정보를 읽지 못했습니다.");
}

// "아니오" or "그냥 종료": the file is left as it is.
void Form23::CancelOrQuit() {
  if (caption() == kLoadQuestionCaption) {
    program().unload(*this);
    return;
  }
  UnloadAllForms(program());
}

// "삭제 후 종료": the notice tells what became of the file; its "확인" ends the program.
void Form23::DeleteStateFileAndQuit() {
  const auto file = program().path(kStateFilePath);
  const char* outcome = "저장된 파일이 없습니다.";
  const char* next = "그냥 종료하겠습니다.";
  if (ui::fileExists(file)) {
    const bool deleted = ui::deleteFile(file);
    outcome = deleted ? "저장된 데이터가 삭제되었습니다." : "데이터를 삭제하지 못했습니다.";
    next = "프로그램을 종료하겠습니다.";
  }
  auto& notice = program().show<Form24>(mainWindow(program()));
  notice.Label1.setCaption(outcome);
  notice.Label2.setCaption(next);
}

Form24::Form24(ui::Program& program) : ui::Form(program, kName) {
  design(3000, 1065, ui::Border::FixedToolWindow, "종료");
  setControlBox(false);
  setShowInTaskbar(false);

  Label1.setRect({120, 120, 2775, 255});
  Label1.setCaption("저장된 파일이 없습니다. ");
  Label1.setAlignment(ui::Align::Center);
  Label2.setRect({120, 360, 2775, 255});
  Label2.setCaption("그냥 종료하겠습니다.");
  Label2.setAlignment(ui::Align::Center);
  Command1.setRect({840, 600, 1330, 375});
  Command1.setCaption("확인");

  Command1.onClick = [this] { QuitAll(); };
}

void Form24::QuitAll() {
  program().unload(*this);
  program().unload<Form23>();
  UnloadAllForms(program());
}

}  // namespace tavrinel::statefile
