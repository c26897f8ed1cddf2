/*
 * Drives the success-grade window through its own widgets and checks what reaches the fields, the
 * sheet, the recorded message boxes and the print output. Rows start either in the fake main
 * window or in the sheet of the shared ProgramState; opening stores the main window's rows in the
 * sheet and shows them, and a computation fills results, row colours, tooltips and transcript. The
 * window is modal, so checks on the open window run inside a body handed to whileOpen, and checks
 * made after that call see the closed window. Widgets are found by object name, which makes those
 * names part of what the tests depend on.
 */
#include "base/PrintOutput.h"
#include "state/ProgramState.h"
#include "success/SuccessGradeWindow.h"
#include "success/SuccessTranscript.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"
#include "support/TempDriveC.h"
#include "support/WindowDriver.h"
#include "support/WindowShots.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowDriver;

namespace {

// The print window as the success-grade window sees it: its text and how often it was shown.
class FakePrintOutput : public PrintOutput
{
public:
    // Starts with foreign text, so a transcript check can pass only after setLines has replaced
    // it.
    QStringList text{u"an older report"_s};
    int shows = 0;

    QStringList lines() const override { return text; }
    // Replaces the whole text instead of appending, so the size of text is that of the last
    // transcript. The second argument is ignored.
    void setLines(const QStringList &lines, const QList<qsizetype> & = {}) override { text = lines; }
    // Only counts and returns at once, so a test body carries on after clicking the print button
    // instead of waiting in a second modal window.
    void showModal() override { ++shows; }
};

// Row backgrounds: sky blue is the normal state, red marks a row left out of the average.
const QColor SkyBlue(166, 202, 240);
const QColor Red(255, 0, 0);
// Recorded boxes are compared as text with their kind in front: "message: " for a broken input
// rule, "error: " for a failure such as an unreadable number.
const QString GradeTooLarge = u"message: Değer 100 den büyük olamaz"_s;
const QString CreditTooLarge = u"message: Değer 40 tan büyük olamaz"_s;

// GoogleTest builds a new fixture object for each test, so sheet, fake windows and success-grade
// window start afresh and no field or result carries over from one test to the next.
class SuccessGradeWindowTest : public ::testing::Test
{
protected:
    SuccessGradeWindowTest()
    {
        // Whatever boxes and beeps the credit check causes are dropped by the two take calls after
        // it, so later counts come from the test's own actions.
        state.sheet.creditCheck();
        MessageBoxes::takeShown();
        MessageBoxes::takeBeeps();
    }

    // Writes straight into the sheet's lines, past the input rules and key filters of the windows.
    // Values stay text, with a comma as decimal sign, as in "2,5". The main window's rows are
    // untouched; showOnMain brings them in line.
    void putRow(Semester semester, int row, const QString &name, const QString &midterm,
                const QString &finalGrade, const QString &credit)
    {
        state.sheet.lines().set(sheetLine(semester, Column::Name, row), name);
        state.sheet.lines().set(sheetLine(semester, Column::Midterm, row), midterm);
        state.sheet.lines().set(sheetLine(semester, Column::Final, row), finalGrade);
        state.sheet.lines().set(sheetLine(semester, Column::Credit, row), credit);
    }
    // One course of each kind: Matematik passes with 24 + 42 = 66, Fizik is left out because its
    // final 45 is below 50, and Kimya passes narrowly with 19 + 33 = 52 after 47 × 0.40 = 18.8 is
    // rounded to 19. The expected totals in the tests rest on these numbers.
    void putWorkedExample(Semester semester)
    {
        putRow(semester, 1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
        putRow(semester, 2, u"Fizik"_s, u"30"_s, u"45"_s, u"3"_s);
        putRow(semester, 3, u"Kimya"_s, u"47"_s, u"55"_s, u"2"_s);
    }
    // The main window showing the sheet's semester.
    void showOnMain(Semester semester)
    {
        // Opening stores the main window's rows in the sheet, so a test that fills the sheet
        // directly has to copy that semester here first; otherwise blank rows could replace its
        // data.
        mainRows.setShown(semester);
        state.sheet.fill(mainRows, semester);
    }

    // Opens the window as the main window does and runs the body while it is shown; the
    // window is closed afterwards. False when the window was not shown.
    bool whileOpen(const std::function<void()> &body)
    {
        // Registered before the opening, because openFromMain is modal and the body has to run
        // while that call is still in progress. The flag is read after the call has returned.
        const auto shown = onModal(u"TForm10"_s, [&](QDialog *) { body(); });
        window.openFromMain();
        return shown->shown;
    }

    QLineEdit *edit(const QString &name) { return child<QLineEdit>(&window, name); }
    QAbstractButton *button(const QString &name) { return child<QAbstractButton>(&window, name); }
    QLineEdit *field(Column column, int row) { return WindowDriver::field(&window, column, row); }
    // The window marks rows through the palette's Base role, so that role is read here, not a
    // style sheet or a rendered pixel.
    static QColor colour(const QLineEdit *field) { return field->palette().color(QPalette::Base); }
    void expectRowColour(int row, const QColor &expected)
    {
        // A row's boxes are numbered in steps of ten: row 7 owns Edit7, Edit17, Edit27, Edit37 and
        // Edit47. The credit box follows another naming scheme and is checked separately below.
        for (const int number : {row, 10 + row, 20 + row, 30 + row, 40 + row})
            EXPECT_EQ(colour(edit(u"Edit%1"_s.arg(number))), expected) << "Edit" << number;
        EXPECT_EQ(colour(edit(creditField(row))), expected) << "kr" << row;
    }
    // True only if the six boxes and six captions are all visible. A mixed state records a failure
    // and returns false. Since isVisible is also false for children of a hidden window, the answer
    // means something only inside whileOpen.
    bool yearEndShown()
    {
        // Starting values that the loops can only move one way: a single visible widget turns any
        // true, a single hidden one turns all false, so equal flags at the end mean a uniform
        // state.
        bool any = false, all = true;
        for (const QString &name : {u"Edit51"_s, u"Edit52"_s, u"Edit53"_s, u"Edit54"_s, u"Edit55"_s, u"Edit56"_s}) {
            any |= edit(name)->isVisible();
            all &= edit(name)->isVisible();
        }
        for (int label : {3, 4, 5, 7, 8, 9}) {
            const bool visible = child<QLabel>(&window, u"Label%1"_s.arg(label))->isVisible();
            any |= visible;
            all &= visible;
        }
        EXPECT_EQ(any, all) << "boxes and captions show together";
        return all;
    }
    // The window's height constants include the caption bar, while QWidget::height leaves the
    // frame out, so the caption has to be subtracted before comparing.
    int clientHeight(int outerHeight) { return outerHeight - SuccessGradeWindow::CaptionHeight; }

    TempDriveC drive;
    RecordedMessages recorded;
    ProgramState state;
    FakeRows mainRows;
    FakePrintOutput print;
    WindowShots::ProgramFont font;
    // Declared last because members are built in declaration order and the window is constructed
    // from state, mainRows and print. It is also destroyed first, while those still exist.
    SuccessGradeWindow window{state, mainRows, print, nullptr};
};

// Checks the window as constructed, without opening it, so only properties that hold on a hidden
// window are read.
TEST_F(SuccessGradeWindowTest, LayoutAndCaptions)
{
    EXPECT_EQ(window.windowTitle(), u"Başarı Notu Hesaplama"_s);
    EXPECT_EQ(window.size(), QSize(570, 402));
    EXPECT_EQ(child<QLabel>(&window, u"Label4"_s)->text(), u"II.Dönem "_s);
    EXPECT_EQ(child<QLabel>(&window, u"Label8"_s)->text(), u"Toplam Kredi     :"_s);
    EXPECT_EQ(child<QLabel>(&window, u"Label9"_s)->text(), u"En Yakın Tameğer:"_s);
    EXPECT_EQ(child<QLabel>(&window, u"Label1"_s)->text(),
              u"Notlar:Ortalamda yalnız başarılı derslerin ortalaması hesaplanır.Hesaplamaya "
              u"katılmayan ders satırı '''kırmızı'''  ile işaretlenir. Transkript için önce "
              u"hesaplama yapın!!"_s);
    EXPECT_EQ(child<QRadioButton>(&window, u"RadioButton3"_s)->text(), u"Yıl Sonu Ortalaması"_s);
    EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled());
    EXPECT_EQ(colour(edit(u"LabeledEdit1"_s)), QColor(0, 0, 128));
    EXPECT_EQ(colour(edit(u"Edit56"_s)), QColor(255, 128, 64));
    expectRowColour(7, SkyBlue);
    EXPECT_TRUE(edit(u"Edit31"_s)->isReadOnly());
    EXPECT_FALSE(edit(u"Edit21"_s)->isReadOnly());
    // Uses isHidden, which reports the widget's own explicit state; isVisible would be false for
    // every child here because the window itself is not shown.
    EXPECT_TRUE(edit(u"kirk"_s)->isHidden());
    EXPECT_EQ(child<QLabel>(&window, u"Label6"_s)->y(), 384);

    // The three mode captions in one size, each within its button beside the circle.
    QList<int> sizes;
    for (int i = 1; i <= 3; ++i) {
        const auto *mode = child<QRadioButton>(&window, u"RadioButton%1"_s.arg(i));
        // QFontInfo reports the font actually matched, not the one requested, so a substitution
        // that alters the size of one caption would be noticed.
        sizes.append(QFontInfo(mode->font()).pixelSize());
        EXPECT_LE(QFontMetrics(mode->font()).horizontalAdvance(mode->text()), mode->width() - 22) << i;
    }
    EXPECT_EQ(sizes, QList<int>(3, sizes.first()));
}

// The main window's rows (not yet saved) reach the sheet on opening; the worked example is
// computed, marked, transcribed and closed through the window's own controls.
TEST_F(SuccessGradeWindowTest, WorkedExampleThroughTheWindow)
{
    mainRows.setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    mainRows.setRow(2, u"Fizik"_s, u"30"_s, u"45"_s, u"3"_s);
    mainRows.setRow(3, u"Kimya"_s, u"47"_s, u"55"_s, u"2"_s);
    for (int row = 4; row <= RowCount; ++row)
        mainRows.setRow(row, {}, {}, {}, u"0"_s);

    const bool shown = whileOpen([&] {
        EXPECT_TRUE(child<QRadioButton>(&window, u"RadioButton1"_s)->isChecked());
        EXPECT_EQ(field(Column::Name, 2)->text(), u"Fizik"_s);
        EXPECT_EQ(field(Column::Credit, 1)->text(), u"4"_s);
        button(u"BitBtn1"_s)->click();

        // Row 1: 24 + 42 = 66, times credit 4 = 264. Row 2: final below 50, so both results are 0.
        // Row 3: 19 + 33 = 52, times credit 2 = 104.
        const QStringList averages = {u"66"_s, u"0"_s, u"52"_s}, weighted = {u"264"_s, u"0"_s, u"104"_s};
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(edit(u"Edit%1"_s.arg(30 + row))->text(), averages[row - 1]);
            EXPECT_EQ(edit(u"Edit%1"_s.arg(40 + row))->text(), weighted[row - 1]);
        }
        EXPECT_EQ(field(Column::Credit, 2)->text(), u"3"_s); // back from the sheet
        expectRowColour(1, SkyBlue);
        expectRowColour(2, Red);
        expectRowColour(3, SkyBlue);
        expectRowColour(4, SkyBlue);
        // The totals leave Fizik out: 264 + 104 = 368 and 4 + 2 = 6 credits, so 368 / 6 = 61.33…,
        // shown with a decimal comma and then as the whole number 61.
        EXPECT_EQ(edit(u"LabeledEdit1"_s)->text(), u"368"_s);
        EXPECT_EQ(edit(u"LabeledEdit2"_s)->text(), u"6"_s);
        EXPECT_EQ(edit(u"LabeledEdit3"_s)->text(), u"61,3333333333333"_s);
        EXPECT_EQ(edit(u"LabeledEdit4"_s)->text(), u"61"_s);
        // These two boxes still hold Kimya's shares, 19 and 33, although nameless rows follow it.
        EXPECT_EQ(edit(u"kirk"_s)->text(), u"19"_s);
        EXPECT_EQ(edit(u"atmis"_s)->text(), u"33"_s);
        EXPECT_FALSE(yearEndShown());
        EXPECT_EQ(window.height(), clientHeight(SuccessGradeWindow::ShortHeight));
        ASSERT_TRUE(button(u"BitBtn3"_s)->isEnabled());

        button(u"BitBtn3"_s)->click();
        EXPECT_EQ(print.shows, 1);
        // An ASSERT inside the body leaves only the lambda, not the test. It guards the indexing
        // below; in the transcript rows 1 and 2 stand at indexes 2 and 4.
        ASSERT_EQ(print.text.size(), 29);
        EXPECT_EQ(print.text[2], u"4"_s + QString(20, u' ') + u"66"_s + QString(20, u' ') + u"Matematik"_s);
        EXPECT_EQ(print.text[4], u"3"_s + QString(20, u' ') + u"0"_s + QString(20, u' ') + u"Fizik"_s);
        EXPECT_EQ(print.text[22], u"Toplam Kredi :6"_s);
        EXPECT_EQ(print.text[25], u"I.Dönem Ortalaması :61"_s);
        EXPECT_EQ(print.text[28], u"Notakar v2.0"_s);

        // Trying another name here reaches neither the main window nor the sheet.
        typeOver(field(Column::Name, 1), u"Deneme"_s);
    });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    EXPECT_EQ(state.sheet.lines().at(1), u"Fizik"_s); // stored on opening
    EXPECT_EQ(state.sheet.lines().at(0), u"Matematik"_s);
    EXPECT_EQ(mainRows.text(Column::Name, 1), u"Matematik"_s);

    // Closing reset the results; credits stay until the next opening.
    EXPECT_TRUE(field(Column::Name, 1)->text().isEmpty());
    EXPECT_TRUE(edit(u"Edit31"_s)->text().isEmpty());
    EXPECT_TRUE(edit(u"LabeledEdit4"_s)->text().isEmpty());
    EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled());
    expectRowColour(2, SkyBlue);
    EXPECT_EQ(field(Column::Credit, 2)->text(), u"3"_s);
}

TEST_F(SuccessGradeWindowTest, OpeningOnSemesterTwoShowsItsLines)
{
    putWorkedExample(Semester::Second);
    showOnMain(Semester::Second);
    ASSERT_TRUE(whileOpen([&] {
        EXPECT_TRUE(child<QRadioButton>(&window, u"RadioButton2"_s)->isChecked());
        // Compares every column and row, blank ones included, so a swapped column or a shifted row
        // offset would show up.
        for (const Column column : Columns)
            for (int row = 1; row <= RowCount; ++row)
                EXPECT_EQ(field(column, row)->text(),
                          state.sheet.lines().at(sheetLine(Semester::Second, column, row)));
        // A switch to semester I shows its lines and clears any result.
        child<QRadioButton>(&window, u"RadioButton1"_s)->click();
        EXPECT_EQ(field(Column::Name, 1)->text(), QString());
        EXPECT_EQ(field(Column::Credit, 1)->text(), u"0"_s);
    }));
}

// Year-end: both semesters from the sheet, the boxes shown, the window taller, and the
// transcript waiting in the print window; "Temizle" and closing take the boxes away.
TEST_F(SuccessGradeWindowTest, YearEndComputation)
{
    putWorkedExample(Semester::First);
    // Gives 60 × 2.5 = 150 and 70 × 3 = 210, so semester II totals 360 over 5.5 credits and its
    // average of 65.45… is reported as 65. The half credit checks that credits are not cut to
    // whole numbers.
    putRow(Semester::Second, 1, u"Tarih"_s, u"60"_s, u"60"_s, u"2,5"_s);
    putRow(Semester::Second, 2, u"Edebiyat"_s, u"70"_s, u"70"_s, u"3"_s);
    showOnMain(Semester::First);

    ASSERT_TRUE(whileOpen([&] {
        child<QRadioButton>(&window, u"RadioButton3"_s)->click();
        // Choosing the mode is not enough to enable the transcript button; a computation has to
        // follow.
        EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled());
        button(u"BitBtn1"_s)->click();

        EXPECT_TRUE(yearEndShown());
        EXPECT_EQ(window.height(), clientHeight(SuccessGradeWindow::TallHeight));
        EXPECT_EQ(child<QLabel>(&window, u"Label6"_s)->y(), 440);
        EXPECT_EQ(edit(u"Edit51"_s)->text(), u"368"_s);
        EXPECT_EQ(edit(u"Edit54"_s)->text(), u"6"_s);
        EXPECT_EQ(edit(u"Edit52"_s)->text(), u"360"_s);
        EXPECT_EQ(edit(u"Edit55"_s)->text(), u"5,5"_s);
        // 368 + 360 = 728 over 6 + 5.5 = 11.5 credits. At 15 significant digits the quotient ends
        // in a zero, which is dropped, so one digit fewer is shown.
        EXPECT_EQ(edit(u"Edit53"_s)->text(), u"63,304347826087"_s); // 728 / 11,5
        EXPECT_EQ(edit(u"Edit56"_s)->text(), u"63"_s);
        // The 30 results, the year's among them, are read-only and in the Tab walk.
        QStringList results;
        for (int i = 1; i <= 10; ++i)
            results << u"Edit%1"_s.arg(30 + i) << u"Edit%1"_s.arg(40 + i);
        for (int i = 1; i <= 4; ++i)
            results << u"LabeledEdit%1"_s.arg(i);
        for (int i = 51; i <= 56; ++i)
            results << u"Edit%1"_s.arg(i);
        QStringList walked;
        edit(u"Edit31"_s)->setFocus(Qt::TabFocusReason);
        // The limit of 80 keys ends the walk even if some result can never take focus; the
        // comparison below then names what is missing. Names are collected once, as Tab may come
        // round again.
        for (int key = 0; key < 80 && walked.size() < results.size(); ++key) {
            QWidget *now = QApplication::focusWidget();
            if (results.contains(now->objectName()) && !walked.contains(now->objectName()))
                walked << now->objectName();
            // The cast is reached only for names in the results list, which are line edits; for
            // other focused widgets the condition is already true.
            EXPECT_TRUE(!results.contains(now->objectName()) || static_cast<QLineEdit *>(now)->isReadOnly());
            QTest::keyClick(now, Qt::Key_Tab);
        }
        // Both lists are sorted because only the reach of the Tab key is checked here, not its
        // order.
        walked.sort();
        results.sort();
        EXPECT_EQ(walked, results);
        // A year-end computation puts the mode back to semester I. Another year-end run therefore
        // has to select RadioButton3 again, as happens further down.
        EXPECT_TRUE(child<QRadioButton>(&window, u"RadioButton1"_s)->isChecked());
        EXPECT_TRUE(button(u"BitBtn3"_s)->isEnabled());
        EXPECT_EQ(field(Column::Name, 1)->text(), u"Matematik"_s);
        EXPECT_TRUE(edit(u"LabeledEdit1"_s)->text().isEmpty());
        WindowShots::save(&window, u"TForm10-yearend"_s);

        ASSERT_FALSE(print.text.isEmpty());
        EXPECT_EQ(print.text.first(), QString::fromUtf16(SuccessTranscript::Header));
        EXPECT_TRUE(print.text.contains(u"I.Dönem Ortalaması :61"_s));
        EXPECT_TRUE(print.text.contains(u"II.Dönem Ortalaması :65"_s));
        EXPECT_EQ(print.text.mid(print.text.size() - 3),
                  (QStringList{u"Yıl Sonu Ortalaması :63"_s, QString(71, u'-'), u"Notakar v2.0"_s}));
        // The computation has only written the transcript; showing it is left to the button.
        EXPECT_EQ(print.shows, 0);

        const QStringList transcript = print.text;
        button(u"BitBtn3"_s)->click(); // shows what the computation wrote
        EXPECT_EQ(print.shows, 1);
        EXPECT_EQ(print.text, transcript);

        // "Temizle" is a label, which has no click() of its own, so a real mouse event is sent.
        QTest::mouseClick(child<QLabel>(&window, u"Label2"_s), Qt::LeftButton);
        EXPECT_FALSE(yearEndShown());
        EXPECT_EQ(window.height(), clientHeight(SuccessGradeWindow::ShortHeight));
        EXPECT_EQ(child<QLabel>(&window, u"Label6"_s)->y(), 384);
        EXPECT_FALSE(button(u"BitBtn3"_s)->isEnabled());
        // Clearing takes the results off the window but leaves the transcript already in the print
        // output.
        EXPECT_EQ(print.text, transcript);

        // Computed again, then closed with the boxes shown.
        child<QRadioButton>(&window, u"RadioButton3"_s)->click();
        button(u"BitBtn1"_s)->click();
        EXPECT_TRUE(yearEndShown());
    }));
    EXPECT_TRUE(takeShownBoxes().isEmpty());
    // The same window object is opened a second time, which shows that closing with the year-end
    // boxes visible left neither them nor the taller size behind.
    ASSERT_TRUE(whileOpen([&] {
        EXPECT_FALSE(yearEndShown());
        EXPECT_EQ(window.height(), clientHeight(SuccessGradeWindow::ShortHeight));
        EXPECT_TRUE(edit(u"LabeledEdit4"_s)->text().isEmpty());
    }));
}

// Hovering a row or a total shows how it was reached; the workings go with the results.
TEST_F(SuccessGradeWindowTest, FieldsShowTheirWorkingsAsTooltips)
{
    putWorkedExample(Semester::First);
    putRow(Semester::Second, 1, u"Tarih"_s, u"60"_s, u"60"_s, u"2,5"_s);
    showOnMain(Semester::First);

    ASSERT_TRUE(whileOpen([&] {
        EXPECT_TRUE(edit(u"Edit31"_s)->toolTip().isEmpty());
        button(u"BitBtn1"_s)->click();
        const QString kimya = u"Vize payı: 47 × %40 = 18,8 → 19\n"
                              u"Final payı: 55 × %60 = 33\n"
                              u"Ortalama: 19 + 33 = 52 ≥ 50: geçti\n"
                              u"Ağırlıklı değer: kredi × ortalama = 2 × 52 = 104"_s;
        // Name, average, weighted value and credit boxes of one row carry the same text, so
        // hovering over any of these four explains the whole row.
        for (const QString &name : {u"Edit3"_s, u"Edit33"_s, u"Edit43"_s, u"kr3"_s})
            EXPECT_EQ(edit(name)->toolTip(), kimya) << name.toStdString();
        EXPECT_TRUE(edit(u"Edit42"_s)->toolTip().contains(u"Final 45 < 50"_s));
        const QString totals = u"Ağırlıklı ortalama toplamı: 264 + 104 = 368\n"
                               u"Toplam kredi: 4 + 2 = 6\n"
                               u"Sonuç: 368 ÷ 6 = 61,3333333333333 → 61"_s;
        EXPECT_EQ(edit(u"LabeledEdit3"_s)->toolTip(), totals);
        EXPECT_EQ(edit(u"LabeledEdit4"_s)->toolTip(), totals);
        EXPECT_EQ(edit(u"LabeledEdit3"_s)->text(), u"61,3333333333333"_s); // the result itself
        EXPECT_EQ(edit(u"Edit33"_s)->text(), u"52"_s);

        child<QRadioButton>(&window, u"RadioButton3"_s)->click();
        EXPECT_TRUE(edit(u"Edit33"_s)->toolTip().isEmpty());
        EXPECT_TRUE(edit(u"LabeledEdit3"_s)->toolTip().isEmpty());
        button(u"BitBtn1"_s)->click();
        // Semester II has only Tarih here: 368 + 150 = 518 over 6 + 2.5 = 8.5 credits, which
        // rounds up to 61.
        EXPECT_TRUE(edit(u"Edit56"_s)->toolTip().endsWith(u"518 ÷ 8,5 = 60,9411764705882 → 61"_s))
            << edit(u"Edit56"_s)->toolTip().toStdString();

        // A semester computed again, then "Temizle": nothing left to explain.
        button(u"BitBtn1"_s)->click();
        EXPECT_FALSE(edit(u"Edit31"_s)->toolTip().isEmpty());
        QTest::mouseClick(child<QLabel>(&window, u"Label2"_s), Qt::LeftButton);
        for (const QString &name : {u"Edit31"_s, u"Edit41"_s, u"LabeledEdit3"_s, u"LabeledEdit4"_s, u"Edit56"_s})
            EXPECT_TRUE(edit(name)->toolTip().isEmpty()) << name.toStdString();
    }));
}

// The rules and key filters of the rows, as on the main window; each rule runs once.
TEST_F(SuccessGradeWindowTest, InputRulesAndKeyFilters)
{
    putWorkedExample(Semester::First);
    showOnMain(Semester::First);
    ASSERT_TRUE(whileOpen([&] {
        QLineEdit *midterm = field(Column::Midterm, 1);
        typeOver(midterm, u"101"_s);
        // Comparing with a list of exactly one entry also proves that the rule did not fire twice
        // for a single entry.
        EXPECT_EQ(takeShownBoxes(), QStringList{GradeTooLarge});
        EXPECT_EQ(midterm->text(), QString());
        // The refused grade must vanish from the window's own sheet as well as from the field, or
        // a computation could still use it.
        EXPECT_EQ(window.sheet().row(1).midterm, QString());

        QLineEdit *credit = field(Column::Credit, 1);
        typeOver(credit, u"45"_s);
        EXPECT_EQ(takeShownBoxes(), QStringList{CreditTooLarge});
        // A refused credit falls back to "0", whereas a refused grade leaves an empty field.
        EXPECT_EQ(credit->text(), u"0"_s);

        QLineEdit *second = field(Column::Credit, 2);
        second->setFocus();
        // Puts the cursor at the end with nothing selected, so Backspace deletes the "3" and
        // empties the field. The "0" that fills in is selected, so the next digit replaces it and
        // gives "3", not "03" or "30".
        second->end(false);
        QTest::keyClick(second, Qt::Key_Backspace);
        EXPECT_EQ(second->text(), u"0"_s);
        EXPECT_EQ(second->selectedText(), u"0"_s);
        type(second, u"3"_s);
        EXPECT_EQ(second->text(), u"3"_s);

        typeOver(field(Column::Credit, 3), u"2,5"_s);
        EXPECT_EQ(field(Column::Credit, 3)->text(), u"2,5"_s);
        EXPECT_EQ(window.sheet().row(3).credit, u"2,5"_s);
        // No key so far was filtered out: digits, Backspace and the comma in a credit pass
        // silently, and a value over its limit brings a box, not a beep.
        EXPECT_EQ(MessageBoxes::takeBeeps(), 0);

        QLineEdit *finalGrade = field(Column::Final, 2);
        // Both keys are refused with one beep each and the text stays "45"; the comma allowed in a
        // credit is not accepted in a final grade.
        type(finalGrade, u"a,"_s);
        EXPECT_EQ(finalGrade->text(), u"45"_s);
        EXPECT_EQ(MessageBoxes::takeBeeps(), 2);

        // A lone comma is a number still being typed: no error box takes the next key; the
        // field keeps it, and "Hesapla" reports it.
        typeOver(field(Column::Credit, 4), u","_s);
        EXPECT_TRUE(takeShownBoxes().isEmpty());
        EXPECT_EQ(field(Column::Credit, 4)->text(), u","_s);
        EXPECT_EQ(window.sheet().row(4).credit, u","_s);
        window.compute();
        const QStringList boxes = takeShownBoxes();
        // Row 4 has no name, yet its unreadable credit still stops the computation with one error
        // box.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0], u"error: ',' is not a valid floating point value"_s);
    }));
}

// A sheet too short for the shown semester: the error, and the window stays hidden.
TEST_F(SuccessGradeWindowTest, ShortSheetKeepsTheWindowHidden)
{
    // Thirty lines do not reach the lines needed for semester II, so filling the window fails
    // during opening.
    state.sheet.lines().assign(QStringList(30));
    mainRows.setShown(Semester::Second);
    // The body is empty because it is not expected to run; the result tells whether the window
    // appeared at all.
    EXPECT_FALSE(whileOpen([] {}));
    const QStringList boxes = takeShownBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(u"error: "_s));
}

} // namespace
