// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli season new|play|table|fixtures|riders|meeting|predict|averages SEASON.tsn ...:
// a season of league meetings kept in one file, made, raced fixture by fixture, shown and
// predicted.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_args.h"

namespace tarvolo::cli {

// What help shows for the season commands: every one of them with its usage.
const CommandDescription& SeasonCommandDescription();

int SeasonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
