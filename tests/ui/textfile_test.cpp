/*
 * Tests the text file helpers: conversion between UTF-8 and CP949, writing lines as CP949 with CR
 * LF through a temporary file, reading lines with any line end and optional byte caps, cutting
 * UTF-8 text at a count of UTF-16 units, resolving program paths so they stay inside a folder, and
 * checking for and deleting files. TextFileTest gives each TEST_F a fresh folder and removes it
 * afterwards. rawBytes and writeRaw check and prepare files byte for byte, so the helpers under
 * test are not used to check themselves. The plain TEST cases touch no disk.
 */
#include "ui/textfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/file_size_limit.h"

namespace tavrinel::ui {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Each test works in a folder of its own that is removed afterwards.
class TextFileTest : public ::testing::Test {
 protected:
  // The folder name joins the process id, a counter shared by all tests in the process, and the
  // test name, so parallel runs and repeated names get separate folders. remove_all first clears
  // any folder left over under the same name, and create_directories must report that it made the
  // folder.
  void SetUp() override {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / ("tavrinel-textfile-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++) + "-" + info->name());
    fs::remove_all(folder_);
    ASSERT_TRUE(fs::create_directories(folder_));
  }
  void TearDown() override {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(folder_, error);
  }

  // Binary mode returns line ends exactly as they are on disk.
  static std::string rawBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Writes the bytes as given and drops any old content, so a file can be set up without going
  // through writeTextLines.
  static void writeRaw(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // Names in the folder other than the ones expected: left-over temporary files show up here.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder_;
};

struct ConversionCase {
  std::string utf8;
  std::string cp949;
};

// Each pair must convert exactly in both directions: empty stays empty, and ASCII, including CR
// LF, passes through unchanged.
TEST(Cp949Conversion, KnownCharactersConvertBothWays) {
  const ConversionCase cases[] = {
      {"", ""},
      {"abc 123\r\n", "abc 123\r\n"},
      {"검사", "\xB0\xCB\xBB\xE7"},
      {"가", "\xB0\xA1"},
      {"A가1",
       "A\xB0\xA1"
       "1"},
      {"똠", "\x8C\x63"},  // outside the KS X 1001 set, only in the CP949 extension
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(utf8ToCp949(c.utf8), c.cp949);
    EXPECT_EQ(cp949ToUtf8(c.cp949), c.utf8);
  }
}

// Only the UTF-8 to CP949 direction is checked: each character CP949 cannot hold, and each broken
// sequence, becomes one question mark, and the text around it is kept.
TEST(Cp949Conversion, UnencodableCharactersBecomeQuestionMarks) {
  const ConversionCase cases[] = {
      {"a\xF0\x9F\x98\x80"
       "b",
       "a?b"},                // an emoji
      {"\xE0\xB8\x81", "?"},  // Thai KO KAI
      {"a\xFF"
       "b",
       "a?b"},            // not UTF-8 at all
      {"\xE0\xB8", "?"},  // truncated sequence at the end
      {"가\xF0\x9F\x98\x80가", "\xB0\xA1?\xB0\xA1"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.cp949);
    EXPECT_EQ(utf8ToCp949(c.utf8), c.cp949);
  }
}

// Only the CP949 to UTF-8 direction is checked. bad holds the replacement character, and each byte
// that starts no valid character yields one. This includes a lead byte at the end of the input or
// before a line end, and the line end itself survives.
TEST(Cp949Conversion, InvalidBytesBecomeReplacementCharacters) {
  const std::string bad = "\xEF\xBF\xBD";
  const ConversionCase cases[] = {
      {bad, "\x80"},
      {"a" + bad, "a\xFF"},
      {"a" + bad, "a\xB0"},      // lead byte with nothing after it
      {bad + "\nb", "\xB0\nb"},  // lead byte followed by a line end
      {bad + bad + "가", "\x80\xFF\xB0\xA1"},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp949ToUtf8(c.cp949), c.utf8);
  }
}

// The expected bytes show CR LF after every line, including the empty one and the last. Reading
// them back gives the same lines, and only the target is left in the folder.
TEST_F(TextFileTest, WritesCp949WithCrLfAndReadsItBack) {
  const fs::path file = folder_ / "data.dat";
  const Lines lines = {"검사", "abc", "", "12.5 가나다"};
  ASSERT_TRUE(writeTextLines(file, lines));
  EXPECT_EQ(rawBytes(file), "\xB0\xCB\xBB\xE7\r\nabc\r\n\r\n12.5 \xB0\xA1\xB3\xAA\xB4\xD9\r\n");
  EXPECT_EQ(readTextLines(file), std::optional<Lines>(lines));
  EXPECT_EQ(entries(), std::vector<std::string>{"data.dat"});
}

// No lines gives zero bytes, and an empty file reads back as an empty list, not as nullopt.
TEST_F(TextFileTest, WritingNoLinesGivesAnEmptyFile) {
  const fs::path file = folder_ / "empty.dat";
  ASSERT_TRUE(writeTextLines(file, {}));
  EXPECT_EQ(rawBytes(file), "");
  EXPECT_EQ(readTextLines(file), std::optional<Lines>(Lines{}));
}

// The old content is longer than the new, so any old bytes left after the new ones would show up
// here.
TEST_F(TextFileTest, WritingReplacesTheWholeOldFile) {
  const fs::path file = folder_ / "data.dat";
  writeRaw(file, "a much longer old content that must not survive\r\n");
  ASSERT_TRUE(writeTextLines(file, {"new"}));
  EXPECT_EQ(rawBytes(file), "new\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"data.dat"});
}

struct SplitCase {
  std::string name;
  std::string bytes;
  Lines lines;
};

// CR, LF and CR LF each end a line, and a final line end adds no empty line. CR followed by CR LF,
// or LF followed by CR, counts as two ends and so gives an empty line. The same file name is
// rewritten for each case.
TEST_F(TextFileTest, SplitsAtEveryKindOfLineEnd) {
  const SplitCase cases[] = {
      {"empty", "", {}},
      {"one line, no end", "a", {"a"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"lone CR", "a\rb\r", {"a", "b"}},
      {"CR LF", "a\r\nb", {"a", "b"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"only a line end", "\n", {""}},
      {"empty line inside", "a\n\nb", {"a", "", "b"}},
      {"empty last line", "a\r\n\r\n", {"a", ""}},
      {"CR then CR LF", "a\r\r\nb", {"a", "", "b"}},
      {"LF then CR", "a\n\rb", {"a", "", "b"}},
      {"Korean, LF only", "\xB0\xCB\xBB\xE7\n\xB0\xA1", {"검사", "가"}},
      {"invalid bytes", "\x80\xFFok\n\xB0", {"\xEF\xBF\xBD\xEF\xBF\xBDok", "\xEF\xBF\xBD"}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / "lines.txt";
    writeRaw(file, c.bytes);
    EXPECT_EQ(readTextLines(file), std::optional<Lines>(c.lines));
  }
}

// A capped read keeps only the lines and bytes asked for, and splits the rest as the whole read does.
TEST_F(TextFileTest, CappedReadStopsAtItsLimits) {
  struct CapCase {
    const char* name;
    std::string bytes;
    std::size_t maxLines, maxLineBytes;
    Lines lines;
  };
  // With maxLines 1, the LF right after the first CR belongs to that line end and is not taken as
  // a second line. Four bytes of double-byte characters capped at 3 keep 2 bytes, one whole
  // character; after a single byte, a cap of 4 keeps 3 bytes. maxLines 0 gives an empty list.
  const CapCase cases[] = {
      {"fewer lines than the cap", "a\r\nb\r\n", 5, 10, {"a", "b"}},
      {"lines after the cap", "a\r\nb\r\nc\r\n", 2, 10, {"a", "b"}},
      {"cap falls between CR and LF", "a\r\nb\r\n", 1, 10, {"a"}},
      {"a long line is cut, the next one kept", "abcdef\r\ngh\r\n", 5, 3, {"abc", "gh"}},
      {"a cap inside a double-byte character cuts before it", "\xB0\xCB\xBB\xE7\n", 5, 3, {"검"}},
      {"the same after a single byte", "a\xB0\xCB\xBB\xE7\n", 5, 4, {"a검"}},
      {"a line that fills its cap exactly stays whole", "\xB0\xCB\xBB\xE7\n", 5, 4, {"검사"}},
      {"no lines", "a\n", 0, 10, {}},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / "lines.txt";
    writeRaw(file, c.bytes);
    EXPECT_EQ(readTextLines(file, c.maxLines, c.maxLineBytes), std::optional<Lines>(c.lines));
  }
}

// The first line may have a cap of its own; the last cap stands for every line after it.
TEST_F(TextFileTest, CappedReadTakesEachLinesOwnCap) {
  const fs::path file = folder_ / "lines.txt";
  writeRaw(file, "abcdefgh\r\nabcd\r\nxyz\r\n\xB0\xCB\xBB\xE7\r\n");
  // 6 caps the first line and 2 caps every later one: abcdefgh becomes abcdef, abcd and xyz become
  // ab and xy, and the last line's 4 bytes become 2, one character.
  const std::size_t caps[] = {6, 2};
  EXPECT_EQ(readTextLines(file, 10, caps), std::optional<Lines>(Lines{"abcdef", "ab", "xy", "검"}));
}

// The prefix ends after at most the given number of UTF-16 units and never inside a character.
// Each syllable here counts one unit and a four-byte sequence counts two, so with 3 units, ab uses
// two and the sequence does not fit in the one left.
TEST(Utf8Prefix, CountsUtf16UnitsAndEndsBetweenCharacters) {
  struct Case {
    const char* text;
    std::size_t units;
    const char* prefix;
  };
  const Case cases[] = {
      {"가나다", 2, "가나"},
      {"가나다", 3, "가나다"},
      {"abc", 10, "abc"},
      {"abc", 0, ""},
      {"ab\xF0\x9F\x98\x80"
       "c",
       3, "ab"},  // a character beyond the basic plane counts two
      {"ab\xF0\x9F\x98\x80"
       "c",
       4, "ab\xF0\x9F\x98\x80"},
      {"\xFF"
       "ab",
       2,
       "\xFF"
       "a"},  // a byte that is no UTF-8 counts one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8PrefixOfUnits(c.text, c.units), c.prefix);
  }
}

// The file is read in blocks of 64 KiB: a CR LF split between two blocks is still one line end.
TEST_F(TextFileTest, ALineEndAcrossTwoBlocksEndsOneLine) {
  const fs::path file = folder_ / "blocks.txt";
  // 65535 bytes of a put the CR on the last byte of the first 65536-byte block and the LF on the
  // first byte of the second.
  writeRaw(file, std::string(65535, 'a') + "\r\nb\r\n");
  EXPECT_EQ(readTextLines(file), std::optional<Lines>(Lines{std::string(65535, 'a'), "b"}));
}

TEST_F(TextFileTest, CappedReadOfAHugeLineKeepsOnlyTheCap) {
  const fs::path file = folder_ / "huge.txt";
  // The 300000-byte line spans several blocks; only its first 100 bytes are kept, and the line
  // after it is still read whole.
  writeRaw(file, std::string(300000, 'x') + "\r\nTrue\r\n");
  EXPECT_EQ(readTextLines(file, 10, 100), std::optional<Lines>(Lines{std::string(100, 'x'), "True"}));
}

TEST_F(TextFileTest, UnreadableFilesGiveNothing) {
  // Both failures give nullopt rather than an empty list, so a caller can tell them apart from an
  // empty file.
  EXPECT_EQ(readTextLines(folder_ / "missing.dat"), std::nullopt);
  EXPECT_EQ(readTextLines(folder_), std::nullopt);  // a folder is not a text file
}

TEST_F(TextFileTest, FailedWriteLeavesTargetWholeAndNoTemporaryFile) {
  // The target name is taken by a folder with content: the final rename must fail.
  const fs::path target = folder_ / "busy";
  fs::create_directory(target);
  writeRaw(target / "inside.txt", "keep");
  EXPECT_FALSE(writeTextLines(target, {"x"}));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(rawBytes(target / "inside.txt"), "keep");
  // Only the folder is listed, so no temporary file was left beside it.
  EXPECT_EQ(entries(), std::vector<std::string>{"busy"});

  // A folder that does not exist: no temporary file can be made.
  EXPECT_FALSE(writeTextLines(folder_ / "nowhere" / "data.dat", {"x"}));
  // The write does not create a missing parent folder.
  EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
}

TEST_F(TextFileTest, WriteCutShortKeepsTheOldFile) {
  const fs::path file = folder_ / "data.dat";
  const std::string old = "old line\r\n";
  writeRaw(file, old);

  bool written = true;
  {
    // The limit lasts only for this block, so it is gone before the file is read back. The test
    // stops if the limit is not active, since the write could then succeed. 100 lines of 26
    // characters plus CR LF come to 2800 bytes, far over 64.
    test::FileSizeLimit limit(64);
    ASSERT_TRUE(limit.active());
    written = writeTextLines(file, Lines(100, "a line that is long enough"));
  }

  EXPECT_FALSE(written);
  // The old 10 bytes are still there and no temporary file is left.
  EXPECT_EQ(rawBytes(file), old);
  EXPECT_EQ(entries(), std::vector<std::string>{"data.dat"});
}

struct PathCase {
  std::string relative;
  std::vector<std::string> components;  // expected names below the folder
};

TEST_F(TextFileTest, ProgramPathsStayInsideTheFolder) {
  // Backslash and slash both separate names, and empty and . parts are dropped. .. parts are
  // dropped rather than climbing, so a/../../b keeps both a and b, while ... is an ordinary name.
  // An empty path, or one made only of .., resolves to the folder itself.
  const PathCase cases[] = {
      {"\\data.dat", {"data.dat"}},
      {"\\image\\set3.gif", {"image", "set3.gif"}},
      {"/image/set3.gif", {"image", "set3.gif"}},
      {"data.dat", {"data.dat"}},
      {"\\\\a//b\\/", {"a", "b"}},
      {".\\a\\.\\b", {"a", "b"}},
      {"\\..\\..\\etc\\passwd", {"etc", "passwd"}},
      {"a/../../b", {"a", "b"}},
      {"...\\x", {"...", "x"}},
      {"\\자료\\검사.dat", {"자료", "검사.dat"}},
      {"", {}},
      {"\\..\\", {}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.relative);
    fs::path expected = folder_;
    for (const std::string& name : c.components) expected /= name;
    const fs::path resolved = resolveProgramPath(folder_, c.relative);
    EXPECT_EQ(resolved, expected);
    // Apart from the expected list, the resolved path taken relative to the folder must never
    // start with .., so no case may leave the folder.
    const fs::path inside = resolved.lexically_normal().lexically_relative(folder_.lexically_normal());
    EXPECT_TRUE(inside.empty() || *inside.begin() != "..") << inside;
  }
}

TEST_F(TextFileTest, KoreanFileNamesWorkOnDisk) {
  const fs::path file = resolveProgramPath(folder_, "\\자료.dat");
  // The Korean name is created on disk as given, and fileExists, entries and readTextLines all
  // find it again.
  ASSERT_TRUE(writeTextLines(file, {"한글"}));
  EXPECT_TRUE(fileExists(file));
  EXPECT_EQ(entries(), std::vector<std::string>{"자료.dat"});
  EXPECT_EQ(readTextLines(file), std::optional<Lines>(Lines{"한글"}));
}

// fileExists is false both for a missing path and for a folder.
TEST_F(TextFileTest, FileExistsOnlyForFiles) {
  writeRaw(folder_ / "here.dat", "x");
  EXPECT_TRUE(fileExists(folder_ / "here.dat"));
  EXPECT_FALSE(fileExists(folder_ / "gone.dat"));
  EXPECT_FALSE(fileExists(folder_));
}

TEST_F(TextFileTest, DeleteFileReportsWhetherTheFileIsGone) {
  const fs::path file = folder_ / "data.dat";
  writeRaw(file, "x");
  // deleteFile reports whether the file is gone, so a second call on a file already removed still
  // returns true. A non-empty folder is not removed, and the call returns false.
  EXPECT_TRUE(deleteFile(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(deleteFile(file));  // already gone

  const fs::path busy = folder_ / "busy";
  fs::create_directory(busy);
  writeRaw(busy / "inside.txt", "keep");
  EXPECT_FALSE(deleteFile(busy));
  EXPECT_TRUE(fs::exists(busy / "inside.txt"));
}

}  // namespace
}  // namespace tavrinel::ui
