// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Regulations, Starting Grid and Players dialogs (and the programme editor) share:
// geometry kept in twips, the OK, Cancel and Help buttons, and F1 showing the window's help topic.

#include <QDialog>
#include <array>
#include <functional>

#include "forms/programme_rows.h"
#include "ui/app/twip_form.h"

class QFocusEvent;
class QPushButton;

namespace tarvolo::ui {

// Shows help topic `topic` for the window that asks; the program's help viewer unless a caller
// (a test) puts another in.
using HelpHook = std::function<void(QWidget*, int)>;
HelpHook ProgramHelp();

// A focus change inside the window: the box is left. Opening a menu or switching to another
// window does not leave it.
bool LosesFocus(const QFocusEvent* event);

// A modal dialog with OK (default), Cancel (Esc) and Help, whose Help button and F1 show one
// help topic through the hook.
class ConfigDialog : public QDialog {
  Q_OBJECT
 public:
  ConfigDialog(const char* objectName, const char* caption, const char* helpCaption, int helpTopic,
               QWidget* parent);

  // An empty hook keeps the program's help.
  void SetHelpHook(HelpHook hook) {
    if (hook) help_ = std::move(hook);
  }
  int HelpTopic() const { return helpTopic_; }

 protected:
  // OK, Cancel and Help at the places given.
  void PlaceButtons(const std::array<TwipRect, 3>& places);
  // OK: the dialog writes its choices back, then closes.
  virtual void Apply() = 0;

 private:
  void ShowHelp();

  int helpTopic_;
  HelpHook help_ = ProgramHelp();
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QPushButton* cmdHelp_ = nullptr;
};

}  // namespace tarvolo::ui
