#pragma once
// The one data model of a meeting. Every variable carries its model name and its index range:
// arrays have lower bound 0 and the upper bound of the model (rider numbers 0..40, teams or
// groups 0..9, heats 0..40, line-up slots 0..8), element 0 kept. Procedures of every subsystem
// read and write these fields directly.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ride_table.h"

namespace tarvolo {

// A 0-based array whose last index is Last (so Last + 1 elements).
template <class T, int Last>
using Upto = std::array<T, Last + 1>;

using RiderList16 = Upto<int16_t, 40>;  // per rider number 0..40
using TeamList16 = Upto<int16_t, 9>;    // per team or group 0..9
using Marks = Upto<std::string, 17>;    // programme marks per ride code 0..17

constexpr int kMaxRiderNo = 40;
constexpr int kMaxGroups = 9;
constexpr int kMaxHeats = 40;
constexpr int kMaxSlots = 8;

struct MeetingState {
  // ---- Settings: the user's defaults ----------------------------------------------------
  int16_t NumCompetitions = 0;
  std::string TeamFile = "TeamInfo.tdb";
  int16_t DefMaxAvge = 12;
  int16_t DefTmScoring = 0;
  int16_t DefStartGrid = 0;
  int16_t DefHomeAdv = 0;
  TeamList16 DefPlayers{};
  Marks DefProgMarking{};
  std::string DecimalSep = ".";
  int16_t StartupAction = 0;
  std::string StartupFile;
  int16_t WinLeft = 0, WinTop = 0, WinHeight = 0, WinWidth = 0;

  // ---- Competition rules ----------------------------------------------------------------
  int16_t NumTeams = 1;
  int16_t NumGroups = 1;
  int16_t ProgGroups = 1;
  int16_t NumRiders = 40;
  int16_t ResPlacings = 0;
  int16_t NumReserves = 0;
  int16_t MinRides = 0;
  int16_t MaxRides = 0;
  int16_t ResMaxRides = 0;
  int16_t ResUse = 0;
  int16_t Runoffs = 0;
  int16_t RunoffCheckPos = 2;
  int16_t BonusPts = 0;
  int16_t TacSubUse = 0;
  int16_t TacSubPts = 6;
  int16_t RdrRepUse = 0;
  int16_t RRExtraSlot = 0;
  int16_t SpclRaces = 0;
  std::string SpclRaceTitle;
  int16_t MaxAverage = 12;
  int16_t TmScoring = 0;
  Marks ProgMarking{};
  int16_t TeamRecType = 0;
  TeamList16 Players{};
  int16_t StartGrid = 0;
  int16_t HomeAdv = 0;
  std::string CompName;

  // ---- Programme ------------------------------------------------------------------------
  std::string MtgDate, MtgVenue, MtgTitle;
  Upto<std::string, 40> RiderName{};
  Upto<float, 40> RiderAvge{};
  RiderList16 RiderGroup{};
  Upto<std::string, 9> GroupTitle{};
  TeamList16 TeamExtraPts{};
  Upto<Upto<int16_t, 2>, 9> TeamRR{};

  // ---- Rankings and orders --------------------------------------------------------------
  RiderList16 RiderOrder{};
  TeamList16 TeamOrder{};
  RiderList16 AvgeOrder{};

  // ---- Run state of the interpreter and the current heat ---------------------------------
  std::vector<std::string> Script{std::string()};  // element 0 spare, lines 1..n
  int16_t ScriptPos = 0;
  int16_t LastScriptPos = 0;
  int16_t MtgState = 0;
  int16_t HeatNo = 0;
  int16_t MainHeats = 0;
  std::string HeatTitle;
  int16_t HeatSize = 4;
  Upto<Upto<int16_t, 3>, 8> HeatLineup{};
  int16_t CurSlot = 0;
  int16_t Scoring = 0;
  int16_t CurResUse = 0;
  int16_t NomFirst = 0, NomLast = 0;
  int16_t CurTacSubs = 0;
  int16_t CurRdrRep = 0;
  int16_t CurStartGrid = 0;
  int16_t SupportFlag = 0;
  int16_t SupportRiders = 0;
  int16_t RunoffsPending = 0;
  int16_t RunoffStage = 0;
  Upto<Upto<int16_t, 2>, 3> RunoffTable{};

  // ---- Ride records: (rider 0..40, ride 0..MaxRides + 1) ---------------------------------
  RideTable RideCode, RideBonus, RideReplaced;

  // ---- Per-rider values -----------------------------------------------------------------
  RiderList16 RiderRides{};
  RiderList16 RiderProgRides{};
  RiderList16 RiderAbsent{};
  RiderList16 NomUsed{};
  RiderList16 RRUsed{};
  RiderList16 TacSubUsed{};
  Upto<Upto<int16_t, 8>, 40> RiderCountback{};

  // ---- Per-team values ------------------------------------------------------------------
  TeamList16 TeamPoints{};
  Upto<Upto<int16_t, 8>, 9> TeamCountback{};

  // ---- Heat records ---------------------------------------------------------------------
  Upto<int16_t, 40> ProgHeats{};
  Upto<Upto<Upto<int16_t, 2>, 8>, 40> HeatResult{};
  Upto<Upto<int16_t, 4>, 40> HeatScores{};

  // ---- Report sizes ---------------------------------------------------------------------
  int16_t MaxRiderPts = 0;
  int16_t MaxRiderBonus = 0;
  int16_t MaxTeamTotal = 0;
  int16_t MaxHeatScore = 0;
  int16_t MaxRidesTaken = 0;
  int16_t NameWidth = 30;

  // Member n of group g: (g - 1) x NumRiders + n, in 16-bit arithmetic; 0 for g = 0. The
  // usual small numbers cannot overflow and are worked out on the spot.
  int16_t RiderNum(int g, int n) const {
    if (g >= 1 && g <= 10 && n >= 0 && n <= 100 && NumRiders >= 0 && NumRiders <= 1000)
      return static_cast<int16_t>(NumRiders * (g - 1) + n);
    return CheckedRiderNum(g, n);
  }

  // Number of rider slots that belong to the groups (NumGroups x NumRiders).
  int GroupSlots() const { return NumGroups * NumRiders; }

  // Every variable equal (floats by value).
  bool operator==(const MeetingState&) const = default;

 private:
  int16_t CheckedRiderNum(int g, int n) const;
};

}  // namespace tarvolo
