// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/config/regulations_dialog.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tarvolo::ui {

namespace {

// Lines inside a frame, in twips from the frame's top left corner.
constexpr int kLineTop = 240, kLinePitch = 300, kLineHeight = 255;
constexpr int kInsideLeft = 90, kInsideWidth = 1740;
constexpr int kSmallBoxWidth = 375, kBoxHeight = 285;

TwipRect Line(int index, int left = kInsideLeft, int width = kInsideWidth) {
  return TwipRect{left, kLineTop + index * kLinePitch, width, kLineHeight};
}
TwipRect BoxOnLine(int index, int left, int width = kSmallBoxWidth) {
  return TwipRect{left, kLineTop + index * kLinePitch - 15, width, kBoxHeight};
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QLineEdit* NumberBox(QWidget* parent, const char* name, int maxLength) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  return box;
}

// Render runs while the user is working in the dialog, and setText moves the cursor to the end and
// drops the undo history, so a box that already shows the text is left alone.
void ShowText(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box->text() != shown) box->setText(shown);
}

}  // namespace

// The form is loaded in the initialiser list because BuildControls already reads a length limit
// from it. The controls must exist before Connect and PlaceFrames use their pointers, and Render
// comes last to fill in the values.
frmRegulations::frmRegulations(MeetingState& state, QWidget* parent)
    : ConfigDialog("frmRegulations", "Regulations", "&Help", kRegulationsHelpTopic, parent),
      state_(state),
      form_(LoadRegulations(state)) {
  BuildControls();
  Connect();
  PlaceFrames();
  Render();
}

void frmRegulations::BuildControls() {
  fraResUse_ = new QGroupBox("Reserve Usage", this);
  fraResUse_->setObjectName("fraResUse");
  const char* resUse[] = {"", "&Injuries", "&Time exclusions", "&Starting offences"};
  for (int i = 1; i <= 3; ++i) {
    // The pointer from qPrintable lives only until the end of this statement, which is enough
    // because CheckBox turns it into a QString object name before it returns.
    chkResUse_[i] = CheckBox(fraResUse_, qPrintable(QString("chkResUse%1").arg(i)), resUse[i]);
    PlaceTwips(chkResUse_[i], Line(i - 1));
  }

  fraRunoffs_ = new QGroupBox(this);
  fraRunoffs_->setObjectName("fraRunoffs");
  chkRunoff1_ = CheckBox(fraRunoffs_, "chkRunoff1", QString());
  PlaceTwips(chkRunoff1_, Line(0));
  chkRunoff2_ = CheckBox(fraRunoffs_, "chkRunoff2", "&Minor position:");
  PlaceTwips(chkRunoff2_, Line(1, kInsideLeft, 1410));
  txtCheckPos_ = NumberBox(fraRunoffs_, "txtCheckPos", form_.checkPosMaxLength);
  PlaceTwips(txtCheckPos_, BoxOnLine(1, 1500, 285));

  fraTacSubs_ = new QGroupBox("Tactical Subs", this);
  fraTacSubs_->setObjectName("fraTacSubs");
  chkTacSubs_ = CheckBox(fraTacSubs_, "chkTacSubs", "&Available to a team");
  PlaceTwips(chkTacSubs_, Line(0));
  txtTacEnable_ = NumberBox(fraTacSubs_, "txtTacEnable", 2);
  PlaceTwips(txtTacEnable_, BoxOnLine(1, 330));
  lblTacEnable_ = new QLabel("points behind", fraTacSubs_);
  lblTacEnable_->setObjectName("lblTacEnable");
  PlaceTwips(lblTacEnable_, Line(1, 765, 1035));

  fraMisc_ = new QGroupBox(this);
  fraMisc_->setObjectName("fraMisc");
  chkResPlacings_ = CheckBox(fraMisc_, "chkResPlacings", "I&nclude reserve scores in placings");
  lblMinRides_ = new QLabel("&Minimum rides:", fraMisc_);
  lblMinRides_->setObjectName("lblMinRides");
  txtMinRides_ = NumberBox(fraMisc_, "txtMinRides", 1);
  // A label cannot take the focus, so its mnemonic moves the focus to the buddy box instead.
  lblMinRides_->setBuddy(txtMinRides_);
  chkBonusPts_ = CheckBox(fraMisc_, "chkBonusPts", "A&dd bonus points to team scores");

  fraSpclRaces_ = new QGroupBox(this);
  fraSpclRaces_->setObjectName("fraSpclRaces");
  const char* spcl[] = {"", "T&ransfer points", "&Winner takes all"};
  for (int i = 1; i <= 2; ++i) {
    optSpclRaces_[i] = new QRadioButton(spcl[i], fraSpclRaces_);
    optSpclRaces_[i]->setObjectName(QString("optSpclRaces%1").arg(i));
    PlaceTwips(optSpclRaces_[i], Line(i - 1));
  }

  // The dialog watches the three boxes itself; eventFilter tells them apart by pointer.
  for (QLineEdit* box : {txtCheckPos_, txtTacEnable_, txtMinRides_}) box->installEventFilter(this);
}

// Keeps form_ in step with the controls, so that Apply need not read them. Handlers do nothing
// while rendering_ is set, because the change then came from form_ itself.
void frmRegulations::Connect() {
  for (int i = 1; i <= 3; ++i) {
    connect(chkResUse_[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (!rendering_) form_.resUse[static_cast<size_t>(i)] = on;
    });
  }
  connect(chkRunoff1_, &QCheckBox::toggled, this, [this](bool on) {
    if (!rendering_) form_.runoffTop3 = on;
  });
  connect(chkRunoff2_, &QCheckBox::toggled, this, [this](bool on) {
    if (rendering_) return;
    // This click and the tactical one below go through a core function that receives the whole
    // form, not one field, so everything is redrawn afterwards.
    ClickRunoffMinor(form_, on);
    Render();
  });
  connect(chkTacSubs_, &QCheckBox::toggled, this, [this](bool on) {
    if (rendering_) return;
    ClickTacSubs(form_, on);
    Render();
  });
  connect(chkResPlacings_, &QCheckBox::toggled, this, [this](bool on) {
    if (!rendering_) form_.resPlacings = on;
  });
  connect(chkBonusPts_, &QCheckBox::toggled, this, [this](bool on) {
    if (!rendering_) form_.bonusPts = on;
  });
  for (int i = 1; i <= 2; ++i) {
    connect(optSpclRaces_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // A change of option toggles two buttons, one off and one on; only the one going on names
      // the new choice.
      if (!rendering_ && on) form_.spclRacesOption = i;
    });
  }
  // A box left without losing the focus (Enter for OK) is taken as typed.
  connect(txtCheckPos_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!rendering_) form_.checkPos = text.toStdString();
  });
  connect(txtTacEnable_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!rendering_) form_.tacEnable = text.toStdString();
  });
  connect(txtMinRides_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!rendering_) form_.minRides = text.toStdString();
  });
}

// Runs when a number box is left. textChanged has already put the typed text in form_, so the core
// rule for that box takes it from there and its result replaces it; Render then shows what the
// rule returned. The event is still passed on, so the box handles its own loss of focus.
bool frmRegulations::eventFilter(QObject* watched, QEvent* event) {
  // The type test must stay first: the cast to QFocusEvent is valid only for a focus event.
  if (event->type() == QEvent::FocusOut && LosesFocus(static_cast<QFocusEvent*>(event))) {
    if (watched == txtCheckPos_) {
      form_.checkPos = CheckPosLostFocus(state_, form_.checkPos);
    } else if (watched == txtMinRides_) {
      form_.minRides = MinRidesLostFocus(form_.minRides);
    } else if (watched == txtTacEnable_) {
      form_.tacEnable = TacEnableLostFocus(form_.tacEnable);
    }
    Render();
  }
  return ConfigDialog::eventFilter(watched, event);
}

// Called once, from the constructor, so visibility, captions and places stay fixed while the
// dialog is open. Values and enabled states that can change belong in Render.
void frmRegulations::PlaceFrames() {
  const RegulationsGeometry& g = form_.geometry;
  PlaceTwips(fraResUse_, g.resUse);
  PlaceTwips(fraRunoffs_, g.runoffs);
  PlaceTwips(fraTacSubs_, g.tacSubs);
  PlaceTwips(fraMisc_, g.misc);
  PlaceTwips(fraSpclRaces_, g.spclRaces);
  PlaceButtons(g.buttons);

  // The Misc frame holds its shown lines from the top, in their designed order.
  int line = 0;
  chkResPlacings_->setVisible(form_.resPlacingsVisible);
  if (form_.resPlacingsVisible) PlaceTwips(chkResPlacings_, Line(line++));
  lblMinRides_->setVisible(form_.minRidesVisible);
  txtMinRides_->setVisible(form_.minRidesVisible);
  if (form_.minRidesVisible) {
    // Label and box share one line: the label runs from 120 to 1440 twips and the box starts at
    // 1470, so line advances once for both.
    PlaceTwips(lblMinRides_, Line(line, kInsideLeft + 30, 1320));
    PlaceTwips(txtMinRides_, BoxOnLine(line, 1470, 255));
    ++line;
  }
  chkBonusPts_->setVisible(form_.bonusPtsVisible);
  if (form_.bonusPtsVisible) PlaceTwips(chkBonusPts_, Line(line++));

  fraResUse_->setVisible(true);
  fraRunoffs_->setVisible(form_.runoffsVisible);
  fraRunoffs_->setTitle(QString::fromStdString(form_.runoffsCaption));
  chkRunoff1_->setText(QString::fromStdString(form_.runoffTop3Caption));
  chkRunoff2_->setVisible(form_.runoffMinorVisible);
  txtCheckPos_->setVisible(form_.runoffMinorVisible);
  fraTacSubs_->setVisible(form_.tacSubsVisible);
  fraMisc_->setVisible(form_.miscVisible);
  fraSpclRaces_->setVisible(form_.spclRacesVisible);
  fraSpclRaces_->setTitle(QString::fromStdString(form_.spclRacesCaption));
  FitFormTwips(this, g.width, g.height);
}

void frmRegulations::Render() {
  // setChecked and setText send their signals at once, before they return. Without this flag the
  // handlers would take them for user input, and the two that call Render would run their click
  // rules again in the middle of the drawing.
  rendering_ = true;
  for (int i = 1; i <= 3; ++i) chkResUse_[i]->setChecked(form_.resUse[static_cast<size_t>(i)]);
  chkRunoff1_->setChecked(form_.runoffTop3);
  chkRunoff2_->setChecked(form_.runoffMinor);
  ShowText(txtCheckPos_, form_.checkPos);
  txtCheckPos_->setEnabled(form_.checkPosEnabled);
  chkTacSubs_->setChecked(form_.tacSubs);
  ShowText(txtTacEnable_, form_.tacEnable);
  txtTacEnable_->setEnabled(form_.tacEnableEnabled);
  chkResPlacings_->setChecked(form_.resPlacings);
  ShowText(txtMinRides_, form_.minRides);
  chkBonusPts_->setChecked(form_.bonusPts);
  // Any value other than 2 shows the first option. The handler is silent while rendering, so form_
  // keeps the value it had, even if that was neither 1 nor 2.
  optSpclRaces_[form_.spclRacesOption == 2 ? 2 : 1]->setChecked(true);
  rendering_ = false;
}

// No control is read here: the handlers have kept form_ up to date, including text typed just
// before Enter.
void frmRegulations::Apply() { ApplyRegulations(form_, state_); }

bool ShowRegulationsDialog(QWidget* parent, MeetingState& state, HelpHook help) {
  frmRegulations dialog(state, parent);
  // The hook has to be in place before exec, which does not return until the dialog is closed.
  dialog.SetHelpHook(std::move(help));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvolo::ui
