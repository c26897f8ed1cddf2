#include "windowkit/DialogSeams.h"
#include "degree/DegreeChart.h"
#include "degree/DegreeWindow.h"
#include "degree/GradeProfileDialog.h"
#include "degree/TypedSemesterDialog.h"
#include "state/ProgramState.h"
#include "support/DegreePools.h"
#include "support/ProgramFixture.h"
#include "windowkit/MessageBoxes.h"

#include <QAccessible>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

using namespace ProgramTesting;

namespace {

const QString FirstYear = u"C:/Belgelerim/Birinci Yıl.ntk"_s;
const QString SecondYear = u"C:/Belgelerim/İkinci Yıl.ntk"_s;

// A paint device that keeps the texts drawn on it: what the chart writes, without reading
// pixels.
class TextsDrawn : public QPaintDevice
{
public:
    explicit TextsDrawn(QSize size) : m_size(size) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        void drawLines(const QLineF *, int) override {}
        void drawRects(const QRectF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts.append(item.text()); }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

} // namespace

class DegreeWindowTest : public ProgramTest
{
protected:
    DegreeWindow &window() { return main().windows().degreeWindow(); }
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
TEST_F(DegreeWindowTest, AnEarlierYearATypedLetterAndAGoal)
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
    EXPECT_TRUE(spreadsheet.startsWith("\xEF\xBB\xBF" "Dönem;Ders;Kredi;Not;Harf;Katsayı;Kod;Sayılır;"));
    EXPECT_TRUE(spreadsheet.contains("\r\nİkinci Yıl II.Dönem;İstatistik;4;51;CC;2,00;;Evet;;;;\r\n"));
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
TEST_F(DegreeWindowTest, TheProfileEditorChecksBeforeItSaves)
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
TEST_F(DegreeWindowTest, TheYearOfAPoolInTheTermColumn)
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

// The window grows as the student drags it: the table shows more rows, the buttons and
// fields stay beside it at the right edge, the remarks and the chart under it widen; made
// smaller than it was made, it scrolls.
TEST_F(DegreeWindowTest, TheWindowCanBeEnlarged)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    start();
    handOver();
    window().load();
    showWindow(&window());
    auto *scroll = child<QScrollArea>(&window(), u"ClientScroll"_s);
    EXPECT_EQ(scroll->geometry(), window().rect());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << "nothing to scroll at the size it was made";
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const QRect designed = table()->geometry();
    auto *chart = child<DegreeChart>(&window(), u"agnoChart"_s);
    const QRect chartAt = chart->geometry();
    const QStringList beside = {u"addPool"_s, u"closeButton"_s, u"agnoValue"_s, u"neededAverage"_s};
    QList<int> lefts;
    for (const QString &name : beside)
        lefts << child<QWidget>(&window(), name)->geometry().left();

    window().resize(1180, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), QSize(1180, 900));
    const QRect grown = table()->geometry();
    EXPECT_EQ(grown.width(), designed.width() + 400);
    EXPECT_EQ(grown.height(), designed.height() + 200);
    for (qsizetype i = 0; i < beside.size(); ++i)
        EXPECT_EQ(child<QWidget>(&window(), beside[i])->geometry().left(), lefts[i] + 400) << beside[i].toStdString();
    EXPECT_EQ(chart->width(), chartAt.width() + 400);
    EXPECT_EQ(chart->height(), chartAt.height() + 100);
    EXPECT_EQ(chart->geometry().bottom(), chartAt.bottom() + 300);
    EXPECT_GT(child<QWidget>(&window(), u"remarksText"_s)->geometry().top(), grown.bottom());

    window().resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(table()->geometry(), designed);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    window().reject();
}

// The chart names each semester under its points, and says a point's values when the mouse
// rests on it and when the keyboard chooses it: the chart is in the Tab walk, the arrows move
// between the semesters, and each semester is an item of the chart named by its values.
TEST_F(DegreeWindowTest, TheChartNamesItsSemestersAndSaysEachPointsValues)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    putLines(FirstYear, DegreePools::firstYear().lines().lines());
    start();
    handOver();
    window().load();
    showWindow(&window());
    DialogSeams::setNextPath(drive.hostPath(FirstYear));
    child<QPushButton>(&window(), u"addPool"_s)->click();
    auto *chart = child<DegreeChart>(&window(), u"agnoChart"_s);
    ASSERT_EQ(chart->pointCount(), 4);
    const QStringList values = {u"Birinci Yıl I.Dönem: DNO 1,61, GANO 1,61"_s,
                                u"Birinci Yıl II.Dönem: DNO 2,50, GANO 2,07"_s,
                                u"İkinci Yıl I.Dönem: DNO 2,62, GANO 2,54"_s,
                                u"İkinci Yıl II.Dönem: DNO 2,55, GANO 2,54"_s};

    TextsDrawn drawn(chart->size());
    chart->render(&drawn);
    for (const QString &name : {u"Birinci Yıl"_s, u"I.Dönem"_s, u"II.Dönem"_s, u"İkinci Yıl"_s})
        EXPECT_TRUE(drawn.texts().contains(name)) << name.toStdString() << " in " << drawn.texts().join(u" | "_s).toStdString();

    for (int i = 0; i < 4; ++i) {
        QHelpEvent hover(QEvent::ToolTip, chart->pointArea(i).center(), chart->mapToGlobal(chart->pointArea(i).center()));
        QCoreApplication::sendEvent(chart, &hover);
        EXPECT_EQ(QToolTip::text(), values[i]);
    }
    QToolTip::hideText();

    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus);
    chart->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(chart);
    ASSERT_TRUE(readable);
    EXPECT_EQ(readable->text(QAccessible::Name), u"Dönem ve genel ortalama grafiği"_s);
    ASSERT_EQ(readable->childCount(), 4);
    const auto focused = [&] {
        QAccessibleInterface *point = readable->focusChild();
        return point ? point->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(focused(), values[0]);
    for (const auto &[key, expected] : {std::pair{Qt::Key_Right, 1}, std::pair{Qt::Key_Right, 2},
                                        std::pair{Qt::Key_Left, 1}, std::pair{Qt::Key_End, 3},
                                        std::pair{Qt::Key_Right, 3}, std::pair{Qt::Key_Home, 0}}) {
        QTest::keyClick(chart, key);
        EXPECT_EQ(focused(), values[expected]);
        EXPECT_TRUE(readable->child(expected)->state().focused);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(readable->child(i)->text(QAccessible::Name), values[i]);
    window().reject();
}

// A table cell is read with its column, so that a line read whole says what each value is.
TEST_F(DegreeWindowTest, ACellIsReadWithItsColumn)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    start();
    handOver();
    window().load();
    QAccessibleInterface *readable = QAccessible::queryAccessibleInterface(table());
    ASSERT_TRUE(readable && readable->tableInterface());
    const int row = rowOf(u"Olasılık"_s);
    ASSERT_GE(row, 0);
    QStringList cells;
    for (int c = 0; c < table()->columnCount(); ++c)
        cells << readable->tableInterface()->cellAt(row, c)->text(QAccessible::Name);
    EXPECT_EQ(cells, (QStringList{u"Dönem: İkinci Yıl I.Dönem"_s, u"Ders: Olasılık"_s, u"Kredi: 4"_s, u"Not: 85"_s,
                                  u"Harf: BA"_s, u"Katsayı: 3,50"_s, u"Kod: boş"_s}));
}

// A folder where the degree file belongs is said when the window opens, and stays as it is.
TEST_F(DegreeWindowTest, AFolderForTheDegreeFileIsSaidAtOpening)
{
    layDown(DegreePools::secondYear().lines().lines(), u"1"_s, SecondYear);
    ASSERT_TRUE(QDir().mkpath(drive.hostPath(DegreeList::FilePath)));
    start();
    handOver();
    MessageBoxes::takeShownTexts();
    window().load();
    const QList<MessageBoxes::Shown> shown = MessageBoxes::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().kind, MessageBoxes::Kind::Error);
    EXPECT_TRUE(shown.front().text.startsWith(u"Cannot open file C:/Agno.dll"_s)) << shown.front().text.toStdString();
    EXPECT_TRUE(shown.front().advice.contains(u"(C:/Agno.dll) okunamadı"_s)) << shown.front().advice.toStdString();
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,58"_s); // the averages all the same

    showWindow(&window());
    const int row = rowOf(u"Olasılık"_s);
    table()->item(row, 4)->setText(u"AA"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(MessageBoxes::takeShownTexts().isEmpty()) << "the letter cannot be kept, and that is said";
    EXPECT_TRUE(QFileInfo(drive.hostPath(DegreeList::FilePath)).isDir());
    window().reject();
}

// A summer school typed in its own dialog after the first year: its retake of the FF
// replaces it in the GANO, its line takes no year, a bad credit is told with the dialog
// left open, and "Dönemi Kaldır" takes it out once agreed.
TEST_F(DegreeWindowTest, ASummerSchoolTypedInItsDialog)
{
    layDown(DegreePools::firstYear().lines().lines(), u"1"_s, FirstYear);
    start();
    handOver();
    window().load();
    showWindow(&window());
    ASSERT_EQ(fieldText(u"agnoValue"_s), u"2,07"_s); // 60 / 29
    table()->setCurrentCell(rowOf(u"Tarih"_s), 1);   // a course of the spring term
    bool typed = false;
    auto watch = onModal(u"TypedSemesterDialog"_s, [&](QDialog *dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, u"semesterName"_s)->text(), u"Yaz Okulu"_s);
        EXPECT_EQ(child<QComboBox>(dialog, u"semesterPlace"_s)->currentText(), u"Birinci Yıl II.Dönem sonrası"_s);
        EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(dialog, u"semesterKind"_s));
        auto *courses = child<QTableWidget>(dialog, u"typedCourses"_s);
        const QStringList cells[] = {{u"Matematik I"_s, u"MAT101"_s, u"5"_s, {}, u"75"_s},
                                     {u"Staj"_s, {}, u"2"_s, u"muaf"_s, {}}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                courses->item(r, c)->setText(cells[r][c]);
        // Typing into the last line opens another below it.
        const int rows = courses->rowCount();
        courses->item(rows - 1, 0)->setText(u" "_s);
        EXPECT_EQ(courses->rowCount(), rows);
        courses->item(rows - 1, 0)->setText(u"Seçmeli"_s);
        EXPECT_EQ(courses->rowCount(), rows + 1);
        courses->item(rows - 1, 0)->setText(QString());
        child<QPushButton>(dialog, u"saveSemester"_s)->click();
        typed = !dialog->isVisible();
    });
    child<QPushButton>(&window(), u"addTypedSemester"_s)->click();
    ASSERT_TRUE(watch->shown);
    EXPECT_TRUE(typed);
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,50"_s); // (60 + 12,5) / 29
    int summer = 0;
    while (summer < table()->rowCount() && table()->item(summer, 0)->text() != u"Yaz Okulu"_s)
        ++summer;
    ASSERT_EQ(summer, 10); // after the first year's two lines and eight courses
    EXPECT_EQ(table()->rowCount(), 13);
    EXPECT_FALSE(table()->item(summer, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(table()->item(summer + 1, 4)->text(), u"CB"_s);
    EXPECT_EQ(table()->item(1, 1)->text(), u"Matematik I"_s);
    EXPECT_EQ(table()->item(1, 1)->foreground().color(), QColor(Qt::gray)); // the FF replaced

    // Edited again from a line of it: a credit that is no number is told, nothing saved.
    table()->setCurrentCell(summer + 2, 1);
    bool stayed = false, asked = false;
    watch = onModal(u"TypedSemesterDialog"_s, [&](QDialog *dialog) {
        auto *courses = child<QTableWidget>(dialog, u"typedCourses"_s);
        EXPECT_EQ(courses->item(1, 0)->text(), u"Staj"_s);
        courses->item(1, 2)->setText(u"iki"_s);
        MessageBoxes::takeShownTexts();
        child<QPushButton>(dialog, u"saveSemester"_s)->click();
        stayed = dialog->isVisible()
                 && MessageBoxes::takeShownTexts()
                        == QStringList{u"2. ders (Staj): kredi \"iki\" 0 ile 1000 arasında bir sayı olmalı (ör. 3 "
                                       u"ya da 2,5). Dönem kaydedilmedi."_s};
        MessageBoxes::setNextAnswer(Answer::Yes);
        child<QPushButton>(dialog, u"removeSemester"_s)->click();
        asked = !dialog->isVisible() && MessageBoxes::takeShownTexts().size() == 1;
    });
    child<QPushButton>(&window(), u"editTypedSemester"_s)->click();
    ASSERT_TRUE(watch->shown);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(asked);
    EXPECT_EQ(fieldText(u"agnoValue"_s), u"2,07"_s);
    EXPECT_TRUE(window().book().settings.typedSemesters.isEmpty());
}
