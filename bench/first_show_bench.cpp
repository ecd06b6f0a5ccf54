// The main window's first show, offscreen: the program with all its windows registered, started,
// its widgets created and brought up to date, and the window painted whole for the first time.
// Then a full repaint of a window already shown (what a window that was covered costs), and the
// repaint after a label's change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "forms.h"
#include "qt/qt_host.h"
#include "qt/view.h"
#include "support/temp_folder.h"
#include "ui/program.h"

namespace tavrinel {

// The offscreen platform cannot raise or activate windows and says so every time.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

namespace {

// One program as main() makes it, in a folder of its own.
struct Run {
  Run() {
    registerAllForms(program);
    host.setBeforeMessage([this] { view.sync(); });
    program.start(kStartForm);
    view.sync();
  }
  [[nodiscard]] QWidget* mainWindow() const { return view.formWidget(kStartForm); }

  test::TempFolder folder;
  qt::QtHost host;
  ui::Program program{folder.path(), host};
  qt::View view{program};
};

// Windows that went away are deleted by the event loop, which a benchmark does not run.
void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds, shows and paints the main window once per iteration, the widgets taken down in between.
void firstShows(benchmark::State& st) {
  for (auto _ : st) {
    std::optional<Run> run;
    run.emplace();
    QWidget* window = run->mainWindow();
    if (!window) {
      st.SkipWithError("the main window was not shown");
      return;
    }
    benchmark::DoNotOptimize(window->grab());
    st.PauseTiming();
    run.reset();
    settle();
    st.ResumeTiming();
  }
}
// The first show in the process: the fonts are loaded and their glyphs drawn for the first time,
// as at the program's start. Cold only when it runs first (as it is registered); one iteration.
void MainWindowColdFirstShow(benchmark::State& st) {
  firstShows(st);
}
BENCHMARK(MainWindowColdFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);

void MainWindowFirstShow(benchmark::State& st) {
  firstShows(st);
}
BENCHMARK(MainWindowFirstShow)->Unit(benchmark::kMillisecond);

void MainWindowRepaint(benchmark::State& st) {
  Run run;
  QWidget* window = run.mainWindow();
  if (!window) {
    st.SkipWithError("the main window was not shown");
    return;
  }
  benchmark::DoNotOptimize(window->grab());
  for (auto _ : st) benchmark::DoNotOptimize(window->grab());
}
BENCHMARK(MainWindowRepaint)->Unit(benchmark::kMillisecond);

// A stat total's new value: the label and the part of the window under it are painted again
// (the label is transparent), as the event loop does after a change.
void MainWindowLabelRepaint(benchmark::State& st) {
  Run run;
  QWidget* window = run.mainWindow();
  QWidget* label = run.view.controlWidget(kStartForm, "Label44");
  if (!window || !label) {
    st.SkipWithError("the main window was not shown");
    return;
  }
  benchmark::DoNotOptimize(window->grab());
  ui::Control& total = *run.program.form(kStartForm).find("Label44");
  int value = 0;
  for (auto _ : st) {
    total.setCaption(std::to_string(1000 + value++ % 1000));
    run.view.sync();
    benchmark::DoNotOptimize(window->grab(label->geometry()));
  }
}
BENCHMARK(MainWindowLabelRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrinel

int main(int argc, char** argv) {
  // Offscreen whatever the environment says: the figures must not depend on a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler(tavrinel::quietOffscreen);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
