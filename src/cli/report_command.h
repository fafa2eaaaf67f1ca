// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tarvolo-cli report MEETING.mtg [--format text|json|csv|html]: resumes a meeting file and
// prints its results report, or its meeting state. The output formats live here; run uses
// them too.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/meeting_state.h"

namespace tarvolo::cli {

// One output format: the whole output for a meeting.
using FormatFn = std::string (*)(const MeetingState&);

// The format named by --format (text when empty): text, json, csv or html. An unknown one is
// refused with a message: nullptr.
FormatFn FindFormat(const std::string& format, std::ostream& err, const char* command);

int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tarvolo::cli
