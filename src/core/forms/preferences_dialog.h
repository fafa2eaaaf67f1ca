// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Preferences dialog as plain data: what its boxes and lists hold while it is open, and what
// each of its events does to them. The dialog works on this copy; nothing in the settings or the
// competitions list changes until ApplyPreferences (OK). Cancel simply drops the form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meeting_state.h"
#include "engine/ride_codes.h"
#include "settings/settings.h"

namespace tarvolo {

inline constexpr char kNewMeetingCaption[] = "<New Meeting>";
inline constexpr char kSelectTeamDatabaseTitle[] = "Select Team Database";
inline constexpr char kTeamDatabaseFilter[] = "Team Database (*.tdb)|*.tdb|All Files (*.*)|*.*";
inline constexpr char kAddConfigurationFileTitle[] = "Add Configuration File";
inline constexpr char kConfigurationFileFilter[] =
    "Configuration File (*.cfg)|*.cfg|All Files (*.*)|*.*";
// A competition whose file name is this cannot have it changed in the dialog.
inline constexpr char kFixedScriptFile[] = "-";

inline constexpr int kProgMarkingLines = kLastCode;  // one line per ride code 1..17
inline constexpr int kProgMarkingCodeChars = 2;      // txtProgMarking
inline constexpr int kMaxAvgeChars = 2;              // txtMaxAvge

// The label of programme-marking line i (1..17, in the order of the ride codes).
std::string_view ProgMarkingLabel(int line);
// The code of a programme-marking line: the text after its tab character.
std::string ProgMarkingCode(std::string_view line);

struct PreferencesForm {
  // General tab.
  int16_t StartGrid = 0;  // index of the selected optStartGrid
  bool HomeAdv = false;
  std::string MaxAvge;                    // txtMaxAvge
  Upto<std::string, 17> ProgMarkingList;  // lstProgMarking: line i = label, tab, code
  int ProgMarkingSelected = 0;            // 1..17; 0 before a line is selected
  std::string ProgMarkingBox;             // txtProgMarking
  bool TmScoring = false;
  std::string TeamFileBox;  // txtTeamFile

  // Players tab: 1 when "Player" is selected in frame i (1..9), else 0.
  TeamList16 Players{};

  // Competitions tab: lstCompetitions and, line by line, its script file names.
  std::vector<std::string> CompList;
  std::vector<std::string> CompFiles;
  int CompSelected = -1;      // 0-based line, -1 for none
  std::string ConfigFileBox;  // txtConfigFile

  // The defaults as they stood when the dialog opened: an emptied box gets them back.
  Marks OpenedProgMarking{};
  int16_t OpenedMaxAvge = 0;
  std::string OpenedTeamFile;
};

// Which of the Competitions tab's controls are enabled.
struct CompControls {
  bool Add = false;
  bool Delete = false;
  bool MoveUp = false;
  bool MoveDown = false;
  bool ConfigFile = false;  // txtConfigFile and cmdBrowse2
  bool operator==(const CompControls&) const = default;
};

// Form_Load: the form for the settings and the competitions of the New Meeting submenu.
PreferencesForm OpenPreferences(const MeetingState& state,
                                const std::vector<Competition>& competitions);

// lstProgMarking_Click: the line's code goes into the box.
void SelectProgMarkingLine(PreferencesForm& form, int line);
// txtProgMarking_Change: the selected line becomes its label, a tab and the typed text trimmed.
void TypeProgMarking(PreferencesForm& form, std::string_view text);
// txtProgMarking_LostFocus: the box is trimmed; an empty code gets back the line's default.
void LeaveProgMarking(PreferencesForm& form);

// Whether text may stand in txtMaxAvge: digits only.
bool IsMaxAvgeText(std::string_view text);
// txtMaxAvge_LostFocus: a maximum average below 1 (or above 99) gets back the default.
void LeaveMaxAvge(PreferencesForm& form);
// txtTeamFile_LostFocus: the box is trimmed; an empty name gets back the default.
void LeaveTeamFile(PreferencesForm& form);

// A chosen file as the dialog shows it: without the folder and its separator when the file lies
// inside folder (or below it), otherwise the full path.
std::string NameInFolder(std::string_view path, std::string_view folder);
// cmdBrowse1_Click after a file was chosen: a team database in the program's Teams folder is
// shown by its bare name.
void BrowseTeamFile(PreferencesForm& form, std::string_view chosen, std::string_view programFolder);

// UpdateCompControls: the enabled state of the Competitions tab's controls; the box shows the
// selected line's file name (empty with no line selected).
CompControls UpdateCompControls(PreferencesForm& form);
// lstCompetitions_Click.
void SelectCompetition(PreferencesForm& form, int line);
// cmdAdd_Click: a "<New Meeting>" line with no file name, at the selected line or at the end.
void AddCompetition(PreferencesForm& form);
// cmdDelete_Click: the selection stays at its place, or on the new last line.
void DeleteCompetition(PreferencesForm& form);
// cmdMoveUp_Click, cmdMoveDown_Click: the selected line swaps places with its neighbour.
void MoveCompetitionUp(PreferencesForm& form);
void MoveCompetitionDown(PreferencesForm& form);
// txtConfigFile_Change: the typed text, trimmed, is the selected line's file name (unless that
// is the fixed "-").
void TypeConfigFile(PreferencesForm& form, std::string_view text);
// txtConfigFile_LostFocus.
void LeaveConfigFile(PreferencesForm& form);
// cmdBrowse2_Click after a script was chosen: its name (bare when it lies in the program's
// Scripts folder) becomes the line's file name, and the script's display name, when it has
// one, the line's text.
void BrowseConfigFile(PreferencesForm& form, std::string_view chosen,
                      std::string_view programFolder);

// cmdOK_Click: writes the form into the settings of the meeting state and rebuilds the
// competitions list (NumCompetitions follows it). Boxes are taken as leaving them would leave
// them, so an OK by the Enter key cannot store an empty code or team database, or a maximum
// average of 0.
void ApplyPreferences(const PreferencesForm& form, MeetingState& state,
                      std::vector<Competition>& competitions);

}  // namespace tarvolo
