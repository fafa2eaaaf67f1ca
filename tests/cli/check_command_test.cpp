#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliRun {
  int exitCode = -1;
  std::string out, err;
};

// Runs the real tarvolo-cli with the arguments (already quoted for the shell).
CliRun RunCli(const std::string& arguments, const std::string& folder = ".") {
  const auto errFile = std::filesystem::temp_directory_path() /
                       ("tarvolo_check_stderr_" + std::to_string(getpid()) + ".txt");
  const std::string command = "cd '" + folder + "' && " + std::string(TARVOLO_CLI_PATH) + " " +
                              arguments + " 2>" + errFile.string();
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buf;
  for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) run.out.append(buf.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  std::stringstream err;
  err << in.rdbuf();
  run.err = err.str();
  return run;
}

std::string Shipped(const std::string& name) {
  return std::string(TARVOLO_BIN_DIR) + "/Scripts/" + name;
}

std::string WriteScript(const std::string& name, const std::string& text) {
  const auto path =
      std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

TEST(CheckCommand, TheShippedLeagueScriptLoadsWithoutWarnings) {
  const CliRun run = RunCli("check " + Shipped("League.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Competition: League Match"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Team meeting of 2 teams"), std::string::npos);
  EXPECT_NE(run.out.find("No warnings."), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
}

TEST(CheckCommand, JsonUsesTheStateNames) {
  const CliRun run = RunCli("check " + Shipped("League.cfg") + " --json");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string& j = run.out;
  for (const char* part : {
           "{\"CompName\":\"League Match\",\"NumTeams\":2,\"NumGroups\":2,\"ProgGroups\":2,"
           "\"NumRiders\":8,\"ResPlacings\":0,\"NumReserves\":2,\"MinRides\":0,\"MaxRides\":7,"
           "\"ResMaxRides\":6,\"ResUse\":0,\"Runoffs\":0,\"RunoffCheckPos\":1,\"BonusPts\":1,"
           "\"TacSubUse\":2,\"TacSubPts\":6,\"RdrRepUse\":2,\"RRExtraSlot\":1,\"SpclRaces\":0,"
           "\"SpclRaceTitle\":\"\",\"MaxAverage\":12,\"TmScoring\":0,\"TeamRecType\":0,",
           "\"GroupTitle\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"]",
           "\"ProgMarking\":[\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
           "\"\",\"\",\"\",\"\"]",
           "\"RiderProgRides\":[0,4,4,4,4,4,4,4,0,4,4,4,4,4,4,4,0,"
           "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]",
           "\"Script\":[\"\",\"~League Match~\",\"NUMTEAMS=2,2\",",
           "\"15: AN1, BN1, AN2, BN2\"],\"warnings\":[]}\n",
       }) {
    EXPECT_NE(j.find(part), std::string::npos) << part << "\nin\n" << j;
  }
}

TEST(CheckCommand, WarningsNameTheirLines) {
  const std::string path =
      WriteScript("check_warnings.cfg",
                  "~Cup \"Final\"~\r\n' comment\r\nNUMTEAMS=2\r\nNUMRIDERS=7\r\n"
                  "RESERVES-MAYBE\r\n1: A1, B9\r\n");
  const CliRun text = RunCli("check " + path);
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_NE(text.out.find("Warnings (3):"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("line 5: RESERVES takes ON or OFF"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("line 6: entry \"B9\" is left out"), std::string::npos) << text.out;

  const CliRun json = RunCli("check " + path + " --json");
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_NE(json.out.find("\"CompName\":\"Cup \\\"Final\\\"\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"warnings\":[{\"line\":5,\"message\":\"RESERVES takes ON or OFF: "
                          "\\\"MAYBE\\\" changes nothing\"},{\"line\":6,"),
            std::string::npos)
      << json.out;
}

TEST(CheckCommand, ABareNameIsAlsoLookedForInTheProgramsScriptsFolder) {
  const CliRun run = RunCli("check League.cfg", "/");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Competition: League Match"), std::string::npos) << run.out;
}

TEST(CheckCommand, AScriptThatCannotBeLoadedIsBadInput) {
  for (const std::string& path :
       {std::string("/nonexistent/None.cfg"), WriteScript("check_empty.cfg", ""),
        WriteScript("check_overflow.cfg", "NUMTEAMS=2\r\nMAXRIDES=99999\r\n")}) {
    const CliRun run = RunCli("check " + path + " --json");
    EXPECT_EQ(run.exitCode, 2) << path;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "Configuration file not found") << path;
    EXPECT_EQ(run.out, "") << path;
  }
}

TEST(CheckCommand, BadUsage) {
  for (const char* args : {"", "--json", "a.cfg b.cfg", "a.cfg --yaml"}) {
    const CliRun run = RunCli(std::string("check ") + args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.err.find("usage: tarvolo-cli check"), std::string::npos) << args;
  }
}

}  // namespace
