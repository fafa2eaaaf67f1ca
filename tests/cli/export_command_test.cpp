// SPDX-License-Identifier: GPL-3.0-or-later
// tarvolo-cli run and report in the csv and html formats, end to end on the shipped league
// match: the same meeting gives the same export before and after a suspend, the CSV reads with
// a standard reader, and the racecard is a page of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_cli.h"

namespace tarvolo::test {
namespace {

std::vector<std::string> League(const std::string& format) {
  return {"run",         ShippedScript("League.cfg"),
          "--programme", std::string(TARVOLO_TEST_DATA) + "/programmes/League.txt",
          "--seed",      "31",
          "--format",    format};
}

TEST(ExportCommand, RunAndReportWriteTheSameExportOfAMeeting) {
  const std::string saved = TempPath("league.mtg").string();
  for (const char* format : {"csv", "html"}) {
    std::vector<std::string> args = League(format);
    args.insert(args.end(), {"--save", saved});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << format << ": " << run.err;
    EXPECT_EQ(run.err, "");
    const CliRun report = RunCli({"report", saved, "--format", format});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    // The gates ride along in the meeting file, so the gate table survives the suspend too.
    EXPECT_EQ(report.out, run.out) << format;
  }
}

TEST(ExportCommand, TheCsvReadsWithAStandardReader) {
  const CliRun run = RunCli(League("csv"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(AllLinesEndCrLf(run.out));
  // Both sections, each of rows as wide as its header; the last heat's totals are the
  // teams' points in the rider rows.
  EXPECT_EQ(Python(R"(
import csv, io, sys
rows = list(csv.reader(io.StringIO(sys.stdin.read(), newline='')))
gap = rows.index([])
riders, heats = rows[:gap], rows[gap + 1:]
assert all(len(r) == len(riders[0]) for r in riders)
assert all(len(r) == len(heats[0]) for r in heats)
team = {}
for r in riders[1:]:
    team[r[0]] = team.get(r[0], 0) + int(r[riders[0].index('Points')])
print(riders[0][:3], len(heats) - 1, [int(x) for x in heats[-1][-2:]] == list(team.values()))
)",
                   run.out),
            "['Group', 'Position', 'Name'] 15 True\n");
}

TEST(ExportCommand, TheRacecardIsAPageOfItsOwn) {
  const CliRun run = RunCli(League("html"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Python(R"(
import sys
from html.parser import HTMLParser
class Card(HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags, self.outside, self.captions, self.inCaption = set(), [], [], False
    def handle_starttag(self, tag, attrs):
        self.tags.add(tag)
        self.inCaption = tag == 'caption'
        self.outside += [v for k, v in attrs if k in ('src', 'href') or k.startswith('on')]
    def handle_data(self, data):
        if self.inCaption: self.captions.append(data)
    def handle_endtag(self, tag):
        self.inCaption = False
card = Card()
card.feed(sys.stdin.read())
print(sorted(card.tags & {'script', 'link', 'img', 'iframe', 'object'}), card.outside,
      card.captions[2:])
)",
                   run.out),
            "[] [] ['Heats', 'Gates']\n");
}

// A meeting file written before gates were kept: the racecard says so instead of counting.
TEST(ExportCommand, AnOlderMeetingFileHasNoGatesOnRecord) {
  const CliRun run =
      RunCli({"report", std::string(TARVOLO_TEST_DATA) + "/meetings/league_paused_heat7.mtg",
              "--format", "html"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("0 scored races; 6 without a record of their gates"), std::string::npos);
}

}  // namespace
}  // namespace tarvolo::test
