// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file formats a meeting is exported in, and which one a chosen file name asks for.

#include <string>
#include <string_view>

#include "engine/meeting_state.h"

namespace tarvolo {

enum class ExportFormat { Html, Csv, Json };

// ".html", ".csv" or ".json".
std::string_view ExportExtension(ExportFormat format);

// The format a file name's extension names (.html or .htm, .csv, .json, in any case); the one
// the user chose in the file dialog when the extension names none.
ExportFormat ExportFormatForFile(std::string_view path, ExportFormat chosen);

// The path to write: as given when it has an extension of its own, otherwise with the format's.
std::string ExportPath(std::string_view path, ExportFormat format);

// The file name proposed for an export, from the meeting's date as for a suspended meeting
// ("07/05/1998" proposes "070598.html").
std::string ProposedExportFileName(std::string_view mtgDate, ExportFormat format);

// The meeting in the format: the racecard, the spreadsheet rows, or the whole state as JSON.
std::string ExportText(const MeetingState& s, ExportFormat format);

}  // namespace tarvolo
