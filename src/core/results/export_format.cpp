// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/export_format.h"

#include "files/meeting_file.h"
#include "files/state_json.h"
#include "results/export_csv.h"
#include "results/export_html.h"
#include "results/report.h"
#include "text/ascii_case.h"

namespace tarvolo {

namespace {

// The extension of the last part of a path, dot included; empty when it has none.
std::string_view ExtensionOf(std::string_view path) {
  // Only '/' separates directories here, and a dot in a directory name is not taken for an
  // extension: "out.d/meeting" has none.
  const size_t name = path.find_last_of('/');
  const std::string_view last = name == std::string_view::npos ? path : path.substr(name + 1);
  const size_t dot = last.find_last_of('.');
  // A leading dot marks a hidden file, not an extension, so ".csv" alone has none, while "a.b.csv"
  // gives ".csv".
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : last.substr(dot);
}

const ExportFormatInfo& InfoOf(ExportFormat format) {
  for (const ExportFormatInfo& info : kExportFormats)
    if (info.format == format) return info;
  // A value outside the table falls back to its first entry, Text, so there is always an entry to
  // refer to.
  return kExportFormats[0];
}

}  // namespace

std::string_view ExportFormatName(ExportFormat format) { return InfoOf(format).name; }

std::optional<ExportFormat> ExportFormatNamed(std::string_view name) {
  for (const ExportFormatInfo& info : kExportFormats)
    if (info.name == name) return info.format;
  return std::nullopt;
}

std::string_view ExportExtension(ExportFormat format) { return InfoOf(format).extension; }

ExportFormat ExportFormatForFile(std::string_view path, ExportFormat chosen) {
  const std::string_view extension = ExtensionOf(path);
  // The table holds only .html, so the short form is tested on its own.
  if (EqualsNoCase(extension, ".HTM")) return ExportFormat::Html;
  for (const ExportFormatInfo& info : kExportFormats) {
    // Text is passed over, so "notes.txt" keeps the chosen format even when that is Csv.
    if (info.format != ExportFormat::Text && SameTextNoCase(extension, info.extension))
      return info.format;
  }
  return chosen;
}

std::string ExportPath(std::string_view path, ExportFormat format) {
  std::string chosen(path);
  if (ExtensionOf(path).empty()) chosen += ExportExtension(format);
  return chosen;
}

std::string ProposedExportFileName(std::string_view mtgDate, ExportFormat format) {
  std::string name = ProposedSuspendFileName(mtgDate);
  const size_t dot = name.find_last_of('.');
  // The suspend name's own extension goes first; otherwise both would stand in the name.
  if (dot != std::string::npos) name.erase(dot);
  name += ExportExtension(format);
  return name;
}

std::string ExportText(const MeetingState& s, ExportFormat format, CsvTable table) {
  switch (format) {
    case ExportFormat::Text:
      return BuildReport(s);
    case ExportFormat::Csv:
      return ExportCsv(s, table);
    case ExportFormat::Json:
      return MeetingStateToJson(s) + "\n";
    case ExportFormat::Html:
      // Html leaves the switch for the return below, which also covers a value outside the enum.
      break;
  }
  return ExportHtml(s);
}

}  // namespace tarvolo
