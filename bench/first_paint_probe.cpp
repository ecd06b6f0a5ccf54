// Start-up probe of bench/startup.sh, linked into a program of its own: once every window that the
// program shows has been painted, it prints the time of day, the CPU time and the peak memory
// so far, and ends the program. With TAVRINEL_PROBE_IDLE_MS set it first lets the program idle that
// long and also prints the CPU time spent idling.
#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

double cpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

long peakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (done_ || e->type() != QEvent::Paint) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isWindow()) return false;
    painted_.insert(w);
    // After the paint and the flush of the window to the screen.
    QTimer::singleShot(0, this, [this] { check(); });
    return false;
  }

 private:
  void check() {
    if (done_) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !painted_.contains(w)) return;
    done_ = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long paintUs = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    const double cpu = cpuMs();
    const long rss = peakKb();
    const char* idle = std::getenv("TAVRINEL_PROBE_IDLE_MS");
    if (!idle || !*idle) {
      report(paintUs, cpu, rss, -1);
      return;
    }
    QTimer::singleShot(std::atoi(idle), this, [paintUs, cpu, rss] { report(paintUs, cpu, rss, cpuMs() - cpu); });
  }

  static void report(long long paintUs, double cpu, long rss, double idleCpu) {
    std::printf("paint_us=%lld cpu_ms=%.2f rss_kb=%ld idle_cpu_ms=%.2f\n", paintUs, cpu, rss, idleCpu);
    std::fflush(stdout);
    std::_Exit(0);
  }

  QSet<QWidget*> painted_;
  bool done_ = false;
};

void installProbe() {
  qApp->installEventFilter(new FirstPaint(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
