/*
 * Tests ui's number texts. formatNumber writes a double rounded to 15 significant digits, with no
 * exponent and no trailing zeros, and writes "-" for infinities and NaN. formatInteger writes
 * plain decimal. leadingNumber reads the number at the start of a text, or 0, and clamps
 * out-of-range values to ±DBL_MAX or 0. wholeNumber accepts only a text that is one number with
 * blanks around it and gives nullopt otherwise. toInt16 rounds half to even and saturates, with
 * NaN giving 0.
 */
#include "ui/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tavrinel::ui {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
  double value;
  std::string expected;
};

TEST(FormatNumber, WritesRoundedDigitsWithoutExponent) {
  // 123456789012345678 keeps 123456789012345; the next digit, 6, rounds it up to …346, and zeros
  // fill the places up to the point. 1/3 gives fifteen 3s after the point.
  const FormatCase cases[] = {
      {60.0, "60"},
      {12.5, "12.5"},
      {0.35, "0.35"},
      {-0.01, "-0.01"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {123456789012345678.0, "123456789012346000"},
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.0, "-1"},
      {100.0, "100"},
      {1234.5678, "1234.5678"},
      {0.000123, "0.000123"},
      {1e20, "100000000000000000000"},
      {-1e20, "-100000000000000000000"},
      {1.5e-7, "0.00000015"},
      {999999999999999.0, "999999999999999"},
      {-123456789012345.0, "-123456789012345"},
      {1e15, "1000000000000000"},
      {1000000000000001.0, "1000000000000000"},  // a 16th digit is rounded away
      {999999999999999.9, "1000000000000000"},   // 16th digit rounds the 15 up to a new power of ten
      {0.9999999999999999, "1"},
      {-0.9999999999999999, "-1"},
      {32767.0, "32767"},
      {2.5e-3, "0.0025"},
      {10.01, "10.01"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatNumber(c.value), c.expected);
  }
}

TEST(FormatNumber, ExtremeMagnitudesAreWrittenOutInFull) {
  // The largest double: 15 rounded digits followed by zeros up to 309 digits before the point.
  EXPECT_EQ(formatNumber(DBL_MAX), "179769313486232" + std::string(309 - 15, '0'));
  EXPECT_EQ(formatNumber(-DBL_MAX), "-179769313486232" + std::string(309 - 15, '0'));
  // The smallest subnormal, 4.94065645841247e-324: 323 zeros after the point, then its digits.
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::denorm_min()), "0." + std::string(323, '0') + "494065645841247");
}

TEST(FormatNumber, NonFiniteValuesHaveNoNumberText) {
  const double cases[] = {kInf, -kInf, kNaN, -kNaN};
  for (double value : cases) {
    SCOPED_TRACE(value);
    // All four, the negative NaN included, give the same "-".
    EXPECT_EQ(formatNumber(value), "-");
  }
}

TEST(FormatNumber, ShortDecimalsRoundTripExactly) {
  // Fifteen digits are enough to spell each of these values exactly, so both readers must return
  // the very same double.
  const double cases[] = {60.0, 12.5, 0.35, -0.01, 0.1, 0.3, 1e20, 1.5e-7, -98765.4321, 3.14159265358979, 1e-300};
  for (double value : cases) {
    SCOPED_TRACE(value);
    const std::string text = formatNumber(value);
    EXPECT_EQ(leadingNumber(text), value) << text;
    const std::optional<double> whole = wholeNumber(text);
    ASSERT_TRUE(whole.has_value()) << text;
    EXPECT_EQ(*whole, value) << text;
  }
}

// Any finite double: the text has the documented shape, reads back within the 15-digit rounding,
// and formatting the read-back value gives the same text again.
TEST(FormatNumber, RandomDoublesKeepShapeAndReadBack) {
  // A fixed seed makes a failing value repeat on every run.
  std::mt19937_64 random(20240611u);
  int checked = 0;
  while (checked < 3000) {
    const std::uint64_t bits = random();
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    // Bit patterns with an all-ones exponent (infinities and NaNs) are skipped and not counted.
    if (!std::isfinite(value)) continue;
    ++checked;
    const std::string text = formatNumber(value);
    SCOPED_TRACE(text);

    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_not_of("-0123456789."), std::string::npos);
    EXPECT_NE(text, "-0");
    // The minus appears exactly for negative values; −0.0 is not less than 0 and prints as "0".
    EXPECT_EQ(text[0] == '-', value < 0 && text != "0");
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
      EXPECT_EQ(text.find('.', point + 1), std::string::npos);
      EXPECT_NE(text.back(), '0');
      // A digit stands before the point, so a fraction is written "0.5", never ".5".
      EXPECT_GT(point, text[0] == '-' ? 1u : 0u);  // a digit before the point
    }
    // At most 15 digits from the first to the last nonzero digit.
    std::string digits;
    for (char c : text)
      if (c != '-' && c != '.') digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
      EXPECT_LE(digits.find_last_not_of('0') - first + 1, 15u);
    }

    const std::optional<double> back = wholeNumber(text);
    ASSERT_TRUE(back.has_value());
    // Only normal numbers are held to a relative 1e−14: 15-digit rounding errs by at most 5e−15 of
    // the value, while subnormals carry fewer bits.
    if (std::fabs(value) >= DBL_MIN) {
      EXPECT_LE(std::fabs(*back - value), std::fabs(value) * 1e-14);
    }
    // Formatting its own read-back gives the same text, so a saved and reloaded value does not
    // drift.
    EXPECT_EQ(formatNumber(*back), text);
  }
}

struct IntegerCase {
  long long value;
  std::string expected;
};

TEST(FormatInteger, PlainDecimal) {
  const IntegerCase cases[] = {
      {0, "0"},
      {7, "7"},
      {-32768, "-32768"},
      {32767, "32767"},
      {1000000, "1000000"},
      {std::numeric_limits<long long>::max(), "9223372036854775807"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808"},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(formatInteger(c.value), c.expected);
  }
}

struct ReadCase {
  std::string text;
  double expected;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  // Only spaces and tabs are skipped. An exponent counts only when digits follow it ("3e+" reads
  // 3), and any other text reads as 0.
  const ReadCase cases[] = {
      {"", 0.0},        {"   ", 0.0},   {"abc", 0.0},      {"-", 0.0},      {"+", 0.0},       {".", 0.0},
      {"-.", 0.0},      {"e5", 0.0},    {"- 5", 0.0},      {"+-5", 0.0},    {"\n5", 0.0},  // only spaces and tabs are
                                                                                           // skipped
      {"12abc", 12.0},  {".5", 0.5},    {"-.5", -0.5},     {"5.", 5.0},     {"  3.5kg", 3.5}, {"\t -2.25", -2.25},
      {"+7", 7.0},      {"0012", 12.0}, {"1.2.3", 1.2},    {"12 34", 12.0}, {"1e3", 1000.0},  {"1E+2x", 100.0},
      {"2.5e-1", 0.25}, {".5e1", 5.0},  {"3e", 3.0},       {"3e+", 3.0},    {"3E-x", 3.0},    {"4e 2", 4.0},
      {"0.1", 0.1},     {"-0", 0.0},    {"0e999999", 0.0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(leadingNumber(c.text), c.expected);
  }
}

TEST(LeadingNumber, ConvertsDigitsExactly) {
  const ReadCase cases[] = {
      {"9007199254740993", 9007199254740992.0},  // halfway between two doubles: ties to even
      {"9007199254740995", 9007199254740996.0},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.30000000000000004", 0.30000000000000004},
      {"2.2250738585072014e-308", DBL_MIN},
      {"1.7976931348623157e308", DBL_MAX},
      {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
      {"0.000000000000000000000000000001e30", 1.0},
      {"1" + std::string(30, '0') + "e-29", 10.0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(leadingNumber(c.text), c.expected);
  }
}

TEST(LeadingNumber, OutOfRangeSaturates) {
  // Overflow gives ±DBL_MAX, not infinity, and underflow gives 0. The exponent is weighed with the
  // digits' place: 0.00000000001e318 is 1e307, in range.
  const ReadCase cases[] = {
      {"1e400", DBL_MAX},
      {"-1e400", -DBL_MAX},
      {"1.8e308", DBL_MAX},
      {"1e99999999999999999999999999", DBL_MAX},
      {"-1e99999999999999999999999999", -DBL_MAX},
      {"0.00000000001e320", DBL_MAX},
      {"0.00000000001e318", 1e307},
      {"1e-400", 0.0},
      {"-1e-400", 0.0},
      {"1e-99999999999999999999999999", 0.0},
      {"100000000000e-340", 0.0},
      {std::string(400, '9'), DBL_MAX},
      {"0." + std::string(400, '0') + "1", 0.0},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const double value = leadingNumber(c.text);
    EXPECT_EQ(value, c.expected);
    // An underflowing negative must read as plain 0, not −0, so formatNumber never meets a
    // negative zero.
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "negative zero";
  }
}

struct WholeCase {
  std::string text;
  std::optional<double> expected;
};

TEST(WholeNumber, AcceptsOnlyOneNumberWithBlanksAround) {
  // "1e400" clamps as in leadingNumber. A newline is not a blank, so "12\n" is refused.
  const WholeCase cases[] = {
      {"12", 12.0},
      {" 12 ", 12.0},
      {"\t-3.5\t", -3.5},
      {"1e3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"+0.25", 0.25},
      {"1e400", DBL_MAX},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {".", std::nullopt},
      {"3e", std::nullopt},
      {"3e+", std::nullopt},
      {"1.2.3", std::nullopt},
      {"abc", std::nullopt},
      {"e5", std::nullopt},
      {"12\n", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(wholeNumber(c.text), c.expected);
  }
}

struct Int16Case {
  double value;
  std::int16_t expected;
};

TEST(ToInt16, RoundsHalfToEvenAndSaturates) {
  const Int16Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {-3.5, -4},
      {2.4, 2},
      {2.6, 3},
      {-2.4, -2},
      {-2.6, -3},
      {0.49999999999999994, 0},  // adding 0.5 then flooring would give 1
      {-0.49999999999999994, 0},
      {32766.5, 32766},
      {32767.0, 32767},
      {32767.4, 32767},
      {32767.5, 32767},
      {40000.0, 32767},
      {1e300, 32767},
      {kInf, 32767},
      {-32767.5, -32768},
      {-32768.0, -32768},
      {-32768.5, -32768},
      {-40000.0, -32768},
      {-1e300, -32768},
      {-kInf, -32768},
      {kNaN, 0},
  };
  for (const Int16Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(toInt16(c.value), c.expected);
  }
}

}  // namespace
}  // namespace tavrinel::ui
