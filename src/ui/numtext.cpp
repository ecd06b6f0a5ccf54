#include "ui/numtext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace tavrinel::ui {

namespace {

constexpr int kSignificantDigits = 15;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::size_t skipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
  return pos;
}

// One decimal number as read from the front of a text.
struct ScannedNumber {
  bool found = false;   // at least one mantissa digit was seen
  std::size_t end = 0;  // one past the last character that belongs to the number
  double value = 0.0;
};

// Rough decimal magnitude of the mantissa digits times 10^exponent: the power of ten of the first
// nonzero digit. Only used to tell an overflow from an underflow, so clamping is harmless.
long long decimalMagnitude(std::string_view intDigits, std::string_view fracDigits, long long exponent) {
  std::size_t firstNonZero = intDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) return static_cast<long long>(intDigits.size() - firstNonZero) + exponent;
  firstNonZero = fracDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) return -static_cast<long long>(firstNonZero) + exponent;
  return std::numeric_limits<long long>::min();  // all zeros
}

ScannedNumber scanNumber(std::string_view text, std::size_t pos) {
  ScannedNumber result;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  const std::size_t intStart = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  const std::string_view intDigits = text.substr(intStart, pos - intStart);

  std::string_view fracDigits;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fracStart = pos + 1;
    std::size_t fracEnd = fracStart;
    while (fracEnd < text.size() && isDigit(text[fracEnd])) ++fracEnd;
    fracDigits = text.substr(fracStart, fracEnd - fracStart);
    pos = fracEnd;
  }

  if (intDigits.empty() && fracDigits.empty()) return result;  // no digit: no number
  result.found = true;

  // The exponent belongs to the number only when at least one digit follows the E.
  bool exponentNegative = false;
  std::string_view exponentDigits;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t expPos = pos + 1;
    bool expNegative = false;
    if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
      expNegative = text[expPos] == '-';
      ++expPos;
    }
    const std::size_t expStart = expPos;
    while (expPos < text.size() && isDigit(text[expPos])) ++expPos;
    if (expPos > expStart) {
      exponentNegative = expNegative;
      exponentDigits = text.substr(expStart, expPos - expStart);
      pos = expPos;
    }
  }
  result.end = pos;

  // Rebuild the number in one fixed shape ("0<int>.<frac>0e<sign><exp>") so the conversion never
  // depends on which optional parts the text had.
  std::string canonical;
  canonical.reserve(intDigits.size() + fracDigits.size() + exponentDigits.size() + 5);
  canonical += '0';
  canonical += intDigits;
  canonical += '.';
  canonical += fracDigits;
  canonical += '0';
  if (!exponentDigits.empty()) {
    canonical += 'e';
    if (exponentNegative) canonical += '-';
    canonical += exponentDigits;
  }

  double magnitude = 0.0;
  const auto [ptr, ec] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    long long exponent = 0;
    for (char c : exponentDigits) {
      exponent = exponent * 10 + (c - '0');
      if (exponent > 1'000'000'000LL) break;  // far beyond any double; the size is all that matters
    }
    if (exponentNegative) exponent = -exponent;
    magnitude = decimalMagnitude(intDigits, fracDigits, exponent) > 0 ? std::numeric_limits<double>::max() : 0.0;
  } else if (ec != std::errc()) {
    magnitude = 0.0;
  }

  if (magnitude == 0.0)
    result.value = 0.0;  // no "-0" from "-0" or "-1e-999"
  else
    result.value = negative ? -magnitude : magnitude;
  return result;
}

}  // namespace

std::string formatNumber(double value) {
  if (!std::isfinite(value)) return "-";
  // A whole number below 10^15 has at most 15 digits: it is its own text, and the common case.
  if (std::abs(value) < 1e15 && value == std::trunc(value)) return formatInteger(static_cast<long long>(value));

  // d.dddddddddddddde±x: the value rounded to 15 significant digits.
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, kSignificantDigits - 1);
  if (ec != std::errc()) return "-";
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;

  std::string digits;
  digits.reserve(kSignificantDigits);
  while (pos < text.size() && text[pos] != 'e') {
    if (isDigit(text[pos])) digits += text[pos];
    ++pos;
  }
  int exponent = 0;
  if (pos < text.size()) {
    ++pos;  // 'e'
    bool expNegative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      expNegative = text[pos] == '-';
      ++pos;
    }
    while (pos < text.size() && isDigit(text[pos])) exponent = exponent * 10 + (text[pos++] - '0');
    if (expNegative) exponent = -exponent;
  }

  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return "0";  // zero, including -0

  // The first digit stands for 10^exponent; the decimal point goes after (exponent + 1) digits.
  const int pointAt = exponent + 1;
  const int digitCount = static_cast<int>(digits.size());
  std::string out;
  if (negative) out += '-';
  if (pointAt <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-pointAt), '0');
    out += digits;
  } else if (pointAt >= digitCount) {
    out += digits;
    out.append(static_cast<std::size_t>(pointAt - digitCount), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(pointAt));
    out += '.';
    out.append(digits, static_cast<std::size_t>(pointAt));
  }
  return out;
}

std::string formatInteger(long long value) {
  std::array<char, 24> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)ec;  // 24 characters always hold a long long
  return std::string(buffer.data(), end);
}

double leadingNumber(std::string_view text) {
  const ScannedNumber number = scanNumber(text, skipBlanks(text, 0));
  return number.found ? number.value : 0.0;
}

std::optional<double> wholeNumber(std::string_view text) {
  const ScannedNumber number = scanNumber(text, skipBlanks(text, 0));
  if (!number.found) return std::nullopt;
  if (skipBlanks(text, number.end) != text.size()) return std::nullopt;
  return number.value;
}

std::int16_t toInt16(double value) {
  if (std::isnan(value)) return 0;
  constexpr double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr double highest = std::numeric_limits<std::int16_t>::max();
  if (value <= lowest) return std::numeric_limits<std::int16_t>::min();
  if (value >= highest) return std::numeric_limits<std::int16_t>::max();

  // Within this range value - floor(value) is exact, so the half case is detected exactly.
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = below;
  if (fraction > 0.5)
    rounded = below + 1.0;
  else if (fraction == 0.5)
    rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;

  if (rounded >= highest) return std::numeric_limits<std::int16_t>::max();
  if (rounded <= lowest) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(rounded);
}

}  // namespace tavrinel::ui
