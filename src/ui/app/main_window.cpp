#include "ui/app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <exception>

#include "app/comp_menu_layout.h"
#include "app/results_file.h"
#include "ui/app/geometry.h"
#include "ui/app/report_printer.h"
#include "ui/heatmgr/heat_manager_dialog.h"

namespace tarvolo::ui {

namespace {

const char kTextFilter[] = "Text File (*.txt)";

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), random_(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
  setObjectName("frmMainWin");
  setWindowTitle("Tarvolo");

  txtResults_ = new QPlainTextEdit(this);
  txtResults_->setObjectName("txtResults");
  txtResults_->setReadOnly(true);
  txtResults_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtResults_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtResults_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtResults_->setFont(FixedPitchFont(9));
  txtResults_->setEnabled(false);  // until the first report is shown
  setCentralWidget(txtResults_);

  sbrResults_ = new QStatusBar(this);
  sbrResults_->setObjectName("sbrResults");
  statusText_ = new QLabel(sbrResults_);
  statusText_->setObjectName("sbrResultsText");
  sbrResults_->addWidget(statusText_, 1);
  setStatusBar(sbrResults_);

  BuildMenus();
  resize(TwipsToPixels(9600), TwipsToPixels(7200));
}

MainWindow::~MainWindow() = default;

QString MainWindow::StatusText() const { return statusText_->text(); }

QAction* MainWindow::AddAction(QMenu* menu, const char* objectName, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(objectName);
  return action;
}

void MainWindow::BuildMenus() {
  QMenu* mnuFile = menuBar()->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  connect(mnuFile, &QMenu::aboutToShow, this, &MainWindow::mnuFile_Click);
  mnuFNew_ = mnuFile->addMenu("&New Meeting      ");
  mnuFNew_->setObjectName("mnuFNew");
  mnuFNew_->menuAction()->setObjectName("mnuFNewAction");
  QAction* empty = AddAction(mnuFNew_, "mnuFNComp0", "<Empty>");
  empty->setVisible(false);
  mnuFNComp_.push_back(empty);
  mnuFNSep_ = mnuFNew_->addSeparator();
  mnuFNSep_->setObjectName("mnuFNSep");
  mnuFNSep_->setVisible(false);
  AddAction(mnuFNew_, "mnuFNScratch", "&Scratch Racing");
  mnuFile->addSeparator()->setObjectName("mnuFSep1");
  mnuFSave_ = AddAction(mnuFile, "mnuFSave", "&Save");
  mnuFSave_->setShortcut(QKeySequence("Ctrl+S"));
  mnuFSave_->setEnabled(false);
  connect(mnuFSave_, &QAction::triggered, this, &MainWindow::mnuFSave_Click);
  mnuFSaveAs_ = AddAction(mnuFile, "mnuFSaveAs", "Save &As...");
  mnuFSaveAs_->setEnabled(false);
  connect(mnuFSaveAs_, &QAction::triggered, this, &MainWindow::mnuFSaveAs_Click);
  mnuFile->addSeparator()->setObjectName("mnuFSep2");
  mnuFPrint_ = AddAction(mnuFile, "mnuFPrint", "&Print...");
  mnuFPrint_->setShortcut(QKeySequence("Ctrl+P"));
  mnuFPrint_->setEnabled(false);
  connect(mnuFPrint_, &QAction::triggered, this, &MainWindow::mnuFPrint_Click);
  mnuFile->addSeparator()->setObjectName("mnuFSep3");
  QAction* exit = AddAction(mnuFile, "mnuFExit", "E&xit");
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* mnuEdit = menuBar()->addMenu("&Edit");
  mnuEdit->setObjectName("mnuEdit");
  connect(mnuEdit, &QMenu::aboutToShow, this, &MainWindow::mnuEdit_Click);
  mnuECopy_ = AddAction(mnuEdit, "mnuECopy", "&Copy      ");
  mnuECopy_->setShortcut(QKeySequence("Ctrl+C"));
  mnuECopy_->setEnabled(false);
  connect(mnuECopy_, &QAction::triggered, this, &MainWindow::mnuECopy_Click);

  QMenu* mnuMeeting = menuBar()->addMenu("&Meeting");
  mnuMeeting->setObjectName("mnuMeeting");
  mnuMResume_ = AddAction(mnuMeeting, "mnuMResume", "&Resume...");
  mnuMSuspend_ = AddAction(mnuMeeting, "mnuMSuspend", "&Suspend...");
  mnuMSuspend_->setEnabled(false);
  mnuMSep_ = mnuMeeting->addSeparator();
  mnuMSep_->setObjectName("mnuMSep");
  mnuMSep_->setVisible(false);
  mnuMScratch_ = AddAction(mnuMeeting, "mnuMScratch", "S&cratch Race");
  mnuMScratch_->setVisible(false);
  connect(mnuMScratch_, &QAction::triggered, this, &MainWindow::mnuMScratch_Click);
  mnuMSupport_ = AddAction(mnuMeeting, "mnuMSupport", "S&upport Competition");
  mnuMSupport_->setVisible(false);
  mnuMContinue_ = AddAction(mnuMeeting, "mnuMContinue", "C&ontinue...");
  mnuMContinue_->setShortcut(QKeySequence(Qt::Key_F9));
  mnuMContinue_->setVisible(false);
  connect(mnuMContinue_, &QAction::triggered, this, &MainWindow::mnuMContinue_Click);

  QMenu* mnuView = menuBar()->addMenu("&View");
  mnuView->setObjectName("mnuView");
  AddAction(mnuView, "mnuVTeamEdit", "&Team Editor...")->setShortcut(QKeySequence("Ctrl+T"));
  mnuView->addSeparator()->setObjectName("mnuVSep");
  AddAction(mnuView, "mnuVPrefs", "&Preferences...")->setShortcut(QKeySequence("Ctrl+R"));

  QMenu* mnuHelp = menuBar()->addMenu("&Help");
  mnuHelp->setObjectName("mnuHelp");
  AddAction(mnuHelp, "mnuHTopics", "&Help Topics");
  mnuHelp->addSeparator()->setObjectName("mnuHSep");
  AddAction(mnuHelp, "mnuHAbout", "&About...");
}

void MainWindow::SetCompetitions(const std::vector<CompetitionItem>& items) {
  for (size_t i = 1; i < mnuFNComp_.size(); ++i) delete mnuFNComp_[i];
  mnuFNComp_.resize(1);
  for (size_t i = 0; i < items.size(); ++i) {
    QAction* item = new QAction(items[i].Caption, mnuFNew_);
    item->setObjectName(QString("mnuFNComp%1").arg(i + 1));
    item->setData(items[i].ScriptFile);
    mnuFNew_->insertAction(mnuFNSep_, item);
    mnuFNComp_.push_back(item);
  }
  mnuFNSep_->setVisible(!items.empty());
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const int screenTwips = screen ? PixelsToTwips(screen->availableGeometry().height()) : 0;
  const CompMenuLayout layout = ArrangeCompMenu(static_cast<int>(items.size()), screenTwips);
  // A Qt menu cannot be told where a column starts; it wraps into columns by itself when it is
  // taller than the screen, so the layout's breaks are kept as the items' column numbers.
  int column = 0;
  for (size_t i = 1; i < mnuFNComp_.size(); ++i) {
    for (int pos : layout.Breaks)
      if (pos == static_cast<int>(i) - 1) ++column;
    mnuFNComp_[i]->setProperty("menuColumn", column);
  }
}

void MainWindow::ShowReport(const QString& report, const MeetingMenu& menu) {
  txtResults_->setEnabled(true);
  txtResults_->setPlainText(report);
  ApplyMeetingMenu(menu);
}

void MainWindow::ApplyMeetingMenu(const MeetingMenu& menu) {
  mnuMSep_->setVisible(menu.SepVisible);
  mnuMScratch_->setVisible(menu.ScratchVisible);
  mnuMContinue_->setVisible(menu.ContinueVisible);
  mnuMSupport_->setVisible(menu.SupportVisible);
  mnuMSuspend_->setEnabled(menu.SuspendEnabled);
  mnuMScratch_->setEnabled(menu.ScratchEnabled);
  mnuMSupport_->setEnabled(menu.SupportEnabled);
  mnuMContinue_->setEnabled(menu.ContinueEnabled);
}

void MainWindow::ShowHeatManager(MeetingState& state) { ShowHeatManagerDialog(this, state); }

bool MainWindow::ShowProgrammeEditor(MeetingState&, bool) { return false; }

void MainWindow::ReportChanged(const std::string& report, const MeetingMenu& menu) {
  ShowReport(QString::fromStdString(report), menu);
}

void MainWindow::MenuChanged(const MeetingMenu& menu) { ApplyMeetingMenu(menu); }

void MainWindow::HeatStatus(const std::string& line) {
  statusText_->setText(QString::fromStdString(line));
}

template <class Step>
void MainWindow::RunEngineStep(Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, "Tarvolo", QString::fromStdString(e.what()));
  }
}

void MainWindow::mnuFile_Click() {
  // Once there is a report, Save, Save As and Print stay enabled.
  if (!txtResults_->toPlainText().isEmpty()) {
    mnuFSave_->setEnabled(true);
    mnuFSaveAs_->setEnabled(true);
    mnuFPrint_->setEnabled(true);
  }
}

bool MainWindow::SaveResultsTo(const QString& fileName, bool append) {
  std::string error;
  const std::string text = txtResults_->toPlainText().replace("\n", "\r\n").toStdString();
  if (!SaveResultsFile(fileName.toStdString(), text, append, error)) {
    QMessageBox::warning(this, "Tarvolo",
                         QString("The results could not be saved to %1: %2.")
                             .arg(fileName, QString::fromStdString(error)));
    return false;
  }
  resultsFile_ = fileName;
  return true;
}

void MainWindow::mnuFSave_Click() {
  QString name = resultsFile_;
  if (name.isEmpty()) {
    name = QFileDialog::getSaveFileName(this, "Save", QString(), kTextFilter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return;
  }
  SaveResultsTo(name, true);
}

void MainWindow::mnuFSaveAs_Click() {
  const QString name = QFileDialog::getSaveFileName(this, "Save As", resultsFile_, kTextFilter);
  if (name.isEmpty()) return;
  SaveResultsTo(name, false);
}

void MainWindow::mnuFPrint_Click() {
  const QString selected = txtResults_->textCursor().selectedText().replace(QChar(0x2029), "\n");
  PrintReport(this, txtResults_->toPlainText(), selected, printToFile_);
}

void MainWindow::mnuEdit_Click() {
  mnuECopy_->setEnabled(txtResults_->textCursor().hasSelection());
}

void MainWindow::mnuECopy_Click() {
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setText(txtResults_->textCursor().selectedText().replace(QChar(0x2029), "\r\n"));
}

void MainWindow::mnuMScratch_Click() {
  RunEngineStep([this] { engine_.RunScratchRace(); });
}

void MainWindow::mnuMContinue_Click() {
  RunEngineStep([this] {
    if (state_.Players[0] == 2)
      engine_.RunScratchRace();
    else
      engine_.RunScript();
  });
}

void MainWindow::RecordNormalGeometry() {
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QRect frame = frameGeometry();
  state_.WinLeft = TwipsValue(PixelsToTwips(frame.left()));
  state_.WinTop = TwipsValue(PixelsToTwips(frame.top()));
  state_.WinHeight = TwipsValue(PixelsToTwips(frame.height()));
  state_.WinWidth = TwipsValue(PixelsToTwips(frame.width()));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  RecordNormalGeometry();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  RecordNormalGeometry();
}

}  // namespace tarvolo::ui
