#pragma once
// Text files of the program's folder: whole files, CP949 on disk, UTF-8 in memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrinel::ui {

// A program path such as "\data.dat" or "\image\set3.gif" ('\' or '/' as separators) under the
// program folder. Only plain names are accepted: an empty, "." or ".." component is dropped, so a
// path never leaves the folder.
std::filesystem::path resolveProgramPath(const std::filesystem::path& folder, std::string_view relative);

bool fileExists(const std::filesystem::path& file);

// Reads the whole file, decodes CP949 to UTF-8 and splits it into lines at CR LF, LF or a lone CR.
// A final line end does not start an extra empty line. Bytes that are not valid CP949 become
// U+FFFD. std::nullopt when the file cannot be opened or read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// The same, but reads no more than the first maxLines lines, and keeps of line k (counted from 0)
// no more than lineBytes[k] bytes in the file, the last cap standing for every line after it. A
// longer line is cut after its last whole character within the cap and its rest skipped, so an
// oversized file costs no more memory than the lines asked for.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file, std::size_t maxLines,
                                                      std::span<const std::size_t> lineBytes);
// One cap for every line.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file, std::size_t maxLines,
                                                      std::size_t maxLineBytes);

// Writes the lines as CP949 with CR LF after every line, through a temporary file in the same
// folder that is flushed and renamed over the target: the old file stays whole when anything fails.
// Characters that CP949 cannot hold are written as '?'. Returns false on any failure.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Deletes the file; true when it is gone afterwards (also when it never existed).
bool deleteFile(const std::filesystem::path& file);

// CP949 <-> UTF-8 conversions used by the two above (through iconv).
std::string cp949ToUtf8(std::string_view bytes);
std::string utf8ToCp949(std::string_view text);

// The longest start of a UTF-8 text that holds at most `units` UTF-16 units, the window system's
// count of characters (two for a character beyond the basic plane, one for any other); it ends
// between characters. A character takes at most two bytes in CP949, so `units` characters take at
// most twice as many bytes in a file.
std::string_view utf8PrefixOfUnits(std::string_view text, std::size_t units);

}  // namespace tavrinel::ui
