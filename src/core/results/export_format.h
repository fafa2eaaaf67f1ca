// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formats a meeting is written in (the command line's --format, the desktop's Export), and
// which one a chosen file name asks for.

#include <optional>
#include <string>
#include <string_view>

#include "engine/meeting_state.h"
#include "results/export_csv.h"

namespace tarvolo {

enum class ExportFormat { Html, Csv, Json, Text };

// Every format once: its name (as --format takes it) and the extension of its files.
struct ExportFormatInfo {
  ExportFormat format;
  std::string_view name;
  std::string_view extension;
};
inline constexpr ExportFormatInfo kExportFormats[] = {
    {ExportFormat::Text, "text", ".txt"},
    {ExportFormat::Json, "json", ".json"},
    {ExportFormat::Csv, "csv", ".csv"},
    {ExportFormat::Html, "html", ".html"},
};

// "text", "json", "csv" or "html"; the format of a name, nothing for another name.
std::string_view ExportFormatName(ExportFormat format);
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// ".html", ".csv", ".json" or ".txt".
std::string_view ExportExtension(ExportFormat format);

// The format a file name's extension names among the exported files (.html or .htm, .csv,
// .json, in any case; the results text has a command of its own); the one the user chose in the
// file dialog when the extension names none.
ExportFormat ExportFormatForFile(std::string_view path, ExportFormat chosen);

// The path to write: as given when it has an extension of its own, otherwise with the format's.
std::string ExportPath(std::string_view path, ExportFormat format);

// The file name proposed for an export, from the meeting's date as for a suspended meeting
// ("07/05/1998" proposes "070598.html").
std::string ProposedExportFileName(std::string_view mtgDate, ExportFormat format);

// The meeting in the format: the results report, the racecard, one table of spreadsheet rows,
// or the meeting state as JSON.
std::string ExportText(const MeetingState& s, ExportFormat format,
                       CsvTable table = CsvTable::Riders);

}  // namespace tarvolo
