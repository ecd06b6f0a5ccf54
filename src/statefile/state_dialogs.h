#pragma once
// Form23, the question at both ends of a run: at start-up whether to load data.dat ("불러오기"),
// at the close spot whether to save it ("저장하기"); its caption is its mode. Form24, the notice
// after "삭제 후 종료".
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::statefile {

inline constexpr const char* kLoadQuestionCaption = "불러오기";
inline constexpr const char* kExitQuestionCaption = "저장하기";

// Unloads every loaded form, shown or hidden; with none left the program ends.
void UnloadAllForms(ui::Program& program);

class Form23 : public ui::Form {
 public:
  static constexpr const char* kName = "Form23";
  explicit Form23(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "예" / "저장 후 종료"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "아니오" / "그냥 종료"
  ui::Control Command3{*this, "Command3", ui::Kind::CommandButton};  // "삭제 후 종료"

  void SaveOrLoadState();
  void CancelOrQuit();
  void DeleteStateFileAndQuit();
};

class Form24 : public ui::Form {
 public:
  static constexpr const char* kName = "Form24";
  explicit Form24(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};
  ui::Control Label2{*this, "Label2", ui::Kind::Label};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"

  void QuitAll();
};

}  // namespace tavrinel::statefile
