// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "settings/settings_memory_store.h"

namespace tarvolo {
namespace {

TEST(MemorySettingsStore, KeysAndNamesMatchWhateverTheirCase) {
  MemorySettingsStore store;
  store.SetRegString("Software\\Tarvolo", "TeamFile", "League.tdb");
  EXPECT_EQ(store.GetRegString("SOFTWARE\\tarvolo", "teamfile"), "League.tdb");
  store.SetRegString("software\\TARVOLO", "TEAMFILE", "Cup.tdb");
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo", "TeamFile"), "Cup.tdb");
  ASSERT_EQ(store.Keys().size(), 1u);
  EXPECT_EQ(store.Keys()[0].Path, "Software\\Tarvolo");
  ASSERT_EQ(store.Keys()[0].Values.size(), 1u);
  EXPECT_EQ(store.Keys()[0].Values[0].Name, "TeamFile");
}

TEST(MemorySettingsStore, KeyPathsIgnoreStraySeparators) {
  MemorySettingsStore store;
  store.SetRegString("\\Software\\\\Tarvolo\\", "DefMaxAvge", "15");
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo", "DefMaxAvge"), "15");
  EXPECT_EQ(NormalizeKeyPath("\\\\A\\\\B\\"), "A\\B");
  // Values at the root itself are refused.
  store.SetRegString("\\", "Stray", "1");
  EXPECT_EQ(store.GetRegString("", "Stray"), "");
}

TEST(MemorySettingsStore, MissingKeysAndValuesReadEmpty) {
  MemorySettingsStore store;
  store.SetRegString("Software\\Tarvolo", "DefMaxAvge", "12");
  EXPECT_EQ(store.GetRegString("Software\\Other", "DefMaxAvge"), "");
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo", "DefHomeAdv"), "");
  EXPECT_EQ(store.GetRegValueName("Software\\Other", 0), "");
  EXPECT_EQ(store.GetRegValueName("Software\\Tarvolo", 1), "");
  EXPECT_EQ(store.GetRegValueName("Software\\Tarvolo", -1), "");
}

TEST(MemorySettingsStore, TextIsCutAtItsFirstNul) {
  MemorySettingsStore store;
  store.SetRegString("Software\\Tarvolo", "TeamFile", std::string("Team.tdb\0junk", 13));
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo", "TeamFile"), "Team.tdb");
}

TEST(MemorySettingsStore, ValuesEnumerateByNameWithTheDefaultValueLast) {
  MemorySettingsStore store;
  const char* key = "Software\\Tarvolo\\Competitions";
  store.SetRegString(key, "MenuPos03", "C");
  store.SetRegString(key, "", "default");
  store.SetRegString(key, "menupos01", "A");
  store.SetRegString(key, "MenuPos02", "B");
  EXPECT_EQ(store.GetRegValueName(key, 0), "menupos01");
  EXPECT_EQ(store.GetRegValueName(key, 1), "MenuPos02");
  EXPECT_EQ(store.GetRegValueName(key, 2), "MenuPos03");
  EXPECT_EQ(store.GetRegValueName(key, 3), "");  // the default value has no name
  EXPECT_EQ(store.GetRegString(key, ""), "default");
  EXPECT_EQ(store.GetRegValueName(key, 4), "");
}

TEST(MemorySettingsStore, DeletingAKeyTakesItsSubkeysButNotItsNeighbours) {
  MemorySettingsStore store;
  store.SetRegString("Software\\Tarvolo\\Competitions", "MenuPos01", "League Match");
  store.SetRegString("Software\\Tarvolo\\Competitions\\Old", "MenuPos01", "Cup");
  store.SetRegString("Software\\Tarvolo\\CompetitionsX", "Keep", "1");
  store.SetRegString("Software\\Tarvolo", "DefMaxAvge", "12");

  store.DeleteRegKey("SOFTWARE\\Tarvolo\\Competitions");
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarvolo\\Competitions"));
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarvolo\\Competitions\\Old"));
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo\\CompetitionsX", "Keep"), "1");
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo", "DefMaxAvge"), "12");
  store.DeleteRegKey("");  // the root stays
  EXPECT_TRUE(store.RegKeyExists("Software\\Tarvolo"));
}

TEST(MemorySettingsStore, AKeyExistsWhenItOrAKeyBelowItHoldsValues) {
  MemorySettingsStore store;
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarvolo"));
  store.SetRegString("Software\\Tarvolo\\MainWindow", "Left", "0");
  EXPECT_TRUE(store.RegKeyExists("Software\\Tarvolo"));
  EXPECT_TRUE(store.RegKeyExists("software"));
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarv"));
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarvolo\\MainWindow\\Deeper"));
}

}  // namespace
}  // namespace tarvolo
