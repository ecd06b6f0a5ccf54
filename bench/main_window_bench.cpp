// What the program costs while it idles and while the user moves and clicks: one second of program
// time of the main window (its four timers), with an empty and with a full sheet, and the runtime's
// own dispatch and clock on a bare form.
#include <benchmark/benchmark.h>

#include <memory>

#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "ui/driver.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

// A job, eight worn pieces of one set with stats and synthesis, a weapon and five accessories.
void fillSheet(Driver& d) {
  d.pick("Form1", "Combo1", 0);  // 검사; a job change takes the weapon and accessories off first
  state::Module1& s = d.state();
  constexpr int kRow = 5;  // 홍돈 방어보패
  for (int slot = 1; slot <= state::kSlots; ++slot) {
    s.SetPieceEquipped[kRow][slot] = true;
    s.PieceStat[slot][state::StatDefence] = 40 + slot;
    s.PieceStat[slot][state::StatMaxHealth] = 300;
    s.PieceStat[slot][state::StatCritical] = 12;
    s.PieceSynthMax[slot] = 50;
    s.PieceSynth[state::SynthDefence][slot] = 25;
  }
  s.SetPieceCount[state::setCounterOfRow(kRow)] = state::kSlots;
  s.WeaponEquipped = true;
  s.WeaponSource = 1;
  s.WeaponAttack = 520;
  s.WeaponStat[state::StatCritical] = 90;
  s.WeaponStat[state::StatAccuracy] = 60;
  for (int slot = 0; slot < state::kAccessorySlots; ++slot) {
    s.AccessoryEquipped[slot] = true;
    s.AccessoryKind[slot] = 1;
    s.AccessoryStat[slot][state::AccAttack] = 15;
    s.AccessoryStat[slot][state::AccCritDamage] = 2;
    s.AccessoryStat[slot][state::AccMaxHealth] = 800;
  }
}

void MainWindowSecond(benchmark::State& st) {
  test::TempFolder folder;
  Driver d(folder.path());
  d.advance(1000);  // settle the sheet once
  for (auto _ : st) d.advance(1000);
  st.SetLabel("per second of program time");
}
BENCHMARK(MainWindowSecond)->Unit(benchmark::kMicrosecond);

void FullSheetSecond(benchmark::State& st) {
  test::TempFolder folder;
  Driver d(folder.path());
  fillSheet(d);
  d.advance(1000);
  if (d.caption("Form1", "Combo1") != "검사") st.SkipWithError("picking the job did not work");
  if (d.caption("Form1", "Label44") == "60") st.SkipWithError("the sheet does not show the equipment");
  for (auto _ : st) d.advance(1000);
  st.SetLabel("per second of program time");
}
BENCHMARK(FullSheetSecond)->Unit(benchmark::kMicrosecond);

// A mouse move over the main window's bare surface: hit-testing every control, then the hide.
void MainWindowBackgroundMove(benchmark::State& st) {
  test::TempFolder folder;
  Driver d(folder.path());
  ui::Program& p = d.program();
  ui::Form& f = p.form<sheet::Form1>();
  for (auto _ : st) p.formMouseMove(f, {0, 100, 1000});
}
BENCHMARK(MainWindowBackgroundMove);

// A bare form: one button and four timers, with handlers that do nothing worth measuring.
class BareForm : public ui::Form {
 public:
  static constexpr const char* kName = "BareForm";
  explicit BareForm(ui::Program& program) : ui::Form(program, kName) {
    design(3000, 2000, ui::Border::FixedDialog, "bare");
    Command1.setRect({100, 100, 1000, 400});
    Command1.onClick = [this] { ++clicks; };
    const int intervals[] = {50, 10, 10, 50};
    ui::Control* timers[] = {&Timer1, &Timer2, &Timer3, &Timer4};
    for (int i = 0; i < 4; ++i) {
      timers[i]->setInterval(intervals[i]);
      timers[i]->setTimerEnabled(true);
      timers[i]->onTimer = [this] { ++ticks; };
    }
  }
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer};
  ui::Control Timer2{*this, "Timer2", ui::Kind::Timer};
  ui::Control Timer3{*this, "Timer3", ui::Kind::Timer};
  ui::Control Timer4{*this, "Timer4", ui::Kind::Timer};
  long long clicks = 0;
  long long ticks = 0;
};

struct BareRun {
  BareRun() {
    program.registerForm(BareForm::kName, [](ui::Program& p) { return std::make_unique<BareForm>(p); });
    program.show<BareForm>();
  }
  test::TempFolder folder;
  ui::RecordingHost host;
  ui::Program program{folder.path(), host};
};

void RuntimeClick(benchmark::State& st) {
  BareRun run;
  BareForm& f = run.program.form<BareForm>();
  for (auto _ : st) run.program.click(f.Command1);
  benchmark::DoNotOptimize(f.clicks);
}
BENCHMARK(RuntimeClick);

// The clock alone: 240 ticks a second, as the main window's four timers make.
void RuntimeClockSecond(benchmark::State& st) {
  BareRun run;
  BareForm& f = run.program.form<BareForm>();
  for (auto _ : st) run.program.advance(1000);
  st.counters["ticks"] = benchmark::Counter(static_cast<double>(f.ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RuntimeClockSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrinel
