// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Regulations dialog without the window: what its controls show for the meeting state, which
// frames a meeting shows, the corrections its number boxes make when they lose the focus, and
// what OK writes back (Cancel writes nothing). Geometry is in twips.

#include <array>
#include <string>
#include <string_view>

#include "engine/meeting_state.h"
#include "forms/twip_rect.h"

namespace tarvolo {

inline constexpr int kRegulationsHelpTopic = 110;

// Where the dialog's frames and its OK, Cancel and Help buttons stand.
struct RegulationsGeometry {
  bool compact = false;  // only Reserve Usage, buttons stacked at the right
  int width = 0, height = 0;
  TwipRect resUse, runoffs, tacSubs, misc, spclRaces;
  std::array<TwipRect, 3> buttons{};  // OK, Cancel, Help
};

struct RegulationsForm {
  // chkResUse1..3: injuries, time exclusions, starting offences (element 0 spare).
  std::array<bool, 4> resUse{};

  bool runoffsVisible = false;
  std::string runoffsCaption = "Runoffs";
  std::string runoffTop3Caption = "Top &3 places";
  bool runoffTop3 = false;  // chkRunoff1
  bool runoffMinorVisible = false;
  bool runoffMinor = false;  // chkRunoff2
  std::string checkPos;      // txtCheckPos
  bool checkPosEnabled = false;
  int checkPosMaxLength = 2;

  bool tacSubsVisible = false;
  bool tacSubs = false;   // chkTacSubs
  std::string tacEnable;  // txtTacEnable
  bool tacEnableEnabled = false;

  bool miscVisible = false;
  bool resPlacingsVisible = false;
  bool resPlacings = false;  // chkResPlacings
  bool minRidesVisible = false;
  std::string minRides;  // txtMinRides
  bool bonusPtsVisible = false;
  bool bonusPts = false;  // chkBonusPts

  bool spclRacesVisible = false;
  std::string spclRacesCaption = "Special Races";
  int spclRacesOption = 1;  // optSpclRaces: 1 transfer points, 2 winner takes all

  RegulationsGeometry geometry;
};

// The ticks of the Reserve Usage boxes for a ResUse value (none outside 0..7), and back.
std::array<bool, 4> ResUseBoxes(int resUse);
int16_t ResUseFromBoxes(const std::array<bool, 4>& boxes);

// The dialog as it opens on the meeting state.
RegulationsForm LoadRegulations(const MeetingState& st);

// Ticking or clearing the minor-position box enables its text box, the tactical-substitutes
// box likewise.
void ClickRunoffMinor(RegulationsForm& form, bool ticked);
void ClickTacSubs(RegulationsForm& form, bool ticked);

// The texts the number boxes show after losing the focus.
std::string CheckPosLostFocus(const MeetingState& st, std::string_view text);
std::string MinRidesLostFocus(std::string_view text);
std::string TacEnableLostFocus(std::string_view text);

// OK: writes the dialog's choices into the meeting state.
void ApplyRegulations(const RegulationsForm& form, MeetingState& st);

// OK, Cancel and Help in a row at `top`, centred as a group 3255 twips wide.
std::array<TwipRect, 3> ButtonRow(int dialogWidth, int top);

}  // namespace tarvolo
