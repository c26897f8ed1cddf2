#pragma once

#include "base/CourseRows.h"
#include "base/WebAddress.h"

#include <QString>
#include <QStringList>

class Notifier;

// The results report of the main window ("Yazdır"): a semester heading, one line for each
// row that has a result line, and a three-line footer, composed as plain lines for the
// print window's text.
namespace ResultsReport {

inline constexpr char16_t NothingComputed[] = u"Notlarınız hakkında hesaplama yapılmamış!";
inline constexpr char16_t Signature[] = u"Notakar v2.0";
inline constexpr const char16_t *AddressLine = WebAddress::Product;
inline constexpr char16_t SignatureLine[] = u"Notakar ile hesaplanmıştır.";

struct Report
{
    QStringList lines;
    int courseLines = 0; // rows that had a result line
};

// Row n's course line: name, "->> Vize: ", midterm, then "  Final: ", final, ".Sonuç:" when
// the final field holds text, else " Sonuç:"; then the result line.
QString courseLine(const QString &name, const QString &midterm, const QString &finalGrade,
                   const QString &result);

// The report from the ten rows' texts as they stand and the ten result lines (row n is
// resultLines[n-1]); rows without a result line are left out with their rule.
Report build(const CourseFields &fields, const QStringList &resultLines, Semester semester);

// "Yazdır": the print text becomes the report. When no row had a result, the student is
// told NothingComputed (the print text keeps heading and footer) and false is returned;
// otherwise true: the print window is to be shown.
bool compose(const ShownRows &shown, QStringList &printText, Notifier &notifier);

} // namespace ResultsReport
