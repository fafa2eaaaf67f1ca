// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolo {
namespace {

TEST(Utf8Validity, WellAndIllFormedSequences) {
  struct Case {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"M\xC3\xBCller", true},      // u umlaut
      {"\xE2\x82\xAC", true},       // euro sign
      {"\xF0\x9F\x8F\x81", true},   // four bytes
      {"M\xFCller", false},         // Windows-1252 u umlaut
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\x80", false},              // lone continuation
      {"\xE2\x82", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Cp1252, ConvertsBothWaysAndRoundTripsEveryByte) {
  EXPECT_EQ(Cp1252ToUtf8("M\xFCller \x80 \x8A \x9F"),
            "M\xC3\xBCller \xE2\x82\xAC \xC5\xA0 \xC5\xB8");
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::string back;
  ASSERT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back));
  EXPECT_EQ(back, all);

  std::string out = "untouched";
  EXPECT_FALSE(Utf8ToCp1252("\xE2\x84\x96", out));  // numero sign: no Windows-1252 byte
  EXPECT_EQ(out, "untouched");
  EXPECT_FALSE(Utf8ToCp1252("\xFC", out));  // not UTF-8 at all
}

TEST(DecodeOutsideText, Utf8WhenValidElseWindows1252) {
  EXPECT_EQ(DecodeOutsideText("M\xC3\xBCller"), "M\xC3\xBCller");
  EXPECT_EQ(DecodeOutsideText("M\xFCller"), "M\xC3\xBCller");
  EXPECT_EQ(DecodeOutsideText("\xEF\xBB\xBFNUMTEAMS=2"), "NUMTEAMS=2");
}

TEST(CharacterCounting, CountsAndCutsCharactersNotBytes) {
  struct Case {
    std::string text;
    size_t count;
    size_t cut;
    std::string first;
  } cases[] = {
      {"", 0, 3, ""},
      {"abcdef", 6, 3, "abc"},
      {"\xC3\xBC\xC3\xBC\xC3\xBC", 3, 2, "\xC3\xBC\xC3\xBC"},
      {"a\xE2\x82\xAC"
       "b",
       3, 2, "a\xE2\x82\xAC"},
      {"ab", 2, 5, "ab"},
      {"ab", 2, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharCount(c.text), c.count) << c.text;
    EXPECT_EQ(FirstChars(c.text, c.cut), c.first) << c.text;
  }
}

TEST(UpperCase, AsciiAndWindows1252Letters) {
  struct Case {
    std::string text, upper;
  } cases[] = {
      {"smith, jones 1", "SMITH, JONES 1"},
      {"m\xC3\xBCller", "M\xC3\x9CLLER"},  // u umlaut
      {"\xC3\xA9\xC3\xB8\xC3\xBE", "\xC3\x89\xC3\x98\xC3\x9E"},
      {"\xC3\xB7", "\xC3\xB7"},  // division sign stays
      {"\xC3\x9F", "\xC3\x9F"},  // sharp s stays
      {"\xC5\xA1\xC5\x93\xC5\xBE\xC3\xBF", "\xC5\xA0\xC5\x92\xC5\xBD\xC5\xB8"},
      {"ab\xFC", "AB\xFC"},  // a stray byte is kept
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCase(c.text), c.upper) << c.text;
}

}  // namespace
}  // namespace tarvolo
