// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_mask.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tarvolo {

namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// Adds one unit in the last place of a string of decimal digits; may grow it by one digit.
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

struct RoundedDigits {
  std::string whole;     // without leading zeros; empty for a whole part of zero
  std::string fraction;  // exactly `places` digits
};

// |value| rounded to `places` decimals, halves away from zero. The value is taken at 15
// significant digits, so 7.125 or 2.675 round as they are written, not as their binary form.
RoundedDigits RoundMagnitude(double value, size_t places) {
  if (!std::isfinite(value)) value = 0.0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  const std::string text(buf);
  const size_t e = text.find('e');
  std::string digits(1, text[0]);
  digits.append(text, 2, e - 2);
  const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);

  // Place the decimal point: `point` digits stand before it.
  const long point = exponent + 1;
  std::string whole, fraction;
  if (point <= 0) {
    fraction.assign(static_cast<size_t>(-point), '0');
    fraction.append(digits);
  } else if (static_cast<size_t>(point) >= digits.size()) {
    whole = digits;
    whole.append(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<size_t>(point));
    fraction = digits.substr(static_cast<size_t>(point));
  }
  const bool roundUp = fraction.size() > places && fraction[places] >= '5';
  fraction.resize(places, '0');
  std::string all = whole;
  all.append(fraction);
  if (roundUp) IncrementDigits(all);
  RoundedDigits out;
  out.fraction = all.substr(all.size() - places);
  out.whole = all.substr(0, all.size() - places);
  const size_t firstSignificant = out.whole.find_first_not_of('0');
  out.whole = firstSignificant == std::string::npos ? "" : out.whole.substr(firstSignificant);
  return out;
}

// The part of the mask before the decimal point, filled right to left with the whole digits.
std::string WriteWholePart(std::string_view mask, std::string digits) {
  size_t placeholders = 0, minDigits = 0;
  for (char c : mask) {
    if (!IsPlaceholder(c)) continue;
    ++placeholders;
    // Every placeholder from the first "0" on is written, leading zeros included.
    if (c == '0' || minDigits > 0) ++minDigits;
  }
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');

  std::string out;
  size_t remaining = digits.size();
  size_t placeholdersLeft = placeholders;
  // Built back to front: each placeholder takes the next digit from the right; the first
  // placeholder also takes every digit that did not fit.
  for (size_t i = mask.size(); i-- > 0;) {
    const char c = mask[i];
    if (!IsPlaceholder(c)) {
      out.insert(out.begin(), c);
      continue;
    }
    --placeholdersLeft;
    if (placeholdersLeft == 0) {
      out.insert(0, digits.substr(0, remaining));
      remaining = 0;
    } else if (remaining > 0) {
      out.insert(out.begin(), digits[--remaining]);
    }
  }
  // A mask without whole-part placeholders still shows a non-zero whole part.
  if (placeholders == 0) out += digits;
  return out;
}

// The part of the mask after the decimal point; a "#" drops a trailing zero digit.
std::string WriteFractionPart(std::string_view mask, const std::string& digits) {
  // Walk from the right: trailing "#" positions whose digit is zero are dropped.
  std::string shown(digits.size(), '1');
  for (size_t d = digits.size(), i = mask.size(); i-- > 0;) {
    if (!IsPlaceholder(mask[i])) continue;
    --d;
    if (mask[i] == '#' && digits[d] == '0') {
      shown[d] = '0';
    } else {
      break;
    }
  }
  std::string out;
  size_t d = 0;
  for (char c : mask) {
    if (!IsPlaceholder(c)) {
      out.push_back(c);
      continue;
    }
    if (shown[d] == '1') out.push_back(digits[d]);
    ++d;
  }
  return out;
}

}  // namespace

std::string FormatMask(double value, std::string_view mask, std::string_view decimalSep) {
  const size_t point = mask.find('.');
  const std::string_view wholeMask = mask.substr(0, point);
  const std::string_view fractionMask =
      point == std::string_view::npos ? std::string_view() : mask.substr(point + 1);
  size_t places = 0;
  for (char c : fractionMask) places += IsPlaceholder(c) ? 1 : 0;

  const RoundedDigits rounded = RoundMagnitude(value, places);
  std::string out = WriteWholePart(wholeMask, rounded.whole);
  if (point != std::string_view::npos) {
    out += decimalSep;
    out += WriteFractionPart(fractionMask, rounded.fraction);
  }
  const bool isZero =
      rounded.whole.empty() && rounded.fraction.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !isZero) {
    std::string negative(1, '-');
    negative.append(out);
    return negative;
  }
  return out;
}

std::string IntText(long long value) { return std::to_string(value); }

}  // namespace tarvolo
