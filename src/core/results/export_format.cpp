// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/export_format.h"

#include "files/meeting_file.h"
#include "files/state_json.h"
#include "engine/line_fields.h"
#include "results/export_csv.h"
#include "results/export_html.h"

namespace tarvolo {

namespace {

// The extension of the last part of a path, dot included; empty when it has none.
std::string_view ExtensionOf(std::string_view path) {
  const size_t name = path.find_last_of('/');
  const std::string_view last = name == std::string_view::npos ? path : path.substr(name + 1);
  const size_t dot = last.find_last_of('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : last.substr(dot);
}

}  // namespace

std::string_view ExportExtension(ExportFormat format) {
  switch (format) {
    case ExportFormat::Csv:
      return ".csv";
    case ExportFormat::Json:
      return ".json";
    case ExportFormat::Html:
      break;
  }
  return ".html";
}

ExportFormat ExportFormatForFile(std::string_view path, ExportFormat chosen) {
  const std::string_view extension = ExtensionOf(path);
  if (EqualsNoCase(extension, ".HTML") || EqualsNoCase(extension, ".HTM"))
    return ExportFormat::Html;
  if (EqualsNoCase(extension, ".CSV")) return ExportFormat::Csv;
  if (EqualsNoCase(extension, ".JSON")) return ExportFormat::Json;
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
  if (dot != std::string::npos) name.erase(dot);
  name += ExportExtension(format);
  return name;
}

std::string ExportText(const MeetingState& s, ExportFormat format) {
  switch (format) {
    case ExportFormat::Csv:
      return ExportCsv(s);
    case ExportFormat::Json:
      return MeetingStateToJson(s) + "\n";
    case ExportFormat::Html:
      break;
  }
  return ExportHtml(s);
}

}  // namespace tarvolo
