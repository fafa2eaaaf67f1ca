// SPDX-License-Identifier: GPL-3.0-or-later
// The one parser of tarvolo-cli's command lines, on a small command of its own: both ways of
// giving a value, operands, aliases, and every kind of bad option; and the help made from the
// same description.

#include "cli/command_args.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace tarvolo::cli {
namespace {

const CommandDescription& Demo() {
  static const CommandDescription description{
      "demo",
      "FILE",
      "Does what a demo does.",
      {
          {"seed", "N", "a seed"},
          {"format", "text|json", "the format"},
          {"json", "", "the same as --format json", false, "format=json"},
          {"strict", "", "fails on warnings"},
      },
      ""};
  return description;
}

TEST(CommandArgs, ValuesFlagsAndOperands) {
  using Options = std::map<std::string, std::string>;
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> operands;
    Options options;
  } cases[] = {
      {{"a.cfg", "--seed", "7"}, {"a.cfg"}, {{"seed", "7"}}},
      {{"--seed=7", "a.cfg"}, {"a.cfg"}, {{"seed", "7"}}},
      {{"--seed=", "a.cfg"}, {"a.cfg"}, {{"seed", ""}}},
      {{"--seed=a=b"}, {}, {{"seed", "a=b"}}},
      {{"--seed", "-1"}, {}, {{"seed", "-1"}}},
      {{"--seed", "--strict"}, {}, {{"seed", "--strict"}}},
      {{"-", "--strict"}, {"-"}, {{"strict", ""}}},
      {{"--json"}, {}, {{"format", "json"}}},
      {{"--json", "--format=json"}, {}, {{"format", "json"}}},
      {{"--seed", "7", "--seed=7"}, {}, {{"seed", "7"}}},
      {{"--", "--strict", "-x"}, {"--strict", "-x"}, {}},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    const auto parsed = ParseCommandArgs(c.args, Demo(), err);
    ASSERT_TRUE(parsed.has_value()) << ::testing::PrintToString(c.args) << err.str();
    EXPECT_EQ(parsed->positional, c.operands) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed->options, c.options) << ::testing::PrintToString(c.args);
    EXPECT_EQ(err.str(), "");
  }
}

TEST(CommandArgs, BadOptionsAreRefusedWithAMessage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--laps", "4"}, "tarvolo-cli: unknown option \"--laps\" (tarvolo-cli help demo lists"},
      {{"--laps=4"}, "tarvolo-cli: unknown option \"--laps\""},
      {{"-x"}, "tarvolo-cli: unknown option \"-x\""},
      {{"--seed"}, "tarvolo-cli: --seed needs a value\n"},
      {{"--strict=yes"}, "tarvolo-cli: --strict takes no value\n"},
      {{"--json=1"}, "tarvolo-cli: --json takes no value\n"},
      {{"--seed", "1", "--seed=2"}, "tarvolo-cli: --seed is given twice (\"1\" and \"2\")\n"},
      {{"--json", "--format", "text"},
       "tarvolo-cli: --format is given twice (\"json\" and \"text\")\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    EXPECT_FALSE(ParseCommandArgs(c.args, Demo(), err).has_value())
        << ::testing::PrintToString(c.args);
    EXPECT_EQ(err.str().rfind(c.message, 0), 0u) << ::testing::PrintToString(c.args) << err.str();
  }
}

// A command described by its option names alone parses the same way.
TEST(CommandArgs, TheNameListFormTakesTheSameConventions) {
  std::ostringstream err;
  const auto parsed =
      ParseCommandArgs({"x.tsn", "--round=3", "--verbose"}, {"round"}, {"verbose"}, err, "demo");
  ASSERT_TRUE(parsed.has_value()) << err.str();
  EXPECT_EQ(OptionValue(*parsed, "round"), "3");
  EXPECT_TRUE(HasOption(*parsed, "verbose"));
  EXPECT_FALSE(ParseCommandArgs({"--other"}, {"round"}, {}, err, "demo").has_value());
}

// Every command's help shows every option it takes with its meaning, and its usage line names
// every option but the aliases, within 79 columns.
TEST(CommandArgs, EveryCommandsHelpListsEveryOption) {
  for (const CommandDescription* description : CommandDescriptions()) {
    const std::string help = CommandHelp(*description);
    const std::string usage = UsageLine(*description);
    EXPECT_EQ(help.rfind("usage: tarvolo-cli " + std::string(description->name), 0), 0u) << help;
    for (const OptionDescription& option : description->options) {
      const std::string name = "--" + std::string(option.name);
      EXPECT_NE(help.find("  " + name), std::string::npos) << description->name << " " << name;
      EXPECT_FALSE(option.meaning.empty()) << description->name << " " << name;
      EXPECT_NE(help.find(option.meaning), std::string::npos) << description->name << " " << name;
      EXPECT_EQ(usage.find(name + " ") != std::string::npos ||
                    usage.find(name + "]") != std::string::npos,
                option.alias.empty())
          << usage;
    }
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  }
}

}  // namespace
}  // namespace tarvolo::cli
