#include "desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace tavrinel::test {

namespace {

constexpr int kStartMs = 20000;

// Starts a program found on PATH with its output thrown away. It inherits the descriptors that
// are not marked close-on-exec.
pid_t spawn(std::vector<std::string> args) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

void stop(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

// The display number the server writes when it is ready for clients.
std::string readDisplay(int fd) {
  std::string number;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  while (std::chrono::steady_clock::now() < until) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (::read(fd, &c, 1) != 1) break;
    if (c == '\n') return number;
    number += c;
  }
  return {};
}

// The window manager has taken the screen once it names its check window on the root.
bool managerRuns() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool runs = false;
  if (!xcb_connection_has_error(c)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kCheck - 1, kCheck), nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
      xcb_get_property_reply_t* p =
          xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
      runs = p && xcb_get_property_value_length(p) == 4;
      std::free(p);
    }
    std::free(atom);
  }
  xcb_disconnect(c);
  return runs;
}

// A display number no other server holds now, different for each test program and attempt.
int displayFor(int attempt) {
  constexpr int kFirst = 100;
  constexpr int kCount = 800;
  const int start = static_cast<int>(::getpid() % kCount) + attempt * 97;
  for (int i = 0; i < kCount; ++i) {
    const int display = kFirst + (start + i) % kCount;
    if (::access(("/tmp/.X" + std::to_string(display) + "-lock").c_str(), F_OK) != 0) return display;
  }
  return kFirst + start % kCount;
}

}  // namespace

Desktop::Desktop() {
  // Test programs start side by side: each asks for display numbers of its own, spread by its
  // process number, and tries another where a server started meanwhile has taken the number.
  constexpr int kTries = 4;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    error_.clear();
    if (startServer(displayFor(attempt)) && startWindowManager()) return;
    stop(manager_);
    stop(server_);
  }
}

Desktop::~Desktop() {
  stop(manager_);
  stop(server_);
}

bool Desktop::startServer(int display) {
  int ready[2];
  if (::pipe(ready) != 0) {
    error_ = "no pipe for the X server";
    return false;
  }
  ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  // Without -noreset the server starts over whenever its last client leaves, as the check for the
  // window manager does, and hangs up on whoever connects meanwhile.
  server_ = spawn({"Xvfb", ":" + std::to_string(display), "-displayfd", std::to_string(ready[1]), "-noreset", "-screen",
                   "0", "1280x1024x24", "-nolisten", "tcp"});
  ::close(ready[1]);
  const std::string number = server_ > 0 ? readDisplay(ready[0]) : std::string();
  ::close(ready[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start (is the package xvfb installed?)";
    return false;
  }
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}

bool Desktop::startWindowManager() {
  manager_ = spawn({"metacity"});
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  while (manager_ > 0 && std::chrono::steady_clock::now() < until) {
    if (managerRuns()) return true;
    if (::waitpid(manager_, nullptr, WNOHANG) == manager_) {
      manager_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  error_ = "metacity did not take the screen (is the package metacity installed?)";
  return false;
}

}  // namespace tavrinel::test
