// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli report MEETING.mtg [--format text|json|csv|html] [--table riders|heats|teams]:
// resumes a meeting file ("-" reads it from standard input) and prints its results report, its
// racecard, a table of its rows, or the meeting as JSON. Run prints its meeting the same way.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_args.h"
#include "engine/meeting_state.h"
#include "results/export_format.h"

namespace tarvolo::cli {

// One output format: the whole output for a meeting.
using FormatFn = std::string (*)(const MeetingState&);

// The format named by --format (text when empty): text, json, csv (the riders table) or html.
// An unknown one is refused with a message: nullptr.
FormatFn FindFormat(const std::string& format, std::ostream& err, const char* command);

// How a meeting is printed: --format, --json and --table.
struct MeetingOutput {
  ExportFormat format = ExportFormat::Text;
  CsvTable table = CsvTable::Riders;
};
const std::vector<OptionDescription>& MeetingOutputOptions();

// The output the options ask for; nothing (and a message) for one there is not.
std::optional<MeetingOutput> MeetingOutputOption(const CommandArgs& args, std::ostream& err);

const CommandDescription& ReportCommandDescription();
int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
