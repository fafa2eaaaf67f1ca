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

}  // namespace
}  // namespace tarvolo::test
