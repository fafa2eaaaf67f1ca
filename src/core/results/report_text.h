// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Column filling for the fixed-pitch results report. Widths count characters, not bytes.

#include <string>
#include <string_view>

namespace tarvolo::report {

inline constexpr std::string_view kLineEnd = "\r\n";

// Appends count copies of fill; nothing when count is not positive, so a text too long for its
// column is written whole and simply pushes the rest of the line to the right.
void AppendFill(std::string& out, char fill, int count);

// Text followed by spaces up to width characters.
void AppendLeft(std::string& out, std::string_view text, int width);

// Text, or a number as text, preceded by spaces up to width characters.
void AppendRight(std::string& out, std::string_view text, int width);
void AppendRight(std::string& out, long long number, int width);

// Characters of a number written as text (the minus sign included).
int DigitCount(long long number);

// Characters of UTF-8 text.
int TextWidth(std::string_view text);

}  // namespace tarvolo::report
