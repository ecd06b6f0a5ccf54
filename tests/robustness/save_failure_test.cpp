// Saves that fail: a read-only program folder, a file that cannot be replaced, a write cut short
// by a full disk. Each of the three saves keeps the old file whole and tells the user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "robustness/invariants.h"
#include "support/file_size_limit.h"
#include "support/piece_board.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;

// Sets the immutable attribute of a file while the object lives: not even root may replace it.
class ImmutableFile {
 public:
  explicit ImmutableFile(fs::path file) : file_(std::move(file)) { set_ = change(true); }
  ~ImmutableFile() {
    if (set_) change(false);
  }
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  [[nodiscard]] bool set() const { return set_; }

 private:
  bool change(bool on) const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }
  fs::path file_;
  bool set_ = false;
};

// One of the three saves: how to get to its button, the file it writes, the text of its failure.
struct Save {
  const char* name;
  const char* file;
  std::function<void(Driver&)> prepare;  // everything up to the click, with long texts to save
  std::function<void(Driver&)> click;
  const char* failure;
};

void openEditorWithLongTexts(Driver& d) {
  test::clickPiece(d, 3, 1, 2);
  for (int n = 1; n <= 40; ++n) d.type("Form12", "Text" + std::to_string(n), std::string(30, '7'));
}

const std::vector<Save>& saves() {
  static const std::vector<Save> all{
      {"저장", "save2.sav", openEditorWithLongTexts, [](Driver& d) { d.click("Form12", "Command6"); },
       "파일을 저장하지 못했습니다. 프로그램 폴더에 쓸 수 있는지 확인해주세요."},
      {"보패 세트 저장", "setsave.sav", openEditorWithLongTexts, [](Driver& d) { d.click("Form12", "Command3"); },
       "파일을 저장하지 못했습니다. 프로그램 폴더에 쓸 수 있는지 확인해주세요."},
      {"저장 후 종료", "data.dat",
       [](Driver& d) {
         d.click("Form23", "Command2");  // "아니오" to the reload question
         d.pick("Form1", "Combo1", 0);
         d.click("Form1", "Label9");
       },
       [](Driver& d) { d.click("Form23", "Command1"); },
       "정보를 저장하지 못했습니다. 다시 저장하거나 그냥 종료해주세요."},
  };
  return all;
}

constexpr const char* kOldBytes = "old\r\n";

class SaveFailure : public ::testing::Test {
 protected:
  // Runs the save with the old file in place while the trouble lasts, then checks what is left.
  void expectFailed(const Save& save, const std::function<std::shared_ptr<void>(const fs::path& file)>& trouble) {
    SCOPED_TRACE(save.name);
    test::TempFolder folder;
    folder.write(save.file, kOldBytes);
    Driver d(folder.path());
    save.prepare(d);
    const std::size_t messagesBefore = d.messages().size();
    {
      const std::shared_ptr<void> during = trouble(folder.path() / save.file);
      if (!during) GTEST_SKIP() << "this machine cannot make that trouble";
      save.click(d);
    }
    EXPECT_EQ(robustness::FileBytes(folder.path() / save.file), kOldBytes);
    ASSERT_EQ(d.messages().size(), messagesBefore + 1);
    EXPECT_EQ(d.messages().back(), save.failure);
    EXPECT_TRUE(d.program().running()) << "a failed save must not end the program";
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{save.file}) << "no temporary file stays behind";

    // Once the trouble is gone, the same button saves.
    save.click(d);
    EXPECT_NE(robustness::FileBytes(folder.path() / save.file), kOldBytes);
  }
};

TEST_F(SaveFailure, AReadOnlyFolderKeepsTheOldFile) {
  for (const Save& save : saves())
    expectFailed(save, [](const fs::path& file) -> std::shared_ptr<void> {
      auto folder = std::make_shared<test::ReadOnlyFolder>(file.parent_path());
      return folder->effective() ? folder : nullptr;
    });
}

TEST_F(SaveFailure, AFileThatCannotBeReplacedStaysAsItWas) {
  for (const Save& save : saves())
    expectFailed(save, [](const fs::path& file) -> std::shared_ptr<void> {
      auto locked = std::make_shared<ImmutableFile>(file);
      return locked->set() ? locked : nullptr;
    });
}

TEST_F(SaveFailure, AWriteCutShortByAFullDiskKeepsTheOldFile) {
  for (const Save& save : saves())
    expectFailed(save, [](const fs::path&) -> std::shared_ptr<void> {
      auto limit = std::make_shared<test::FileSizeLimit>(64);
      return limit->active() ? limit : nullptr;
    });
}

}  // namespace
}  // namespace tavrinel
