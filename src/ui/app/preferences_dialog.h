// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmPreferences: the user's defaults for new meetings and the competitions of the New Meeting
// submenu. The dialog renders a PreferencesForm and forwards every event to it; OK writes the
// form into the settings and the competitions list, Cancel leaves both untouched.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "engine/meeting_state.h"
#include "forms/preferences_dialog.h"
#include "settings/settings.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvolo::ui {

// A filter in the written form "Caption (*.ext)|*.ext|..." as the desktop's file dialog takes it
// ("Caption (*.ext);;..."), "All Files (*.*)" shown as "All Files (*)" so that no file is hidden.
QString DesktopFilter(const QString& filter);

// Asks for an existing file to open: the dialog's title and its filter in the form
// "Caption (*.ext)|*.ext|..."; an empty name when the user cancels.
using OpenFileChooser =
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

// The open-file dialog of the desktop, starting in folder.
QString ChooseExistingFile(QWidget* parent, const QString& title, const QString& filter,
                           const QString& folder);

class PreferencesDialog : public QDialog {
  Q_OBJECT
 public:
  PreferencesDialog(MeetingState& state, std::vector<Competition>& competitions,
                    QWidget* parent = nullptr);
  ~PreferencesDialog() override;

  // Replaces the open-file dialog of the two browse buttons (tests answer it themselves).
  void SetFileChooser(OpenFileChooser chooser) { chooser_ = std::move(chooser); }
  const PreferencesForm& Form() const { return form_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGeneralTab();
  QWidget* BuildPlayersTab();
  QWidget* BuildCompetitionsTab();
  void Connect();

  void RenderGeneral();
  void RenderProgMarkingLine(int line);
  void RenderPlayers();
  void RenderCompetitions();

  void cmdBrowse1_Click();
  void cmdBrowse2_Click();
  void cmdOK_Click();
  // Runs a change of the competitions list, then UpdateCompControls.
  void ChangeCompetitions(const std::function<void(PreferencesForm&)>& change);
  // A browse button: the chosen file, or nothing on a cancel, goes to step with the program
  // folder; the dialog starts in the program folder's subfolder.
  using BrowseStep = void (*)(PreferencesForm&, std::string_view chosen,
                              std::string_view programFolder);
  void Browse(const char* title, const char* filter, const char* subfolder, BrowseStep step);

  MeetingState& state_;
  std::vector<Competition>& competitions_;
  PreferencesForm form_;
  OpenFileChooser chooser_;

  QTabWidget* tstPrefs_ = nullptr;
  std::array<QRadioButton*, 4> optStartGrid_{};
  QCheckBox* chkHomeAdv_ = nullptr;
  QLineEdit* txtMaxAvge_ = nullptr;
  QListWidget* lstProgMarking_ = nullptr;
  QLineEdit* txtProgMarking_ = nullptr;
  QCheckBox* chkTmScoring_ = nullptr;
  QLineEdit* txtTeamFile_ = nullptr;
  QPushButton* cmdBrowse1_ = nullptr;
  std::array<QRadioButton*, 19> optPlayers_{};  // 2t - 1 computer, 2t player, for t = 1..9
  QListWidget* lstCompetitions_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
  QPushButton* cmdMoveUp_ = nullptr;
  QPushButton* cmdMoveDown_ = nullptr;
  QLineEdit* txtConfigFile_ = nullptr;
  QPushButton* cmdBrowse2_ = nullptr;
};

// Shows the Preferences dialog modally; true when it was confirmed with OK, after which the
// caller rebuilds the New Meeting submenu from competitions.
bool ShowPreferences(QWidget* parent, MeetingState& state, std::vector<Competition>& competitions);

}  // namespace tarvolo::ui
