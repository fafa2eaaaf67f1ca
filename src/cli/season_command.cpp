// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/season_command.h"

#include <charconv>
#include <ostream>

#include "cli/cli.h"
#include "cli/season_commands.h"

namespace tarvolo::cli {
namespace {

struct Subcommand {
  const char* name;
  int (*run)(const SeasonArgs&, std::ostream&, std::ostream&);
  const char* usage;
};

// In the order the usage lists them.
constexpr Subcommand kSubcommands[] = {
    {"new", SeasonNew,
     "  tarvolo-cli season new SEASON.tsn --script League.cfg --team NAME --team NAME ...\n"
     "                  [--teams FILE.tdb] [--rounds N] [--start DD/MM/YYYY] [--points W,D,L]\n"
     "                  [--aggregate-bonus] [--min-rides N] [--title TEXT] [--seed N]\n"},
    {"play", SeasonPlay,
     "  tarvolo-cli season play SEASON.tsn [--fixtures N | --all]\n"
     "      races the next N fixtures not yet raced (1 unless told), each from the season's\n"
     "      seed and the fixture's number, and keeps each as soon as it is raced\n"},
    {"table", SeasonTable, "  tarvolo-cli season table SEASON.tsn [--format text|json|csv|html]\n"},
    {"fixtures", SeasonFixtures,
     "  tarvolo-cli season fixtures SEASON.tsn [--format text|json|csv|html]\n"},
    {"riders", SeasonRiders,
     "  tarvolo-cli season riders SEASON.tsn [--format text|json|csv|html]\n"},
    {"meeting", SeasonMeeting,
     "  tarvolo-cli season meeting SEASON.tsn FIXTURE [--format text|json|csv|html]\n"},
    {"predict", SeasonPredict,
     "  tarvolo-cli season predict SEASON.tsn [--runs N] [--threads T] [--seed N]\n"
     "                  [--format text|json]\n"
     "      races the fixtures not yet raced N times (10000 unless told) from the season as\n"
     "      it stands: every rider's average is held where it stands now\n"},
    {"averages", SeasonAverages,
     "  tarvolo-cli season averages SEASON.tsn --teams OUT.tdb\n"
     "      writes a team database with the season's teams at their season averages\n"},
};

const Subcommand* Find(const std::string& name) {
  for (const Subcommand& subcommand : kSubcommands)
    if (name == subcommand.name) return &subcommand;
  return nullptr;
}

std::string AllUsage() {
  std::string usage = "usage:\n";
  for (const Subcommand& subcommand : kSubcommands) usage += subcommand.usage;
  return usage;
}

bool AsksForHelp(const SeasonArgs& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

}  // namespace

const char* SeasonUsage(const std::string& subcommand) { return Find(subcommand)->usage; }

int SeasonCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << AllUsage();
    return kExitUsage;
  }
  const Subcommand* subcommand = Find(args[0]);
  if (subcommand == nullptr) {
    if (AsksForHelp({args[0]})) {
      out << AllUsage();
      return kExitOk;
    }
    err << "tarvolo-cli season: unknown command \"" << args[0] << "\"\n" << AllUsage();
    return kExitUsage;
  }
  const SeasonArgs rest(args.begin() + 1, args.end());
  if (AsksForHelp(rest)) {
    out << "usage:\n" << subcommand->usage;
    return kExitOk;
  }
  return subcommand->run(rest, out, err);
}

std::optional<int64_t> ReadWholeNumber(const std::string& text, int64_t first, int64_t last) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < first || value > last) return std::nullopt;
  return value;
}

std::optional<int64_t> WholeNumberOption(const CommandArgs& args, const char* name, int64_t first,
                                         int64_t last, int64_t fallback, std::ostream& err,
                                         const char* command) {
  if (!HasOption(args, name)) return fallback;
  const std::optional<int64_t> value = ReadWholeNumber(OptionValue(args, name), first, last);
  if (!value) {
    err << "tarvolo-cli " << command << ": --" << name << " takes a whole number from " << first
        << " to " << last << "\n";
  }
  return value;
}

std::optional<std::string> FormatName(const CommandArgs& args, std::ostream& err,
                                      const char* command) {
  const std::string format = OptionValue(args, "format");
  if (!HasOption(args, "json")) return format;
  if (!format.empty() && format != "json") {
    err << "tarvolo-cli " << command << ": --json asks for --format json, not " << format << "\n";
    return std::nullopt;
  }
  return "json";
}

int SeasonExitStatus(platform::SeasonFileProblem problem) {
  using platform::SeasonFileProblem;
  switch (problem) {
    case SeasonFileProblem::None:
      return kExitOk;
    case SeasonFileProblem::InUse:
    case SeasonFileProblem::Failed:
      return kExitFailure;
    default:
      return kExitUsage;
  }
}

std::unique_ptr<platform::SeasonStore> OpenSeason(const std::string& path,
                                                  platform::SeasonStore::Access access,
                                                  std::ostream& err, const char* command,
                                                  int& status) {
  platform::SeasonStore::Opened opened = platform::SeasonStore::Open(path, access);
  if (opened.store == nullptr) {
    err << "tarvolo-cli " << command << ": " << opened.message << "\n";
    status = SeasonExitStatus(opened.problem);
  }
  return std::move(opened.store);
}

}  // namespace tarvolo::cli
