/*
 * Checks the transcript text that is composed from a computed sheet, without the window. A test
 * fills the course sheet, opens a semester, computes and then composes into printText; composing
 * fails with a message when there is no result above zero. After a year-end computation the
 * transcript has already been written, so composing only reports success.
 */
#include "success/SuccessFixture.h"

using namespace Qt::Literals::StringLiterals;

using SuccessTranscriptTest = SuccessFixture;

namespace {

const QString NeedsResult = QString::fromUtf16(SuccessTranscript::NeedsResult);

} // namespace

TEST_F(SuccessTranscriptTest, WorkedExampleLineByLine)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    compute();
    ASSERT_TRUE(SuccessTranscript::compose(sheet, printText, notifier));

    const QString separator(71, u'-');
    const QString gap(20, u' ');
    QStringList expected{u"Kredi          Ortalama          Dersin Adı"_s, separator,
                         u"4"_s + gap + u"66"_s + gap + u"Matematik"_s, separator,
                         u"3"_s + gap + u"0"_s + gap + u"Fizik"_s, separator,
                         u"2"_s + gap + u"52"_s + gap + u"Kimya"_s, separator};
    // Unused rows are printed too, with 0 for credit and average. The second gap stays as trailing
    // spaces because the name is empty.
    for (int row = 4; row <= 10; ++row)
        expected << u"0"_s + gap + u"0"_s + gap << separator;
    expected << u"Toplam Kredi :6"_s << u"Ağırlıklı Ortalama Toplamı :368"_s << separator
             << u"I.Dönem Ortalaması :61"_s << separator
             << u"** Dönem ortalamalarında başarılı derslerin ortalamaları alınmıştır!"_s
             << u"Notakar v2.0"_s;
    // Pins the number of spaces in the expected heading: 5 + 10 + 8 + 10 + 10 = 43 characters.
    ASSERT_EQ(expected.first().size(), 43);
    ASSERT_EQ(printText.size(), 29);
    for (int line = 0; line < 29; ++line)
        EXPECT_EQ(printText.at(line), expected.at(line)) << "line " << line + 1;
    EXPECT_TRUE(notifier.messageTexts().isEmpty());
}

TEST_F(SuccessTranscriptTest, GapAfterTheCredit)
{
    // Gap widths for the credit "2,5", by row: 18 in row 1, 17 in row 2, 14 in row 3. The other
    // credits tried, "3", "10" and "10,5", get 20 in every row.
    const int shortCreditGaps[] = {18, 17, 14, 18, 17, 14, 18, 17, 14, 14};
    for (int row = 1; row <= RowCount; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(SuccessTranscript::courseLine({u"2,5"_s, u"Ad"_s, {}, {}, u"60"_s, {}}, row),
                  u"2,5"_s + QString(shortCreditGaps[row - 1], u' ') + u"60"_s + QString(20, u' ') + u"Ad"_s);
        for (const QString &credit : {u"3"_s, u"10"_s, u"10,5"_s})
            EXPECT_EQ(SuccessTranscript::courseLine({credit, u"Ad"_s, {}, {}, u"60"_s, {}}, row),
                      credit + QString(20, u' ') + u"60"_s + QString(20, u' ') + u"Ad"_s);
    }
}

TEST_F(SuccessTranscriptTest, NeedsAResultAboveZero)
{
    // An empty result and a zero are both refused with one message each, and the older report in
    // printText stays as it was.
    for (const QString &nearest : {u""_s, u"0"_s}) {
        sheet.nearestWhole = nearest;
        EXPECT_FALSE(SuccessTranscript::compose(sheet, printText, notifier));
    }
    EXPECT_EQ(notifier.messageTexts(), (QStringList{NeedsResult, NeedsResult}));
    EXPECT_EQ(printText, QStringList{u"an older report"_s});
}

TEST_F(SuccessTranscriptTest, BuiltFromTheFieldsAsTheyAreNow)
{
    putHalfCreditExample(Semester::Second);
    openOn(Semester::Second);
    compute();
    // Renamed after computing: the result stays valid, and the transcript takes the new name from
    // the sheet.
    SuccessGrade::edit(sheet, Column::Name, 1, u"Sanat"_s, notifier);
    ASSERT_TRUE(SuccessTranscript::compose(sheet, printText, notifier));
    EXPECT_EQ(printText.at(2), u"2,5"_s + QString(18, u' ') + u"60"_s + QString(20, u' ') + u"Sanat"_s);
    EXPECT_EQ(printText.at(22), u"Toplam Kredi :5,5"_s);
    EXPECT_EQ(printText.at(25), u"II.Dönem Ortalaması :65"_s);
    EXPECT_EQ(printText.last(), u"Notakar v2.0"_s);
}

TEST_F(SuccessTranscriptTest, AfterYearEndShowsTheWrittenTranscriptUnchanged)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    // Replaces the transcript that compute wrote, so that any rewriting by compose would show. It
    // must return true and leave this text alone.
    printText = QStringList{u"a results report composed since"_s};
    EXPECT_TRUE(SuccessTranscript::compose(sheet, printText, notifier));
    EXPECT_EQ(printText, QStringList{u"a results report composed since"_s});
    EXPECT_TRUE(notifier.messageTexts().isEmpty());
}
