// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ride codes: what happened to a rider in a ride. Each code is also the index of its mark in
// ProgMarking. A finisher's code is kFinished + the number of riders he is credited with beating.

#include <cstdint>

namespace tarvolo {

enum RideCodes : int16_t {
  kNoRide = 0,
  kNonStarter = 1,
  kInjured = 2,
  kTimeExclusion = 3,
  kStartingOffence = 4,
  kRetired = 5,
  kFell = 6,
  kFellExcluded = 7,
  kOtherExclusion = 8,
  kFinished = 9,  // lined up and racing; after the race, finished and credited with beating none
  kBonusMark = 17,
  kLastCode = 17,
};

// Count-back column of a scored ride's code (1 = best result), 0 when the code is not counted.
constexpr int CountbackColumn(int code) {
  switch (code) {
    case 16:
      return 1;
    case 15:
      return 2;
    case 14:
      return 3;
    case 13:
      return 4;
    case 12:
      return 5;
    case 11:
      return 6;
    case 9:
      return 7;
    case kInjured:
    case kRetired:
    case kFell:
      return 8;
    default:
      return 0;
  }
}

// The words for each ride code's programme mark, in one table: the name the command line's check
// lists it by, and the shorter label of its line in the Preferences dialog's list of marks.
struct RideCodeWords {
  const char* name;
  const char* label;
};

inline constexpr RideCodeWords kRideCodeWords[kLastCode + 1] = {
    {"", ""},
    {"Non-starter", "Non-starter:"},
    {"Injured rider", "Injured rider:"},
    {"Time exclusion", "Time exclusion:"},
    {"Starting offence", "Starting offence:"},
    {"Retired/engine failure", "Retired/EF:"},
    {"Fell, not excluded", "Fell, no exclusion:"},
    {"Fell and excluded", "Fell, excluded:"},
    {"Other exclusion", "Other exclusion:"},
    {"Race Pts 1", "Race Pts 1:"},
    {"Race Pts 2", "Race Pts 2:"},
    {"Race Pts 3", "Race Pts 3:"},
    {"Race Pts 4", "Race Pts 4:"},
    {"Race Pts 5", "Race Pts 5:"},
    {"Race Pts 6", "Race Pts 6:"},
    {"Race Pts 7", "Race Pts 7:"},
    {"Race Pts 8", "Race Pts 8:"},
    {"Bonus points", "Bonus Pts:"},
};

// The name of a ride code's programme mark, as the command line's check lists them; "" for 0
// and beyond the codes.
constexpr const char* RideCodeName(int code) {
  return code >= 0 && code <= kLastCode ? kRideCodeWords[code].name : "";
}

// The label of a ride code's line in the Preferences dialog's marks; "" for 0 and beyond.
constexpr const char* RideCodeLabel(int code) {
  return code >= 0 && code <= kLastCode ? kRideCodeWords[code].label : "";
}

}  // namespace tarvolo
