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

// Each table read on its own as a data reader reads a file, and the tables joined by their ids:
// every team's riders add up to the team's points, which are the last heat's running totals.
TEST(ExportCommand, EachCsvTableReadsWithAStandardReader) {
  std::string tables;
  for (const char* table : {"riders", "heats", "teams"}) {
    std::vector<std::string> args = League("csv");
    args.insert(args.end(), {"--table", table});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.exitCode, 0) << table << ": " << run.err;
    EXPECT_TRUE(AllLinesEndCrLf(run.out)) << table;
    tables += run.out + "\f";
  }
  EXPECT_EQ(RunCli(League("csv")).out, tables.substr(0, tables.find('\f'))) << "riders by default";
  EXPECT_EQ(Python(R"(
import csv, io, sys
riders, heats, teams = [list(csv.DictReader(io.StringIO(t, newline='')))
                        for t in sys.stdin.read().split('\f')[:3]]
assert all(None not in r and None not in r.values() for t in (riders, heats, teams) for r in t)
slots = [int(r['Slot']) for r in riders]
assert len(set(slots)) == len(slots) and all(1 <= s <= 40 for s in slots)
for t in teams:
    k = t['Team']
    assert sum(int(r['Points']) for r in riders if r['Team'] == k) == int(t['Points']), k
    assert heats[-1]['Team %s total' % k] == t['Points'], k
assert all(int(h['Slot 1']) in slots for h in heats)
print(len(riders), len(heats), [t['Team name'] for t in teams])
)",
                   tables),
            "15 15 ['ASHCOMBE ARROWS', 'BRANTWICK BADGERS']\n");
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
