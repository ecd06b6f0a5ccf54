#pragma once
// What the runtime needs from outside: a message box, picture sizes and the screen's work area.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrinel::ui {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// A rectangle on the screen in pixels; a work area need not start at the screen's corner.
struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class Host {
 public:
  virtual ~Host() = default;
  // A modal message box with one OK button; returns when the user has closed it.
  virtual void messageBox(const std::string& text) = 0;
  // The size in pixels of a picture file, nullopt when it is missing or cannot be read.
  virtual std::optional<PixelSize> pictureSize(const std::filesystem::path& file) = 0;
  // The screen's work area (without panels and task bars), for centring windows.
  virtual PixelRect workArea() = 0;
};

// Reads the pixel size of a GIF, JPEG or PNG file from its header; nullopt for anything else.
std::optional<PixelSize> pictureSizeFromHeader(const std::filesystem::path& file);

// The host of tests and of the driver: records message box texts, reads picture sizes from the
// files' headers and has a 1920 x 1080 work area unless a test gives it another.
class RecordingHost : public Host {
 public:
  void messageBox(const std::string& text) override { messages.push_back(text); }
  std::optional<PixelSize> pictureSize(const std::filesystem::path& file) override {
    return pictureSizeFromHeader(file);
  }
  PixelRect workArea() override { return area; }

  std::vector<std::string> messages;
  PixelRect area{0, 0, 1920, 1080};
};

}  // namespace tavrinel::ui
