// Tavrinel: the calculator's windows over the forms runtime, shown by the Qt view.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "forms.h"
#include "qt/qt_host.h"
#include "qt/view.h"
#include "ui/program.h"

namespace {

bool hasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without a display Qt would abort with a long message; one line says what is missing.
bool displayAvailable() {
  return hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY") || hasEnv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fputs("tavrinel: no display found (set DISPLAY or run under Xvfb)\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  // Hidden windows keep running: the program ends when its last form is unloaded.
  QApplication::setQuitOnLastWindowClosed(false);

  const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdString());
  tavrinel::qt::QtHost host;
  tavrinel::ui::Program program(folder, host);
  tavrinel::registerAllForms(program);
  tavrinel::qt::View view(program);
  host.setBeforeMessage([&view] { view.sync(); });
  program.start(tavrinel::kStartForm);
  return view.exec();
}
