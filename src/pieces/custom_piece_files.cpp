// The custom piece files save1.sav .. save8.sav and the custom set file setsave.sav: the boxes'
// texts exactly as typed, one box a line. They are read back into the boxes only; the shared state
// changes at the next "확인".
#include <optional>
#include <string>
#include <vector>

#include "pieces/custom_piece_dialog.h"
#include "ui/textfile.h"

namespace tavrinel::pieces {

namespace {

constexpr const char* kSetFile = "\\setsave.sav";

constexpr const char* kSaved = "저장되었습니다.";
constexpr const char* kLoaded = "보패를 불러왔습니다.";
constexpr const char* kDeleted = "삭제되었습니다.";
constexpr const char* kNoSavedSet = "저장된 보패가 없습니다.";
constexpr const char* kSaveFailed = "파일을 저장하지 못했습니다. 프로그램 폴더에 쓸 수 있는지 확인해주세요.";
constexpr const char* kDeleteFailed = "파일을 삭제하지 못했습니다. 프로그램 폴더에 쓸 수 있는지 확인해주세요.";
constexpr const char* kReadFailed = "저장된 보패 파일을 읽지 못했습니다.";

// Longer than any text a box can hold, so every saved line comes back whole; a hand-made file
// with a longer line costs no more than this.
constexpr std::size_t kMaxLineBytes = 65536;

// The set file's lines: the seven stats 관통 .. 최대생명력 of each tier, the eight synthesis
// maxima, and last the 치명타방어 of the three tiers.
constexpr std::array<Control Form12::*, 32> kSetFileLines{
    &Form12::Text8,  &Form12::Text9,  &Form12::Text10, &Form12::Text11, &Form12::Text12, &Form12::Text13,
    &Form12::Text14, &Form12::Text15, &Form12::Text16, &Form12::Text17, &Form12::Text18, &Form12::Text19,
    &Form12::Text20, &Form12::Text21, &Form12::Text22, &Form12::Text23, &Form12::Text24, &Form12::Text25,
    &Form12::Text26, &Form12::Text27, &Form12::Text28, &Form12::Text29, &Form12::Text30, &Form12::Text31,
    &Form12::Text32, &Form12::Text33, &Form12::Text34, &Form12::Text35, &Form12::Text36, &Form12::Text37,
    &Form12::Text39, &Form12::Text40,
};

std::string pieceFile(int n) {
  return "\\save" + std::to_string(n) + ".sav";
}

template <std::size_t N>
std::vector<std::string> boxTexts(const Form12& f, const std::array<Control Form12::*, N>& boxes) {
  std::vector<std::string> lines;
  lines.reserve(N);
  for (Control Form12::*box : boxes) lines.push_back((f.*box).text());
  return lines;
}

// Line k into box k; boxes without a line (a short file) become empty.
template <std::size_t N>
void fillBoxes(Form12& f, const std::array<Control Form12::*, N>& boxes, const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k < N; ++k) (f.*boxes[k]).setText(k < lines.size() ? lines[k] : std::string());
}

}  // namespace

void Form12::SaveCustomSet() {
  if (!ui::writeTextLines(program().path(kSetFile), boxTexts(*this, kSetFileLines))) {
    program().messageBox(kSaveFailed);
    return;
  }
  program().messageBox(kSaved);
}

void Form12::LoadCustomSet() {
  const auto file = program().path(kSetFile);
  if (!ui::fileExists(file)) {
    program().messageBox(kNoSavedSet);
    return;
  }
  // Only the 32 lines of the format are read, whatever else the file holds.
  const std::optional<std::vector<std::string>> lines = ui::readTextLines(file, kSetFileLines.size(), kMaxLineBytes);
  // Nothing read changes nothing: the boxes keep what the player typed.
  if (!lines) {
    program().messageBox(kReadFailed);
    return;
  }
  fillBoxes(*this, kSetFileLines, *lines);
  program().messageBox(kLoaded);
}

void Form12::DeleteCustomSet() {
  const auto file = program().path(kSetFile);
  if (!ui::fileExists(file)) {
    program().messageBox(kNoSavedSet);
    return;
  }
  program().messageBox(ui::deleteFile(file) ? kDeleted : kDeleteFailed);
}

void Form12::SaveCustomPiece() {
  const int n = pieceNumber();
  if (n == 0) return;
  if (!ui::writeTextLines(program().path(pieceFile(n)), boxTexts(*this, kPieceBoxes.box)))
    program().messageBox(kSaveFailed);
}

void Form12::DeleteCustomPiece() {
  const int n = pieceNumber();
  if (n == 0) return;
  const auto file = program().path(pieceFile(n));
  if (!ui::fileExists(file)) return;
  if (!ui::deleteFile(file)) {
    program().messageBox(kDeleteFailed);
    return;
  }
  for (Control Form12::*box : kPieceBoxes.box) (this->*box).setText("");
}

void LoadCustomPieceFields(ui::Program& program, int n) {
  Form12& dialog = program.form<Form12>();
  const auto file = program.path(pieceFile(n));
  std::vector<std::string> lines;
  // Lines after the eighth are not read.
  if (ui::fileExists(file))
    lines = ui::readTextLines(file, kPieceBoxes.box.size(), kMaxLineBytes).value_or(std::vector<std::string>{});
  fillBoxes(dialog, kPieceBoxes.box, lines);
}

}  // namespace tavrinel::pieces
