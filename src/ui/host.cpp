/*
 * Reads a picture's pixel size from the first bytes of its file, telling GIF, PNG and JPEG apart
 * by their signature bytes; a file it cannot open, one too short for its header, or one of any
 * other kind gives nullopt.
 */
#include "ui/host.h"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

namespace tavrinel::ui {

namespace {
int be16(const std::vector<unsigned char>& b, std::size_t i) {
  return (b[i] << 8) | b[i + 1];
}
int le16(const std::vector<unsigned char>& b, std::size_t i) {
  return b[i] | (b[i + 1] << 8);
}

// Walks the segments that follow the two-byte start marker. A segment's big-endian length counts
// its own two length bytes but not the 0xFF and marker bytes, hence the step of 2 + length. The
// frame header stores the height before the width.
std::optional<PixelSize> jpegSize(const std::vector<unsigned char>& b) {
  std::size_t i = 2;
  while (i + 9 < b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    unsigned char marker = b[i + 1];
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    int length = be16(b, i + 2);
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return PixelSize{be16(b, i + 7), be16(b, i + 5)};
    if (length < 2) return std::nullopt;
    i += 2 + static_cast<std::size_t>(length);
  }
  return std::nullopt;
}
}  // namespace

std::optional<PixelSize> pictureSizeFromHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F') return PixelSize{le16(b, 6), le16(b, 8)};
  if (b.size() >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
    return PixelSize{(be16(b, 16) << 16) | be16(b, 18), (be16(b, 20) << 16) | be16(b, 22)};
  if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) return jpegSize(b);
  return std::nullopt;
}

}  // namespace tavrinel::ui
