#include "success/SuccessFixture.h"
#include "success/SuccessWorking.h"

using namespace Qt::Literals::StringLiterals;

using SuccessWorkingTest = SuccessFixture;

namespace {

const QString EmptyRow = u"Ders adı yok: ortalama 0\nAğırlıklı değer: kredi × ortalama = 0 × 0 = 0"_s;

} // namespace

// Each row tells its shares, their sum and the 50 rule, then credit × average; the totals
// add what was counted and divide.
TEST_F(SuccessWorkingTest, WorkedSemesterExample)
{
    putWorkedExample(Semester::First);
    openOn(Semester::First);
    compute();

    EXPECT_EQ(sheet.rowWorkings[0], u"Vize payı: 60 × %40 = 24\n"
                                    u"Final payı: 70 × %60 = 42\n"
                                    u"Ortalama: 24 + 42 = 66 ≥ 50: geçti\n"
                                    u"Ağırlıklı değer: kredi × ortalama = 4 × 66 = 264"_s);
    // The credit was 0 while it was counted; the field shows the sheet's 3 again.
    EXPECT_EQ(sheet.rowWorkings[1], u"Final 45 < 50: 50 nin altındaki final sayılmaz\n"
                                    u"Ortalama 0: kredisi 0 sayılır, ders başarı notuna katılmaz\n"
                                    u"Ağırlıklı değer: kredi × ortalama = 0 × 0 = 0"_s);
    EXPECT_EQ(sheet.rowWorkings[2], u"Vize payı: 47 × %40 = 18,8 → 19\n"
                                    u"Final payı: 55 × %60 = 33\n"
                                    u"Ortalama: 19 + 33 = 52 ≥ 50: geçti\n"
                                    u"Ağırlıklı değer: kredi × ortalama = 2 × 52 = 104"_s);
    for (int row = 4; row <= RowCount; ++row)
        EXPECT_EQ(sheet.rowWorkings[row - 1], EmptyRow) << row;
    EXPECT_EQ(sheet.totalsWorking, u"Ağırlıklı ortalama toplamı: 264 + 104 = 368\n"
                                   u"Toplam kredi: 4 + 2 = 6\n"
                                   u"Sonuç: 368 ÷ 6 = 61,3333333333333 → 61"_s);
    EXPECT_TRUE(sheet.yearEndWorking.isEmpty());
}

// What was counted, not what the fields show afterwards: a typed credit, an empty midterm
// taken as 0, a rounded final, a course below 50 and half credits.
TEST_F(SuccessWorkingTest, TellsWhatWasCounted)
{
    putWorkedExample(Semester::First);
    putRow(Semester::First, 4, u"Tarih"_s, u""_s, u"62,5"_s, u"2,5"_s);
    putRow(Semester::First, 5, u"Coğrafya"_s, u"20"_s, u""_s, u"1"_s);
    openOn(Semester::First);
    SuccessGrade::edit(sheet, Column::Credit, 1, u"5"_s, notifier);
    compute();

    EXPECT_EQ(sheet.row(1).credit, u"4"_s);
    EXPECT_TRUE(sheet.rowWorkings[0].endsWith(u"= 5 × 66 = 330"_s)) << sheet.rowWorkings[0].toStdString();
    EXPECT_EQ(sheet.rowWorkings[3], u"Vize girilmemiş: 0 sayılır\n"
                                    u"Vize payı: 0 × %40 = 0\n"
                                    u"Final payı: 62,5 → 62; 62 × %60 = 37,2 → 37\n"
                                    u"Ortalama: 0 + 37 = 37 < 50: kaldı\n"
                                    u"Ortalama 0: kredisi 0 sayılır, ders başarı notuna katılmaz\n"
                                    u"Ağırlıklı değer: kredi × ortalama = 0 × 0 = 0"_s);
    EXPECT_EQ(sheet.rowWorkings[4], u"Final girilmemiş: 0 sayılır\n"
                                    u"Final 0 < 50: 50 nin altındaki final sayılmaz\n"
                                    u"Ortalama 0: kredisi 0 sayılır, ders başarı notuna katılmaz\n"
                                    u"Ağırlıklı değer: kredi × ortalama = 0 × 0 = 0"_s);
    EXPECT_EQ(sheet.totalsWorking, u"Ağırlıklı ortalama toplamı: 330 + 104 = 434\n"
                                   u"Toplam kredi: 5 + 2 = 7\n"
                                   u"Sonuç: 434 ÷ 7 = 62"_s);

    putHalfCreditExample(Semester::Second);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::Second, notifier);
    compute();
    EXPECT_TRUE(sheet.rowWorkings[0].endsWith(u"= 2,5 × 60 = 150"_s)) << sheet.rowWorkings[0].toStdString();
    EXPECT_EQ(sheet.totalsWorking, u"Ağırlıklı ortalama toplamı: 150 + 210 = 360\n"
                                   u"Toplam kredi: 2,5 + 3 = 5,5\n"
                                   u"Sonuç: 360 ÷ 5,5 = 65,4545454545455 → 65"_s);
}

TEST_F(SuccessWorkingTest, YearEndAddsBothSemestersAndDivides)
{
    putWorkedExample(Semester::First);
    putHalfCreditExample(Semester::Second);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    EXPECT_EQ(sheet.yearEndWorking,
              u"Ağırlıklı ortalama toplamı: 368 (I. dönem) + 360 (II. dönem) = 728\n"
              u"Toplam kredi: 6 (I. dönem) + 5,5 (II. dönem) = 11,5\n"
              u"Yıl sonu ortalaması: 728 ÷ 11,5 = 63,304347826087 → 63"_s);
    // The window ends in semester I with its rows and no results: nothing else to explain.
    EXPECT_TRUE(sheet.totalsWorking.isEmpty());
    for (const QString &working : sheet.rowWorkings)
        EXPECT_TRUE(working.isEmpty());

    // Semester II keeps the year-end boxes and their working; "Temizle" hides both.
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::Second, notifier);
    EXPECT_FALSE(sheet.yearEndWorking.isEmpty());
    SuccessGrade::clear(sheet, courseSheet, notifier);
    EXPECT_TRUE(sheet.yearEndWorking.isEmpty());
}

// Every way the results go also takes their workings: a mode change, "Temizle", a
// computation without a passed course, closing; a year-end with nothing to divide says so.
TEST_F(SuccessWorkingTest, WorkingsGoWithTheirResults)
{
    const auto expectNoWorkings = [this] {
        EXPECT_TRUE(sheet.totalsWorking.isEmpty());
        for (const QString &working : sheet.rowWorkings)
            EXPECT_TRUE(working.isEmpty());
    };
    putWorkedExample(Semester::First);
    openOn(Semester::First);

    compute();
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::Second, notifier);
    expectNoWorkings();
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::First, notifier);
    compute();
    SuccessGrade::clear(sheet, courseSheet, notifier);
    expectNoWorkings();
    compute();
    SuccessGrade::close(sheet);
    expectNoWorkings();

    openOn(Semester::First);
    SuccessGrade::edit(sheet, Column::Final, 1, u"40"_s, notifier);
    SuccessGrade::edit(sheet, Column::Final, 3, u"40"_s, notifier);
    compute(); // nothing passed: the rows come back without results
    expectNoWorkings();

    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute(); // semester II is empty and semester I's rows come from the sheet again
    EXPECT_EQ(sheet.yearEndWorking,
              u"Ağırlıklı ortalama toplamı: 368 (I. dönem) + 0 (II. dönem) = 368\n"
              u"Toplam kredi: 6 (I. dönem) + 0 (II. dönem) = 6\n"
              u"Yıl sonu ortalaması: 368 ÷ 6 = 61,3333333333333 → 61"_s);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    EXPECT_TRUE(sheet.yearEndWorking.isEmpty());
}

TEST_F(SuccessWorkingTest, NothingToDivideSaysWhyTheResultIsZero)
{
    putRow(Semester::First, 1, u"Fizik"_s, u"10"_s, u"40"_s, u"3"_s);
    openOn(Semester::First);
    SuccessGrade::selectMode(sheet, courseSheet, SuccessMode::YearEnd, notifier);
    compute();
    EXPECT_EQ(sheet.yearEndNearestWhole, u"0"_s);
    EXPECT_EQ(sheet.yearEndWorking,
              u"Ağırlıklı ortalama toplamı: 0 (I. dönem) + 0 (II. dönem) = 0\n"
              u"Toplam kredi: 0 (I. dönem) + 0 (II. dönem) = 0\n"
              u"Yıl sonu ortalaması: bölünecek ağırlıklı toplam ya da kredi yok → 0"_s);
}
