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

}  // namespace

std::string cp949ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  Converter converter("UTF-8", "CP949", "UTF-8", "UHC");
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
  std::string out;
  out.reserve(text.size());
  Converter converter("CP949", "UTF-8", "UHC", "UTF-8");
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
  std::vector<std::string> lines;
  if (maxLines == 0) return lines;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;

  auto capOf = [&](std::size_t index) {
    if (lineBytes.empty()) return std::numeric_limits<std::size_t>::max();
    return lineBytes[std::min(index, lineBytes.size() - 1)];
  };
  // CR and LF are never part of a CP949 double-byte character, so lines are split on the raw
  // bytes and decoded one by one.
  std::string line;
  std::size_t cap = capOf(0);
  bool cut = false;            // the line went on beyond its cap
  bool lineOpen = false;       // bytes of a line seen since the last line end
  bool afterCarriage = false;  // the last byte was a CR: an LF right after it ends nothing
  auto endLine = [&] {
    if (cut) line.resize(wholeCp949Characters(line));
    lines.push_back(cp949ToUtf8(line));
    line.clear();
    cap = capOf(lines.size());
    cut = false;
    lineOpen = false;
  };
  for (;;) {
    char chunk[65536];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    for (std::size_t i = 0; i < static_cast<std::size_t>(got) && lines.size() < maxLines; ++i) {
      const char c = chunk[i];
      if (c == '\n' && afterCarriage) {
        afterCarriage = false;
        continue;
      }
      afterCarriage = c == '\r';
      if (c == '\r' || c == '\n') {
        endLine();
        continue;
      }
      lineOpen = true;
      if (line.size() < cap)
        line += c;
      else
        cut = true;
    }
    if (lines.size() >= maxLines) break;
  }
  ::close(fd);
  if (lineOpen && lines.size() < maxLines) endLine();
  return lines;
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
