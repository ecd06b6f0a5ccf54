#pragma once
// The host of the real program: Qt message boxes, picture sizes read by Qt's decoders and the
// primary screen's usable size.
#include <functional>

#include "ui/host.h"

namespace tavrinel::qt {

class QtHost : public ui::Host {
 public:
  void messageBox(const std::string& text) override;
  std::optional<ui::PixelSize> pictureSize(const std::filesystem::path& file) override;
  ui::PixelRect workArea() override;

  // Runs before a message box opens, so the windows show what the handler has written so far.
  void setBeforeMessage(std::function<void()> fn) { beforeMessage_ = std::move(fn); }

 private:
  std::function<void()> beforeMessage_;
};

}  // namespace tavrinel::qt
