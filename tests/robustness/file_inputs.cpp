#include "robustness/file_inputs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "robustness/invariants.h"
#include "sheet/form1.h"
#include "statefile/state_file.h"
#include "support/piece_board.h"
#include "ui/driver.h"
#include "ui/textfile.h"

namespace tavrinel::robustness {

namespace {

namespace fs = std::filesystem;

// One program folder for the whole process, emptied before every input.
class InputFolder {
 public:
  InputFolder() : path_(fs::temp_directory_path() / ("tavrinel-input-" + std::to_string(::getpid()))) {}
  ~InputFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  InputFolder(const InputFolder&) = delete;
  InputFolder& operator=(const InputFolder&) = delete;

  const fs::path& fresh(std::string_view file, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directories(path_);
    std::ofstream out(path_ / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path_;
  }

 private:
  fs::path path_;
};

InputFolder& folder() {
  static InputFolder f;
  return f;
}

// Runs program time until every running timer of every loaded window has ticked at least once:
// what the file put into the state has then reached everything the timers derive from it.
void RunEveryTimerOnce(Driver& d) {
  ui::Program& program = d.program();
  long long wait = 0;
  for (const ui::Form* form : program.loadedForms())
    for (const ui::Control* c : form->controls())
      if (c->kind() == ui::Kind::Timer && c->timerEnabled() && c->interval() > 0)
        wait = std::max(wait, c->nextDue() - program.now());
  d.advance(wait);
}

std::vector<std::string> Boxes(Driver& d, const std::vector<std::string>& names) {
  std::vector<std::string> texts;
  for (const std::string& name : names) texts.push_back(d.caption("Form12", name));
  return texts;
}

// What a box's text becomes once written to a file and read back: characters the file's code page
// cannot hold are written as '?'.
std::string ThroughFile(const std::string& text) {
  return ui::cp949ToUtf8(ui::utf8ToCp949(text));
}

void ExpectSameTexts(const std::vector<std::string>& written, const std::vector<std::string>& read,
                     const std::vector<std::string>& names, std::vector<std::string>& broken) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (ThroughFile(written[k]) != read[k]) broken.push_back(names[k] + " did not come back from its file as saved");
}

void Check(Driver& d, const char* where) {
  FailOn(BrokenRules(d.program()), where);
}

std::vector<std::string> BoxNames(int first, int last, std::initializer_list<const char*> more) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back("Text" + std::to_string(n));
  for (const char* name : more) names.emplace_back(name);
  return names;
}

const std::vector<std::string> kPieceBoxes = BoxNames(1, 7, {"Text38"});
const std::vector<std::string> kSetBoxes = BoxNames(8, 37, {"Text39", "Text40"});

// Starts the program there and answers the reload question with "예": the lines it would save.
std::vector<std::string> LoadAndSaveLines(const fs::path& program) {
  Driver d(program);
  d.click("Form23", "Command1");
  Check(d, "loading the saved data.dat");
  auto& window = d.program().form<sheet::Form1>();
  return statefile::StateFileLines(window.Combo1.text(), d.state());
}

}  // namespace

void FailOn(const std::vector<std::string>& broken, const char* where) {
  if (broken.empty()) return;
  std::fprintf(stderr, "Broken after %s:\n", where);
  for (const std::string& b : broken) std::fprintf(stderr, "  %s\n", b.c_str());
  std::abort();
}

void StateFileInput(std::span<const std::uint8_t> bytes) {
  const fs::path& program = folder().fresh("data.dat", bytes);
  {
    Driver d(program);
    d.click("Form23", "Command1");
    RunEveryTimerOnce(d);
    Check(d, "loading data.dat");

    SavedFiles files(program);
    d.click("Form1", "Label9");
    d.click("Form23", "Command1");
    FailOn(files.Changes(&d.program()), "saving the loaded state");
    if (d.program().running()) FailOn({"the program did not end after its state was saved"}, "saving");
  }
  // What was saved loads back into the same state: saving it again gives the same lines.
  const std::vector<std::string> lines = ui::readTextLines(program / "data.dat").value_or(std::vector<std::string>{});
  const std::vector<std::string> again = LoadAndSaveLines(program);
  for (std::size_t k = 0; k < again.size() && k < lines.size(); ++k)
    if (again[k] != lines[k])
      FailOn({"line " + std::to_string(k + 1) + " was saved as \"" + lines[k] + "\" and loads back as \"" + again[k] +
              "\""},
             "loading the saved data.dat");
}

namespace {

// The editor's boxes as read from a file are saved with one button and read back with another:
// the texts must come back. Then "확인" applies them and one second runs.
void SaveReadBackAndApply(Driver& d, const fs::path& program, const std::vector<std::string>& boxes,
                          const std::function<void()>& save, const std::function<void()>& readBack) {
  Check(d, "reading the file");
  const std::vector<std::string> read = Boxes(d, boxes);
  SavedFiles files(program);
  save();
  FailOn(files.Changes(&d.program()), "saving the boxes");
  readBack();
  std::vector<std::string> broken;
  ExpectSameTexts(read, Boxes(d, boxes), boxes, broken);
  FailOn(broken, "reading the saved file");

  d.click("Form12", "Command1");  // 확인
  RunEveryTimerOnce(d);
  Check(d, "applying the boxes");
}

}  // namespace

void PieceFileInput(std::span<const std::uint8_t> bytes) {
  const int piece = 1 + static_cast<int>(bytes.size() % 8);
  const fs::path& program = folder().fresh("save" + std::to_string(piece) + ".sav", bytes);
  Driver d(program);
  test::clickPiece(d, 3, 1, piece);
  SaveReadBackAndApply(
      d, program, kPieceBoxes, [&] { d.click("Form12", "Command6"); },  // 저장
      [&] {
        d.click("Form12", "Command2");  // 취소, and the board opens the piece again
        test::clickPiece(d, 3, 1, piece);
      });
}

void SetFileInput(std::span<const std::uint8_t> bytes) {
  const fs::path& program = folder().fresh("setsave.sav", bytes);
  Driver d(program);
  test::clickPiece(d, 3, 1, 1);
  d.click("Form12", "Command4");  // 불러오기
  SaveReadBackAndApply(
      d, program, kSetBoxes, [&] { d.click("Form12", "Command3"); },  // 보패 세트 저장
      [&] { d.click("Form12", "Command4"); });
}

}  // namespace tavrinel::robustness
