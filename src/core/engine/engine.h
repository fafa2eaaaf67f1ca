#pragma once
// The meeting engine: the procedures that run a meeting, each under its model name. They talk
// to each other through the meeting state; the host is their only way to the user.

#include <string>

#include "engine/meeting_host.h"
#include "engine/meeting_state.h"
#include "engine/random.h"

namespace tarvolo {

class Engine {
 public:
  Engine(MeetingState& state, MeetingHost& host, Random& random)
      : s_(state), host_(host), random_(random) {}

  MeetingState& State() { return s_; }
  MeetingHost& Host() { return host_; }
  Random& Rand() { return random_; }

  // Script interpreter and heat lines.
  void RunScript();
  void RunHeatLine();

  // One heat: heat manager, tactical substitutes, pre-race pass, laps, re-runs, recording.
  void RunHeat();
  void AwardBonusPoints();
  void ScoreTeams();

  // Start-up and scratch races.
  void OrderTeams();
  void RunScratchRace();

  // The computer team manager.
  void PickRiderReplacement();
  void PickTacticalSubs();
  void PickReserve();

  // Results and standings that need the running engine.
  void ShowResults();        // rebuilds the report and the Meeting menu, hands both to the host
  void UpdateMeetingMenu();  // the Meeting menu alone
  void SetupRunoffs();
  void RunRunoff();
  void StartSupport();

 private:
  MeetingState& s_;
  MeetingHost& host_;
  Random& random_;
};

}  // namespace tarvolo
