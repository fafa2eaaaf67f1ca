// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The team editor (frmTeamEditor) as plain data and handlers. The editor keeps a team database
// in memory, shows one record at a time in its boxes and writes the whole database back. The
// window draws the boxes, the menus' states and the status bar panels held here and forwards
// every event to the handler of the same name; the questions and file dialogs it needs come
// through TeamEditorHost.
//
// Averages are kept as fractions of the highest average and shown in the user's own scale,
// DefMaxAvge, with the user's decimal separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meeting_state.h"
#include "files/atomic_write.h"
#include "teams/team_database.h"

namespace tarvolo {

inline constexpr const char* kTeamEditorTitle = "Team Editor";
inline constexpr const char* kSaveChangesQuestion = "Save changes to this file?";

inline constexpr const char* kTeamNameHint = "Team name (max 32 chars)";
inline constexpr const char* kRecTypeHint = "Record Type (0-999)";
inline constexpr const char* kNumRdrsHint = "Number of riders";
inline constexpr const char* kRdrNameHint = "Rider name (max 24 chars)";

inline constexpr size_t kRecTypeLength = 3;
inline constexpr size_t kRdrAvgeLength = 5;
// A record always shows at least two rider rows.
inline constexpr int16_t kFewestTeamRiders = 2;

// Record type: the digits 0 to 8 and backspace; 9 is refused, so 888 is the largest record type
// that can be typed in three characters.
std::optional<std::string> RecTypeKey(std::string_view key);

// "Team Editor - [League.tdb]": the caption after the file's name, the part of the path after
// its last folder separator ("/" or "\").
std::string TeamEditorCaption(std::string_view curFile);

// The boxes of the editor.
enum class TeamEditorBox { None, TmName, RecType, NumRdrs, RdrName, RdrAvge };
struct FocusedBox {
  TeamEditorBox box = TeamEditorBox::None;
  int slot = 0;  // 1..8 for a rider row's boxes, 2..8 for a number-of-riders option
  bool operator==(const FocusedBox&) const = default;
};

// The most characters a text box takes from the keyboard (a record read from a file may show
// more); SIZE_MAX for what is no text box.
size_t BoxLength(TeamEditorBox box);

// What the form shows: the texts of the boxes, which rider boxes are enabled, the selected
// number-of-riders option, the status bar panels and the caption.
struct TeamEditorForm {
  std::string txtTmName;
  std::string txtRecType;
  Upto<std::string, kTeamRiderSlots> txtRdrName{};
  Upto<std::string, kTeamRiderSlots> txtRdrAvge{};
  Upto<bool, kTeamRiderSlots> RdrNameEnabled{};
  Upto<bool, kTeamRiderSlots> RdrAvgeEnabled{};
  int16_t optNumRdrs = kFewestTeamRiders;
  std::string Hint;  // panel 1
  std::string Caption = kTeamEditorTitle;
};

// Which menu items are enabled. The File and Record menus set theirs as they open.
struct TeamEditorMenus {
  bool mnuFNew = true, mnuFOpen = true, mnuFSave = false, mnuFSaveAs = false;
  bool mnuECut = false, mnuECopy = false, mnuEPaste = false, mnuEUp = false, mnuEDown = false;
  bool mnuRAdd = true, mnuRDelete = true, mnuRDuplicate = true;
  bool mnuRNext = false, mnuRPrevious = false;
};

// The commands that have shortcut keys.
enum class TeamEditorCommand { New, Open, Save, SaveAs, Add, Next, Previous, Up, Down };

enum class TeamEditorAnswer { Yes, No, Cancel };

// How a save ended.
struct TeamSaveOutcome {
  enum class Status { Saved, Cancelled, Failed };
  Status status = Status::Saved;
  std::string reason;  // why a write failed
  bool saved() const { return status == Status::Saved; }
};

// The window's side of the editor: its questions and file dialogs.
class TeamEditorHost {
 public:
  virtual ~TeamEditorHost() = default;
  // kSaveChangesQuestion titled kTeamEditorTitle with an exclamation icon: Yes, No and Cancel
  // with Cancel as default when withCancel, else Yes and No with No as default.
  virtual TeamEditorAnswer AskSaveChanges(bool withCancel) = 0;
  // The open-file dialog (the file must exist); nothing when cancelled.
  virtual std::optional<std::string> AskOpenFile() = 0;
  // The save-file dialog starting at currentFile, asking before it replaces a file; nothing
  // when cancelled.
  virtual std::optional<std::string> AskSaveFile(const std::string& currentFile) = 0;
  // A save that could not be written, with the reason.
  virtual void SaveFailed(const std::string& reason) = 0;
  // A file that is there but could not be opened as a team database (not a plain file, too
  // large, unreadable), with the reason.
  virtual void OpenFailed(const std::string& reason) = 0;
};

class TeamEditor {
 public:
  // DefMaxAvge and DecimalSep come from state; loading a file clears its StartupAction.
  TeamEditor(MeetingState& state, TeamEditorHost& host);

  // Form_Load: fileToOpen when given, else StartupFile when StartupAction is 2, else a new
  // database; a file that cannot be read gives a new database.
  void Form_Load(const std::string& fileToOpen = {});

  // ---- the editor's state ----
  std::string CurFile;                  // empty while untitled
  int16_t Dirty = 0;                    // -1 while there are unsaved changes
  int16_t BadAvge = 0;                  // 1 while the average last typed is out of range
  int16_t CurPos = 1;                   // display position of the shown record
  int16_t RecCount = 1;                 // number of records, at least 1
  std::vector<int16_t> RecOrder{0, 1};  // display position -> record number, element 0 spare
  std::vector<TeamRecord> Records{2};   // record number -> record, element 0 spare

  const TeamEditorForm& Form() const { return form_; }
  const TeamEditorMenus& Menus() const { return menus_; }
  // The record shown.
  TeamRecord& Current() { return Records[RecOrder[CurPos]]; }
  const TeamRecord& Current() const { return Records[RecOrder[CurPos]]; }
  // The records as they are written: in display order.
  std::vector<TeamRecord> InDisplayOrder() const;

  // Where the focus must go after the last event, taken once by the window.
  std::optional<FocusedBox> TakeFocusRequest();

  // ---- procedures ----
  void NewTeamFile();
  // On failure the records in memory are untouched and the caller starts a new database.
  FileOutcome LoadTeamFile(const std::string& path);
  // LoadTeamFile, telling the host why a file that is there could not be read; a new database
  // when it could not.
  void OpenOrNew(const std::string& path);
  // Asks for the focus on the team name's box and shows its hint.
  void FocusTeamName();
  TeamSaveOutcome SaveTeamFile(bool askForName);
  void QuerySave();
  void SortRecords(bool keepCurrent);
  void ShowRecord();
  void EnableRiderRows();
  float AvgeFromText(int slot) const;
  void UpdateTitle();

  // ---- typing: the text a key inserts in a box, or nothing when the box refuses it ----
  // text is the box's whole text, textBeforeCaret the part before the caret.
  std::optional<std::string> KeyPress(FocusedBox at, std::string_view key, std::string_view text,
                                      std::string_view textBeforeCaret) const;

  // ---- events of the boxes ----
  void GotFocus(FocusedBox at);
  // False when the focus must stay in the box (an average out of range).
  bool LostFocus(FocusedBox at);
  void txtTmName_Change(std::string_view text);
  void txtRecType_Change(std::string_view text);
  void optNumRdrs_Click(int16_t riders);
  void txtRdrName_Change(int slot, std::string_view text);
  void txtRdrAvge_Change(int slot, std::string_view text);

  // ---- menus as they open ----
  void mnuFile_Click();
  void mnuRecord_Click();
  void mnuEdit_Click(FocusedBox at, bool hasSelection, bool clipboardHasText);

  // ---- menu commands (the window does the clipboard work of Cut, Copy and Paste) ----
  void mnuFNew_Click();
  void mnuFOpen_Click();
  void mnuFSave_Click() { SaveTeamFile(CurFile.empty()); }
  void mnuFSaveAs_Click() { SaveTeamFile(true); }
  // Closing by Close or the close box: false when the editor stays open.
  bool QueryUnload();
  void mnuECut_Click() { MarkChanged(); }
  void mnuEPaste_Click() { MarkChanged(); }
  void mnuEUp_Click(FocusedBox at) { SwapRows(at, -1); }
  void mnuEDown_Click(FocusedBox at) { SwapRows(at, +1); }
  void mnuRAdd_Click();
  void mnuRDuplicate_Click() { AddRecord(Current()); }
  void mnuRDelete_Click();
  void mnuRNext_Click() { MoveTo(CurPos + 1); }
  void mnuRPrevious_Click() { MoveTo(CurPos - 1); }

  // A shortcut key: refreshes its menu as opening it does and runs the command only when the
  // menu would offer it. at is the focused box (for Up and Down).
  void Shortcut(TeamEditorCommand command, FocusedBox at = {});

 private:
  void MarkChanged();
  // Puts text in a box; its change handler runs only when the text changes. A reformatted
  // box (the same value shown another way) is no change of the database.
  void SetBox(FocusedBox at, const std::string& text, bool isChange);
  void EnableAverage(int slot, bool enabled);
  void AddRecord(TeamRecord record);
  void MoveTo(int position);
  void SwapRows(FocusedBox at, int step);
  void ResetOrder();

  MeetingState& state_;
  TeamEditorHost& host_;
  TeamEditorForm form_;
  TeamEditorMenus menus_;
  bool showing_ = false;  // ShowRecord is filling the boxes
  std::optional<FocusedBox> focusRequest_;
};

}  // namespace tarvolo
