#pragma once

#include <QFont>
#include <QStringList>

// The calligraphic italic of the timetable's caption and the credits' text: "Monotype
// Corsiva" where it is installed, else the nearest face Linux machines have (URW Chancery
// L, called Z003 in newer URW sets), else whatever face the system gives for cursive text.
inline QFont scriptFont(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Monotype Corsiva"), QStringLiteral("URW Chancery L"),
                      QStringLiteral("Z003"), QStringLiteral("cursive")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(true);
    return font;
}
