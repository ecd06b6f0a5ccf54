// Tavrinel: the calculator's windows over the forms runtime, shown by the Qt view.
#include <QApplication>
#include <QtGlobal>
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

void sayNoDisplay() {
  std::fputs("tavrinel: no display found (set DISPLAY or run under Xvfb)\n", stderr);
}

// While the window system is being reached: a display that is named but does not answer makes Qt
// print its plugin text and abort; the program says its one line and stops instead.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  sayNoDisplay();
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    sayNoDisplay();
    return 1;
  }
  const QtMessageHandler qtMessages = qInstallMessageHandler(startupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(qtMessages);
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
