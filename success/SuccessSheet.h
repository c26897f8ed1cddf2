#pragma once

#include "base/CourseRows.h"

#include <QString>
#include <array>

// The selected kind of computation: one of the two semesters, or the whole year.
enum class SuccessMode { First, Second, YearEnd }; // RadioButton1, RadioButton2, RadioButton3

// One course row of the success-grade window, all texts as the fields show them.
struct SuccessRow
{
    QString credit;     // kr1..kr10
    QString name;       // Edit1..Edit10
    QString midterm;    // Edit11..Edit20
    QString finalGrade; // Edit21..Edit30
    QString average;    // Edit31..Edit40, read-only
    QString weighted;   // Edit41..Edit50, read-only
    bool excluded = false; // red: left out of the success grade; sky blue otherwise

    bool operator==(const SuccessRow &other) const = default;
};

// Everything the success-grade window shows, as plain data. The window mirrors these
// texts into its fields after each command; the commands in SuccessGrade and
// SuccessTranscript change nothing but this and the print text.
struct SuccessSheet
{
    std::array<SuccessRow, RowCount> rows; // rows[0] is row 1

    SuccessRow &row(int number) { return rows.at(number - 1); }          // 1 to 10
    const SuccessRow &row(int number) const { return rows.at(number - 1); }

    // The totals of the shown computation.
    QString weightedSum;  // LabeledEdit1 "Ağırlıklı Ortalama Toplamı"
    QString totalCredit;  // LabeledEdit2 "Toplam Kredi"
    QString result;       // LabeledEdit3 "Sonuç"
    QString nearestWhole; // LabeledEdit4 "En Yakın Tamdeğer"

    // The year-end boxes, with their six captions shown exactly when yearEndShown is set;
    // the window is 487 pixels high (program name at top 440) while they show, else 429 (384).
    QString firstWeightedSum;    // Edit51
    QString secondWeightedSum;   // Edit52
    QString yearEndResult;       // Edit53
    QString firstTotalCredit;    // Edit54
    QString secondTotalCredit;   // Edit55
    QString yearEndNearestWhole; // Edit56
    bool yearEndShown = false;

    bool transcriptEnabled = false; // BitBtn3 "Transkript"
    SuccessMode mode = SuccessMode::First;

    // How the shown results were reached (SuccessWorking), for the fields' tooltips; each
    // is emptied with the results it explains.
    std::array<QString, RowCount> rowWorkings; // a row's average and weighted value
    QString totalsWorking;                     // the four totals
    QString yearEndWorking;                    // the year-end boxes

    // The hidden holders of the two shares of the course average last computed.
    // The hidden "kirk" (kırk, forty) and "atmis" (atmış, sixty): the 40 % and 60 % shares of
    // the last row averaged, as text; nothing reads them back.
    QString midtermShare; // kirk
    QString finalShare;   // atmis

    bool operator==(const SuccessSheet &other) const = default;
};
