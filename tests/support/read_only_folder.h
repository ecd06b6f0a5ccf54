#pragma once
// Makes a folder read-only for the calling thread while the object lives. Root ignores permission
// bits, so the thread also gives up the capabilities that override them (it keeps them in its
// permitted set and takes them back at the end). Works for root and for ordinary users alike.
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace tavrinel::test {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    saved_ = fs::status(folder_).permissions();
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    capsSaved_ = ::syscall(SYS_capget, &header_, caps_) == 0;
    if (!capsSaved_) return;
    __user_cap_data_struct lowered[2] = {caps_[0], caps_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    ::syscall(SYS_capset, &header_, lowered);
  }
  ~ReadOnlyFolder() {
    if (capsSaved_) ::syscall(SYS_capset, &header_, caps_);
    std::error_code ignored;
    std::filesystem::permissions(folder_, saved_, ignored);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether the folder now refuses new files: the test can tell a setting it could not make.
  [[nodiscard]] bool effective() const {
    const std::filesystem::path probe = folder_ / ".probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::perms saved_{};
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct caps_[2]{};
  bool capsSaved_ = false;
};

}  // namespace tavrinel::test
