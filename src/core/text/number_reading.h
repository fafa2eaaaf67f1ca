// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers from text, as every part of the program does it: the text is read from its
// start, spaces are skipped wherever they stand ("1 2" reads 12), an optional sign, digits with
// at most one "." (whatever the user's locale) and an optional exponent make the number; reading
// stops at the first other character; a text without a leading number reads as 0.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvolo {

double ReadNumber(std::string_view text);

// How many characters at the start of text the number was read from, spaces inside it
// included; 0 when the text does not begin with a number. "4,5" gives 1, "1 2x" gives 3.
size_t NumberTextLength(std::string_view text);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); outside -32768..32767 throws
// OverflowError.
int16_t RoundHalfEven16(double value);

// ReadNumber, then RoundHalfEven16.
int16_t ReadInt16(std::string_view text);

}  // namespace tarvolo
