// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli run SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--seed N] [--save OUT.mtg]
// [--format text|json|csv|html] [--table riders|heats|teams]: runs a whole meeting with the
// computer managing every team and prints its results report (or the meeting in another
// format).

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_args.h"

namespace tarvolo::cli {

const CommandDescription& RunCommandDescription();
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
