/*
 * Checks the printed report of course results by comparing whole lists of lines, so order and
 * spacing count as much as the words. A report is the semester heading, a rule of 38 dashes, two
 * lines for a course that has a result, and a footer of three lines. compose takes the rows and a
 * notifier and replaces the caller's list, while build is handed the result texts and the semester
 * and returns the lines with a course count.
 */
#include "printing/ResultsReport.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList Footer{u"Notakar v2.0"_s, QString::fromUtf16(ResultsReport::AddressLine),
                         QString::fromUtf16(ResultsReport::SignatureLine)};
const QString Rule38(38, u'-');
const QString Rule8(8, u'-');

} // namespace

TEST(ResultsReport, CourseLinesInBothFormsRowsWithoutResultLeftOut)
{
    FakeRows rows;
    rows.setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    rows.setResult(1, u"Dönem Sonunda Başarılısınız! Notunuz:66"_s);
    rows.setRow(2, u"Fizik"_s, u"30"_s, {}, u"3"_s); // result cleared: left out
    rows.setRow(3, u"Kimya"_s, u"45"_s, {}, u"2"_s);
    rows.setResult(3, u"Finalden 54 almanız gerekli"_s);
    // A row counts by its result, not by its name: this one gives a line that starts at the arrow,
    // and the gap from row 4 to 6 leaves nothing behind.
    rows.setRow(7, {}, u"80"_s, u"90"_s, u"0"_s);
    rows.setResult(7, u"Dönem Sonunda Başarılısınız! Notunuz:86"_s);

    QStringList printText{u"an older transcript"_s};
    FakeNotifier notifier;
    ASSERT_TRUE(ResultsReport::compose(rows, printText, notifier));
    EXPECT_EQ(printText,
              QStringList({u"I.Dönem Hesaplamaları:"_s, Rule38,
                           u"Matematik->> Vize: 60  Final: 70.Sonuç:Dönem Sonunda Başarılısınız! Notunuz:66"_s,
                           Rule8,
                           u"Kimya->> Vize: 45 Sonuç:Finalden 54 almanız gerekli"_s,
                           Rule8,
                           u"->> Vize: 80  Final: 90.Sonuç:Dönem Sonunda Başarılısınız! Notunuz:86"_s,
                           Rule8})
                  + Footer);
    EXPECT_TRUE(notifier.messageTexts().isEmpty());

    // The fields are read as they stand now, and the heading follows the shown semester.
    rows.setShown(Semester::Second);
    rows.setText(Column::Midterm, 3, u"50"_s);
    // The result texts are indexed from zero, so the third one belongs to row 3, and rows 1 and 2
    // drop out.
    const ResultsReport::Report report =
        ResultsReport::build(rows, {{}, {}, u"Finalden 54 almanız gerekli"_s}, rows.shownSemester());
    EXPECT_EQ(report.courseLines, 1);
    EXPECT_EQ(report.lines, QStringList({u"II.Dönem Hesaplamaları:"_s, Rule38,
                                         u"Kimya->> Vize: 50 Sonuç:Finalden 54 almanız gerekli"_s,
                                         Rule8})
                                + Footer);
}

TEST(ResultsReport, NothingComputedTellsTheStudentAndKeepsHeadingAndFooter)
{
    FakeRows rows;
    rows.setShown(Semester::Second);
    rows.setRow(1, u"Matematik"_s, u"60"_s, u"70"_s, u"4"_s);
    QStringList printText{u"an older transcript"_s};
    FakeNotifier notifier;
    // The old transcript goes even when compose returns false, leaving 2 + 3 = 5 lines.
    EXPECT_FALSE(ResultsReport::compose(rows, printText, notifier));
    EXPECT_EQ(notifier.messageTexts(), QStringList{u"Notlarınız hakkında hesaplama yapılmamış!"_s});
    EXPECT_EQ(printText, QStringList({u"II.Dönem Hesaplamaları:"_s, Rule38}) + Footer);
}
