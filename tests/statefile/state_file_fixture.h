#pragma once
// A program folder with a data.dat of chosen lines, started and answered as the user would.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "ui/driver.h"
#include "ui/textfile.h"

namespace tavrinel::test {

// The lines that a fresh program saves, in file order.
inline std::vector<std::string> freshStateLines() {
  std::vector<std::string> lines{"직업"};
  lines.insert(lines.end(), 72, "False");  // worn flags
  lines.insert(lines.end(), 192, "0");     // piece stats, set bonuses, synthesis
  lines.insert(lines.end(), 5, "False");   // accessory flags
  lines.insert(lines.end(), 60, "0");      // accessory stats and codes
  lines.emplace_back("False");             // weapon flag
  lines.insert(lines.end(), 11, "0");      // weapon source, attack, stats, gem bonus kind
  lines.insert(lines.end(), 10, "False");  // gem flags
  return lines;
}

// A fresh file with some lines (numbered from 1) replaced.
inline std::vector<std::string> stateLines(const std::map<int, std::string>& changes) {
  std::vector<std::string> lines = freshStateLines();
  for (const auto& [line, text] : changes) lines.at(static_cast<std::size_t>(line - 1)) = text;
  return lines;
}

// Makes a folder refuse new files and deletions, also to root (which ignores the mode bits): the
// mode for others, the immutable attribute for root. Undone when it goes.
class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (::geteuid() != 0) {
      ::chmod(folder_.c_str(), 0555);
    } else {
      const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
      if (fd >= 0) {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
          flags |= FS_IMMUTABLE_FL;
          immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
      }
    }
    // Whether it worked, whatever the file system and privileges.
    const auto probe = folder_ / "probe";
    locked_ = !std::ofstream(probe).is_open();
    std::error_code error;
    std::filesystem::remove(probe, error);
  }
  ~LockedFolder() {
    if (immutable_) {
      const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
      if (fd >= 0) {
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
          flags &= ~FS_IMMUTABLE_FL;
          ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
      }
    }
    ::chmod(folder_.c_str(), 0755);
  }
  LockedFolder(const LockedFolder&) = delete;
  LockedFolder& operator=(const LockedFolder&) = delete;

  [[nodiscard]] bool locked() const { return locked_; }

 private:
  std::filesystem::path folder_;
  bool immutable_ = false;
  bool locked_ = false;
};

class StateFileFixture {
 protected:
  TempFolder folder;
  std::unique_ptr<Driver> driver;

  [[nodiscard]] std::filesystem::path dataFile() const { return folder.path() / "data.dat"; }

  // Lines as the program writes them: CP949, CR LF after each.
  void writeDataFile(const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += ui::utf8ToCp949(line) + "\r\n";
    folder.write("data.dat", bytes);
  }
  [[nodiscard]] std::string dataFileBytes() const {
    std::ifstream in(dataFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A new run of the program on the folder (the last one is gone).
  Driver& start() {
    driver.reset();
    driver = std::make_unique<Driver>(folder.path());
    return *driver;
  }
  // Starts with that file and answers "예".
  Driver& load(const std::vector<std::string>& lines) {
    writeDataFile(lines);
    Driver& d = start();
    d.click("Form23", "Command1");
    return d;
  }
  // The close spot, then one of the exit question's buttons.
  static void leave(Driver& d, const char* button) {
    d.click("Form1", "Label9");
    d.click("Form23", button);
  }
};

}  // namespace tavrinel::test
