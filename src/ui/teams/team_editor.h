// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmTeamEditor: the modal dialog in which the user keeps a team database, one record at a
// time; F1 and Help > Team Editor show its help topic. It draws what the core team editor holds
// (boxes, menus, status bar) and forwards every event to it; the questions and file dialogs the
// editor asks for are its only own work.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "engine/meeting_state.h"
#include "forms/team_editor.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QStatusBar;

namespace tarvolo::ui {

class TeamEditorTextBox;

class frmTeamEditor : public QDialog, private TeamEditorHost {
  Q_OBJECT
 public:
  // Form_Load: fileToOpen when given, else the StartupFile of a .tdb named on the command line
  // (StartupAction 2), else a new database.
  explicit frmTeamEditor(MeetingState& state, QWidget* parent = nullptr,
                         const QString& fileToOpen = {});

  void UpdateTitle();
  const TeamEditor& Editor() const { return editor_; }

  // The open and save dialogs, replaceable (tests answer them without a dialog). A chooser
  // gets the file to start with and answers the chosen path, or an empty text when cancelled.
  using FileChooser = std::function<QString(const QString& startFile)>;
  void SetFileChoosers(FileChooser open, FileChooser save);

  // Called by the boxes.
  std::optional<std::string> KeyFor(FocusedBox at, const QString& key, const QString& text,
                                    const QString& textBeforeCaret) const;
  void BoxChanged(FocusedBox at, const QString& text);
  void BoxGotFocus(FocusedBox at);
  bool BoxLostFocus(FocusedBox at);
  // Puts the focus back into a box that may not be left yet.
  void HoldFocus(QLineEdit* box);
  void FocusReturned(QLineEdit* box);

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // TeamEditorHost
  TeamEditorAnswer AskSaveChanges(bool withCancel) override;
  std::optional<std::string> AskOpenFile() override;
  std::optional<std::string> AskSaveFile(const std::string& currentFile) override;
  void SaveFailed(const std::string& reason) override;
  void OpenFailed(const std::string& reason) override;

  void BuildControls();
  void BuildMenus();
  // The client area at the form's factor, wide enough for the title.
  void SizeClient();
  void ShowCaption(const std::string& caption);
  QAction* AddAction(QMenu* menu, const char* objectName, const QString& caption,
                     const QKeySequence& shortcut = {});
  void AddShortcut(const QKeySequence& keys, TeamEditorCommand command);
  FocusedBox FocusedNow() const;
  QLineEdit* BoxOf(FocusedBox at) const;
  enum class ClipboardEdit { Cut, Copy, Paste };
  void EditClipboard(ClipboardEdit edit);
  // Runs a core event and draws the result.
  template <class Event>
  void Forward(Event event);
  void Render();
  void RenderOnce();

  TeamEditor editor_;
  FileChooser chooseOpen_, chooseSave_;
  bool rendering_ = false, renderAgain_ = false;
  QLineEdit* heldBox_ = nullptr;

  TeamEditorTextBox* txtTmName_ = nullptr;
  TeamEditorTextBox* txtRecType_ = nullptr;
  Upto<TeamEditorTextBox*, kTeamRiderSlots> txtRdrName_{};
  Upto<TeamEditorTextBox*, kTeamRiderSlots> txtRdrAvge_{};
  Upto<QRadioButton*, kTeamRiderSlots> optNumRdrs_{};  // 2..8
  QWidget* client_ = nullptr;                          // the form below its menu bar
  int statusGrown_ = 0;  // the status bar's height beyond its written one
  QStatusBar* sbrTeamEdit_ = nullptr;
  QLabel* panelHint_ = nullptr;
  QLabel* panelCurPos_ = nullptr;
  QLabel* panelRecCount_ = nullptr;

  QAction* mnuFNew_ = nullptr;
  QAction* mnuFOpen_ = nullptr;
  QAction* mnuFSave_ = nullptr;
  QAction* mnuFSaveAs_ = nullptr;
  QAction* mnuECut_ = nullptr;
  QAction* mnuECopy_ = nullptr;
  QAction* mnuEPaste_ = nullptr;
  QAction* mnuEUp_ = nullptr;
  QAction* mnuEDown_ = nullptr;
  QAction* mnuRAdd_ = nullptr;
  QAction* mnuRDelete_ = nullptr;
  QAction* mnuRDuplicate_ = nullptr;
  QAction* mnuRNext_ = nullptr;
  QAction* mnuRPrevious_ = nullptr;
};

// View > Team Editor... and a .tdb on the command line: the editor, modal over parent.
void ShowTeamEditor(QWidget* parent, MeetingState& state, const QString& fileToOpen = {});

}  // namespace tarvolo::ui
