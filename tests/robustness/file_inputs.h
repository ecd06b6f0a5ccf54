#pragma once
// The three readers of files that a user may hand the program, each driven through the windows as
// the user drives it, with the rules of invariants.h checked afterwards. The fuzz targets and their
// corpus replay call these; a broken rule prints what broke and aborts, so that either reports it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrinel::robustness {

// The bytes are data.dat in a fresh program folder; the program starts there, the reload question
// is answered "예" and program time runs until every timer has ticked once. The state is then saved
// with "저장 후 종료", the file written must be whole, and starting again with it must give the same
// lines once more.
void StateFileInput(std::span<const std::uint8_t> bytes);

// The bytes are the file of one custom piece (the piece number follows from the size). The board
// opens the editor for that piece, "저장" writes the boxes and opening the piece again must give the
// same texts back; then "확인" wears it and every timer ticks once.
void PieceFileInput(std::span<const std::uint8_t> bytes);

// The bytes are setsave.sav. The editor loads it with "불러오기", "보패 세트 저장" writes the boxes
// and "불러오기" must give the same texts back; then "확인" applies them and every timer ticks once.
void SetFileInput(std::span<const std::uint8_t> bytes);

// Prints the broken rules with the input's name and aborts; nothing when there are none.
void FailOn(const std::vector<std::string>& broken, const char* where);

}  // namespace tavrinel::robustness
