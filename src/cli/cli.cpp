// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <exception>
#include <functional>
#include <map>
#include <ostream>

#include "cli/commands.h"

namespace tarvolo::cli {

namespace {

const char kUsage[] =
    "usage:\n"
    "  tarvolo-cli check SCRIPT.cfg [--json]\n"
    "  tarvolo-cli run SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--seed N] [--save OUT.mtg]\n"
    "                  [--format text|json|csv|html]\n"
    "  tarvolo-cli report MEETING.mtg [--format text|json|csv|html]\n"
    "  tarvolo-cli predict SCRIPT.cfg --programme FILE [--teams FILE.tdb] [--runs N] [--threads "
    "T]\n"
    "                  [--seed N] [--json]\n"
    "  tarvolo-cli season new SEASON.tsn --script League.cfg --team NAME --team NAME ...\n"
    "                  [--teams FILE.tdb] [--rounds N] [--start DD/MM/YYYY] [--points W,D,L]\n"
    "                  [--aggregate-bonus] [--min-rides N] [--title TEXT] [--seed N]\n"
    "  tarvolo-cli season play SEASON.tsn [--fixtures N | --all]\n"
    "  tarvolo-cli season table|fixtures|riders SEASON.tsn [--format text|json|csv|html]\n"
    "  tarvolo-cli season meeting SEASON.tsn FIXTURE [--format text|json|csv|html]\n"
    "  tarvolo-cli season predict SEASON.tsn [--runs N] [--threads T] [--seed N]\n"
    "                  [--format text|json]\n"
    "  tarvolo-cli season averages SEASON.tsn --teams OUT.tdb\n"
    "  tarvolo-cli bench\n";

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using Command = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;
  const std::map<std::string, Command> commands = RegisteredCommands();
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? err : out) << kUsage;
    return args.empty() ? kExitUsage : kExitOk;
  }
  const auto it = commands.find(args[0]);
  if (it == commands.end()) {
    err << "tarvolo-cli: unknown command \"" << args[0] << "\"\n" << kUsage;
    return kExitUsage;
  }
  try {
    return it->second(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  } catch (const std::exception& e) {
    err << "tarvolo-cli: " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace tarvolo::cli
