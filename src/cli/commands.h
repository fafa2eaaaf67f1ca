// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of tarvolo-cli, each in its own file.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "cli/command_args.h"

namespace tarvolo::cli {

using CommandFn = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

// Every command by its name.
std::map<std::string, CommandFn> RegisteredCommands();

// The description of every command that has one, in the order help lists them: its usage,
// its options and their meanings (help COMMAND, COMMAND --help).
std::vector<const CommandDescription*> CommandDescriptions();

}  // namespace tarvolo::cli
