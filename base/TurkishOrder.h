#pragma once

#include <QString>
#include <QStringList>

// Texts in the order of the Turkish alphabet (a b c ç d e f g ğ h ı i j … ö p … ş t u ü v y
// z), without regard to case (İ is the capital of i, I of ı), the same on every platform:
// the system's collation is not Turkish everywhere, and Qt's compares code points.
namespace TurkishOrder {

bool less(const QString &a, const QString &b);
void sort(QStringList &texts);

} // namespace TurkishOrder
