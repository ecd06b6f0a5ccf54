#pragma once
// A desktop of the test's own: an X server (Xvfb) with the metacity window manager, as a player's
// desktop manages the windows, started for one test program and stopped with it.
#include <sys/types.h>

#include <string>

namespace tavrinel::test {

class Desktop {
 public:
  // Starts both and points DISPLAY at the server; `error()` says what failed.
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  bool startServer(int display);
  bool startWindowManager();

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string error_;
};

}  // namespace tavrinel::test
