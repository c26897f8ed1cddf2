#pragma once

#include "pools/CourseSheet.h"

#include <QList>
#include <QString>

// Pool sheets with real courses, for the degree window's tests and pictures.
namespace DegreePools {

using namespace Qt::Literals::StringLiterals;

struct Row
{
    QString name, midterm, finalGrade, credit;
};

inline CourseSheet pool(const QList<Row> &first, const QList<Row> &second)
{
    CourseSheet sheet;
    sheet.creditCheck();
    for (const auto &[semester, rows] : {std::pair{Semester::First, first}, std::pair{Semester::Second, second}})
        for (int r = 0; r < rows.size(); ++r) {
            sheet.lines().set(sheetLine(semester, Column::Name, r + 1), rows[r].name);
            sheet.lines().set(sheetLine(semester, Column::Midterm, r + 1), rows[r].midterm);
            sheet.lines().set(sheetLine(semester, Column::Final, r + 1), rows[r].finalGrade);
            sheet.lines().set(sheetLine(semester, Column::Credit, r + 1), rows[r].credit);
        }
    return sheet;
}

// The first year: Matematik I failed (final 45), the rest passed.
// I: FF 5, CB 4, DC 3, AA 2 → 0 + 10 + 4,5 + 8 = 22,5 / 14 = 1,61
// II: DC 5, BB 4, AA 4, DD 2 → 7,5 + 12 + 16 + 2 = 37,5 / 15 = 2,50
inline CourseSheet firstYear()
{
    return pool({{u"Matematik I"_s, u"40"_s, u"45"_s, u"5"_s},
                 {u"Fizik I"_s, u"70"_s, u"80"_s, u"4"_s},
                 {u"Kimya"_s, u"60"_s, u"60"_s, u"3"_s},
                 {u"Türk Dili"_s, u"90"_s, u"90"_s, u"2"_s}},
                {{u"Matematik II"_s, u"55"_s, u"65"_s, u"5"_s},
                 {u"Fizik II"_s, u"80"_s, u"85"_s, u"4"_s},
                 {u"Programlama"_s, u"95"_s, u"95"_s, u"4"_s},
                 {u"Tarih"_s, u"50"_s, u"50"_s, u"2"_s}});
}

// The second year: Matematik I retaken (CC replaces the FF).
// I: CC 5, BA 4, CB 4 → 10 + 14 + 10 = 34 / 13 = 2,62
// II: BB 4, DD 4, AA 3 → 12 + 4 + 12 = 28 / 11 = 2,55
inline CourseSheet secondYear()
{
    return pool({{u"Matematik I"_s, u"70"_s, u"75"_s, u"5"_s},
                 {u"Olasılık"_s, u"85"_s, u"85"_s, u"4"_s},
                 {u"Veri Yapıları"_s, u"75"_s, u"75"_s, u"4"_s}},
                {{u"Sayısal Analiz"_s, u"80"_s, u"80"_s, u"4"_s},
                 {u"İstatistik"_s, u"50"_s, u"52"_s, u"4"_s},
                 {u"Algoritmalar"_s, u"90"_s, u"92"_s, u"3"_s}});
}

} // namespace DegreePools
