// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmProgEditor: the modal dialog in which the user writes a meeting's programme. It creates and
// places the controls that the core layout lists, forwards every key, change and focus change to
// the core ProgrammeEditor, and then shows the texts and enabled states the core holds. Whatever
// is typed is in the meeting state at once; Start Racing only confirms.

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/meeting_state.h"
#include "forms/programme_editor.h"
#include "ui/config/config_dialog.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace tarvolo::ui {

// What the editor asks of the rest of the program: the program's help viewer and About box
// unless a caller (a test) puts others in.
struct ProgrammeEditorHooks {
  ProgrammeEditorHooks();
  HelpHook help;                               // a numbered topic (F1, Help menu, the dialogs)
  std::function<void(QWidget*)> helpContents;  // Help > Help Topics
  std::function<void(QWidget*)> about;         // Help > About...
  // Fills the boxes before the form first shows (a programme made ready elsewhere); none for
  // a new meeting's empty form.
  std::function<void(ProgrammeEditor&)> fill;
};

class frmProgEditor : public QDialog {
  Q_OBJECT
 public:
  // Loads the form for the meeting state (MtgState = 0, the rows of its mode). teamFilePath is
  // the team database that the team choosers list, read when the form first becomes active.
  frmProgEditor(MeetingState& state, std::string teamFilePath, ProgrammeEditorHooks hooks = {},
                QWidget* parent = nullptr);

  const ProgrammeEditor& Editor() const { return editor_; }

 public slots:
  // Close and the window's close box: asks first while there are entries that were not started.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What one box of the form is, as the core knows it.
  struct Box {
    EntryField field = EntryField::Other;
    int index = 0;  // team for the team boxes, rider slot for the rider boxes
  };

  // ---- Building ------------------------------------------------------------------------------
  void BuildHeader();
  void BuildMenus();
  void BuildStatusBar();
  void BuildRows();
  void BuildRow(int slot);
  void BuildHeading(int block);
  void PlaceForm();
  void SetTabOrder();
  QLineEdit* NewBox(const QString& name, int maxLength, bool yellow);
  void Tag(QWidget* widget, EntryField field, int index);

  // ---- Showing the core ----------------------------------------------------------------------
  void Render();
  void RenderRows();
  void RenderMenus();
  void FillChoosers();

  // ---- Events --------------------------------------------------------------------------------
  Box BoxOf(const QObject* widget) const;
  QWidget* WidgetOf(EntryField field, int index) const;
  QLineEdit* EditOf(QWidget* widget) const;
  // Runs a core handler for a user's action and shows its result; changes that showing makes
  // to the widgets are not forwarded again.
  void Forward(const std::function<void(ProgrammeEditor&)>& handler);
  bool FilterKey(QWidget* widget, const Box& box, QKeyEvent* event);
  std::optional<std::string> KeyFor(const Box& box, QLineEdit* edit, const std::string& key) const;
  void TextChanged(const Box& box, const QString& text);
  void FocusIn(QWidget* widget, const Box& box);
  void FocusOut(QWidget* widget, const Box& box);
  void KeepFocus(QWidget* widget);
  void LoadTeams();

  // ---- Commands ------------------------------------------------------------------------------
  EditFocus FocusedForEdit() const;
  void CutOrCopy(bool cut);
  void Paste();
  // Puts text from the clipboard or the desktop's selection into a box, by the Edit menu's rules.
  void PasteInto(QWidget* widget, const QString& clipboard);
  void MoveRider(int step);
  void StartRacing();
  void ShowHelp(int topic);

  MeetingState& state_;
  ProgrammeEditor editor_;
  std::string teamFilePath_;
  ProgrammeEditorHooks hooks_;
  bool rendering_ = false;
  bool teamListQueued_ = false;
  QWidget* focused_ = nullptr;  // the box that last got the focus and has not lost it
  // A box whose entry was refused: the focus is on its way back there, and the box it passed
  // through on the way was never entered.
  QPointer<QWidget> refused_;

  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;
  QLineEdit* txtDate_ = nullptr;
  QLineEdit* txtVenue_ = nullptr;
  QLineEdit* txtTitle_ = nullptr;
  std::array<QComboBox*, kMaxGroups + 1> cboTmName_{};
  std::array<QLineEdit*, kMaxGroups + 1> txtTmPts_{};
  std::array<QLabel*, kMaxGroups + 1> lblGrpName_{};
  std::array<QLabel*, kMaxRiderNo + 1> lblRdr_{};
  std::array<QLineEdit*, kMaxRiderNo + 1> txtRdrName_{};
  std::array<QLineEdit*, kMaxRiderNo + 1> txtRdrAvge_{};
  QStatusBar* sbrProgEdit_ = nullptr;
  QLabel* panelHint_ = nullptr;
  QLabel* panelReplacement_ = nullptr;

  QAction* mnuMStart_ = nullptr;
  QAction* mnuMPredict_ = nullptr;
  QAction* mnuMClose_ = nullptr;
  QMenu* mnuEdit_ = nullptr;
  QAction* mnuECut_ = nullptr;
  QAction* mnuECopy_ = nullptr;
  QAction* mnuEPaste_ = nullptr;
  QAction* mnuEUp_ = nullptr;
  QAction* mnuEDown_ = nullptr;
  QAction* mnuORegulations_ = nullptr;
  QAction* mnuOStartGrid_ = nullptr;
  QAction* mnuOPlayers_ = nullptr;
  QAction* mnuOSep_ = nullptr;
  QAction* mnuOHomeAdv_ = nullptr;
  QAction* mnuOInteractive_ = nullptr;
};

// The main window's MeetingHost::ShowProgrammeEditor: shows frmProgEditor modally for the
// meeting state (its mode follows SupportFlag, which the engine sets for the support riders)
// and answers true when the user chose Start Racing (MtgState = -1).
bool ShowProgrammeEditorDialog(QWidget* parent, MeetingState& state, bool supportMode,
                               const std::string& teamFilePath,
                               const ProgrammeEditorHooks& hooks = {});

}  // namespace tarvolo::ui
