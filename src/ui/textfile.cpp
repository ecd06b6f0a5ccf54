#include "ui/textfile.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace tavrinel::ui {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// An iconv conversion descriptor for one call; CP949 is known to glibc as "CP949" and "UHC".
class Converter {
 public:
  Converter(const char* to, const char* from, const char* fallbackTo, const char* fallbackFrom) {
    handle_ = iconv_open(to, from);
    if (handle_ == invalidHandle()) handle_ = iconv_open(fallbackTo, fallbackFrom);
  }
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return handle_ != invalidHandle(); }

  // Converts as much of in as possible into out (appending). Returns the errno of the stop,
  // 0 when all input was converted. in is advanced past what was converted.
  int convert(std::string_view& in, std::string& out) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // a fresh start, whatever came before
    // iconv's interface takes a non-const input pointer but does not write through it.
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    int error = 0;
    while (inLeft > 0) {
      char chunk[4096];
      char* outPtr = chunk;
      std::size_t outLeft = sizeof chunk;
      const std::size_t rc = iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno != E2BIG) {
        error = errno;
        break;
      }
    }
    in.remove_prefix(in.size() - inLeft);
    return error;
  }

 private:
  static iconv_t invalidHandle() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t handle_;
};

// One converter each way for the whole run: opening one costs far more than a line's conversion.
Converter& fromCp949() {
  thread_local Converter converter("UTF-8", "CP949", "UTF-8", "UHC");
  return converter;
}
Converter& toCp949() {
  thread_local Converter converter("CP949", "UTF-8", "UHC", "UTF-8");
  return converter;
}

// Bytes of the (possibly cut short) UTF-8 sequence that starts text: its lead byte and the
// continuation bytes that follow it, at most as many as the lead byte announces.
std::size_t utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  std::size_t i = 1;
  while (i < length && i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Bytes of the longest start of CP949 text that ends between characters: a byte from 0x81 to 0xFE
// leads a double-byte character and takes the byte after it.
std::size_t wholeCp949Characters(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t width = lead >= 0x81 && lead <= 0xFE ? 2 : 1;
    if (i + width > bytes.size()) break;
    i += width;
  }
  return i;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a new file next to the target whose name no other writer uses; -1 on failure.
int createTempFile(const std::filesystem::path& target, std::filesystem::path& tempPath) {
  static std::atomic<unsigned long long> counter{0};
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string name = ".tavrinel-tmp-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1)) + "-" + std::to_string(ticks);
    tempPath = folder / name;
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Makes the rename itself durable; a folder that cannot be synced does not undo the write.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Splits raw bytes into lines at CR LF, LF or a lone CR, keeps of each line no more than its cap
// (cut after its last whole character) and decodes it when it ends. CR and LF are never part of a
// CP949 double-byte character, so the bytes can be split before they are decoded.
class LineSplitter {
 public:
  LineSplitter(std::size_t maxLines, std::span<const std::size_t> caps)
      : maxLines_(maxLines), caps_(caps), cap_(capOf(0)) {}

  [[nodiscard]] bool full() const { return lines_.size() >= maxLines_; }

  void feed(std::string_view bytes) {
    while (!bytes.empty() && !full()) {
      // An LF right after a CR ends nothing: the CR ended the line.
      if (afterCarriage_ && bytes.front() == '\n') bytes.remove_prefix(1);
      afterCarriage_ = false;
      const std::size_t end = bytes.find_first_of("\r\n");
      keep(bytes.substr(0, end));
      if (end == std::string_view::npos) return;
      afterCarriage_ = bytes[end] == '\r';
      endLine();
      bytes.remove_prefix(end + 1);
    }
  }

  // The lines; a last line without a line end counts too.
  std::vector<std::string> finish() {
    if (lineOpen_ && !full()) endLine();
    return std::move(lines_);
  }

 private:
  [[nodiscard]] std::size_t capOf(std::size_t index) const {
    if (caps_.empty()) return std::numeric_limits<std::size_t>::max();
    return caps_[std::min(index, caps_.size() - 1)];
  }

  void keep(std::string_view part) {
    if (part.empty()) return;
    lineOpen_ = true;
    const std::size_t room = cap_ > line_.size() ? cap_ - line_.size() : 0;
    line_.append(part.substr(0, room));
    cut_ = cut_ || part.size() > room;
  }

  void endLine() {
    if (cut_) line_.resize(wholeCp949Characters(line_));
    lines_.push_back(cp949ToUtf8(line_));
    line_.clear();
    cap_ = capOf(lines_.size());
    cut_ = false;
    lineOpen_ = false;
  }

  std::size_t maxLines_;
  std::span<const std::size_t> caps_;
  std::size_t cap_;
  std::vector<std::string> lines_;
  std::string line_;
  bool cut_ = false;            // the line went on beyond its cap
  bool lineOpen_ = false;       // bytes of a line seen since the last line end
  bool afterCarriage_ = false;  // the last byte was a CR
};

// CP949 and UTF-8 write ASCII alike: such a text needs no converter.
bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string cp949ToUtf8(std::string_view bytes) {
  if (isAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  Converter& converter = fromCp949();
  if (!converter.valid()) {
    // Without a converter only ASCII can be read faithfully.
    for (char c : bytes) {
      if (static_cast<unsigned char>(c) < 0x80)
        out += c;
      else
        out += kReplacementCharacter;
    }
    return out;
  }
  while (!bytes.empty()) {
    if (converter.convert(bytes, out) == 0) break;
    // An invalid or incomplete sequence: mark it and go on after its first byte.
    if (bytes.empty()) break;
    out += kReplacementCharacter;
    bytes.remove_prefix(1);
  }
  return out;
}

std::string utf8ToCp949(std::string_view text) {
  if (isAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  Converter& converter = toCp949();
  if (!converter.valid()) {
    while (!text.empty()) {
      const auto lead = static_cast<unsigned char>(text[0]);
      if (lead < 0x80) {
        out += text[0];
        text.remove_prefix(1);
      } else {
        out += '?';
        text.remove_prefix(utf8SequenceLength(text));
      }
    }
    return out;
  }
  while (!text.empty()) {
    if (converter.convert(text, out) == 0) break;
    // A character CP949 has no code for, or bytes that are not UTF-8: one '?' each.
    if (text.empty()) break;
    out += '?';
    text.remove_prefix(utf8SequenceLength(text));
  }
  return out;
}

std::string_view utf8PrefixOfUnits(std::string_view text, std::size_t units) {
  std::size_t end = 0;
  std::size_t counted = 0;
  while (end < text.size()) {
    const std::size_t length = utf8SequenceLength(text.substr(end));
    const std::size_t width = length == 4 ? 2 : 1;
    if (counted + width > units) break;
    counted += width;
    end += length;
  }
  return text.substr(0, end);
}

std::filesystem::path resolveProgramPath(const std::filesystem::path& folder, std::string_view relative) {
  std::filesystem::path result = folder;
  while (!relative.empty()) {
    const std::size_t separator = relative.find_first_of("\\/");
    const std::string_view component = relative.substr(0, separator);
    relative = separator == std::string_view::npos ? std::string_view() : relative.substr(separator + 1);
    if (component.empty() || component == "." || component == "..") continue;
    result /=
        std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(component.data()), component.size()));
  }
  return result;
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file) {
  constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
  return readTextLines(file, unlimited, unlimited);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file, std::size_t maxLines,
                                                      std::size_t maxLineBytes) {
  return readTextLines(file, maxLines, std::span<const std::size_t>(&maxLineBytes, 1));
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file, std::size_t maxLines,
                                                      std::span<const std::size_t> lineBytes) {
  if (maxLines == 0) return std::vector<std::string>{};
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;

  LineSplitter splitter(maxLines, lineBytes);
  while (!splitter.full()) {
    char chunk[65536];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    splitter.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
  }
  ::close(fd);
  return splitter.finish();
}

bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  if (!file.has_filename()) return false;

  std::string bytes;
  for (const std::string& line : lines) {
    bytes += utf8ToCp949(line);
    bytes += "\r\n";
  }

  std::filesystem::path tempPath;
  const int fd = createTempFile(file, tempPath);
  if (fd < 0) return false;

  bool ok = writeAll(fd, bytes);
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;

  std::error_code error;
  if (ok) {
    std::filesystem::rename(tempPath, file, error);
    ok = !error;
  }
  if (!ok) {
    std::filesystem::remove(tempPath, error);
    return false;
  }
  syncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  return true;
}

bool deleteFile(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  return status.type() == std::filesystem::file_type::not_found;
}

}  // namespace tavrinel::ui
