// The stat engine: every tick of Timer2 rebuilds the stat sheet from the shared state and the job's
// base captions. The sheet keeps its values in the captions, so each total is formed from the texts
// of its base and bonus labels and each rate from the text of its total label, read back in the
// same tick.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "sheet/form1.h"
#include "ui/numtext.h"

namespace tavrinel::sheet {

namespace {

using state::Module1;

// rate = RoundRate((x + a) * b / (x + c)) of a total x.
struct RateCurve {
  state::RateKind rate;
  double a;
  double b;
  double c;
};

// clang-format off
constexpr std::array<RateCurve, 8> kRateCurves{{
    {state::RateDamageReduction, 0, 97.70130686, 3213.00618},
    {state::RateHit, 1464.784488, 179.1190101, 3086.908886},
    {state::RateCritical, 0, 97.02217407, 2367.805229},
    {state::RateCritDamage, 4120.05622, 222.4125061, 7330.570865},
    {state::RateDefence, -0.48391, 94.90128, 3113.833},
    {state::RateBlock, 0, 96.73944, 1556.326},
    {state::RateEvasion, 0.01363, 95.03105, 3121.923},
    {state::RateCritDefence, 0, 96.98900881, 2365.854781},
}};
// clang-format on

constexpr int kNoSynth = -1;

// The equipment terms of a row that sums accessories, weapon, pieces, sets and synthesis of one kind.
enum class Row { Penetration, Accuracy, Critical, Health, Block, Evasion, CritDefence };

struct RowTerms {
  Row row;
  state::AccessoryStatKind accessory;
  state::PieceStatKind piece;
  int synth;  // a SynthKind, or kNoSynth
};

// clang-format off
constexpr std::array<RowTerms, 7> kRowTerms{{
    {Row::Penetration, state::AccPenetration, state::StatPenetration, state::SynthPenetration},
    {Row::Accuracy, state::AccAccuracy, state::StatAccuracy, state::SynthAccuracy},
    {Row::Critical, state::AccCritical, state::StatCritical, state::SynthCritical},
    {Row::Health, state::AccMaxHealth, state::StatMaxHealth, kNoSynth},
    {Row::Block, state::AccBlock, state::StatBlock, state::SynthBlock},
    {Row::Evasion, state::AccEvasion, state::StatEvasion, state::SynthEvasion},
    {Row::CritDefence, state::AccCritDefence, state::StatCritDefence, state::SynthCounter},
}};
// clang-format on

constexpr const RowTerms& termsOf(Row row) {
  return *std::find_if(kRowTerms.begin(), kRowTerms.end(), [row](const RowTerms& t) { return t.row == row; });
}

constexpr const RateCurve& curveOf(state::RateKind rate) {
  return *std::find_if(kRateCurves.begin(), kRateCurves.end(), [rate](const RateCurve& c) { return c.rate == rate; });
}

// Two decimals, up to the next hundredth as soon as the rest reaches 0.001. Stays in doubles: a
// value out of range of any integer type must not trap.
double RoundRate(double v) {
  return std::floor((v + 0.009) * 100) / 100;
}

double rateOf(state::RateKind rate, double total) {
  const RateCurve& k = curveOf(rate);
  return RoundRate((total + k.a) * k.b / (total + k.c));
}

// Caption text in, caption text out: a value that is not finite shows "-", which reads back as 0.
void show(ui::Control& label, double value) {
  label.setCaption(ui::formatNumber(value));
}
double valueOf(const ui::Control& label) {
  return ui::leadingNumber(label.caption());
}

// Sums are running sums in the order the terms are listed, so they are added left to right.
double addAccessories(double sum, const Module1& s, state::AccessoryStatKind kind) {
  for (const auto& slot : s.AccessoryStat) sum += slot[kind];
  return sum;
}
double addSets(double sum, const Module1& s, state::PieceStatKind kind) {
  for (const auto& counter : s.SetBonusStat) sum += counter[kind];
  return sum;
}
double addSynthesis(double sum, const Module1& s, int kind) {
  if (kind == kNoSynth) return sum;
  for (int slot = 1; slot <= state::kSlots; ++slot) sum += s.PieceSynth[kind][slot];
  return sum;
}

void sumPieceStats(Module1& s) {
  for (int k = 0; k < state::kPieceStatKinds; ++k) {
    double sum = 0;
    for (int slot = 1; slot <= state::kSlots; ++slot) sum += s.PieceStat[slot][k];
    s.PieceStatSum[k] = sum;
  }
}

double attackBonus(const Module1& s) {
  return addAccessories(0, s, state::AccAttack) + s.WeaponAttack + s.GemBonus[state::GemAttack];
}

double rowBonus(const Module1& s, Row row) {
  const RowTerms& t = termsOf(row);
  double sum = addAccessories(0, s, t.accessory);
  sum += s.WeaponStat[t.piece];
  sum += s.PieceStatSum[t.piece];
  sum = addSets(sum, s, t.piece);
  return addSynthesis(sum, s, t.synth);
}

double extraDamage(const Module1& s) {
  return addAccessories(0, s, state::AccExtraDamage) + s.GemBonus[state::GemExtraDamage];
}

// 광풍 wins over the rest; 반격 and 산사태 together make 4.
int DefenceMultiplier(const Module1& s) {
  if (s.GaleOn) return 5;
  if (s.CounterOn && s.LandslideOn) return 4;
  if (s.CounterOn) return 2;
  if (s.LandslideOn) return 3;
  return 1;
}

// The job base, weapon, pieces and synthesis lie inside the multiplier; food, accessories, gem and
// sets outside it.
double defenceBonus(const Module1& s, double base) {
  const double weapon = s.WeaponStat[state::StatDefence];
  const double pieces = s.PieceStatSum[state::StatDefence];
  const double synth = addSynthesis(0, s, state::SynthDefence);
  double outside = s.FoodDefence;
  outside = addAccessories(outside, s, state::AccDefence);
  outside += s.GemBonus[state::GemDefence];
  outside = addSets(outside, s, state::StatDefence);

  const int k = DefenceMultiplier(s);
  // Without a multiplier the base is left out rather than added and taken away again, so a
  // fractional bonus does not pick up rounding noise from the base.
  if (k == 1) return weapon + pieces + synth + outside;
  const double inside = base + weapon + pieces + synth;
  return k * inside - base + outside;
}

// Writes a row's bonus and its total, the sum of the base and bonus captions.
void showRow(ui::Control& bonusLabel, const ui::Control& baseLabel, ui::Control& totalLabel, double bonus) {
  show(bonusLabel, bonus);
  show(totalLabel, valueOf(baseLabel) + valueOf(bonusLabel));
}

// Under 발도 the 막기 row is written once in a form that carries its own bracket, with the total 0,
// and then left alone until whoever switches 발도 off releases the latch.
void showBlockRow(Form1& w, Module1& s) {
  const double bonus = rowBonus(s, Row::Block);
  if (!s.DrawStanceOn) {
    show(w.Label13, bonus);
    show(w.Label48, valueOf(w.Label41) + valueOf(w.Label13));
    w.Label60.setVisible(true);
    return;
  }
  if (s.BlockZeroShown) return;
  const double sum = valueOf(w.Label41) + bonus;
  w.Label13.setCaption(ui::formatNumber(bonus) + " - " + ui::formatNumber(sum) + ")");
  w.Label60.setVisible(false);
  show(w.Label48, 0);
  s.BlockZeroShown = true;
}

// Mean damage of a hit (crit chance c %, crit damage d %) times hit chance h %, lowered by the part
// of the target's reduction t that the damage reduction p does not cover.
double ExpectedAttack(double c, double d, double h, double attack, double extra, double p, double t) {
  double e = ((c / 100 * d) / 100 + 1 - c / 100) * (attack + extra) * (h / 100);
  if (p <= t) e = e * (1 - t / 100 + p / 100);
  return RoundRate(e);
}

void showRows(Form1& w, Module1& s) {
  sumPieceStats(s);
  showRow(w.Label25, w.Label23, w.Label44, attackBonus(s));
  showRow(w.Label37, w.Label24, w.Label45, rowBonus(s, Row::Penetration));
  showRow(w.Label38, w.Label26, w.Label46, rowBonus(s, Row::Accuracy));
  showRow(w.Label39, w.Label27, w.Label14, rowBonus(s, Row::Critical) + s.FoodCrit);
  // The 치명타방어 base is shown but never added.
  show(w.Label63, rowBonus(s, Row::CritDefence));
  show(w.Label62, valueOf(w.Label63));
  showRow(w.Label3, w.Label40, w.Label47, defenceBonus(s, valueOf(w.Label40)));
  showBlockRow(w, s);
  showRow(w.Label43, w.Label42, w.Label49, rowBonus(s, Row::Evasion));
  show(w.Label35, extraDamage(s));
  showRow(w.Label50, w.Label36, w.Label51, rowBonus(s, Row::Health) + s.FoodHealth);
}

void showRates(Form1& w, Module1& s) {
  auto& total = s.StatTotal;
  auto& rate = s.StatRate;

  total[state::TotalAttack] = valueOf(w.Label44);
  total[state::TotalPenetration] = valueOf(w.Label45);
  rate[state::RateDamageReduction] = rateOf(state::RateDamageReduction, total[state::TotalPenetration]);

  // The shown 명중률 is not capped; only the expected attack sees the cap.
  total[state::TotalAccuracy] = valueOf(w.Label46);
  rate[state::RateHit] = rateOf(state::RateHit, total[state::TotalAccuracy]);
  show(w.Label4, rate[state::RateHit]);
  if (rate[state::RateHit] > 99.9) rate[state::RateHit] = 99.9;

  total[state::TotalCritical] = valueOf(w.Label14);
  rate[state::RateCritical] = rateOf(state::RateCritical, total[state::TotalCritical]) + s.SkillCritBonus;
  rate[state::RateCritDamage] = addAccessories(
      rateOf(state::RateCritDamage, total[state::TotalCritical]) + s.SkillCritDamageBonus, s, state::AccCritDamage);

  total[state::TotalCritDefence] = valueOf(w.Label62);
  rate[state::RateCritDefence] = rateOf(state::RateCritDefence, total[state::TotalCritDefence]);

  rate[state::RateExpectedAttack] = ExpectedAttack(rate[state::RateCritical], rate[state::RateCritDamage],
                                                   rate[state::RateHit], total[state::TotalAttack], valueOf(w.Label35),
                                                   rate[state::RateDamageReduction], s.TargetDamageReduction);

  show(w.Label1, rate[state::RateExpectedAttack]);
  show(w.Label2, rate[state::RateDamageReduction]);
  show(w.Label5, rate[state::RateCritical]);
  show(w.Label16, rate[state::RateCritDamage]);
  show(w.Label66, rate[state::RateCritDefence]);

  total[state::TotalDefence] = valueOf(w.Label47);
  rate[state::RateDefence] = rateOf(state::RateDefence, total[state::TotalDefence]);
  show(w.Label6, rate[state::RateDefence]);

  // 막기율 lives only for the tick.
  total[state::TotalBlock] = valueOf(w.Label48);
  show(w.Label7, rateOf(state::RateBlock, total[state::TotalBlock]) + s.GemBonus[state::GemBlockRate]);

  // The gem's 회피율 is shown but not kept.
  total[state::TotalEvasion] = valueOf(w.Label49);
  rate[state::RateEvasion] = rateOf(state::RateEvasion, total[state::TotalEvasion]) + s.StealthEvasionBonus +
                             s.SkillEvasionBonus + s.DecoyEvasionBonus;
  show(w.Label8, s.GemBonus[state::GemEvasionRate] + rate[state::RateEvasion]);
}

}  // namespace

void Form1::wireStatEngine() {
  Timer2.onTimer = [this] { UpdateStatSheet(); };
}

void Form1::UpdateStatSheet() {
  showRows(*this, state());
  showRates(*this, state());
}

}  // namespace tavrinel::sheet
