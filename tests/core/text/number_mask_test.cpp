// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/number_mask.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

TEST(FormatMask, MasksOfDigitsPointsAndLiterals) {
  struct Case {
    double value;
    const char* mask;
    const char* sep;
    const char* expected;
  } cases[] = {
      {7, "0.##", ".", "7."},
      {7.5, "0.##", ".", "7.5"},
      {7.5, "00.00", ".", "07.50"},
      {0, "#0", ".", "0"},
      {12, "-#0.00", ".", "-12.00"},
      {7.5, "0.##", ",", "7,5"},
      {7.5, "00.00", ",", "07,50"},
      {0, "##", ".", ""},
      {123, "#0", ".", "123"},
      {123, "0", ".", "123"},
      {5, "00", ".", "05"},
      {5, "0#", ".", "05"},
      {0.25, "#.##", ".", ".25"},
      {0.5, "0.0", ".", "0.5"},
      // halves away from zero, at the value as written
      {2.5, "0", ".", "3"},
      {3.5, "0", ".", "4"},
      {-2.5, "0", ".", "-3"},
      {0.125, "0.00", ".", "0.13"},
      {2.675, "0.00", ".", "2.68"},
      {9.995, "0.00", ".", "10.00"},
      {9.96, "0.0", ".", "10.0"},
      {7.1, "0.0#", ".", "7.1"},
      {7.125, "0.0#", ".", "7.13"},
      {-7.5, "00.00", ".", "-07.50"},
      {-0.001, "0.00", ".", "0.00"},
      {4, "(0)", ".", "(4)"},
      {6.25, "0.00 pts", ".", "6.25 pts"},
      {1234.5, "0.0", ".", "1234.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMask(c.value, c.mask, c.sep), c.expected) << c.value << " " << c.mask;
  }
}

TEST(IntText, ShortestDecimalForm) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-32768), "-32768");
  EXPECT_EQ(IntText(407), "407");
}

}  // namespace
}  // namespace tarvolo
