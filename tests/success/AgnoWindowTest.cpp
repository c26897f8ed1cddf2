#include "base/DialogSeams.h"
#include "pools/ProgramState.h"
#include "base/MessageBoxes.h"
#include "success/AgnoWindow.h"
#include "success/GradeProfileDialog.h"
#include "support/DegreePools.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace ProgramTesting;

namespace {

const QString FirstYear = u"C:/Belgelerim/Birinci Yıl.ntk"_s;
const QString SecondYear = u"C:/Belgelerim/İkinci Yıl.ntk"_s;

} // namespace

class AgnoWindowTest : public ProgramTest
{
protected:
    AgnoWindow &window() { return main().windows().agnoWindow(); }
    QTableWidget *table() { return child<QTableWidget>(&window(), u"coursesTable"_s); }
    QString fieldText(const QString &name) { return child<QLineEdit>(&window(), name)->text(); }
    int rowOf(const QString &course)
    {
        for (int r = 0; r < table()->rowCount(); ++r)
            if (table()->item(r, 1)->text() == course)
                return r;
        return -1;
    }
};

// A student with the second year as the pool in use adds the first year's pool, types a
// make-up letter over a computed one and asks what a GANO of 3,00 needs; the files the
// program had before stay byte for byte.
TEST_F(AgnoWindowTest, AnEarlierYearATypedLetterAndAGoal)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    putLines(FirstYear, DegreePools::firstYear().lines().lines());
    putLines(u"C:/Dersprog.dll"_s, QStringList(65, u"--"_s));
    start();
    handOver();
    main().close(); // writes the settings and system files as every run does
    const QMap<QString, QByteArray> before = driveContents();
    start();
    handOver();

    window().load();
    showWindow(&window());
    EXPECT_EQ(window().windowTitle(), u"Genel Not Ortalaması"_s);
    EXPECT_EQ(table()->horizontalHeaderItem(4)->text(), u"Harf"_s);
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,58"_s); // the pool in use alone
    EXPECT_TRUE(child<QLineEdit>(&window(), u"agnoValue"_s)->isReadOnly());

    DialogSeams::setNextPath(drive.hostPath(FirstYear));
    child<QPushButton>(&window(), u"addPool"_s)->click();
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,54"_s);
    EXPECT_EQ(table()->item(0, 0)->text(), u"Birinci Yıl I.Dönem"_s);

    const int istatistik = rowOf(u"İstatistik"_s);
    ASSERT_GE(istatistik, 0);
    EXPECT_EQ(table()->item(istatistik, 4)->text(), u"DD"_s);
    table()->item(istatistik, 4)->setText(u"cc"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(table()->item(rowOf(u"İstatistik"_s), 4)->text(), u"CC"_s);
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,63"_s);

    type(child<QLineEdit>(&window(), u"targetAgno"_s), u"3"_s);
    type(child<QLineEdit>(&window(), u"plannedCredits"_s), u"30"_s);
    EXPECT_EQ(fieldText(u"neededAverage"_s), u"3,59"_s);
    // Enter in a goal field presses no button (the first would open a file dialog).
    DialogSeams::takeRequests();
    QTest::keyClick(child<QLineEdit>(&window(), u"targetAgno"_s), Qt::Key_Return);
    EXPECT_TRUE(DialogSeams::takeRequests().isEmpty());
    EXPECT_TRUE(window().isVisible());
    // The table as a spreadsheet file, through the save dialog; ".csv" is added.
    const QString csv = drive.hostPath(u"C:/Belgelerim/gano"_s);
    DialogSeams::setNextPath(csv);
    MessageBoxes::takeShownTexts();
    child<QPushButton>(&window(), u"exportCsv"_s)->click();
    QFile exported(csv + u".csv"_s);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray spreadsheet = exported.readAll();
    EXPECT_TRUE(spreadsheet.startsWith("\xEF\xBB\xBF" "Dönem;Ders;Kredi;Not;Harf;Katsayı;Kod\r\n"));
    EXPECT_TRUE(spreadsheet.contains("\r\nİkinci Yıl II.Dönem;İstatistik;4;51;CC;2,00;\r\n"));
    EXPECT_EQ(MessageBoxes::takeShownTexts().size(), 1); // where it was saved
    exported.close();
    QFile::remove(csv + u".csv"_s);

    // Taking the first year out again: the line chosen is one of its courses.
    table()->setCurrentCell(rowOf(u"Kimya"_s), 1);
    MessageBoxes::setNextAnswer(true);
    child<QPushButton>(&window(), u"removePool"_s)->click();
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,75"_s); // 66 / 24 with İstatistik's CC
    DialogSeams::setNextPath(drive.hostPath(FirstYear));
    child<QPushButton>(&window(), u"addPool"_s)->click();
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,63"_s);
    window().reject();

    // Only the degree file is new, and it holds what the student did.
    QMap<QString, QByteArray> after = driveContents();
    ASSERT_TRUE(after.contains(u"Agno.dll"_s));
    after.remove(u"Agno.dll"_s);
    EXPECT_EQ(after, before);
    ProgramState reread;
    const DegreeSettings kept = reread.readDegree();
    ASSERT_EQ(kept.pools.size(), 2);
    EXPECT_EQ(kept.pools[0].path, drive.hostPath(FirstYear));
    EXPECT_EQ(kept.pools[1].path, SecondYear);
    EXPECT_EQ(kept.pools[1].notes.size(), 1);
    EXPECT_EQ(kept.target, u"3"_s);
    EXPECT_EQ(kept.plannedCredits, u"30"_s);
}

// The profile editor: a coefficient over 4 is told and nothing is saved; a sound change is
// saved and the letters follow it.
TEST_F(AgnoWindowTest, TheProfileEditorChecksBeforeItSaves)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    start();
    handOver();
    window().load();
    GradeProfileDialog &dialog = window().profileDialog();
    dialog.showProfile();
    showWindow(&dialog);
    auto *bands = child<QTableWidget>(&dialog, u"bandsTable"_s);
    bands->item(0, 2)->setText(u"4,5"_s);
    MessageBoxes::takeShownTexts();
    child<QPushButton>(&dialog, u"saveProfile"_s)->click();
    EXPECT_EQ(MessageBoxes::takeShownTexts(),
              QStringList{u"AA için katsayı 0,00 ile 4,00 arasında olmalı. Profil kaydedilmedi."_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(exists(DegreeList::FilePath));

    bands->item(0, 2)->setText(u"4,00"_s);
    bands->item(1, 1)->setText(u"84"_s); // BA from 84
    child<QPushButton>(&dialog, u"saveProfile"_s)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(MessageBoxes::takeShownTexts().isEmpty());
    EXPECT_EQ(window().book().settings.profile.bands[1].lowerBound, 84);
    EXPECT_TRUE(exists(DegreeList::FilePath));
}

// Adding a pool asks its academic year in its own line; a year typed in "Dönem" puts the
// pool in its place, the focus following it; the order buttons keep to the years; the
// remarks say how the goal is worked out.
TEST_F(AgnoWindowTest, TheYearOfAPoolInTheTermColumn)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    putLines(FirstYear, DegreePools::firstYear().lines().lines());
    start();
    handOver();
    window().load();
    showWindow(&window());

    DialogSeams::setNextPath(drive.hostPath(FirstYear));
    child<QPushButton>(&window(), u"addPool"_s)->click();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(table()->currentRow(), 0);
    EXPECT_EQ(editor->text(), QString()); // no year in the file's name
    QTest::keyClicks(editor, u"2024-2025"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table is shown anew once the editor has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return table()->item(0, 0)->text() == u"2024-2025 Güz (Birinci Yıl)"_s; }));

    // The pool in use given an earlier year moves before it, and the focus with it.
    const int second = rowOf(u"DNO 2,62"_s);
    ASSERT_GT(second, 0);
    table()->setCurrentCell(second, 0);
    table()->item(second, 0)->setText(u"2023"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return table()->item(0, 0)->text() == u"2023-2024 Güz (İkinci Yıl)"_s; }));
    EXPECT_EQ(table()->currentRow(), 0);
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,33"_s); // the first year's FF is now the latest attempt

    MessageBoxes::takeShownTexts();
    child<QPushButton>(&window(), u"movePoolLater"_s)->click();
    ASSERT_EQ(MessageBoxes::takeShownTexts().size(), 1); // the years decide
    EXPECT_EQ(table()->item(0, 0)->text(), u"2023-2024 Güz (İkinci Yıl)"_s);

    // "Hayır" to "Havuzu Çıkar" keeps the pool.
    table()->setCurrentCell(rowOf(u"Kimya"_s), 1);
    MessageBoxes::setNextAnswer(false);
    child<QPushButton>(&window(), u"removePool"_s)->click();
    EXPECT_EQ(MessageBoxes::takeShownTexts().size(), 1);
    EXPECT_GE(rowOf(u"Kimya"_s), 0);

    type(child<QLineEdit>(&window(), u"targetAgno"_s), u"2.5"_s);
    type(child<QLineEdit>(&window(), u"plannedCredits"_s), u"30"_s);
    EXPECT_EQ(fieldText(u"neededAverage"_s), u"2,76"_s); // 2,495 · 78 − 112 over 30, up
    EXPECT_TRUE(child<QPlainTextEdit>(&window(), u"remarksText"_s)->toPlainText().contains(u"Hedef hesabı: "_s));
    window().reject();
}
