// The question at both ends of a run, the notice after a deletion, and the close spot.
#include "statefile/state_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "state_file_fixture.h"

namespace tavrinel {
namespace {

// kSaved is the exact byte image of a file whose only change is the job 검사, encoded as
// writeDataFile does, so tests can tell whether a run left the file untouched.
class StateDialogs : public ::testing::Test, protected test::StateFileFixture {
 protected:
  const std::string kSaved = [] {
    std::string bytes;
    for (const std::string& line : test::stateLines({{1, "검사"}})) bytes += ui::utf8ToCp949(line) + "\r\n";
    return bytes;
  }();
  void writeSaved() const { folder.write("data.dat", kSaved); }

  // Checks Form23's buttons on one row at top 720 and height 375; the exit layout 120, 1440, 2760
  // at width 1215 leaves 105 between buttons (120 + 1215 = 1335).
  static void expectButtons(const Driver& d, std::array<int, 3> lefts, std::array<int, 3> widths, bool third) {
    const std::array<const char*, 3> buttons{"Command1", "Command2", "Command3"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      SCOPED_TRACE(buttons[i]);
      const ui::Rect r = d.place("Form23", buttons[i]);
      EXPECT_EQ(r.left, lefts[i]);
      EXPECT_EQ(r.width, widths[i]);
      EXPECT_EQ(r.top, 720);
      EXPECT_EQ(r.height, 375);
    }
    EXPECT_EQ(d.visible("Form23", "Command3"), third);
  }
};

// Without data.dat nothing is offered: Form23 is never loaded and the main window is shown
// directly.
TEST_F(StateDialogs, NoFileNoQuestion) {
  Driver& d = start();
  EXPECT_FALSE(d.loaded("Form23"));
  EXPECT_TRUE(d.visible("Form1"));
}

TEST_F(StateDialogs, StartUpQuestionOverTheMainWindowWithTwoWideButtons) {
  writeSaved();
  Driver& d = start();
  ASSERT_TRUE(d.visible("Form23"));
  EXPECT_EQ(d.caption("Form23"), "불러오기");
  EXPECT_EQ(d.caption("Form23", "Label1"), "예전에 사용했던 정보를 불러오겠습니까?");
  EXPECT_EQ(d.caption("Form23", "Command1"), "예");
  EXPECT_EQ(d.caption("Form23", "Command2"), "아니오");
  // Two 1575-wide buttons at 450 and 2300, ending at 3875 inside the 4215 client width; the hidden
  // third keeps its exit place at 1440.
  expectButtons(d, {450, 2300, 1440}, {1575, 1575, 1215}, false);
  const ui::Form& question = d.program().form(statefile::Form23::kName);
  EXPECT_EQ(question.owner(), d.program().loadedForm("Form1"));
  EXPECT_EQ(question.clientWidth(), 4215);
  EXPECT_EQ(question.clientHeight(), 1230);
  EXPECT_TRUE(question.controlBox());
  EXPECT_EQ(question.startPosition(), ui::StartPosition::CenterScreen);
}

// Declining closes the question and keeps the fresh window, while the file's bytes stay as they
// were and the next start asks again.
TEST_F(StateDialogs, NoLeavesTheFileForTheNextStart) {
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  EXPECT_FALSE(d.loaded("Form23"));
  EXPECT_TRUE(d.program().running());
  EXPECT_EQ(d.caption("Form1", "Combo1"), "직업");
  EXPECT_EQ(dataFileBytes(), kSaved);
  EXPECT_TRUE(start().visible("Form23"));
}

// The file is removed after the question appears; "예" then restores nothing and raises no message.
TEST_F(StateDialogs, YesWhenTheFileHasGoneReadsNothingAndSaysNothing) {
  writeSaved();
  Driver& d = start();
  std::filesystem::remove(dataFile());
  d.click("Form23", "Command1");
  EXPECT_FALSE(d.loaded("Form23"));
  EXPECT_EQ(d.caption("Form1", "Combo1"), "직업");
  EXPECT_TRUE(d.messages().empty());
}

// Two clicks on the close spot while the start-up question is open must leave a single Form23, now
// worded as the exit question with its third button shown.
TEST_F(StateDialogs, CloseSpotTurnsTheOpenQuestionIntoTheExitQuestion) {
  writeSaved();
  Driver& d = start();
  d.click("Form1", "Label9");
  d.click("Form1", "Label9");
  int questions = 0;
  for (const ui::Form* f : d.program().loadedForms()) questions += f->name() == "Form23";
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(d.caption("Form23"), "저장하기");
  EXPECT_EQ(d.caption("Form23", "Label1"), "지금 사용한 정보를 저장하시겠습니까?");
  EXPECT_EQ(d.caption("Form23", "Command1"), "저장 후 종료");
  EXPECT_EQ(d.caption("Form23", "Command2"), "그냥 종료");
  EXPECT_EQ(d.caption("Form23", "Command3"), "삭제 후 종료");
  expectButtons(d, {120, 1440, 2760}, {1215, 1215, 1215}, true);
}

TEST_F(StateDialogs, SaveAndQuitWritesTheFileAndEndsTheProgram) {
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  leave(d, "Command1");
  EXPECT_FALSE(d.program().running());
  EXPECT_NE(dataFileBytes(), kSaved);  // the new state (no job) replaced the old one
  EXPECT_EQ(dataFileBytes().substr(0, 6), "\xC1\xF7\xBE\xF7\r\n");
}

TEST_F(StateDialogs, JustQuitLeavesTheFileAsItWas) {
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  leave(d, "Command2");
  EXPECT_FALSE(d.program().running());
  EXPECT_EQ(dataFileBytes(), kSaved);
  EXPECT_TRUE(start().visible("Form23"));
}

// With or without a file, delete-and-quit ends with no file and a notice telling which happened;
// the program keeps running until the notice's button is clicked.
TEST_F(StateDialogs, DeleteAndQuitTellsWhatBecameOfTheFile) {
  struct Case {
    bool file;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{true, "저장된 데이터가 삭제되었습니다.", "프로그램을 종료하겠습니다."},
                        Case{false, "저장된 파일이 없습니다.", "그냥 종료하겠습니다."}}) {
    SCOPED_TRACE(c.first);
    // Clears the folder between cases; removing an absent file is not an error.
    std::filesystem::remove(dataFile());
    if (c.file) writeSaved();
    Driver& d = start();
    d.click("Form23", "Command2");
    leave(d, "Command3");
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
    ASSERT_TRUE(d.visible("Form24"));
    EXPECT_EQ(d.caption("Form24", "Label1"), c.first);
    EXPECT_EQ(d.caption("Form24", "Label2"), c.second);
    EXPECT_TRUE(d.loaded("Form23"));
    EXPECT_TRUE(d.program().running());
    d.click("Form24", "Command1");
    EXPECT_FALSE(d.program().running());
    EXPECT_FALSE(start().loaded("Form23"));
  }
}

// The exit question stays usable behind the notice: saving from it after the deletion writes a new
// file and ends the program.
TEST_F(StateDialogs, SaveAfterDeletingWritesANewFile) {
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  leave(d, "Command3");
  ASSERT_FALSE(std::filesystem::exists(dataFile()));
  d.click("Form23", "Command1");
  EXPECT_FALSE(d.program().running());
  EXPECT_TRUE(std::filesystem::exists(dataFile()));
}

// Unloading the exit question cancels leaving: nothing is written and the close spot opens it
// anew.
TEST_F(StateDialogs, ClosingTheExitQuestionReturnsToTheMainWindow) {
  Driver& d = start();
  d.click("Form1", "Label9");
  d.program().unload(statefile::Form23::kName);  // what the window's close box does
  EXPECT_TRUE(d.program().running());
  EXPECT_FALSE(std::filesystem::exists(dataFile()));
  d.click("Form1", "Label9");
  EXPECT_EQ(d.caption("Form23"), "저장하기");
}

// Just-quit unloads every form, including Form25 opened and then hidden.
TEST_F(StateDialogs, QuitUnloadsHiddenFormsToo) {
  Driver& d = start();
  d.click("Form1", "Command43");  // the food window
  d.program().hide(d.program().form("Form25"));
  leave(d, "Command2");
  EXPECT_FALSE(d.program().running());
  EXPECT_TRUE(d.program().loadedForms().empty());
}

TEST_F(StateDialogs, NoticeDesign) {
  Driver& d = start();
  leave(d, "Command3");
  const ui::Form& notice = d.program().form(statefile::Form24::kName);
  EXPECT_EQ(notice.caption(), "종료");
  EXPECT_EQ(notice.clientWidth(), 3000);
  EXPECT_EQ(notice.clientHeight(), 1065);
  EXPECT_FALSE(notice.controlBox());
  EXPECT_FALSE(notice.showInTaskbar());
  EXPECT_EQ(notice.owner(), d.program().loadedForm("Form1"));
  EXPECT_EQ(d.caption("Form24", "Command1"), "확인");
  EXPECT_EQ(d.place("Form24", "Command1"), (ui::Rect{840, 600, 1330, 375}));
}

// --- Faults ---------------------------------------------------------------------------------------

TEST_F(StateDialogs, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheProgram) {
  // The lock goes on only once the exit question is open, and is undone when lock leaves scope,
  // before the fixture's folder goes.
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  d.click("Form1", "Label9");
  test::LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "this file system cannot refuse writes to the test";
  d.click("Form23", "Command1");
  EXPECT_TRUE(d.program().running());
  EXPECT_TRUE(d.visible("Form23"));
  EXPECT_EQ(d.caption("Form23"), "저장하기");
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0], "정보를 저장하지 못했습니다. 다시 저장하거나 그냥 종료해주세요.");
  EXPECT_EQ(dataFileBytes(), kSaved);
  // Only data.dat may remain, so a failed save must leave no partial or temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);  // no stray file

  d.click("Form23", "Command2");  // leaving without saving still works
  EXPECT_FALSE(d.program().running());
}

// A refused deletion keeps the file and the notice says so, with the same second line as a
// successful delete; its button still ends the program.
TEST_F(StateDialogs, AFileThatCannotBeDeletedIsReportedHonestly) {
  writeSaved();
  Driver& d = start();
  d.click("Form23", "Command2");
  d.click("Form1", "Label9");
  test::LockedFolder lock(folder.path());
  if (!lock.locked()) GTEST_SKIP() << "this file system cannot refuse deletions to the test";
  d.click("Form23", "Command3");
  EXPECT_TRUE(std::filesystem::exists(dataFile()));
  EXPECT_EQ(d.caption("Form24", "Label1"), "데이터를 삭제하지 못했습니다.");
  EXPECT_EQ(d.caption("Form24", "Label2"), "프로그램을 종료하겠습니다.");
  d.click("Form24", "Command1");
  EXPECT_FALSE(d.program().running());
}

}  // namespace
}  // namespace tavrinel
