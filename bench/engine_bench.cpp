// The engine's speed: one four-rider heat, and a whole league match from Start Racing to the
// end of the programme with the report off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "app/settings.h"
#include "config/new_meeting_reset.h"
#include "config/rider_groups.h"
#include "config/script_loader.h"
#include "config/start_racing.h"
#include "engine/engine.h"
#include "engine/headless_host.h"

namespace tarvolo {
namespace {

// The shipped league script with a programme of two teams of seven, ready for Start Racing.
MeetingState LeagueProgramme() {
  MeetingState s;
  s.DefMaxAvge = 12;
  s.DefStartGrid = 0;
  s.DefProgMarking = BuiltInProgMarking();
  ResetForNewMeeting(s);
  const LoadResult loaded =
      LoadCompetition(s, std::string(TARVOLO_SOURCE_DIR) + "/data/Scripts/League.cfg");
  if (!loaded.ok) throw std::runtime_error("League.cfg: " + loaded.message);
  for (int t = 0; t < 2; ++t) {
    s.GroupTitle[t + 1] = t == 0 ? "HOME" : "AWAY";
    for (int n = 1; n <= 7; ++n) {
      const int r = t * 7 + n;
      s.RiderName[r] = "Rider Number " + std::to_string(r);
      s.RiderAvge[r] = (9.5f - 0.6f * static_cast<float>(n) - static_cast<float>(t)) / 12.0f;
    }
  }
  BuildRiderGroups(s);
  s.MtgState = -1;
  return s;
}

// Puts back what a heat changes, so that every iteration races the same first heat of the
// meeting, allocating nothing. Most heats touch only their four riders; after an incident
// (a reserve, an injury) every rider of both teams is put back.
void ResetRider(MeetingState& s, const MeetingState& prepared, int r) {
  s.RiderAvge[r] = prepared.RiderAvge[r];
  s.RiderAbsent[r] = 0;
  s.RiderRides[r] = 0;
  s.RRUsed[r] = 0;
  s.TacSubUsed[r] = 0;
  s.RiderCountback[r] = prepared.RiderCountback[r];
  for (int k = 0; k <= 1; ++k) s.RideCode(r, k) = s.RideBonus(r, k) = s.RideReplaced(r, k) = 0;
}

void ResetHeat(MeetingState& s, const MeetingState& prepared) {
  s.HeatNo = 0;
  s.ProgHeats[0] = 0;
  s.HeatResult[1] = prepared.HeatResult[1];
  s.HeatScores[1] = prepared.HeatScores[1];
  s.TeamPoints = prepared.TeamPoints;
  s.TeamCountback = prepared.TeamCountback;
  bool incident = false;
  for (int slot = 1; slot <= 4; ++slot) {
    const int r = prepared.HeatLineup[slot][1];
    incident |= s.HeatLineup[slot][1] != r || s.RiderAvge[r] != prepared.RiderAvge[r];
    ResetRider(s, prepared, r);
  }
  if (incident) {
    s.HeatLineup = prepared.HeatLineup;
    for (int r = 1; r <= 14; ++r) ResetRider(s, prepared, r);
  }
}

void BM_FourRiderHeat(benchmark::State& state) {
  MeetingState prepared = LeagueProgramme();
  HeadlessHost host;
  Random random(12345);
  Engine setup(prepared, host, random);
  PrepareRacing(prepared, random);
  setup.OrderTeams();
  prepared.HeatLineup[1][1] = 1;
  prepared.HeatLineup[2][1] = 8;
  prepared.HeatLineup[3][1] = 2;
  prepared.HeatLineup[4][1] = 9;
  prepared.HeatSize = 4;

  MeetingState s = prepared;
  Engine engine(s, host, random);
  int heats = 0;
  for (auto _ : state) {
    engine.RunHeat();
    ++heats;
    benchmark::DoNotOptimize(s.HeatResult[1][1][1]);
    ResetHeat(s, prepared);
  }
  state.counters["heats/s"] = benchmark::Counter(heats, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourRiderHeat);

void BM_LeagueMatch(benchmark::State& state) {
  const MeetingState prepared = LeagueProgramme();
  MeetingState s = prepared;
  HeadlessHost host;
  Random random(777);
  Engine engine(s, host, random);
  engine.SetReportEnabled(false);
  int heats = 0;
  double seconds = 0;
  for (auto _ : state) {
    s = prepared;  // not timed: the programme as the editor leaves it
    const auto start = std::chrono::steady_clock::now();
    StartRacing(engine);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds += took.count();
    heats += s.HeatNo;
    benchmark::DoNotOptimize(s.TeamPoints[1]);
  }
  state.counters["heats/s"] = heats / seconds;
}
BENCHMARK(BM_LeagueMatch)->UseManualTime();

}  // namespace
}  // namespace tarvolo
