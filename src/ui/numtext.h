#pragma once
// Number text: the one way numbers become caption text and text becomes numbers.
// Locale independent, at most 15 significant digits, never an exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrinel::ui {

// 60, 12.5, 0.35, -0.01: rounded to at most 15 significant digits, no trailing zeros,
// no decimal point for a whole value, "0." before a fraction, a leading '-' when negative.
// A value that is not finite has no number text and is shown as "-".
std::string formatNumber(double value);

// A 16-bit integer (or any integer) in plain decimal digits.
std::string formatInteger(long long value);

// The leading decimal number of a text: leading blanks (spaces, tabs) skipped, then an optional
// sign, digits with at most one '.', and an optional exponent (E or e, optional sign, digits).
// 0 when the text holds no number. Never throws, never depends on the locale.
double leadingNumber(std::string_view text);

// The whole text as one decimal number: blanks around it are allowed, nothing else.
// std::nullopt when the text is empty/blank or holds anything that is not part of the number.
std::optional<double> wholeNumber(std::string_view text);

// Round half to even to a 16-bit integer, saturating at -32768 and 32767 (not-a-number gives 0).
std::int16_t toInt16(double value);

}  // namespace tavrinel::ui
