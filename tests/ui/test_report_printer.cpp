// SPDX-License-Identifier: GPL-3.0-or-later
// The printed results report: every line of the report on one printed line, on A4 and Letter,
// pages headed by the meeting's title and date and "Page n of m", the PDF titled after the
// meeting. Printed to a PDF offscreen and read back with pdftotext.

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "results/report.h"
#include "support/league_meeting.h"
#include "ui/app/report_printer.h"

namespace {

// A line with its spaces run together: the PDF's text keeps the words and their order, and
// nothing of a line may land on the next.
QString Words(const QString& line) { return line.simplified(); }

QString Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class ReportPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void theReportPrintsLineByLineOnEveryPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("wide");
    QTest::newRow("A4") << static_cast<int>(QPageSize::A4) << false;
    QTest::newRow("Letter") << static_cast<int>(QPageSize::Letter) << false;
    QTest::newRow("A4, lines wider than portrait") << static_cast<int>(QPageSize::A4) << true;
  }

  void theReportPrintsLineByLineOnEveryPage() {
    QFETCH(int, page);
    QFETCH(bool, wide);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext is not installed");
    tarvolo::MeetingState s = tarvolo::test::FinishedLeagueMatch(3);
    QString report = QString::fromStdString(tarvolo::BuildReport(s));
    // Two reports one after the other: more than a page.
    report += report;
    if (wide) report += QString(" A wide line:") + QString(" wide").repeated(26) + "\r\n";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(page)));
    tarvolo::ui::PrintText(printer, report, {"Town Park League Match", "05/09/2026"});

    const QStringList printed = Run("pdftotext", {"-layout", pdf, "-"}).split('\n');
    const QStringList pages = Run("pdftotext", {"-layout", pdf, "-"}).split('\f');
    const int pageCount =
        static_cast<int>(pages.size()) - (pages.back().trimmed().isEmpty() ? 1 : 0);
    QVERIFY2(pageCount >= 2, qPrintable(QString::number(pageCount)));
    // The heading of every page, then the report's lines in order, each whole.
    QStringList body;
    int headings = 0;
    for (const QString& line : printed) {
      const QString words = Words(line);
      if (words.isEmpty()) continue;
      if (words.startsWith("Town Park League Match 05/09/2026")) {
        ++headings;
        QVERIFY2(words.endsWith(QString("Page %1 of %2").arg(headings).arg(pageCount)),
                 qPrintable(words));
        continue;
      }
      body << words;
    }
    QCOMPARE(headings, pageCount);
    QStringList expected;
    for (const QString& line : QString(report).remove('\r').split('\n'))
      if (!Words(line).isEmpty()) expected << Words(line);
    QCOMPARE(body.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) QCOMPARE(body[i], expected[i]);

    QVERIFY(Run("pdfinfo", {pdf}).contains(QRegularExpression("Title:\\s+Town Park League Match")));
  }
};

QTEST_MAIN(ReportPrinterTest)
#include "test_report_printer.moc"
