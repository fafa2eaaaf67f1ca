// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/split_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tarvolo {
namespace {

TEST(SplitLines, EveryKindOfLineEndEndsOneLine) {
  using Lines = std::vector<std::string_view>;
  struct Case {
    std::string_view text;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB\rC\r\nD", {"A", "B", "C", "D"}},
      {"A\n\r", {"A", ""}},          // LF then CR: two line ends, not one pair
      {"A\r\r\nB", {"A", "", "B"}},  // CR alone, then a CR LF pair
      {"\r\n\r\nA", {"", "", "A"}},  // empty lines keep their numbers
      {"A\r", {"A"}},                // a final CR ends the last line
      {" A \t\r\n", {" A \t"}},      // blanks stay
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace tarvolo
