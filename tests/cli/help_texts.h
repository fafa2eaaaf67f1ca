// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs say of themselves in their help, read the way the documents that must keep
// up with it (the man pages, the bash completion) need it: the commands, the usage text of each
// and the options each names. Everything is read from the running programs, whatever layout the
// help texts have, so that a change to them shows up as a document that no longer agrees.

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/run_cli.h"

namespace tarvolo::test {

// The option names in a text (--name, -x), each once, in the order they first appear. An option
// stands after a space, a bracket, a bar or a comma, so the hyphen inside "tarvolo-cli" or a
// lone "-" (standard input) is none.
inline std::vector<std::string> OptionsIn(const std::string& text) {
  static const std::regex option(R"((?:^|[\s\[(|,])(--?[A-Za-z][A-Za-z0-9-]*))");
  std::vector<std::string> options;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    if (std::find(options.begin(), options.end(), name) == options.end()) options.push_back(name);
  }
  return options;
}

// The values a usage text gives an option ("--format text|json|csv" or "--format=text|json"),
// empty when it gives none.
inline std::set<std::string> ValuesOf(const std::string& text, const std::string& option) {
  const std::regex listed(option + R"([ =]\[?([a-z]+(?:\|[a-z]+)+))");
  std::smatch match;
  std::set<std::string> values;
  if (!std::regex_search(text, match, listed)) return values;
  const std::string list = match[1];
  for (size_t start = 0; start <= list.size();) {
    const size_t bar = std::min(list.find('|', start), list.size());
    values.insert(list.substr(start, bar - start));
    start = bar + 1;
  }
  return values;
}

struct CommandHelp {
  std::string name;
  std::string usage;  // the lines of the overall usage about it, and its own --help
};

struct CliHelp {
  std::string overall;  // tarvolo-cli --help
  std::vector<CommandHelp> commands;
};

// The lines of the overall usage that describe the command: the one that names it after
// "tarvolo-cli" and the indented lines that continue it.
inline std::string UsageLinesOf(const std::string& overall, const std::string& name) {
  const std::regex names("tarvolo-cli " + name + R"((?![\w-]))");
  std::string lines;
  bool inside = false;
  size_t start = 0;
  while (start < overall.size()) {
    const size_t end = std::min(overall.find('\n', start), overall.size());
    const std::string line = overall.substr(start, end - start);
    start = end + 1;
    const bool another = line.find("tarvolo-cli ") != std::string::npos;
    if (std::regex_search(line, names)) {
      inside = true;
    } else if (another || line.empty() || (line[0] != ' ' && line[0] != '\t')) {
      inside = false;
    }
    if (inside) lines.append(line).append("\n");
  }
  return lines;
}

// Every command: the ones the program registers, and every other word the usage puts after
// "tarvolo-cli" that the program answers as a command (with "NAME --help" or "help NAME").
inline CliHelp ReadCliHelp() {
  CliHelp help;
  help.overall = RunCli({"--help"}).out;
  std::set<std::string> names;
  for (const auto& entry : tarvolo::cli::RegisteredCommands()) names.insert(entry.first);
  static const std::regex named(R"(tarvolo-cli ([a-z][a-z0-9-]*))");
  for (auto it = std::sregex_iterator(help.overall.begin(), help.overall.end(), named);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    if (RunCli({name, "--help"}).exitCode == 0 || RunCli({"help", name}).exitCode == 0) {
      names.insert(name);
    }
  }
  for (const std::string& name : names) {
    std::string usage = UsageLinesOf(help.overall, name);
    if (const CliRun own = RunCli({name, "--help"}); own.exitCode == 0) usage += own.out;
    help.commands.push_back({name, usage});
  }
  return help;
}

}  // namespace tarvolo::test
