// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli run SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--seed N] [--save OUT.mtg]
// [--format text|json|csv|html]: runs a whole meeting with the computer managing every team and
// prints its results report (or its meeting state).

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvolo::cli {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
