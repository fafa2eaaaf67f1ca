// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli season new|play|table|fixtures|riders|meeting|predict|averages SEASON.tsn ...:
// a season of league meetings kept in one file, made, raced fixture by fixture, shown and
// predicted.

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvolo::cli {

int SeasonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
