// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --format and --table options of the commands that print: each command names the formats
// (and CSV tables) it writes, out of the formats of a meeting (results/export_format.h).

#include <initializer_list>
#include <iosfwd>
#include <optional>

#include "cli/command_args.h"
#include "results/export_format.h"

namespace tarvolo::cli {

// The format of --format (--json is the same as --format json), text when neither is given;
// nothing (and a message naming the formats there are) for a format the command does not write.
std::optional<ExportFormat> FormatOption(const CommandArgs& args,
                                         std::initializer_list<ExportFormat> writes,
                                         std::ostream& err);

// The CSV table of --table, riders when not given; nothing (and a message) for a table the
// command does not write, or --table with a format other than csv.
std::optional<CsvTable> TableOption(const CommandArgs& args, ExportFormat format,
                                    std::initializer_list<CsvTable> writes, std::ostream& err);

}  // namespace tarvolo::cli
