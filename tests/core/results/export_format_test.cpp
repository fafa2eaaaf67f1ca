// SPDX-License-Identifier: GPL-3.0-or-later
// Which format an export file name asks for, and the name proposed.

#include "results/export_format.h"

#include <gtest/gtest.h>

namespace tarvolo {
namespace {

// A known extension, in upper or lower case, overrides the chosen filter. The chosen format stands
// when the name has no extension or an unknown one, as with /tmp/card.txt.
TEST(ExportFormat, TheFileNameDecidesBeforeTheChosenFilter) {
  const struct {
    const char* path;
    ExportFormat chosen, format;
    const char* written;
  } cases[] = {
      {"/tmp/card.html", ExportFormat::Csv, ExportFormat::Html, "/tmp/card.html"},
      {"/tmp/card.HTM", ExportFormat::Json, ExportFormat::Html, "/tmp/card.HTM"},
      {"/tmp/rows.Csv", ExportFormat::Html, ExportFormat::Csv, "/tmp/rows.Csv"},
      {"/tmp/state.json", ExportFormat::Html, ExportFormat::Json, "/tmp/state.json"},
      {"/tmp/card", ExportFormat::Csv, ExportFormat::Csv, "/tmp/card.csv"},
      {"/tmp/card", ExportFormat::Html, ExportFormat::Html, "/tmp/card.html"},
      {"/tmp/v1.2/card", ExportFormat::Json, ExportFormat::Json, "/tmp/v1.2/card.json"},
      {"/tmp/.hidden", ExportFormat::Csv, ExportFormat::Csv, "/tmp/.hidden.csv"},
      {"/tmp/card.txt", ExportFormat::Csv, ExportFormat::Csv, "/tmp/card.txt"},
  };
  for (const auto& c : cases) {
    // The format found here is passed on to ExportPath, so the two steps must run in this order.
    // With Csv chosen, /tmp/card becomes /tmp/card.csv, but /tmp/card.txt keeps its name. A dot in
    // a directory name or at the start of the file name does not count as an extension.
    const ExportFormat format = ExportFormatForFile(c.path, c.chosen);
    EXPECT_EQ(format, c.format) << c.path;
    EXPECT_EQ(ExportPath(c.path, format), c.written) << c.path;
  }
}

// One table of names: each format's name reads back as the format, and nothing else does.
TEST(ExportFormat, EveryFormatByItsName) {
  for (const ExportFormatInfo& info : kExportFormats) {
    EXPECT_EQ(ExportFormatNamed(info.name), info.format) << info.name;
    EXPECT_EQ(ExportFormatName(info.format), info.name);
    EXPECT_EQ(ExportExtension(info.format), info.extension);
  }
  // Names must match exactly: case counts, a trailing space is not trimmed, and "htm" works as a
  // file extension but not as a format name.
  for (const char* name : {"", "TEXT", "htm", "xml", "json "})
    EXPECT_FALSE(ExportFormatNamed(name).has_value()) << name;
  // value() throws on an empty optional, so a table name that is no longer known fails the test
  // here.
  for (const char* name : {"riders", "heats", "teams"})
    EXPECT_EQ(CsvTableName(CsvTableNamed(name).value()), name);
  EXPECT_FALSE(CsvTableNamed("Riders").has_value());
}

// The name joins the first two parts of the date and the last two digits of the year: 07/05/1998
// gives 070598. An empty date leaves just the extension.
TEST(ExportFormat, TheProposedNameFollowsTheMeetingDate) {
  EXPECT_EQ(ProposedExportFileName("07/05/1998", ExportFormat::Html), "070598.html");
  EXPECT_EQ(ProposedExportFileName("07/05/1998", ExportFormat::Csv), "070598.csv");
  EXPECT_EQ(ProposedExportFileName("", ExportFormat::Json), ".json");
}

TEST(ExportFormat, EachFormatWritesItsOwnText) {
  MeetingState s;
  s.MtgDate = "07/05/1998";
  // rfind with position 0 can match only at the very start, so these lines check how the text
  // begins, not merely that it contains the words.
  EXPECT_EQ(ExportText(s, ExportFormat::Html).rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_EQ(ExportText(s, ExportFormat::Csv).rfind("Slot,Team,Team name,", 0), 0u);
  EXPECT_EQ(ExportText(s, ExportFormat::Csv, CsvTable::Teams).rfind("Team,Team name,", 0), 0u);
  EXPECT_NE(ExportText(s, ExportFormat::Text).find("07/05/1998"), std::string::npos);
  const std::string json = ExportText(s, ExportFormat::Json);
  EXPECT_EQ(json.front(), '{');
  EXPECT_NE(json.find("\"MtgDate\":\"07/05/1998\""), std::string::npos);
}

}  // namespace
}  // namespace tarvolo
