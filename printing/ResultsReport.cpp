/*
 * Composes the printable text of one semester's results. compose() collects the result of each
 * shown row and hands them with the rows to build(), which frames one line per computed course
 * with a heading and closing lines. The text goes to the caller in either case; the return value
 * tells whether it holds a course.
 */
#include "printing/ResultsReport.h"

#include "base/Notifier.h"

using namespace Qt::Literals::StringLiterals;

namespace ResultsReport {

// An empty final grade selects the short form. Name "Fizik", midterm "60" and result "65" give
// "Fizik->> Vize: 60 Sonuç:65"; a final of "70" gives "Fizik->> Vize: 60  Final: 70.Sonuç:65".
QString courseLine(const QString &name, const QString &midterm, const QString &finalGrade,
                   const QString &result)
{
    if (finalGrade.isEmpty())
        return name + u"->> Vize: "_s + midterm + u" Sonuç:"_s + result;
    return name + u"->> Vize: "_s + midterm + u"  Final: "_s + finalGrade + u".Sonuç:"_s + result;
}

Report build(const CourseFields &fields, const QStringList &resultLines, Semester semester)
{
    Report report;
    report.lines.append(semester == Semester::First ? u"I.Dönem Hesaplamaları:"_s
                                                    : u"II.Dönem Hesaplamaları:"_s);
    report.lines.append(QString(38, u'-'));
    for (int row = 1; row <= RowCount; ++row) {
        // Rows count from 1 and the list from 0, so row 1 reads entry 0. value() yields an empty
        // string past the end, so a short list just skips those rows.
        const QString result = resultLines.value(row - 1);
        if (result.isEmpty())
            continue;
        report.lines.append(courseLine(fields.text(Column::Name, row),
                                       fields.text(Column::Midterm, row),
                                       fields.text(Column::Final, row), result));
        report.lines.append(QString(8, u'-'));
        ++report.courseLines;
    }
    report.lines.append(QString::fromUtf16(Signature));
    report.lines.append(QString::fromUtf16(AddressLine));
    report.lines.append(QString::fromUtf16(SignatureLine));
    return report;
}

bool compose(const ShownRows &shown, QStringList &printText, Notifier &notifier)
{
    QStringList results;
    for (int row = 1; row <= RowCount; ++row)
        results.append(shown.result(row));
    const Report report = build(shown, results, shown.shownSemester());
    printText = report.lines;
    // The line count cannot tell this: with no course the report still has 5 lines, two at the top
    // and three at the end.
    if (report.courseLines == 0) {
        notifier.message(QString::fromUtf16(NothingComputed));
        return false;
    }
    return true;
}

} // namespace ResultsReport
