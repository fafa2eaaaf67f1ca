// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "text/checked.h"

namespace tarvolo {

namespace {

// Cursor over the text that steps over spaces wherever they stand.
struct SpaceSkippingCursor {
  std::string_view text;
  size_t pos = 0;

  // Moves pos past the spaces, so Next must follow a Peek to step over the character just seen. At
  // the end it gives a zero character, which is no digit, sign or point and so ends the loops.
  char Peek() {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos < text.size() ? text[pos] : '\0';
  }
  void Next() { ++pos; }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of text and the length of the text it was read from (0 when the
// text does not begin with a number).
double ReadLeadingNumber(std::string_view text, size_t& length) {
  length = 0;
  SpaceSkippingCursor cur{text};
  bool negative = false;
  if (cur.Peek() == '+' || cur.Peek() == '-') {
    negative = cur.Peek() == '-';
    cur.Next();
  }
  // The number is gathered without spaces and then converted locale-independently.
  std::string digits;
  bool anyDigit = false;
  bool seenPoint = false;
  // A second point ends the number: "1.2.3" reads as 1.2.
  for (char c = cur.Peek(); IsDigit(c) || (c == '.' && !seenPoint); c = cur.Peek()) {
    if (c == '.') {
      seenPoint = true;
    } else {
      anyDigit = true;
    }
    digits.push_back(c);
    cur.Next();
  }
  if (!anyDigit) return 0.0;
  // The last Peek has already passed any spaces after the digits, so they count too: "12 x" gives
  // 3.
  length = cur.pos;

  long long exponent = 0;
  if (cur.Peek() == 'e' || cur.Peek() == 'E') {
    cur.Next();
    bool expNegative = false;
    if (cur.Peek() == '+' || cur.Peek() == '-') {
      expNegative = cur.Peek() == '-';
      cur.Next();
    }
    bool anyExpDigit = false;
    for (char c = cur.Peek(); IsDigit(c); c = cur.Peek()) {
      // Further digits are still consumed but no longer added, which keeps the exponent below
      // 1000000 however long its text is.
      if (exponent < 100000) exponent = exponent * 10 + (c - '0');
      anyExpDigit = true;
      cur.Next();
    }
    if (expNegative) exponent = -exponent;
    // An "e" without digits is not part of the number: "7em" reads as 7 with length 1.
    if (anyExpDigit) length = cur.pos;
  }
  if (exponent != 0) {
    digits.push_back('e');
    digits.append(std::to_string(exponent));
  }

  double value = 0.0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars leaves value unchanged when out of range, so the exponent's sign decides: 1e400
  // becomes infinity, 1e-400 becomes 0.
  if (result.ec == std::errc::result_out_of_range) {
    value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

double ReadNumber(std::string_view text) {
  size_t length;
  return ReadLeadingNumber(text, length);
}

size_t NumberTextLength(std::string_view text) {
  size_t length;
  ReadLeadingNumber(text, length);
  return length;
}

int16_t RoundHalfEven16(double value) {
  // NaN fails both comparisons and needs its own test. This must come before the cast below, which
  // is undefined for values too large for long long. 32767.5 passes here, rounds to 32768 and is
  // then refused by Checked16.
  if (std::isnan(value) || value < -32768.5 || value > 32767.5) {
    throw OverflowError("Overflow: the number does not fit a 16-bit number");
  }
  double whole = std::floor(value);
  const double rest = value - whole;
  // Works below zero too, as floor goes down: -2.5 gives whole -3 and rest 0.5, and the odd -3
  // moves up to -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return Checked16(static_cast<long long>(whole));
}

int16_t ReadInt16(std::string_view text) { return RoundHalfEven16(ReadNumber(text)); }

}  // namespace tarvolo
