// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a text file as the program reads scripts, team databases and .reg files: a line
// ends at a carriage return, a carriage-return/line-feed pair or a line feed alone. A line end
// at the very end of the text starts no further line, so "A\r\n" is one line and "" none.

#include <string_view>
#include <vector>

namespace tarvolo {

// The lines of text without their line ends; lines[i] is line i + 1 of the file.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace tarvolo
