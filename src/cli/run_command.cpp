#include "cli/run_command.h"

#include <QDir>
#include <ostream>

#include "app/atomic_write.h"
#include "app/meeting_file.h"
#include "cli/cli.h"
#include "cli/meeting_runner.h"
#include "cli/report_command.h"
#include "config/new_meeting_reset.h"
#include "config/script_loader.h"
#include "platform/program_folder.h"
#include "text/encoding.h"

namespace tarvolo::cli {
namespace {

const char kRunUsage[] =
    "usage: tarvolo-cli run SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--seed N]\n"
    "                       [--save OUT.mtg] [--format text|json|csv|html]\n";

std::string Option(const CommandArgs& args, const char* name) {
  const auto it = args.options.find(name);
  return it == args.options.end() ? std::string() : it->second;
}

bool Given(const CommandArgs& args, const char* name) { return args.options.count(name) != 0; }

}  // namespace

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<CommandArgs> parsed =
      ParseCommandArgs(args, {"programme", "teams", "seed", "save", "format"}, {}, err, "run");
  if (!parsed) return kExitUsage;
  if (parsed->positional.size() != 1 || !Given(*parsed, "programme")) {
    err << kRunUsage;
    return kExitUsage;
  }
  const FormatFn write = FindFormat(Option(*parsed, "format"), err, "run");
  if (write == nullptr) return kExitUsage;
  uint64_t seed = 0;
  if (Given(*parsed, "seed")) {
    const std::optional<uint64_t> given = ReadSeed(Option(*parsed, "seed"));
    if (!given) {
      err << "tarvolo-cli run: --seed takes a whole number from 0 to 18446744073709551615\n";
      return kExitUsage;
    }
    seed = *given;
  } else {
    seed = TimeOfDaySeed();
  }

  const std::string programmePath = Option(*parsed, "programme");
  std::string programmeBytes;
  if (const FileOutcome read = ReadWholeFile(programmePath, programmeBytes); !read) {
    err << read.reason << "\n";
    return kExitUsage;
  }
  const std::string programme = DecodeOutsideText(programmeBytes);

  // File > New Meeting > the competition: a new meeting with the script loaded.
  MeetingState s = CommandLineSettings();
  ResetForNewMeeting(s);
  const LoadResult loaded = LoadCompetition(s, FindProgramFile(parsed->positional[0], "Scripts"));
  if (!loaded.ok) {
    err << loaded.message << "\n";
    return kExitUsage;
  }

  // The team list the programme editor's choosers offer: --teams, else the user's team file.
  ProgrammeInput input{programme, {}, Today()};
  if (s.NumTeams > 1) {
    const bool named = Given(*parsed, "teams");
    const std::string teamFile =
        named ? FindProgramFile(Option(*parsed, "teams"), "Teams") : s.TeamFile;
    const std::string teamsFolder = QDir(platform::ProgramFolder()).filePath("Teams").toStdString();
    TeamList list = LoadTeamList(teamsFolder, teamFile, s.TeamRecType);
    if (named && !list.Message.empty()) {
      err << list.Message << ": " << teamFile << "\n";
      return kExitUsage;
    }
    input.teams = std::move(list.Teams);
  }

  Random random(seed);
  const std::vector<ProgrammeFileError> refused = RunComputerMeeting(s, input, random);
  for (const ProgrammeFileError& e : refused) {
    err << programmePath;
    if (e.line > 0) err << ":" << e.line;
    err << ": " << e.message << "\n";
  }
  if (!refused.empty()) return kExitUsage;

  if (Given(*parsed, "save")) {
    const FileOutcome saved = SuspendMeeting(s, Option(*parsed, "save"));
    if (!saved) {
      err << "tarvolo-cli run: the meeting was not saved: " << saved.reason << "\n";
      return kExitFailure;
    }
  }
  out << write(s);
  return kExitOk;
}

}  // namespace tarvolo::cli
