// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/cut_script.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

// A true answer only means the line is worth trying as a directive, so an empty line and "RANK
// RIDER-ON" both pass. RANKRIDERSCORES has 15 letters; a sixteenth before the hyphen rules the
// line out, while blanks around the word do not count.
TEST(CutScript, OnlyAWordThatCouldNameADirectiveIsTriedAsOne) {
  struct Case {
    const char* line;
    bool mayBe;
  };
  for (const Case& c :
       {Case{"TACSUBS-ON", true}, Case{"  RANKRIDERSCORES  ", true}, Case{"RANKRIDERSCORES", true},
        Case{"NOMINATED-1,2", true}, Case{"", true}, Case{"1: A1, B1, A2, B2", false},
        Case{"Heat 1: A1, B-1", false}, Case{"RANKRIDERSCORESX-ON", false},
        Case{"Final Group 1-x: E1", true}, Case{"RANK RIDER-ON", true}}) {
    EXPECT_EQ(CutScript::MayBeDirective(c.line), c.mayBe) << c.line;
  }
}

TEST(CutScript, AHeatLineKeepsItsTitleAndItsFirstEightEntries) {
  // The blank entry between two commas and the one after the last comma take no place, so three
  // entries remain.
  const CutLine numbered = CutScript::Cut(" 7 : A1, ,B2 ,  AN1,");
  EXPECT_TRUE(numbered.heat);
  EXPECT_FALSE(numbered.titled);
  ASSERT_EQ(numbered.entryCount, 3);
  EXPECT_EQ(numbered.entries[0].text, "A1");
  EXPECT_EQ(numbered.entries[1].text, "B2");
  EXPECT_EQ(numbered.entries[2].text, "AN1");

  const CutLine titled =
      CutScript::Cut("A Very Long Heat Title Indeed: 1, 2, 3, 4, 5, 6, 7, 8, 9: ignored");
  EXPECT_TRUE(titled.titled);
  // The title stops at 20 characters, and the ninth entry is dropped.
  EXPECT_EQ(titled.title, "A Very Long Heat Tit");
  EXPECT_EQ(titled.entryCount, 8);
  EXPECT_EQ(titled.entries[7].text, "8");

  EXPECT_FALSE(CutScript::Cut("Heat 3:").heat);
  EXPECT_FALSE(CutScript::Cut("TACSUBS-ON").heat);
}

TEST(CutScript, AScriptThatChangesInAnyCharacterIsCutAgain) {
  CutScript cut;
  std::vector<std::string> script{"", "1: A1, B1", "TACSUBS-ON"};
  EXPECT_EQ(cut.For(script).Lines()[1].entries[1].text, "B1");
  // A comparison by line count or length would miss this edit and return the old B1.
  script[1] = "1: A1, B2";  // same length, other rider
  const std::vector<CutLine>& again = cut.For(script).Lines();
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(again[1].entries[1].text, "B2");
  EXPECT_TRUE(again[2].mayBeDirective);
}

}  // namespace
}  // namespace tarvolo
