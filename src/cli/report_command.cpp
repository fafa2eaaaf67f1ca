// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_command.h"

#include <ostream>
#include <utility>

#include "files/meeting_file.h"
#include "files/state_json.h"
#include "cli/cli.h"
#include "cli/meeting_runner.h"
#include "results/export_csv.h"
#include "results/export_html.h"
#include "results/report.h"

namespace tarvolo::cli {
namespace {

const char kReportUsage[] = "usage: tarvolo-cli report MEETING.mtg [--format text|json|csv|html]\n";

std::string JsonFormat(const MeetingState& s) { return MeetingStateToJson(s) + "\n"; }

// Every format by its name.
const std::pair<const char*, FormatFn> kFormats[] = {
    {"text", &BuildReport},
    {"json", &JsonFormat},
    {"csv", &ExportCsv},
    {"html", &ExportHtml},
};

}  // namespace

FormatFn FindFormat(const std::string& format, std::ostream& err, const char* command) {
  const std::string name = format.empty() ? "text" : format;
  for (const auto& [known, write] : kFormats) {
    if (name == known) return write;
  }
  err << "tarvolo-cli " << command << ": unknown format \"" << name
      << "\" (text, json, csv or html)\n";
  return nullptr;
}

int ReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<CommandArgs> parsed = ParseCommandArgs(args, {"format"}, {}, err, "report");
  if (!parsed || parsed->positional.size() != 1) {
    if (parsed) err << kReportUsage;
    return kExitUsage;
  }
  const auto format = parsed->options.find("format");
  const FormatFn write =
      FindFormat(format == parsed->options.end() ? "" : format->second, err, "report");
  if (write == nullptr) return kExitUsage;

  MeetingState s = CommandLineSettings();
  const FileOutcome resumed = ResumeMeeting(s, parsed->positional[0]);
  if (!resumed) {
    err << resumed.reason << "\n";
    return kExitUsage;
  }
  out << write(s);
  return kExitOk;
}

}  // namespace tarvolo::cli
