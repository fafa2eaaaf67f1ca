// SPDX-License-Identifier: GPL-3.0-or-later
// tarvolo-cli season averages: a team database with the season's teams at their season
// averages, for use elsewhere. The team database the season was made from is never written.

#include <QFileInfo>
#include <ostream>

#include "cli/cli.h"
#include "cli/messages.h"
#include "cli/season_commands.h"
#include "files/atomic_write.h"
#include "platform/user_folders.h"
#include "season/season.h"

namespace tarvolo::cli {
namespace {

// Writes a season's teams at their averages to a new team database, refusing to overwrite the
// files the season rests on. SeasonAverages opens the season for reading, checks the target
// against its team file and its own file with SameFile, and only then writes. SameFile compares
// canonical paths, so a link or a relative spelling still matches; a path that does not exist
// matches nothing, which lets a new target through.
bool SameFile(const std::string& a, const std::string& b) {
  const QFileInfo first(QString::fromStdString(a)), second(QString::fromStdString(b));
  return first.exists() && second.exists() &&
         first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace

int SeasonAverages(const SeasonArgs& args, std::ostream& out, std::ostream& err) {
  const std::optional<CommandArgs> parsed =
      ParseCommandArgs(args, SeasonDescription("averages"), err);
  if (!parsed) return kExitUsage;
  // An empty --teams value is refused like a missing one, before the season is opened.
  if (parsed->positional.size() != 1 || OptionValue(*parsed, "teams").empty()) {
    SeasonUsage("averages", err);
    return kExitUsage;
  }
  int status = kExitOk;
  const std::unique_ptr<platform::SeasonStore> store =
      OpenSeason(parsed->positional[0], platform::SeasonStore::Access::Read, err, status);
  if (store == nullptr) return status;
  const season::SeasonState& s = store->Season();
  const std::string target = OptionValue(*parsed, "teams");
  if (SameFile(target, platform::FindCommandLineFile(s.setup.teamFile, platform::kTeamsFolder)) ||
      SameFile(target, store->Path())) {
    err << "tarvolo-cli: " << target
        << ": the season's own file is never written; name another file\n";
    return kExitUsage;
  }
  // A write that fails is kExitFailure, while a target refused above is kExitUsage.
  if (const FileOutcome written = WriteFileAtomically(target, season::SeasonTeamDatabase(s));
      !written) {
    FileMessage(err, target, written.reason);
    return kExitFailure;
  }
  out << target << ": " << s.setup.teams.size() << " teams at their season averages\n";
  return kExitOk;
}

}  // namespace tarvolo::cli
