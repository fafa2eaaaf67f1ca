// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli bench: every shipped competition raced a fixed number of times from fixed seeds
// with a made-up programme; prints the heats simulated, a checksum of every result (any change
// in what the engine does changes it) and the time the racing took.

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_args.h"

namespace tarvolo::cli {

const CommandDescription& BenchCommandDescription();
int BenchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
