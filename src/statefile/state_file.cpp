#include "statefile/state_file.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <variant>

#include "accessories/accessory_pictures.h"
#include "accessories/unequip_accessory.h"
#include "board/picture_stem.h"
#include "board/piece_layer.h"
#include "board/unequip_piece.h"
#include "sheet/form1.h"
#include "ui/numtext.h"
#include "ui/textfile.h"
#include "weapon/gem_table.h"
#include "weapon/unequip_weapon.h"
#include "weapon/weapon_picture.h"

namespace tavrinel::statefile {

namespace {

constexpr std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// A character of the job box takes at most two bytes in the file.
static_assert(2 * at(sheet::kJobBoxMaxLength) <= kMaxJobLineBytes);
constexpr std::array<std::size_t, 2> kLineBytes{kMaxJobLineBytes, kMaxLineBytes};

const LineGroup* groupOfLine(int line) {
  const auto group = std::find_if(kStateFileLines.begin(), kStateFileLines.end(),
                                  [line](const LineGroup& g) { return line >= g.first && line <= g.last; });
  return group == kStateFileLines.end() ? nullptr : &*group;
}

constexpr int lastLineOf(Holds holds) {
  for (const LineGroup& g : kStateFileLines)
    if (g.holds == holds) return g.last;
  return 0;
}

// The variable that a line holds, const when the state is; none for the job line.
template <class M>
using LineVariable =
    std::variant<std::monostate, decltype(&std::declval<M&>().WeaponEquipped),
                 decltype(&std::declval<M&>().WeaponSource), decltype(&std::declval<M&>().WeaponAttack)>;

template <class M>
LineVariable<M> variableOfLine(M& s, int line) {
  const LineGroup* group = groupOfLine(line);
  if (!group) return {};
  const int i = line - group->first;
  switch (group->holds) {
    case Holds::JobText:
      return {};
    case Holds::SetPieceEquipped:
      return &s.SetPieceEquipped[at(i / state::kSlots)][i % state::kSlots + 1];
    case Holds::PieceStat:
      return &s.PieceStat[i % state::kSlots + 1][at(i / state::kSlots)];
    case Holds::SetBonusStat:
      return &s.SetBonusStat[at(i % state::kSetCounters)][at(i / state::kSetCounters)];
    case Holds::PieceSynthMax:
      return &s.PieceSynthMax[i + 1];
    case Holds::PieceSynth:
      return &s.PieceSynth[at(i / state::kSlots)][i % state::kSlots + 1];
    case Holds::AccessoryEquipped:
      return &s.AccessoryEquipped[at(i)];
    case Holds::AccessoryStat:
      return &s.AccessoryStat[at(i % state::kAccessorySlots)][at(i / state::kAccessorySlots)];
    case Holds::AccessoryKind:
      return &s.AccessoryKind[at(i)];
    case Holds::WeaponEquipped:
      return &s.WeaponEquipped;
    case Holds::WeaponSource:
      return &s.WeaponSource;
    case Holds::WeaponAttack:
      return &s.WeaponAttack;
    case Holds::WeaponStat:
      return &s.WeaponStat[at(i)];
    case Holds::GemBonusKind:
      return &s.GemBonusKind;
    case Holds::GemFlag:
      return &s.GemFlag[at(weapon::kGemTooltipOrder[at(i)])];
  }
  return {};
}

struct LineWriter {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(const state::Flag* flag) const { return *flag ? "True" : "False"; }
  std::string operator()(const std::int16_t* value) const { return ui::formatInteger(*value); }
  std::string operator()(const double* value) const { return ui::formatNumber(*value); }
};

// The file's lines one by one, each parsed into the variable it holds as it is read.
class LineReader {
 public:
  LineReader(const std::vector<std::string>& lines, state::Module1& s) : lines_(lines), state_(s) {}

  // False when the file has ended; lines after the last of the table are never read.
  bool next() {
    const auto count = std::min(lines_.size(), at(kStateFileLineCount));
    if (at(line_) >= count) return false;
    ++line_;
    std::visit(*this, variableOfLine(state_, line_));
    return true;
  }
  [[nodiscard]] int line() const { return line_; }
  [[nodiscard]] const std::string& text() const { return lines_[at(line_ - 1)]; }
  [[nodiscard]] bool isTrue() const { return readFlag(text()); }

  void operator()(std::monostate) const {}
  void operator()(state::Flag* flag) const {
    if (isTrue()) *flag = true;  // a flag is only ever set
  }
  void operator()(std::int16_t* value) const { *value = readInteger(text()); }
  void operator()(double* value) const { *value = readDouble(text()); }

 private:
  const std::vector<std::string>& lines_;
  state::Module1& state_;
  int line_ = 0;
};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Line 1: the text into the job box, and the job's presentation when it names one. Not a job
// change: nothing is reset.
void RestoreJob(sheet::Form1& w, std::string_view text) {
  w.Combo1.setText(text);
  w.ApplyJobPresentation();
}

// The lit set icons for every tier that counter's count reaches; never an unlit one.
void LightReachedTierIcons(sheet::Form1& w, int counter) {
  const int count = w.state().SetPieceCount[at(counter)];
  if (count == 8) w.Image12.loadPicture("\\image\\set80.gif");
  if (count > 4) w.Image11.loadPicture("\\image\\set50.gif");
  if (count > 2) w.Image10.loadPicture("\\image\\set30.gif");
}

// Lines 2 to 73: each worn piece's flag, count and layer picture; after each set counter's rows
// the icons its count reaches. The two grades of 바다뱀 share counter 1, looked at after row 2.
// Whether a row before this one already wears a piece in the slot.
bool slotHeldBefore(const state::Module1& s, int row, int slot) {
  for (int earlier = 0; earlier < row; ++earlier)
    if (s.SetPieceEquipped[at(earlier)][slot]) return true;
  return false;
}

bool RestoreWornPieces(LineReader& in, sheet::Form1& w) {
  state::Module1& s = w.state();
  for (int row = 0; row < state::kPieceSets; ++row) {
    const int counter = state::setCounterOfRow(row);
    for (int slot = 1; slot <= state::kSlots; ++slot) {
      if (!in.next()) return false;
      if (!in.isTrue()) continue;
      // A damaged file may wear two sets' pieces in one slot: the first one read keeps it.
      if (slotHeldBefore(s, row, slot)) {
        s.SetPieceEquipped[at(row)][slot] = false;
        continue;
      }
      if (ui::Control* layer = board::PieceLayer(w.program(), slot)) layer->loadPicture(board::layerPicture(row, slot));
      ++s.SetPieceCount[at(counter)];
    }
    if (row != 1) LightReachedTierIcons(w, counter);
  }
  return true;
}

// Reads on up to and including `last`; false when the file ends first.
bool readThrough(LineReader& in, int last) {
  while (in.line() < last)
    if (!in.next()) return false;
  return true;
}

// Lines 74 to 265, piece stats, set bonuses and synthesis, need nothing but their variables. A
// damaged file may give one slot several synthesis kinds: the first kind read keeps the slot.
bool ReadPieceNumbers(LineReader& in, state::Module1& s) {
  const bool read = readThrough(in, lastLineOf(Holds::PieceSynth));
  for (int slot = 1; slot <= state::kSlots; ++slot) {
    bool held = false;
    for (auto& kind : s.PieceSynth) {
      if (held) kind[slot] = 0;
      held = held || kind[slot] != 0;
    }
  }
  return read;
}

// Lines 266 to 330: flags and stats of the five accessory slots, then each slot's code with its
// picture. Only a filled slot shows a picture: an empty one with a code would look worn.
bool RestoreAccessories(LineReader& in, sheet::Form1& w) {
  const state::AccessoryState& a = w.state();
  if (!readThrough(in, lastLineOf(Holds::AccessoryStat))) return false;
  for (int slot = 0; slot < state::kAccessorySlots; ++slot) {
    if (!in.next()) return false;
    if (!a.AccessoryEquipped[at(slot)]) continue;
    const std::string_view picture = accessories::accessoryPicture(slot, a.AccessoryKind[at(slot)]);
    if (!picture.empty()) accessories::slotImage(w, slot).loadPicture(picture);
  }
  return true;
}

// Lines 331 to 352: the weapon and its gem, with the gem's bonus rebuilt from the gem and the kind.
// The pictures show only with the weapon flag set: an empty slot shows none.
bool RestoreWeaponAndGem(LineReader& in, sheet::Form1& w) {
  state::WeaponState& s = w.state();
  if (!readThrough(in, lastLineOf(Holds::WeaponSource))) return false;
  if (s.WeaponEquipped) {
    const std::string picture = weapon::weaponPicturePath(w.Combo1.text(), s.WeaponSource);
    if (!picture.empty()) w.Image9.loadPicture(picture);
  }
  if (!readThrough(in, lastLineOf(Holds::GemBonusKind))) return false;
  for (const int type : weapon::kGemTooltipOrder) {
    if (!in.next()) return false;
    if (!in.isTrue()) continue;
    // Only a worn weapon holds a gem, and only one: a damaged file's other gem lines are dropped.
    if (!s.WeaponEquipped ||
        std::count_if(s.GemFlag.begin(), s.GemFlag.end(), [](state::Flag f) { return bool(f); }) > 1) {
      s.GemFlag[at(type)] = false;
      continue;
    }
    const weapon::GemTypeRow& gem = weapon::GemBonusTable[at(type)];
    if (s.WeaponEquipped) w.Image18.loadPicture(weapon::GemShapes[at(gem.shape)].picture);
    const int slot = weapon::gemBonusSlot(s.GemBonusKind);
    if (slot >= 0) s.GemBonus[at(slot)] = weapon::gemBonusValue(type, s.GemBonusKind);
  }
  return true;
}

}  // namespace

bool readFlag(std::string_view line) {
  return line == "True";
}

double readDouble(std::string_view line) {
  // Only sign, digits and one '.' belong to the number: no exponent, no "inf" or "nan".
  std::size_t end = 0;
  while (end < line.size() && isBlank(line[end])) ++end;
  if (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
  while (end < line.size() && isDigit(line[end])) ++end;
  if (end < line.size() && line[end] == '.') ++end;
  while (end < line.size() && isDigit(line[end])) ++end;
  return ui::leadingNumber(line.substr(0, end));
}

std::int16_t readInteger(std::string_view line) {
  return ui::toInt16(readDouble(line));
}

std::vector<std::string> StateFileLines(std::string_view jobText, const state::Module1& s) {
  std::vector<std::string> lines;
  lines.reserve(at(kStateFileLineCount));
  // A line end inside the text would shift every line after it.
  std::string job(jobText);
  std::erase_if(job, [](char c) { return c == '\r' || c == '\n'; });
  lines.push_back(std::move(job));
  for (int line = 2; line <= kStateFileLineCount; ++line)
    lines.push_back(std::visit(LineWriter{}, variableOfLine(s, line)));
  return lines;
}

bool WriteStateFile(sheet::Form1& window) {
  return ui::writeTextLines(window.program().path(kStateFilePath),
                            StateFileLines(window.Combo1.text(), window.state()));
}

namespace {

void ResetBeforeReload(sheet::Form1& w) {
  ui::Program& program = w.program();
  board::UnequipAllPieces(program);
  weapon::UnequipWeapon(program);
  for (int slot = 0; slot < state::kAccessorySlots; ++slot) accessories::UnequipAccessory(program, slot);
  w.SwitchSkillsOff();
  w.Combo1.setText("직업");
  w.ClearJobPresentation();
}

}  // namespace

ReadOutcome ReadStateFile(sheet::Form1& window) {
  const auto lines = ui::readTextLines(window.program().path(kStateFilePath), at(kStateFileLineCount), kLineBytes);
  if (!lines) return ReadOutcome::Unreadable;

  // The question does not wait for its answer: whatever was put on meanwhile comes off first.
  ResetBeforeReload(window);
  LineReader in(*lines, window.state());
  if (!in.next()) return ReadOutcome::Incomplete;
  RestoreJob(window, in.text());
  if (!RestoreWornPieces(in, window) || !ReadPieceNumbers(in, window.state()) || !RestoreAccessories(in, window) ||
      !RestoreWeaponAndGem(in, window))
    return ReadOutcome::Incomplete;
  return ReadOutcome::Complete;
}

}  // namespace tavrinel::statefile
