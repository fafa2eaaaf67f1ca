// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting as CSV rows: quoting, a small meeting field by field, and a whole league match
// whose rows must agree with the meeting's own totals.

#include "results/export_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fixtures.h"
#include "report_fixtures.h"

namespace tarvolo {
namespace {

using test::CrLfLines;
using test::MeetingToRecord;
using test::NameRiders;
using test::RecordHeat;
using test::TitleGroups;

TEST(ExportCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", ""},
      {"Ann Able", "Ann Able"},
      {" spaced ", " spaced "},
      {"2*", "2*"},
      {"Ann, Bob", "\"Ann, Bob\""},
      {"Dee \"Dash\"", "\"Dee \"\"Dash\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"O'Hara", "O'Hara"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(ExportCsv, ASmallTwoTeamMeetingRowByRow) {
  MeetingState s = MeetingToRecord(2, 2, 3, 4);
  s.BonusPts = 1;
  TitleGroups(s, {"ALPHA", "BRAVO"});
  NameRiders(s, {"Ann \"Ace\"", "Bob", "Cid", "Dan", "Eve", "Fay"});
  RecordHeat(s, {{1, 12}, {2, 11, 1}, {4, 10}, {5, 6}});
  RecordHeat(s, {});  // nobody rode
  EXPECT_EQ(ExportCsv(s),
            CrLfLines({
                "Group,Position,Name,Ride 1,Ride 2,Ride 3,Ride 4,Points,Bonus,Total,Note",
                "ALPHA,1,\"Ann \"\"Ace\"\"\",3,-,-,-,3,0,3,",
                "ALPHA,2,Bob,2*,-,-,-,2,1,3,",
                "ALPHA,3,Cid,-,-,-,-,0,0,0,",
                "BRAVO,1,Dan,1,-,-,-,1,0,1,",
                "BRAVO,2,Eve,F,-,-,-,0,0,0,",
                "BRAVO,3,Fay,-,-,-,-,0,0,0,",
                "",
                "Heat,Result,Place 1,Mark 1,Place 2,Mark 2,Place 3,Mark 3,Place 4,Mark 4,"
                "Al heat,Br heat,Al total,Br total",
                "1,\"Ann \"\"Ace\"\", Bob, Dan, Eve (F)\",\"Ann \"\"Ace\"\"\",3,Bob,2,Dan,1,Eve,F,"
                "5,1,5,1",
                "2,Race not held,,,,,,,,,0,0,5,1",
            }));
}

// An individual meeting lists its riders by placing, its unplaced reserve as "R", and says
// why a scorecard is not an ordinary one; an unscored race has no score columns to fill.
TEST(ExportCsv, PlacingsReservesAndNotes) {
  MeetingState s = MeetingToRecord(1, 1, 4, 2);
  s.NumReserves = 1;
  s.ResPlacings = 2;
  NameRiders(s, {"Ann", "Bob", "Cid", "Dot"});
  RecordHeat(s, {{3, 12}, {1, 11}, {2, 6}});
  s.RiderAbsent[2] = 2;
  RecordHeat(s, {{1, 12}, {3, 11}});
  s.MainHeats = 2;
  RecordHeat(s, {{4, 12}, {1, 11}}, false);
  EXPECT_EQ(ExportCsv(s), CrLfLines({
                              "Group,Position,Name,Ride 1,Ride 2,Points,Bonus,Total,Note",
                              ",1,Ann,2,3,5,0,5,",
                              ",2,Cid,3,2,5,0,5,",
                              ",3,Bob,F,-,0,0,0,(I)",
                              ",R,Dot,-,-,0,0,0,Did not ride",
                              "",
                              "Heat,Result,Place 1,Mark 1,Place 2,Mark 2,Place 3,Mark 3",
                              "1,\"Cid, Ann, Bob (F)\",Cid,3,Ann,2,Bob,F",
                              "2,\"Ann, Cid\",Ann,3,Cid,2,,",
                              "3,\"Dot, Ann\",Dot,3,Ann,2,,",
                          }));
}

TEST(ExportCsv, AFinishedLeagueMatchAgreesWithTheMeeting) {
  const MeetingState s = test::RacedLeagueMatch(11);
  ASSERT_EQ(s.HeatNo, 15);
  bool wellFormed = false;
  const auto records = test::ReadCsv(ExportCsv(s), wellFormed);
  ASSERT_TRUE(wellFormed);

  // Riders: header, the named riders of both teams, an empty record, then the heats.
  size_t r = 0;
  ASSERT_EQ(records[r][0], "Group");
  const size_t riderFields = records[r].size();
  EXPECT_EQ(riderFields, 3u + static_cast<size_t>(s.MaxRides) + 4u);
  int riders = 0;
  for (++r; r < records.size() && records[r].size() > 1; ++r, ++riders) {
    const auto& row = records[r];
    ASSERT_EQ(row.size(), riderFields) << r;
    int slot = 0;
    for (int i = 1; i <= kMaxRiderNo; ++i)
      if (s.RiderName[i] == row[2]) slot = i;
    ASSERT_NE(slot, 0) << row[2];
    EXPECT_EQ(row[0], s.GroupTitle[s.RiderGroup[slot]]);
    const size_t points = riderFields - 4;
    EXPECT_EQ(row[points], std::to_string(s.RideCode.At(slot, 0))) << row[2];
    EXPECT_EQ(row[points + 1], std::to_string(s.RideBonus.At(slot, 0))) << row[2];
    EXPECT_EQ(row[points + 2], std::to_string(s.RideCode.At(slot, 0) + s.RideBonus.At(slot, 0)));
  }
  int named = 0;
  for (int i = 1; i <= kMaxRiderNo; ++i) named += s.RiderName[i].empty() ? 0 : 1;
  EXPECT_EQ(riders, named);
  ASSERT_LT(r + 1, records.size());
  EXPECT_EQ(records[r], std::vector<std::string>{""});

  const auto& heatHeader = records[++r];
  EXPECT_EQ(heatHeader[0], "Heat");
  EXPECT_EQ(records.size() - r - 1, 15u);
  for (int h = 1; h <= 15; ++h) {
    const auto& row = records[r + h];
    ASSERT_EQ(row.size(), heatHeader.size()) << h;
    EXPECT_EQ(row[0], std::to_string(h));
    EXPECT_EQ(row[2], s.RiderName[s.HeatResult[h][1][1]]) << h;
    EXPECT_EQ(row[row.size() - 2], std::to_string(s.HeatScores[h][1])) << h;
    EXPECT_EQ(row[row.size() - 1], std::to_string(s.HeatScores[h][2])) << h;
  }
  EXPECT_EQ(records.back()[heatHeader.size() - 2], std::to_string(s.TeamPoints[1]));
}

}  // namespace
}  // namespace tarvolo
