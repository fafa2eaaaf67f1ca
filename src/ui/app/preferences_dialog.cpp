// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/preferences_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "platform/program_folder.h"
#include "platform/user_folders.h"
#include "ui/app/help_viewer.h"

namespace tarvolo::ui {
namespace {

// Runs a tabbed dialog over a working copy of the settings, form_, which OpenPreferences fills
// from the meeting state and the competition list. User signals write into form_, either directly
// or through free functions such as TypeProgMarking, and the Render methods carry the form back to
// the widgets. A box's entry is corrected when the focus leaves it, which eventFilter watches for.
// ApplyPreferences is called on the state and the list only from the OK handler. The tabs must be
// built before Connect and the Render methods run, since both use the widgets the Build methods
// create.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// Only digits can be typed into the maximum average.
class MaxAvgeValidator : public QValidator {
 public:
  using QValidator::QValidator;
  // There is no Intermediate answer, so every stage of typing must itself pass IsMaxAvgeText; the
  // line edit refuses a keystroke that gives Invalid.
  State validate(QString& input, int&) const override {
    return IsMaxAvgeText(S(input)) ? Acceptable : Invalid;
  }
};

// "Caption (*.ext)|*.ext|..." as the desktop's file dialog takes it: "Caption (*.ext);;...".

// A path as it is compared with the program folder: symbolic links resolved where it exists.
std::string ComparablePath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist; the absolute path then stands in,
  // so that Browse can still compare a folder that has not been created.
  return S(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// Draws a programme-marking line as two columns: the label, then the code after the tab at a
// column past the longest label.
class ProgMarkingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString line = item.text;
    // With the text emptied, the style draws only the background, selection and the like. Left in,
    // the raw line with its tab would show underneath the two columns drawn below.
    item.text.clear();
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    const qsizetype tab = line.indexOf('\t');
    painter->save();
    // The painter does not take its pen from the item option, so a selected row needs the
    // highlighted text colour set by hand.
    painter->setPen(item.palette.color(QPalette::Normal, (item.state & QStyle::State_Selected)
                                                             ? QPalette::HighlightedText
                                                             : QPalette::Text));
    // A line without a tab gives tab = -1, and left(-1) returns the whole string, so such a line
    // is drawn entire as a label with no code.
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, line.left(tab));
    if (tab >= 0) {
      painter->drawText(text.adjusted(CodeColumn(item.fontMetrics), 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignVCenter, line.mid(tab + 1));
    }
    painter->restore();
  }

  // Keeps the inherited height but replaces the width, because the text is drawn in two columns
  // and not as one string. The code column gets room for two wide letters and 8 pixels of slack.
  // BuildGeneralTab sizes the list from this hint.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(CodeColumn(option.fontMetrics) + option.fontMetrics.horizontalAdvance("WW") + 8);
    return size;
  }

 private:
  // Measures every label, not just the one being drawn, so that all rows put their code at the
  // same x. If the widest label takes 90 pixels and two spaces take 8, each code starts 98 pixels
  // into the text area.
  static int CodeColumn(const QFontMetrics& metrics) {
    int widest = 0;
    for (int line = 1; line <= kProgMarkingLines; ++line) {
      widest = std::max(widest, metrics.horizontalAdvance(Q(std::string(ProgMarkingLabel(line)))));
    }
    return widest + metrics.horizontalAdvance("  ");
  }
};

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Push buttons in a dialog are auto-default unless told otherwise, and would take over the Enter
  // key on getting the focus. Switched off here, Enter stays with OK, which is created without
  // this helper.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* LineEdit(const char* name, int maxLength, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // A maxLength of 0 sets no limit of its own; the two file name boxes use that.
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

}  // namespace

// Keeps the even parts, the captions, and drops the patterns, since the desktop's dialog reads the
// patterns from the parentheses in the caption. "Text (*.txt)|*.txt|All (*.*)|*.*" splits into
// four parts and gives "Text (*.txt);;All (*)".
QString DesktopFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList captions;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString caption = parts[i];
    // "*.*" would hide the files whose names have no dot: every file is "*" here.
    if (i + 1 < parts.size() && parts[i + 1] == "*.*") caption.replace("(*.*)", "(*)");
    captions << caption;
  }
  return captions.join(";;");
}

// Returns an empty string when the user cancels, which Browse takes as no change.
QString ChooseExistingFile(QWidget* parent, const QString& title, const QString& filter,
                           const QString& folder) {
  return QFileDialog::getOpenFileName(parent, title, folder, DesktopFilter(filter));
}

// The form is filled in the initialiser list, before the body runs, because BuildGeneralTab
// already reads the programme-marking lines from it.
PreferencesDialog::PreferencesDialog(MeetingState& state, std::vector<Competition>& competitions,
                                     QWidget* parent)
    : QDialog(parent),
      state_(state),
      competitions_(competitions),
      form_(OpenPreferences(state, competitions)) {
  setObjectName("frmPreferences");
  setWindowTitle("Preferences");

  tstPrefs_ = new QTabWidget(this);
  tstPrefs_->setObjectName("tstPrefs");
  tstPrefs_->addTab(BuildGeneralTab(), "General");
  tstPrefs_->addTab(BuildPlayersTab(), "Players");
  tstPrefs_->addTab(BuildCompetitionsTab(), "Competitions");
  tstPrefs_->setCurrentIndex(0);

  auto* cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto* cmdCancel = Button("Cancel", "cmdCancel", this);
  auto* cmdHelp = Button("Help", "cmdHelp", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHelp);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tstPrefs_);
  layout->addLayout(buttons);

  connect(cmdOK, &QPushButton::clicked, this, &PreferencesDialog::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpPreferences); });
  InstallHelpKey(this, kHelpPreferences);
  // Connected before the first rendering, so setting the widgets may call the handlers. That is
  // harmless for the Player buttons, which store the value just read from the form; the other
  // controls either block their signals or use signals that only the user's action sends.
  Connect();

  RenderGeneral();
  RenderPlayers();
  RenderCompetitions();
}

// Undoes the filters that Connect installs, so the two lists of boxes must stay the same.
PreferencesDialog::~PreferencesDialog() {
  // The boxes lose the focus while they are destroyed; the form is gone by then.
  for (QLineEdit* box : {txtMaxAvge_, txtProgMarking_, txtTeamFile_, txtConfigFile_}) {
    box->removeEventFilter(this);
  }
}

QWidget* PreferencesDialog::BuildGeneralTab() {
  auto* frame = new QFrame;
  frame->setObjectName("fraPrefs1");

  auto* fraStartGrid = new QGroupBox("Starting Grid", frame);
  fraStartGrid->setObjectName("fraStartGrid");
  auto* gridLayout = new QVBoxLayout(fraStartGrid);
  const char* captions[] = {"&Random", "Favour &Inside", "Favour &Outside", "&All Equal"};
  // The button's index is the value stored in StartGrid: 0 for Random up to 3 for All Equal.
  // Reordering the captions would change what a stored value means, and each slot of the array
  // needs a caption.
  for (size_t i = 0; i < optStartGrid_.size(); ++i) {
    optStartGrid_[i] = new QRadioButton(captions[i], fraStartGrid);
    optStartGrid_[i]->setObjectName(QString("optStartGrid%1").arg(i));
    gridLayout->addWidget(optStartGrid_[i]);
  }

  chkHomeAdv_ = new QCheckBox("&Home Advantage", frame);
  chkHomeAdv_->setObjectName("chkHomeAdv");
  auto* lblMaxAvge = new QLabel("&Maximum Average:", frame);
  lblMaxAvge->setObjectName("lblMaxAvge");
  txtMaxAvge_ = LineEdit("txtMaxAvge", kMaxAvgeChars, frame);
  txtMaxAvge_->setValidator(new MaxAvgeValidator(txtMaxAvge_));
  txtMaxAvge_->setMaximumWidth(40);
  lblMaxAvge->setBuddy(txtMaxAvge_);

  auto* fraProgMarking = new QGroupBox("Programme Marking", frame);
  fraProgMarking->setObjectName("fraProgMarking");
  lstProgMarking_ = new QListWidget(fraProgMarking);
  lstProgMarking_->setObjectName("lstProgMarking");
  // A view does not own its delegate, so the list is made its parent to have it deleted. It must
  // be set before the size hints are asked for below, as they come from it.
  lstProgMarking_->setItemDelegate(new ProgMarkingDelegate(lstProgMarking_));
  lstProgMarking_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int line = 1; line <= kProgMarkingLines; ++line) {
    lstProgMarking_->addItem(Q(form_.ProgMarkingList[line]));
  }
  // The horizontal scroll bar is off, so the list must be wide enough for a whole row, with a
  // vertical scroll bar and both frame edges added.
  lstProgMarking_->setMinimumWidth(
      lstProgMarking_->sizeHintForColumn(0) +
      lstProgMarking_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
      2 * lstProgMarking_->frameWidth());
  // Room for all the lines without scrolling, taking every row to be as high as the first.
  lstProgMarking_->setMinimumHeight(kProgMarkingLines * lstProgMarking_->sizeHintForRow(0) +
                                    2 * lstProgMarking_->frameWidth());
  txtProgMarking_ = LineEdit("txtProgMarking", kProgMarkingCodeChars, fraProgMarking);
  txtProgMarking_->setMaximumWidth(40);
  chkTmScoring_ = new QCheckBox("&Team Scoring", fraProgMarking);
  chkTmScoring_->setObjectName("chkTmScoring");
  auto* markingLayout = new QGridLayout(fraProgMarking);
  markingLayout->addWidget(lstProgMarking_, 0, 0, 3, 1);
  markingLayout->addWidget(txtProgMarking_, 0, 1);
  markingLayout->addWidget(chkTmScoring_, 1, 1);

  auto* fraTeamFile = new QGroupBox("Team Database", frame);
  fraTeamFile->setObjectName("fraTeamFile");
  txtTeamFile_ = LineEdit("txtTeamFile", 0, fraTeamFile);
  cmdBrowse1_ = Button("..", "cmdBrowse1", fraTeamFile);
  auto* teamLayout = new QHBoxLayout(fraTeamFile);
  teamLayout->addWidget(txtTeamFile_);
  teamLayout->addWidget(cmdBrowse1_);

  auto* left = new QVBoxLayout;
  left->addWidget(fraStartGrid);
  left->addWidget(chkHomeAdv_);
  auto* maxAvge = new QHBoxLayout;
  maxAvge->addWidget(lblMaxAvge);
  maxAvge->addWidget(txtMaxAvge_);
  maxAvge->addStretch();
  left->addLayout(maxAvge);
  left->addStretch();
  auto* layout = new QGridLayout(frame);
  layout->addLayout(left, 0, 0);
  layout->addWidget(fraProgMarking, 0, 1);
  layout->addWidget(fraTeamFile, 1, 0, 1, 2);
  return frame;
}

QWidget* PreferencesDialog::BuildPlayersTab() {
  auto* frame = new QFrame;
  frame->setObjectName("fraPrefs2");
  auto* layout = new QGridLayout(frame);
  for (int team = 1; team <= kMaxGroups; ++team) {
    auto* box =
        new QGroupBox(team == 1 ? QString("Indvls/Team 1:") : QString("Team %1:").arg(team), frame);
    box->setObjectName(QString("fraPlayers%1").arg(team));
    auto* boxLayout = new QVBoxLayout(box);
    for (int choice = 0; choice < 2; ++choice) {
      // Each team has two neighbouring slots, Computer at the odd index and Player at the even
      // one: team 1 has 1 and 2, team 3 has 5 and 6. Slot 0 is not filled, so code walking this
      // array must start at 1. Each pair has its own group box as parent, which keeps the teams'
      // choices independent.
      const size_t index = static_cast<size_t>(2 * team - 1 + choice);
      optPlayers_[index] = new QRadioButton(choice == 0 ? "Computer" : "Player", box);
      optPlayers_[index]->setObjectName(QString("optPlayers%1").arg(index));
      boxLayout->addWidget(optPlayers_[index]);
    }
    // Three boxes to a row: team 4 goes to row 1, column 0.
    layout->addWidget(box, (team - 1) / 3, (team - 1) % 3);
  }
  return frame;
}

QWidget* PreferencesDialog::BuildCompetitionsTab() {
  auto* frame = new QFrame;
  frame->setObjectName("fraPrefs3");
  lstCompetitions_ = new QListWidget(frame);
  lstCompetitions_->setObjectName("lstCompetitions");
  cmdAdd_ = Button("&Add", "cmdAdd", frame);
  cmdDelete_ = Button("Delete", "cmdDelete", frame);
  cmdMoveUp_ = Button("Move &Up", "cmdMoveUp", frame);
  cmdMoveDown_ = Button("Move &Down", "cmdMoveDown", frame);
  auto* lblConfigFile = new QLabel("Configuration File:", frame);
  lblConfigFile->setObjectName("lblConfigFile");
  txtConfigFile_ = LineEdit("txtConfigFile", 0, frame);
  cmdBrowse2_ = Button("..", "cmdBrowse2", frame);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {cmdAdd_, cmdDelete_, cmdMoveUp_, cmdMoveDown_}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* file = new QHBoxLayout;
  file->addWidget(lblConfigFile);
  file->addWidget(txtConfigFile_);
  file->addWidget(cmdBrowse2_);
  auto* layout = new QGridLayout(frame);
  layout->addWidget(lstCompetitions_, 0, 0);
  layout->addLayout(buttons, 0, 1);
  layout->addLayout(file, 1, 0, 1, 2);
  return frame;
}

// The text boxes use textEdited, which setText does not send, so rendering a box never writes back
// into the form or starts a loop.
void PreferencesDialog::Connect() {
  for (size_t i = 0; i < optStartGrid_.size(); ++i) {
    connect(optStartGrid_[i], &QRadioButton::clicked, this,
            [this, i] { form_.StartGrid = static_cast<int16_t>(i); });
  }
  connect(chkHomeAdv_, &QCheckBox::toggled, this, [this](bool on) { form_.HomeAdv = on; });
  connect(chkTmScoring_, &QCheckBox::toggled, this, [this](bool on) { form_.TmScoring = on; });
  connect(txtMaxAvge_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.MaxAvge = S(text); });
  connect(txtTeamFile_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.TeamFileBox = S(text); });
  connect(lstProgMarking_, &QListWidget::currentRowChanged, this, [this](int row) {
    SelectProgMarkingLine(form_, row + 1);
    RenderGeneral();
  });
  connect(txtProgMarking_, &QLineEdit::textEdited, this, [this](const QString& text) {
    TypeProgMarking(form_, S(text));
    RenderProgMarkingLine(form_.ProgMarkingSelected);
  });
  connect(cmdBrowse1_, &QPushButton::clicked, this, &PreferencesDialog::cmdBrowse1_Click);

  for (int team = 1; team <= kMaxGroups; ++team) {
    // Watching the Player button alone is enough: the pair is exclusive, so choosing Computer
    // switches Player off and stores 0.
    connect(optPlayers_[static_cast<size_t>(2 * team)], &QRadioButton::toggled, this,
            [this, team](bool player) { form_.Players[team] = player ? 1 : 0; });
  }

  connect(lstCompetitions_, &QListWidget::currentRowChanged, this, [this](int row) {
    ChangeCompetitions([row](PreferencesForm& f) { SelectCompetition(f, row); });
  });
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { ChangeCompetitions(AddCompetition); });
  connect(cmdDelete_, &QPushButton::clicked, this,
          [this] { ChangeCompetitions(DeleteCompetition); });
  connect(cmdMoveUp_, &QPushButton::clicked, this,
          [this] { ChangeCompetitions(MoveCompetitionUp); });
  connect(cmdMoveDown_, &QPushButton::clicked, this,
          [this] { ChangeCompetitions(MoveCompetitionDown); });
  // Typing changes only the form; the list is not rebuilt at each keystroke but when the box is
  // left.
  connect(txtConfigFile_, &QLineEdit::textEdited, this,
          [this](const QString& text) { TypeConfigFile(form_, S(text)); });
  connect(cmdBrowse2_, &QPushButton::clicked, this, &PreferencesDialog::cmdBrowse2_Click);

  // The boxes that correct their entry when they lose the focus.
  for (QLineEdit* box : {txtMaxAvge_, txtProgMarking_, txtTeamFile_, txtConfigFile_}) {
    box->installEventFilter(this);
  }
}

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event) {
  // A box is left when the focus moves to another control of the dialog, not when another
  // window (the help, a file dialog) becomes active.
  const auto* focus =
      event->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(event) : nullptr;
  // Opening a context menu on a box also takes its focus, with the popup reason, and must not
  // correct an entry that is still being typed.
  if (focus && focus->reason() != Qt::ActiveWindowFocusReason &&
      focus->reason() != Qt::PopupFocusReason) {
    if (watched == txtMaxAvge_) {
      LeaveMaxAvge(form_);
    } else if (watched == txtProgMarking_) {
      LeaveProgMarking(form_);
    } else if (watched == txtTeamFile_) {
      LeaveTeamFile(form_);
    } else if (watched == txtConfigFile_) {
      LeaveConfigFile(form_);
      // The configuration file box and the competitions list are drawn only by RenderCompetitions,
      // so the RenderGeneral below would not show the corrected entry.
      RenderCompetitions();
    }
    RenderGeneral();
  }
  // The event is passed on after the correction, so the box still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

void PreferencesDialog::RenderGeneral() {
  for (size_t i = 0; i < optStartGrid_.size(); ++i) {
    if (static_cast<int>(i) == form_.StartGrid) optStartGrid_[i]->setChecked(true);
  }
  // setChecked sends toggled, which would call the handlers in Connect; the blockers hold until
  // the end of the method.
  const QSignalBlocker homeAdv(chkHomeAdv_), tmScoring(chkTmScoring_);
  chkHomeAdv_->setChecked(form_.HomeAdv);
  chkTmScoring_->setChecked(form_.TmScoring);
  // The text is set only when it differs, since setText moves the cursor to the end and drops the
  // selection, which would disturb a box in use.
  if (txtMaxAvge_->text() != Q(form_.MaxAvge)) txtMaxAvge_->setText(Q(form_.MaxAvge));
  if (txtTeamFile_->text() != Q(form_.TeamFileBox)) txtTeamFile_->setText(Q(form_.TeamFileBox));

  const int selected = form_.ProgMarkingSelected;
  {
    const QSignalBlocker list(lstProgMarking_);
    // Without the blocker this would send currentRowChanged, whose handler calls RenderGeneral
    // again. A selected line of 0 becomes row -1, which leaves no row current.
    lstProgMarking_->setCurrentRow(selected - 1);
  }
  RenderProgMarkingLine(selected);
  txtProgMarking_->setEnabled(selected >= 1);
  if (txtProgMarking_->text() != Q(form_.ProgMarkingBox)) {
    txtProgMarking_->setText(Q(form_.ProgMarkingBox));
  }
}

void PreferencesDialog::RenderProgMarkingLine(int line) {
  if (QListWidgetItem* item = lstProgMarking_->item(line - 1)) {
    item->setText(Q(form_.ProgMarkingList[line]));
  }
}

void PreferencesDialog::RenderPlayers() {
  for (int team = 1; team <= kMaxGroups; ++team) {
    const size_t player = static_cast<size_t>(2 * team);
    // Any value other than 1 shows as Computer. For team 3, a 1 checks button 6 and a 0 checks
    // button 5.
    optPlayers_[form_.Players[team] == 1 ? player : player - 1]->setChecked(true);
  }
}

void PreferencesDialog::RenderCompetitions() {
  const CompControls controls = UpdateCompControls(form_);
  {
    // Clearing and refilling the list changes its current row. Unblocked, that would call
    // SelectCompetition with passing rows and come back into this method while the list is half
    // built.
    const QSignalBlocker list(lstCompetitions_);
    lstCompetitions_->clear();
    for (const std::string& line : form_.CompList) lstCompetitions_->addItem(Q(line));
    // CompSelected is already a row counted from 0, unlike ProgMarkingSelected, which counts lines
    // from 1.
    lstCompetitions_->setCurrentRow(form_.CompSelected);
  }
  cmdAdd_->setEnabled(controls.Add);
  cmdDelete_->setEnabled(controls.Delete);
  cmdMoveUp_->setEnabled(controls.MoveUp);
  cmdMoveDown_->setEnabled(controls.MoveDown);
  txtConfigFile_->setEnabled(controls.ConfigFile);
  cmdBrowse2_->setEnabled(controls.ConfigFile);
  if (txtConfigFile_->text() != Q(form_.ConfigFileBox)) {
    txtConfigFile_->setText(Q(form_.ConfigFileBox));
  }
}

// The one way for the list's selection and its four buttons to alter the form, so that the list,
// the enabled buttons and the file box are redrawn after each change.
void PreferencesDialog::ChangeCompetitions(const std::function<void(PreferencesForm&)>& change) {
  change(form_);
  RenderCompetitions();
}

void PreferencesDialog::Browse(const char* title, const char* filter, const char* subfolder,
                               BrowseStep step) {
  // The dialog starts in the user's own folder of the kind. A file chosen there, or in the
  // shipped one, is kept by its bare name, which finds the user's file before the shipped.
  const QString user = platform::UserDataFolder();
  const QString shipped = platform::ProgramFolder();
  const QString start = QFileInfo(user + subfolder).isDir() ? user : shipped;
  // A chooser_ that has been set replaces the desktop's dialog and is not given the starting
  // folder.
  const QString chosen = chooser_ ? chooser_(this, title, filter)
                                  : ChooseExistingFile(this, title, filter, start + subfolder);
  if (chosen.isEmpty()) return;
  const std::string path = ComparablePath(chosen);
  // The closing slash makes the test below match whole folder names: a file in "/Teams2" does not
  // count as being in "/Teams".
  const std::string userKind = ComparablePath(user + subfolder) + "/";
  // rfind from position 0 tests whether the path starts with the user's folder. A file found there
  // is paired with the user's folder; a file anywhere else, shipped or not, is paired with the
  // program folder.
  const QString folder = path.rfind(userKind, 0) == 0 ? user : shipped;
  // Both paths go through ComparablePath, since a symbolic link resolved in only one of them would
  // hide that the file lies in the folder.
  step(form_, path, ComparablePath(folder));
  RenderGeneral();
  RenderCompetitions();
}

void PreferencesDialog::cmdBrowse1_Click() {
  // The subfolder starts with a slash because Browse appends it directly to the folder's path.
  Browse(kSelectTeamDatabaseTitle, kTeamDatabaseFilter, "/Teams", BrowseTeamFile);
}

void PreferencesDialog::cmdBrowse2_Click() {
  Browse(kAddConfigurationFileTitle, kConfigurationFileFilter, "/Scripts", BrowseConfigFile);
}

void PreferencesDialog::cmdOK_Click() {
  // Applied before accept ends the dialog, so the state and the competitions are up to date when
  // ShowPreferences returns.
  ApplyPreferences(form_, state_, competitions_);
  accept();
}

// Blocks until the dialog is closed. True means OK was pressed and the form has been applied to
// state and competitions; after Cancel or closing the window it is false.
bool ShowPreferences(QWidget* parent, MeetingState& state, std::vector<Competition>& competitions) {
  PreferencesDialog dialog(state, competitions, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tarvolo::ui
