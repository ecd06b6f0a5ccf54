// The yardstick of bench/startup.sh: a bare Qt window of the main window's size and font, with one
// Korean label and the same four timers as the main window (two of 10 ms, two of 50 ms).
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

#include "qt/text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(tavrinel::qt::programFont());
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(725, 696);
  QLabel label(QStringLiteral("캐릭터 정보"), &window);
  label.move(16, 10);

  long long ticks = 0;
  std::array<QTimer, 4> timers;
  const std::array<int, 4> intervals{50, 10, 10, 50};
  for (std::size_t i = 0; i < timers.size(); ++i) {
    QObject::connect(&timers[i], &QTimer::timeout, [&ticks] { ++ticks; });
    timers[i].start(intervals[i]);
  }
  window.show();
  return QApplication::exec();
}
