// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bench_command.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "cli/cli.h"
#include "cli/meeting_runner.h"
#include "config/start_racing.h"
#include "engine/engine.h"
#include "engine/headless_host.h"
#include "files/file_search.h"
#include "platform/program_folder.h"
#include "results/bench_workload.h"
#include "results/prediction.h"

namespace tarvolo::cli {
namespace {

// The shipped competitions, each raced kMeetings times from seeds RunSeed(kSeed, 0..).
const char* const kScripts[] = {"League.cfg",     "Challenge.cfg", "FourTeam.cfg", "Pairs.cfg",
                                "Individual.cfg", "Open.cfg",      "Groups.cfg"};
constexpr int kMeetings = 5000;
constexpr uint64_t kSeed = 20261221;

std::string Hex(uint64_t value) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(value));
  return buf;
}

}  // namespace

int BenchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    err << "usage: tarvolo-cli bench\n";
    return kExitUsage;
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration racing{};
  int64_t allHeats = 0;
  uint64_t all = MeetingChecksum(MeetingState{});
  for (const char* script : kScripts) {
    std::string message;
    // Always the shipped competition: a user's own script of the name would change the sums.
    const MeetingState prepared = WorkloadProgramme(
        FindNamedFile(script, {(platform::ProgramFolder() + "/Scripts").toStdString()}), &message);
    if (!message.empty()) {
      err << script << ": " << message << "\n";
      return kExitFailure;
    }
    MeetingState s = prepared;
    BatchHost host;
    Random random;
    Engine engine(s, host, random);
    engine.SetReportEnabled(false);
    int64_t heats = 0;
    uint64_t checksum = MeetingChecksum(MeetingState{});
    for (int i = 0; i < kMeetings; ++i) {
      const Clock::time_point start = Clock::now();
      s = prepared;
      random.Seed(RunSeed(kSeed, i));
      StartRacing(engine);
      racing += Clock::now() - start;
      heats += s.HeatNo;
      checksum = MeetingChecksum(s, checksum);
    }
    char line[160];
    std::snprintf(line, sizeof line, "%-16s %6d meetings %8lld heats  checksum %s\n", script,
                  kMeetings, static_cast<long long>(heats), Hex(checksum).c_str());
    out << line;
    allHeats += heats;
    all = MeetingChecksum(s, all ^ checksum);
  }
  const double seconds = std::chrono::duration<double>(racing).count();
  char line[200];
  std::snprintf(line, sizeof line,
                "all              %6d meetings %8lld heats  checksum %s\n"
                "time %.3f s racing (%.0f heats/s, %.2f us a meeting)\n",
                kMeetings * static_cast<int>(std::size(kScripts)), static_cast<long long>(allHeats),
                Hex(all).c_str(), seconds,
                seconds > 0 ? static_cast<double>(allHeats) / seconds : 0.0,
                1e6 * seconds / (kMeetings * static_cast<double>(std::size(kScripts))));
  out << line;
  return kExitOk;
}

}  // namespace tarvolo::cli
