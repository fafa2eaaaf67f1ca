// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ascii_case.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolo {
namespace {

TEST(AsciiCase, OnlyAsciiLettersChange) {
  const std::string from = "aZ9 _~@[`{\xC3\xA9\xFF";
  std::string upper, lower;
  for (char c : from) {
    upper += UpperAscii(c);
    lower += LowerAscii(c);
  }
  EXPECT_EQ(upper, "AZ9 _~@[`{\xC3\xA9\xFF");
  EXPECT_EQ(lower, "az9 _~@[`{\xC3\xA9\xFF");
}

TEST(AsciiCase, NamesCompareWithoutRegardToCase) {
  EXPECT_TRUE(SameTextNoCase("HKEY_Current_User", "hkey_current_user"));
  EXPECT_TRUE(SameTextNoCase("", ""));
  EXPECT_FALSE(SameTextNoCase("Key", "Keys"));
  EXPECT_FALSE(SameTextNoCase("\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"));  // é is not folded
  EXPECT_FALSE(SameTextNoCase("[", "{"));  // 0x5B and 0x7B differ by the case bit only
  EXPECT_TRUE(EqualsNoCase("TacSubs-On", "TACSUBS-ON"));
  EXPECT_FALSE(EqualsNoCase("tacsubs-on", "tacsubs-on"));  // the name is given in upper case
}

}  // namespace
}  // namespace tarvolo
