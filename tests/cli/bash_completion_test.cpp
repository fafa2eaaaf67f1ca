// SPDX-License-Identifier: GPL-3.0-or-later
// The bash completion, run in bash as the shell runs it, offers what the program's own help
// names: every command, each command's options and the values of --format; and for a file
// argument the files of the kind it takes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/help_texts.h"

namespace {

namespace fs = std::filesystem;
using tarvolo::test::Quote;

const fs::path kCompletion = fs::path(TARVOLO_SOURCE_DIR) / "data" / "completion" / "tarvolo-cli";

// What the completion offers for the words typed so far (the last one being completed), in
// folder.
std::set<std::string> Offered(const std::vector<std::string>& words,
                              const fs::path& folder = fs::temp_directory_path()) {
  std::string script = "source " + Quote(kCompletion.string()) + "; COMP_WORDS=(";
  for (const std::string& word : words) script += Quote(word) + " ";
  script += "); COMP_CWORD=" + std::to_string(words.size() - 1) +
            "; _tarvolo_cli; printf '%s\\n' \"${COMPREPLY[@]}\"";
  const tarvolo::test::CliRun run =
      tarvolo::test::RunShell("cd " + Quote(folder.string()) + " && bash -c " + Quote(script));
  EXPECT_EQ(run.err, "");
  std::set<std::string> offered;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) offered.insert(line);
  return offered;
}

TEST(BashCompletion, OffersEveryCommandOptionAndFormatOfTheHelp) {
  const tarvolo::test::CliHelp help = tarvolo::test::ReadCliHelp();
  ASSERT_FALSE(help.commands.empty());
  const std::set<std::string> first = Offered({"tarvolo-cli", ""});
  for (const auto& command : help.commands) {
    SCOPED_TRACE(command.name);
    EXPECT_TRUE(first.count(command.name));
    const std::set<std::string> options = Offered({"tarvolo-cli", command.name, "-"});
    for (const std::string& option : tarvolo::test::OptionsIn(command.usage)) {
      EXPECT_TRUE(options.count(option)) << option;
    }
    const std::set<std::string> formats = tarvolo::test::ValuesOf(command.usage, "--format");
    if (!formats.empty()) {
      EXPECT_EQ(Offered({"tarvolo-cli", command.name, "--format", ""}), formats);
    }
  }
  // What the overall usage names beside the commands (--help, --version) comes first too.
  const std::set<std::string> firstOptions = Offered({"tarvolo-cli", "-"});
  for (const std::string& option : tarvolo::test::OptionsIn(help.overall)) {
    bool ofACommand = false;
    for (const auto& command : help.commands) {
      for (const std::string& its : tarvolo::test::OptionsIn(command.usage))
        ofACommand = ofACommand || its == option;
    }
    if (!ofACommand) {
      EXPECT_TRUE(firstOptions.count(option)) << option;
    }
  }
}

TEST(BashCompletion, FileArgumentsOfferFoldersAndFilesOfTheirKind) {
  const fs::path folder = tarvolo::test::TempPath("completion");
  fs::create_directories(folder / "meetings");
  for (const char* name : {"League.cfg", "league.mtg", "teams.tdb", "notes.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  struct Case {
    std::vector<std::string> words;
    std::set<std::string> offered;
  };
  const Case cases[] = {
      {{"tarvolo-cli", "check", ""}, {"meetings", "League.cfg"}},
      {{"tarvolo-cli", "report", ""}, {"meetings", "league.mtg"}},
      {{"tarvolo-cli", "run", "League.cfg", "--teams", ""}, {"meetings", "teams.tdb"}},
      {{"tarvolo-cli", "run", "League.cfg", "--save", "l"}, {"league.mtg"}},
      // A programme file has no fixed extension.
      {{"tarvolo-cli", "predict", "League.cfg", "--programme", "n"}, {"notes.txt"}},
      // A number is the user's to type.
      {{"tarvolo-cli", "predict", "League.cfg", "--runs", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[1] + " " + c.words[c.words.size() - 2]);
    EXPECT_EQ(Offered(c.words, folder), c.offered);
  }
}

}  // namespace
