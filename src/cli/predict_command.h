// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli predict SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--runs N] [--threads T]
// [--seed N] [--format text|json|csv] [--table riders|teams]: races the meeting many times with
// the computer managing every team and prints each team's and rider's chances as a table (or
// one JSON object, or a CSV table).

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/command_args.h"
#include "results/prediction.h"

namespace tarvolo::cli {

const CommandDescription& PredictCommandDescription();
int PredictCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The figures as the command prints them.
std::string PredictionTable(const Prediction& p, const std::string& competition, uint64_t seed);
std::string PredictionJson(const Prediction& p, const std::string& competition, uint64_t seed);

}  // namespace tarvolo::cli
