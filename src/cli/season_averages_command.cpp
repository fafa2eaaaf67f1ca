// SPDX-License-Identifier: GPL-3.0-or-later
// tarvolo-cli season averages: a team database with the season's teams at their season
// averages, for use elsewhere. The team database the season was made from is never written.

#include <QFileInfo>
#include <ostream>

#include "cli/cli.h"
#include "cli/season_commands.h"
#include "files/atomic_write.h"
#include "season/season.h"

namespace tarvolo::cli {
namespace {

constexpr const char* kCommand = "season averages";

bool SameFile(const std::string& a, const std::string& b) {
  const QFileInfo first(QString::fromStdString(a)), second(QString::fromStdString(b));
  return first.exists() && second.exists() &&
         first.canonicalFilePath() == second.canonicalFilePath();
}

}  // namespace

int SeasonAverages(const SeasonArgs& args, std::ostream& out, std::ostream& err) {
  const std::optional<CommandArgs> parsed = ParseCommandArgs(args, {"teams"}, {}, err, kCommand);
  if (!parsed) return kExitUsage;
  if (parsed->positional.size() != 1 || OptionValue(*parsed, "teams").empty()) {
    err << "usage:\n" << SeasonUsage("averages");
    return kExitUsage;
  }
  int status = kExitOk;
  const std::unique_ptr<platform::SeasonStore> store =
      OpenSeason(parsed->positional[0], platform::SeasonStore::Access::Read, err, kCommand, status);
  if (store == nullptr) return status;
  const season::SeasonState& s = store->Season();
  const std::string target = OptionValue(*parsed, "teams");
  if (SameFile(target, FindProgramFile(s.setup.teamFile, "Teams")) ||
      SameFile(target, store->Path())) {
    err << "tarvolo-cli " << kCommand << ": " << target
        << ": the season's own file is never written; name another file\n";
    return kExitUsage;
  }
  if (const FileOutcome written = WriteFileAtomically(target, season::SeasonTeamDatabase(s));
      !written) {
    err << "tarvolo-cli " << kCommand << ": " << written.reason << "\n";
    return kExitFailure;
  }
  out << target << ": " << s.setup.teams.size() << " teams at their season averages\n";
  return kExitOk;
}

}  // namespace tarvolo::cli
