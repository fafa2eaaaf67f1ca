// SPDX-License-Identifier: GPL-3.0-or-later
// tarvolo-cli bench: the same heats and checksums on every run, and the time taken.

#include <gtest/gtest.h>

#include <string>

#include "cli/run_cli.h"

namespace tarvolo::test {
namespace {

// The lines before the time, which alone may differ between runs.
std::string Figures(const std::string& out) { return out.substr(0, out.find("time ")); }

TEST(BenchCommand, EveryRunRacesTheSameHeatsWithTheSameChecksums) {
  const CliRun first = RunCli({"bench"});
  const CliRun second = RunCli({"bench"});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(Figures(first.out), Figures(second.out));
  for (const char* script : {"League.cfg", "Challenge.cfg", "FourTeam.cfg", "Pairs.cfg",
                             "Individual.cfg", "Open.cfg", "Groups.cfg", "all "}) {
    EXPECT_NE(first.out.find(script), std::string::npos) << script;
  }
  // Fifteen heats a league match.
  EXPECT_NE(first.out.find("League.cfg         5000 meetings    75000 heats"), std::string::npos)
      << first.out;
  EXPECT_NE(first.out.find("s racing ("), std::string::npos) << first.out;
  EXPECT_EQ(RunCli({"bench", "--fast"}).exitCode, 2);
}

// The JSON object holds the lines' figures, competition by competition.
TEST(BenchCommand, JsonHoldsTheFiguresOfTheLines) {
  const CliRun text = RunCli({"bench"});
  const CliRun json = RunCli({"bench", "--format=json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(Python(R"(
import json, sys
b = json.load(sys.stdin)
assert b['format'] == 'tarvolo-bench' and b['version'] == 1 and b['seconds'] > 0
for r in b['competitions'] + [b['all']]:
    print('%-16s %6d meetings %8d heats  checksum %s' % (r['script'], r['meetings'], r['heats'],
                                                        r['checksum']))
)",
                   json.out),
            Figures(text.out));
}

}  // namespace
}  // namespace tarvolo::test
