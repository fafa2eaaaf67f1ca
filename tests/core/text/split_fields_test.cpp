// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/split_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolo {
namespace {

TEST(SplitFields, FieldsAndWhatStaysInTheText) {
  using Fields = std::vector<std::string>;
  struct Case {
    std::string text;
    std::string delimiter;
    int count;
    Fields fields;
    std::string rest;
  } cases[] = {
      {"A, B,C", ",", 2, {"", "A", "B"}, "C"},
      {"A, B,C", ",", 3, {"", "A", "B", "C"}, ""},
      {"A,B,", ",", 3, {"", "A", "B", ""}, ""},  // a trailing delimiter adds no field
      {",A", ",", 2, {"", "", "A"}, ""},         // a leading delimiter: empty first field
      {"", ",", 3, {"", "", "", ""}, ""},
      {"A,B", ",", 0, {""}, "A,B"},  // count 0 leaves the text unchanged
      {"NUMTEAMS = 2 , 2", "=", 2, {"", "NUMTEAMS", "2 , 2"}, ""},
      {"K=v=w", "=", 2, {"", "K", "v"}, "w"},
      {"Heat 1: A1, B1", ":", 2, {"", "Heat 1", "A1, B1"}, ""},
      {"a--b", "--", 2, {"", "a", "b"}, ""},
      {"  x  ", ",", 1, {"", "x"}, ""},
      {"\tx\t,y", ",", 2, {"", "\tx\t", "y"}, ""},  // tabs are not trimmed
      {"a,b", "", 2, {"", "a,b", ""}, ""},
      {"a,b", ",", -1, {""}, "a,b"},
      {"case", "S", 2, {"", "case", ""}, ""},  // the search is case-sensitive
  };
  for (auto& c : cases) {
    std::string text = c.text;
    Fields fields{"old", "old", "old", "old", "old", "old"};
    SplitFields(text, c.delimiter, fields, c.count);
    EXPECT_EQ(fields, c.fields) << c.text << " / " << c.count;
    EXPECT_EQ(text, c.rest) << c.text << " / " << c.count;
  }
}

TEST(TrimSpaces, SpacesOnly) {
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("    "), "");
  EXPECT_EQ(TrimSpaces("\ta "), "\ta");
}

}  // namespace
}  // namespace tarvolo
