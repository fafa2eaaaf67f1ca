// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meeting as comma-separated values for a spreadsheet (RFC 4180: CR LF record ends, a
// field holding a comma, a quote or a line break in quotes, quotes doubled). Two sections, each
// with its own header row, apart by an empty line: one row per rider in the report's order,
// then one row per heat run.

#include <string>
#include <string_view>

#include "engine/meeting_state.h"

namespace tarvolo {

// One field, quoted when it has to be.
std::string CsvField(std::string_view text);

std::string ExportCsv(const MeetingState& s);

}  // namespace tarvolo
