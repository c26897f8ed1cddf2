/*
 * Gives each success-grade test its own course sheet, window data, recording notifier and print
 * text, and the steps to drive them. A test writes rows into the course sheet, calls openOn() to
 * load one semester into the window's data, then compute(), and reads the outcome from sheet,
 * printText and notifier. The order matters: rows put into the course sheet after openOn() need
 * another load to show up whole. printText starts with a line in it, so that a computation that
 * leaves it alone can be told from one that rewrites it.
 */
#pragma once

#include "pools/CourseSheet.h"
#include "success/SuccessGrade.h"
#include "success/SuccessTranscript.h"
#include "support/FakeNotifier.h"
#include "support/FakeRows.h"

#include <gtest/gtest.h>

// A course sheet with empty rows and "0" credits, the success-grade window's data, the
// print window's text (holding an older report) and the messages shown.
class SuccessFixture : public ::testing::Test
{
protected:
    CourseSheet courseSheet;
    SuccessSheet sheet;
    FakeNotifier notifier;
    QStringList printText{QStringLiteral("an older report")};

    SuccessFixture() { courseSheet.creditCheck(); }

    void putRow(Semester semester, int row, const QString &name, const QString &midterm,
                const QString &finalGrade, const QString &credit)
    {
        courseSheet.lines().set(sheetLine(semester, Column::Name, row), name);
        courseSheet.lines().set(sheetLine(semester, Column::Midterm, row), midterm);
        courseSheet.lines().set(sheetLine(semester, Column::Final, row), finalGrade);
        courseSheet.lines().set(sheetLine(semester, Column::Credit, row), credit);
    }

    // Rows 1 to 3: 4 credits 60/70, 3 credits 30/45, 2 credits 47/55.
    void putWorkedExample(Semester semester)
    {
        putRow(semester, 1, QStringLiteral("Matematik"), QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("4"));
        putRow(semester, 2, QStringLiteral("Fizik"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("3"));
        putRow(semester, 3, QStringLiteral("Kimya"), QStringLiteral("47"), QStringLiteral("55"), QStringLiteral("2"));
    }

    // Rows 1 and 2: 2,5 credits averaging 60, 3 credits averaging 70.
    void putHalfCreditExample(Semester semester)
    {
        putRow(semester, 1, QStringLiteral("Tarih"), QStringLiteral("60"), QStringLiteral("60"), QStringLiteral("2,5"));
        putRow(semester, 2, QStringLiteral("Edebiyat"), QStringLiteral("70"), QStringLiteral("70"), QStringLiteral("3"));
    }

    // Opens the window the way the main window does, showing the sheet's semester.
    void openOn(Semester semester)
    {
        // open() stores the shown rows back into the course sheet before it loads them, so they
        // are filled from that sheet first. Empty rows here would wipe what putRow() wrote.
        FakeRows shown;
        courseSheet.fill(shown, semester);
        SuccessGrade::open(sheet, courseSheet, shown, semester, notifier);
    }

    void compute() { SuccessGrade::compute(sheet, courseSheet, printText, notifier); }

    // Compares texts exactly, so it fits rows whose texts the field rules accept: a refused grade
    // or credit is corrected on loading and would differ.
    void expectRowsFromSheet(Semester semester)
    {
        for (int row = 1; row <= RowCount; ++row) {
            SCOPED_TRACE(row);
            const auto &lines = courseSheet.lines();
            EXPECT_EQ(sheet.row(row).name, lines.at(sheetLine(semester, Column::Name, row)));
            EXPECT_EQ(sheet.row(row).midterm, lines.at(sheetLine(semester, Column::Midterm, row)));
            EXPECT_EQ(sheet.row(row).finalGrade, lines.at(sheetLine(semester, Column::Final, row)));
            EXPECT_EQ(sheet.row(row).credit, lines.at(sheetLine(semester, Column::Credit, row)));
        }
    }

    // Looks at the single-semester results and the rows; the year-end boxes need checks of their
    // own.
    void expectNoResults()
    {
        EXPECT_TRUE(sheet.weightedSum.isEmpty());
        EXPECT_TRUE(sheet.totalCredit.isEmpty());
        EXPECT_TRUE(sheet.result.isEmpty());
        EXPECT_TRUE(sheet.nearestWhole.isEmpty());
        for (const SuccessRow &row : sheet.rows) {
            EXPECT_TRUE(row.average.isEmpty());
            EXPECT_TRUE(row.weighted.isEmpty());
            EXPECT_FALSE(row.excluded);
        }
    }
};
