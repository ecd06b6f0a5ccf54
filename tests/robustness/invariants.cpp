/*
 * Checks what must hold after each step of a run and what each saved file must look like once it
 * changes. BrokenRules reads the shared state and the main window's captions and returns one text
 * per broken rule. SavedFiles takes a snapshot of every saved file in a folder. Each later Changes
 * call reads the folder again and runs WholeFileFault only on files whose bytes differ from the
 * last snapshot. For piece and set files, WholeFileFault also compares the lines with the editor's
 * boxes through the same box lists the readers fill.
 */
#include "robustness/invariants.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "state/module1.h"
#include "statefile/state_file.h"
#include "ui/numtext.h"
#include "ui/textfile.h"

namespace tavrinel::robustness {

namespace {

std::string slotText(int slot) {
  return "slot " + std::to_string(slot);
}

void CheckPieces(const state::Module1& s, std::vector<std::string>& broken) {
  // Slots are numbered from 1 and index the arrays directly. Set rows and synthesis kinds are
  // numbered from 0.
  for (int slot = 1; slot <= state::kSlots; ++slot) {
    int sets = 0;
    for (int row = 0; row < state::kPieceSets; ++row)
      sets += s.SetPieceEquipped[static_cast<std::size_t>(row)][slot] ? 1 : 0;
    if (sets > 1) broken.push_back(slotText(slot) + " holds the pieces of " + std::to_string(sets) + " sets");

    int kinds = 0;
    for (int kind = 0; kind < state::kSynthKinds; ++kind)
      kinds += s.PieceSynth[static_cast<std::size_t>(kind)][slot] != 0 ? 1 : 0;
    if (kinds > 1) broken.push_back(slotText(slot) + " has " + std::to_string(kinds) + " synthesis kinds");
  }
  // More than one row can feed the same counter. In the tests, rows 1 and 2 both count toward
  // counter 1, so a counter must equal the sum over all of its rows.
  std::array<int, state::kSetCounters> worn{};
  for (int row = 0; row < state::kPieceSets; ++row)
    for (int slot = 1; slot <= state::kSlots; ++slot)
      if (s.SetPieceEquipped[static_cast<std::size_t>(row)][slot])
        ++worn[static_cast<std::size_t>(state::setCounterOfRow(row))];
  for (std::size_t counter = 0; counter < worn.size(); ++counter)
    if (s.SetPieceCount[counter] != worn[counter])
      broken.push_back("set counter " + std::to_string(counter) + " reads " + std::to_string(s.SetPieceCount[counter]) +
                       " with " + std::to_string(worn[counter]) + " pieces worn");
}

void CheckGem(const state::Module1& s, std::vector<std::string>& broken) {
  // Both gem rules can fail at once, for example two flags set with no weapon worn.
  const auto gems = std::count_if(s.GemFlag.begin(), s.GemFlag.end(), [](state::Flag f) { return bool(f); });
  if (gems > 1) broken.push_back(std::to_string(gems) + " gem flags are set");
  if (gems > 0 && !s.WeaponEquipped) broken.push_back("a gem flag is set without a worn weapon");
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "inf", "nan", or a digit followed by an exponent such as "1e+20" or "2.5E-7".
bool looksLikeNoNumberText(std::string_view caption) {
  // Lowercasing first means "-NaN" and "INF" are caught as well. Any caption that contains these
  // letters anywhere counts.
  const std::string text = lower(caption);
  if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) return true;
  // i stops one short of the end so that something always follows the 'e'. For "1.5e+20", i=3 has
  // '5' before it, j skips '+' to 4, and '2' is a digit, so the result is true. A trailing "1e" is
  // not flagged.
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != 'e' || !(isDigit(text[i - 1]) || text[i - 1] == '.')) continue;
    std::size_t j = i + 1;
    if (text[j] == '+' || text[j] == '-') ++j;
    if (j < text.size() && isDigit(text[j])) return true;
  }
  return false;
}

void CheckSheet(const ui::Program& program, std::vector<std::string>& broken) {
  const ui::Form* window = program.loadedForm("Form1");
  // A run where the main window was never loaded has no sheet to check.
  if (!window) return;
  for (const ui::Control* c : window->controls())
    if (c->kind() == ui::Kind::Label && looksLikeNoNumberText(c->caption()))
      broken.push_back("Form1." + c->name() + " reads \"" + c->caption() + "\"");
}

// The editor's boxes whose texts a file holds, in the file's line order.
const std::vector<std::string>& PieceBoxes() {
  // Eight names, matching the eight lines of every saveN.sav in SavedFileKinds.
  static const std::vector<std::string> boxes{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text38"};
  return boxes;
}
const std::vector<std::string>& SetBoxes() {
  // Text8 to Text37 plus Text39 and Text40 give 32 names, matching setsave.sav's line count.
  static const std::vector<std::string> boxes = [] {
    std::vector<std::string> names;
    for (int n = 8; n <= 37; ++n) names.push_back("Text" + std::to_string(n));
    names.emplace_back("Text39");
    names.emplace_back("Text40");
    return names;
  }();
  return boxes;
}

// Splits bytes at CR LF; false when a line end is missing or a lone CR or LF stands anywhere.
bool SplitCrLf(const std::string& bytes, std::vector<std::string>& lines) {
  // Empty bytes give zero lines and true. The line count check then rejects them.
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) return false;
    const std::string line = bytes.substr(start, end - start);
    // A CR or LF before the found CR LF is a lone one. For "1\r2\r\n", the first line "1\r2" fails
    // here.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    lines.push_back(line);
    start = end + 2;
  }
  return true;
}

// Whether a data.dat line is one the writer makes for its kind.
bool WellFormedStateLine(int line, const std::string& text) {
  // The first group whose range holds the 1-based line decides. A line outside every group is
  // never well formed.
  for (const statefile::LineGroup& g : statefile::kStateFileLines) {
    if (line < g.first || line > g.last) continue;
    switch (g.kind) {
      case statefile::LineKind::Text:
        return true;
      case statefile::LineKind::Flag:
        return text == "True" || text == "False";
      case statefile::LineKind::Integer:
        // The text must be exactly what formatting its parsed value gives back, so any other
        // spelling of the same value fails.
        return ui::formatInteger(statefile::readInteger(text)) == text;
      case statefile::LineKind::Double:
        // A value that is not finite has no number text: the writer gives "-", read back as 0.
        return text == "-" || ui::formatNumber(statefile::readDouble(text)) == text;
    }
  }
  return false;
}

std::string WholeFileFault(const SavedFileKind& kind, const std::string& bytes, const ui::Program* program) {
  std::vector<std::string> lines;
  // The checks run in order, CR LF, then count, then content, and only the first fault is
  // reported.
  if (!SplitCrLf(bytes, lines)) return "has a line without its CR LF";
  if (static_cast<int>(lines.size()) != kind.lines)
    return "has " + std::to_string(lines.size()) + " lines instead of " + std::to_string(kind.lines);
  const std::string name = kind.name;
  if (name == "data.dat") {
    for (int line = 1; line <= kind.lines; ++line)
      if (!WellFormedStateLine(line, lines[static_cast<std::size_t>(line - 1)]))
        return "line " + std::to_string(line) + " \"" + lines[static_cast<std::size_t>(line - 1)] +
               "\" is not of its kind";
    return {};
  }
  // With no program, after it ended or in the tests' Changes(nullptr), or with the editor not
  // loaded, a piece or set file is checked only for its structure.
  const ui::Form* editor = program ? program->loadedForm("Form12") : nullptr;
  if (!editor) return {};
  const std::vector<std::string>& boxes = name == "setsave.sav" ? SetBoxes() : PieceBoxes();
  // lines holds exactly kind.lines entries here, and that count equals the box list's size, so
  // lines[k] is in range.
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    // The boxes hold UTF-8 while the file holds the code page's bytes, so the box text is
    // converted before the comparison.
    const std::string expected = ui::utf8ToCp949(editor->find(boxes[k])->text());
    if (lines[k] != expected) return "line " + std::to_string(k + 1) + " is not the text of " + boxes[k];
  }
  return {};
}

}  // namespace

std::vector<std::string> BrokenRules(const ui::Program& program) {
  std::vector<std::string> broken;
  const state::Module1& s = program.state();
  CheckPieces(s, broken);
  CheckGem(s, broken);
  CheckSheet(program, broken);
  return broken;
}

const std::vector<SavedFileKind>& SavedFileKinds() {
  // Built once on first use. Every file name that Look treats as saved comes from this list.
  static const std::vector<SavedFileKind> kinds{
      {"data.dat", statefile::kStateFileLineCount},
      {"save1.sav", 8},
      {"save2.sav", 8},
      {"save3.sav", 8},
      {"save4.sav", 8},
      {"save5.sav", 8},
      {"save6.sav", 8},
      {"save7.sav", 8},
      {"save8.sav", 8},
      {"setsave.sav", 32},
  };
  return kinds;
}

std::optional<std::string> FileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form keeps a missing folder or file from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

namespace {

bool IsSavedFileName(const std::string& name) {
  const auto& kinds = SavedFileKinds();
  return std::any_of(kinds.begin(), kinds.end(), [&](const SavedFileKind& k) { return name == k.name; });
}

// One look at the folder: the bytes of the saved files there, and the temporary files left.
struct FolderLook {
  std::map<std::string, std::string> saved;
  std::vector<std::string> temporary;
};

// A folder that cannot be opened sets ec and yields no entries, so the look comes back empty.
FolderLook Look(const std::filesystem::path& folder) {
  FolderLook look;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // A prefix test: rfind at position 0 matches only at the start of the name.
    if (name.rfind(".tavrinel-tmp-", 0) == 0) {
      look.temporary.push_back(std::move(name));
    } else if (IsSavedFileName(name)) {
      // A saved file that cannot be read is treated as absent.
      if (std::optional<std::string> bytes = FileBytes(entry.path())) look.saved[name] = std::move(*bytes);
    }
  }
  return look;
}

std::optional<std::string> Found(const FolderLook& look, const std::string& name) {
  const auto it = look.saved.find(name);
  return it == look.saved.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

SavedFiles::SavedFiles(std::filesystem::path folder) : folder_(std::move(folder)) {
  const FolderLook look = Look(folder_);
  // Every kind gets an entry, nullopt when absent, so Changes always finds a baseline.
  for (const SavedFileKind& kind : SavedFileKinds()) bytes_[kind.name] = Found(look, kind.name);
}

std::vector<std::string> SavedFiles::Changes(const ui::Program* program) {
  std::vector<std::string> broken;
  const FolderLook look = Look(folder_);
  for (const SavedFileKind& kind : SavedFileKinds()) {
    std::optional<std::string> now = Found(look, kind.name);
    std::optional<std::string>& before = bytes_[kind.name];
    // A file that vanished, or that is unchanged, is not checked. Only new or rewritten bytes must
    // be whole.
    if (now && now != before) {
      const std::string fault = WholeFileFault(kind, *now, program);
      if (!fault.empty()) broken.push_back(std::string(kind.name) + " " + fault);
    }
    // The baseline moves to this look, so the next call reports only later changes.
    before = std::move(now);
  }
  // Leftover temporary files are reported on every call for as long as they stay, whether or not
  // anything changed.
  for (const std::string& name : look.temporary) broken.push_back("a temporary file is left: " + name);
  return broken;
}

}  // namespace tavrinel::robustness
