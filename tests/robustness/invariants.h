#pragma once
// What must hold after every event of a run, whatever the user did and whatever the files held.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/program.h"

namespace tavrinel::robustness {

// The broken rules of the shared state and the stat sheet, one text each; empty when all hold:
// a slot holds at most one set's piece, each set counter equals its worn flags, a slot has at most
// one synthesis kind, at most one gem flag is set and only with a worn weapon, and no caption of
// the main window reads "inf", "nan" or a number with an exponent.
std::vector<std::string> BrokenRules(const ui::Program& program);

// The files that the program saves beside itself, by their names in the folder.
struct SavedFileKind {
  const char* name;
  int lines;
};
const std::vector<SavedFileKind>& SavedFileKinds();

// The bytes of every saved file in a folder as they are now (a missing file has none).
class SavedFiles {
 public:
  explicit SavedFiles(std::filesystem::path folder);
  // Reads every file again and returns what broke since the last look: a file that changed is
  // either gone or a whole new one (every line with CR LF, exactly its line count, each line of its
  // kind; a piece or set file also equal to the editor's boxes when the editor is loaded), and no
  // temporary file is left behind. The program may be null once it has ended.
  std::vector<std::string> Changes(const ui::Program* program);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::optional<std::string>> bytes_;
};

// The file's bytes; nullopt when it does not exist or is no regular file.
std::optional<std::string> FileBytes(const std::filesystem::path& file);

}  // namespace tavrinel::robustness
