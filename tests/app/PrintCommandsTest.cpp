// The main window's "Yazdır" commands and the windows it opens from "Hesaplar".

#include "MainWindowFixture.h"

#include "printing/PrintWindow.h"
#include "printing/ResultsReport.h"

#include <QTextEdit>

using namespace MainWindowTesting;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString NothingComputed = u"message: Notlarınız hakkında hesaplama yapılmamış!"_s;

class PrintCommandTest : public MainWindowTest
{
protected:
    PrintWindow *printWindow() { return &form.windows().printWindow(); }

    // Runs `start` and returns the text the print window showed, or nothing when it was
    // not shown.
    std::optional<QStringList> shownReport(const std::function<void()> &start)
    {
        QStringList shownText;
        const auto shown = onModal(u"TForm6"_s, [&](QDialog *dialog) {
            shownText = WindowDriver::child<QTextEdit>(dialog, u"RichEdit1"_s)->toPlainText().split(u'\n');
        });
        start();
        QTest::qWait(50);
        if (!shown->shown)
            return std::nullopt;
        return shownText;
    }

    // Shown and active again, as after a dialog closed.
    void activate()
    {
        showWindow();
        QApplication::setActiveWindow(&form);
    }
    void pressCtrlY(Column column)
    {
        activate();
        field(column, 1)->setFocus();
        QTest::keyClick(field(column, 1), Qt::Key_Y, Qt::ControlModifier);
    }
    void pressYOnResults()
    {
        activate();
        auto *list = child<QListWidget>(u"ListBox2"_s);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Y);
    }
};

TEST_F(PrintCommandTest, BothCommandsShowTheSameReport)
{
    setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    setRow(3, u"Öğrenme"_s, u"45"_s, QString(), u"2"_s);
    action(MainCommand::EvaluateMidtermFinals)->trigger();
    takeShownBoxes();

    const auto fromMenu = shownReport([&] { pressCtrlY(Column::Name); });
    // In a grade field too, although a line edit takes Ctrl+Y for "redo".
    EXPECT_EQ(shownReport([&] { pressCtrlY(Column::Midterm); }), fromMenu);
    EXPECT_EQ(MessageBoxes::takeBeeps(), 0);
    ASSERT_TRUE(fromMenu);
    const auto fromList = shownReport([&] { pressYOnResults(); });
    ASSERT_TRUE(fromList);
    EXPECT_EQ(*fromMenu, *fromList);
    EXPECT_EQ(*fromMenu, printWindow()->lines());
    ASSERT_GE(fromMenu->size(), 3);
    EXPECT_EQ(fromMenu->at(0), u"I.Dönem Hesaplamaları:"_s);
    EXPECT_TRUE(fromMenu->at(2).startsWith(u"Matematik->> Vize: 60  Final: 70.Sonuç:"_s));
    EXPECT_EQ(fromMenu->last(), QString::fromUtf16(ResultsReport::SignatureLine));
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    EXPECT_EQ(action(MainCommand::Print)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

TEST_F(PrintCommandTest, NoResultsNoWindow)
{
    const auto shown = shownReport([&] { action(MainCommand::Print)->trigger(); });
    EXPECT_FALSE(shown);
    EXPECT_EQ(takeShownBoxes(), QStringList{NothingComputed});
    // The heading and the footer stay in the print window's text.
    ASSERT_EQ(printWindow()->lines().size(), 5);
    EXPECT_EQ(printWindow()->lines().first(), u"I.Dönem Hesaplamaları:"_s);
}

TEST_F(PrintCommandTest, YInANameFieldTypesTheLetter)
{
    fillResultLines(u"sonuç"_s);
    QStringList before = printWindow()->lines();
    const auto shown = shownReport([&] { type(field(Column::Name, 2), u"y"_s); });
    EXPECT_FALSE(shown);
    EXPECT_EQ(field(Column::Name, 2)->text(), u"y"_s);
    EXPECT_EQ(printWindow()->lines(), before);
}

// "Başarı Notu - Transkript" (Alt+T) opens the success-grade window on the main window's
// rows; its transcript goes to the real print window, shown over it.
TEST_F(PrintCommandTest, TranscriptReachesThePrintWindow)
{
    setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    QStringList transcript;
    bool printShown = false;
    const auto opened = onModal(u"TForm10"_s, [&](QDialog *success) {
        EXPECT_EQ(WindowDriver::field(success, Column::Name, 1)->text(), u"Matematik"_s);
        WindowDriver::child<QAbstractButton>(success, u"BitBtn1"_s)->click();
        const auto print = onModal(u"TForm6"_s, [&](QDialog *dialog) {
            transcript = WindowDriver::child<QTextEdit>(dialog, u"RichEdit1"_s)->toPlainText().split(u'\n');
        });
        WindowDriver::child<QAbstractButton>(success, u"BitBtn3"_s)->click();
        printShown = print->shown;
    });
    activate();
    QTest::keyClick(field(Column::Midterm, 1), Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(opened->shown);
    EXPECT_TRUE(printShown);
    EXPECT_TRUE(transcript.contains(u"I.Dönem Ortalaması :66"_s)) << transcript.join(u'|').toStdString();
    EXPECT_EQ(printWindow()->lines(), transcript);
    EXPECT_EQ(state.sheet.lines().at(0), u"Matematik"_s); // stored on opening
}

// "Özel Hesap" on Alt with the "Ö" key, or with the comma key of other layouts.
TEST_F(PrintCommandTest, TargetAverageOnItsTwoKeys)
{
    for (const Qt::Key key : {Qt::Key_Odiaeresis, Qt::Key_Comma}) {
        SCOPED_TRACE(int(key));
        const auto opened = onModal(u"TForm8"_s, [](QDialog *) {});
        activate();
        QTest::keyClick(field(Column::Credit, 1), key, Qt::AltModifier);
        EXPECT_TRUE(opened->shown);
    }
}

} // namespace
