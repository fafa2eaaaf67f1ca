// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped script that has a programme file in tests/data/programmes (same name, ".txt")
// runs to a complete report, the same seed twice to the same report, and `report` on the
// meeting file the run saved prints that report again, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "cli/run_report_checks.h"

namespace tarvolo::test {
namespace {

namespace fs = std::filesystem;

struct Pair {
  fs::path script, programme;
};

std::vector<Pair> ShippedPairs() {
  std::vector<Pair> pairs;
  const fs::path programmes = fs::path(TARVOLO_TEST_DATA) / "programmes";
  if (!fs::is_directory(programmes)) return pairs;
  for (const auto& entry : fs::directory_iterator(programmes)) {
    if (entry.path().extension() != ".txt") continue;
    const fs::path script =
        fs::path(TARVOLO_BIN_DIR) / "Scripts" / (entry.path().stem().string() + ".cfg");
    if (fs::is_regular_file(script)) pairs.push_back({script, entry.path()});
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& a, const Pair& b) { return a.script < b.script; });
  return pairs;
}

TEST(RunProgrammes, EveryShippedScriptWithAProgrammeRunsAndResumes) {
  for (const Pair& pair : ShippedPairs()) {
    SCOPED_TRACE(pair.script.filename().string());
    const std::string saved = TempPath(pair.script.stem().string() + ".mtg").string();
    const std::vector<std::string> run = {
        "run", pair.script.string(), "--programme", pair.programme.string(), "--seed", "2026"};
    std::vector<std::string> saving = run;
    saving.insert(saving.end(), {"--save", saved});
    const CliRun text = RunCli(saving);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.err, "");
    std::vector<std::string> asJson = run;
    asJson.insert(asJson.end(), {"--format", "json"});
    ExpectCompleteReport(text.out, RunCli(asJson).out);
    EXPECT_EQ(RunCli(run).out, text.out) << "the same seed raced another meeting";

    const CliRun resumed = RunCli({"report", saved});
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_EQ(resumed.out, text.out);
    fs::remove(saved);
  }
}

}  // namespace
}  // namespace tarvolo::test
