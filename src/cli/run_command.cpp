// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_command.h"

#include <ostream>

#include "files/meeting_file.h"
#include "cli/cli.h"
#include "cli/meeting_runner.h"
#include "cli/report_command.h"
#include "config/script_loader.h"

namespace tarvolo::cli {
namespace {

const char kRunUsage[] =
    "usage: tarvolo-cli run SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--seed N]\n"
    "                       [--save OUT.mtg] [--format text|json|csv|html]\n";

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<CommandArgs> parsed =
      ParseCommandArgs(args, {"programme", "teams", "seed", "save", "format"}, {}, err, "run");
  if (!parsed) return kExitUsage;
  if (parsed->positional.size() != 1 || !HasOption(*parsed, "programme")) {
    err << kRunUsage;
    return kExitUsage;
  }
  const FormatFn write = FindFormat(OptionValue(*parsed, "format"), err, "run");
  if (write == nullptr) return kExitUsage;
  const std::optional<uint64_t> seed = SeedOption(*parsed, err, "run");
  if (!seed) return kExitUsage;

  std::optional<CommandMeeting> meeting = LoadCommandMeeting(*parsed, err);
  if (!meeting) return kExitUsage;
  MeetingState& s = meeting->state;

  Random random(*seed);
  const std::vector<ProgrammeFileError> refused = RunComputerMeeting(s, meeting->Input(), random);
  ReportRefusedLines(*meeting, refused, err);
  if (!refused.empty()) return kExitUsage;
  // A meeting that raced nothing, or not all of its script, is no success to keep quiet about.
  if (const size_t lines = s.Script.size() - 1; lines > kReachableScriptLines) {
    err << "tarvolo-cli run: the script has " << lines
        << " lines and a meeting reaches only the first " << kReachableScriptLines
        << "; the lines after them were never run\n";
  }
  if (s.HeatNo == 0) {
    err << "tarvolo-cli run: the meeting raced no heat\n";
    return kExitUsage;
  }

  if (HasOption(*parsed, "save")) {
    const FileOutcome saved = SuspendMeeting(s, OptionValue(*parsed, "save"));
    if (!saved) {
      err << "tarvolo-cli run: the meeting was not saved: " << saved.reason << "\n";
      return kExitFailure;
    }
  }
  out << write(s);
  return kExitOk;
}

}  // namespace tarvolo::cli
