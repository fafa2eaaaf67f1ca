// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/reg_file.h"

#include <gtest/gtest.h>

#include "files/atomic_write.h"
#include "settings/settings.h"
#include "settings/settings_memory_store.h"

namespace tarvolo {
namespace {

using Kind = RegChange::Kind;

RegChange Set(std::string key, std::string name, std::string text) {
  return RegChange{Kind::SetValue, std::move(key), std::move(name), std::move(text)};
}

// UTF-8 text as UTF-16LE bytes with a byte-order mark, as the system's registry editor exports.
std::string Utf16LeWithBom(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

TEST(ParseRegFile, ReadsKeysValuesEscapesAndDefaults) {
  const std::string file =
      "REGEDIT4\r\n"
      "\r\n"
      "; defaults\r\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo]\r\n"
      "\"TeamFile\"=\"C:\\\\Teams\\\\League.tdb\"\r\n"
      "\"Say \\\"hi\\\"\"=\"a \\\"quoted\\\" word\"\r\n"
      "@=\"the default\"\r\n"
      "  \"Spaced\" = \"x\"  \r\n"
      "\"Odd\"=\"back\\slash\"\r\n"
      "\r\n"
      "[hkey_current_user\\Software\\Tarvolo\\Competitions]\n"
      "\"MenuPos01\"=\"League Match, League.cfg\"\n"
      "\"Empty\"=\"\"\r"
      "[-HKEY_CURRENT_USER\\Software\\Tarvolo\\Old]\r\n";
  const auto changes = ParseRegFile(file);
  ASSERT_TRUE(changes);
  const std::vector<RegChange> expected = {
      Set("Software\\Tarvolo", "TeamFile", "C:\\Teams\\League.tdb"),
      Set("Software\\Tarvolo", "Say \"hi\"", "a \"quoted\" word"),
      Set("Software\\Tarvolo", "", "the default"),
      Set("Software\\Tarvolo", "Spaced", "x"),
      Set("Software\\Tarvolo", "Odd", "back\\slash"),
      Set("Software\\Tarvolo\\Competitions", "MenuPos01", "League Match, League.cfg"),
      Set("Software\\Tarvolo\\Competitions", "Empty", ""),
      RegChange{Kind::DeleteKey, "Software\\Tarvolo\\Old", "", ""},
  };
  EXPECT_EQ(*changes, expected);
}

TEST(ParseRegFile, PassesOverOtherRootsOtherTypesAndBrokenLines) {
  const std::string file =
      "REGEDIT4\n"
      "[HKEY_CLASSES_ROOT\\.mtg]\n"
      "@=\"Karvix.SavedMtg\"\n"
      "[HKEY_CURRENT_USER]\n"
      "\"AtTheRoot\"=\"1\"\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo]\n"
      "\"Count\"=dword:00000001\n"
      "\"Blob\"=hex:01,02,\\\n"
      "  \"Fake\"=\"inside the hex value\",\\\n"
      "  03\n"
      "\"Unclosed\"=\"no end\n"
      "\"NoValue\"\n"
      "\"Gone\"=-\n"
      "garbage line\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo\n"
      "\"AfterBadKey\"=\"1\"\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo]\n"
      "\"Kept\"=\"yes\"\n";
  const auto changes = ParseRegFile(file);
  ASSERT_TRUE(changes);
  EXPECT_EQ(*changes, (std::vector<RegChange>{Set("Software\\Tarvolo", "Kept", "yes")}));
}

TEST(ParseRegFile, AcceptsBothHeadersInEveryEncoding) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"REGEDIT4, Windows-1252", "REGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"Jos\xE9\"\r\n"},
      {"REGEDIT4, UTF-8 with BOM",
       "\xEF\xBB\xBFREGEDIT4\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"Jos\xC3\xA9\"\r\n"},
      {"version 5, UTF-8",
       "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=\"Jos\xC3\xA9\"\n"},
      {"version 5, UTF-16LE",
       Utf16LeWithBom(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n"
                      u"\"V\"=\"Jos\u00E9\"\r\n")},
  };
  for (const Case& c : cases) {
    const auto changes = ParseRegFile(c.bytes);
    ASSERT_TRUE(changes) << c.what;
    EXPECT_EQ(*changes, (std::vector<RegChange>{Set("K", "V", "Jos\xC3\xA9")})) << c.what;
  }
}

TEST(ParseRegFile, Utf16KeepsCharactersOutsideTheBasicPlane) {
  const auto changes =
      ParseRegFile(Utf16LeWithBom(u"Windows Registry Editor Version "
                                  u"5.00\r\n[HKEY_CURRENT_USER\\K]\r\n\"V\"=\"\U0001F3CD\"\r\n"));
  ASSERT_TRUE(changes);
  EXPECT_EQ(*changes, (std::vector<RegChange>{Set("K", "V", "\xF0\x9F\x8F\x8D")}));
}

TEST(ParseRegFile, AFileCutAnywhereGivesOnlyWholeValues) {
  const std::u16string text =
      u"Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\K]\r\n"
      u"\"Blob\"=hex:01,\\\r\n  02\r\n\"A \\\"b\\\"\"=\"x\\\\y\"\r\n@=\"\u00E9\U0001F3CD\"\r\n";
  const std::string full = Utf16LeWithBom(text);
  const std::vector<RegChange> all = *ParseRegFile(full);
  ASSERT_EQ(all, (std::vector<RegChange>{Set("K", "A \"b\"", "x\\y"),
                                         Set("K", "", "\xC3\xA9\xF0\x9F\x8F\x8D")}));
  for (size_t size = 0; size < full.size(); ++size) {
    const auto changes = ParseRegFile(std::string_view(full).substr(0, size));
    if (!changes) continue;  // cut inside the header
    // Whatever was read is a leading part of the whole file's changes, never a cut value.
    ASSERT_LE(changes->size(), all.size()) << size;
    for (size_t i = 0; i < changes->size(); ++i) EXPECT_EQ((*changes)[i], all[i]) << size;
  }
}

TEST(ImportRegFile, RefusesAFileWithoutARegistryHeader) {
  const std::string notRegistry[] = {
      "",
      "[HKEY_CURRENT_USER\\Software\\Tarvolo]\r\n\"TeamFile\"=\"x.tdb\"\r\n",
      "REGEDIT5\r\n[HKEY_CURRENT_USER\\Software\\Tarvolo]\r\n\"TeamFile\"=\"x.tdb\"\r\n",
      "\x7F"
      "ELF\x02\x01\x01",
  };
  for (const std::string& bytes : notRegistry) {
    MemorySettingsStore store;
    store.SetRegString(kTarvoloKey, "TeamFile", "Mine.tdb");
    EXPECT_FALSE(ImportRegFile(bytes, store)) << bytes;
    EXPECT_EQ(store.GetRegString(kTarvoloKey, "TeamFile"), "Mine.tdb");
    EXPECT_EQ(store.Keys().size(), 1u);
  }
}

TEST(ImportRegFile, AppliesChangesInFileOrder) {
  MemorySettingsStore store;
  store.SetRegString("Software\\Tarvolo\\Old", "A", "1");
  store.SetRegString(kTarvoloKey, "TeamFile", "Mine.tdb");
  const std::string file =
      "REGEDIT4\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo\\New]\n"
      "\"B\"=\"first\"\n"
      "[-HKEY_CURRENT_USER\\Software\\Tarvolo\\New]\n"
      "[-HKEY_CURRENT_USER\\Software\\Tarvolo\\Old]\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo\\New]\n"
      "\"C\"=\"second\"\n"
      "[HKEY_CURRENT_USER\\Software\\Tarvolo]\n"
      "\"TeamFile\"=\"Theirs.tdb\"\n";
  EXPECT_TRUE(ImportRegFile(file, store));
  EXPECT_FALSE(store.RegKeyExists("Software\\Tarvolo\\Old"));
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo\\New", "B"), "");
  EXPECT_EQ(store.GetRegString("Software\\Tarvolo\\New", "C"), "second");
  EXPECT_EQ(store.GetRegString(kTarvoloKey, "TeamFile"), "Theirs.tdb");
}

TEST(ImportRegFile, TheShippedDefaultsGiveTheFirstRunSettings) {
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(std::string(TARVOLO_SOURCE_DIR) + "/data/default.reg", bytes));
  MemorySettingsStore store;
  ASSERT_TRUE(ImportRegFile(bytes, store));

  MeetingState s;
  const LoadedSettings loaded = LoadSettings(store, s, {15360, 11520}, ".");
  ASSERT_FALSE(loaded.Competitions.empty());
  EXPECT_EQ(loaded.Competitions[0], (Competition{"League Match", "League.cfg"}));
  EXPECT_EQ(s.DefMaxAvge, 12);
  EXPECT_EQ(s.TeamFile, "TeamInfo.tdb");
  EXPECT_EQ(s.DefProgMarking, BuiltInProgMarking());
  // The saved placement is used as it is, not replaced by a fallback.
  EXPECT_EQ(loaded.Placement.Height, std::stoi(store.GetRegString(kMainWindowKey, "Height")));
  EXPECT_EQ(loaded.Placement.Width, std::stoi(store.GetRegString(kMainWindowKey, "Width")));
  for (const char* name :
       {"DefMaxAvge", "DefHomeAdv", "DefStartPrefs", "TeamFile", "DefPlayers", "DefProgMarking"}) {
    EXPECT_NE(store.GetRegString(kTarvoloKey, name), "") << name;
  }
}

}  // namespace
}  // namespace tarvolo
