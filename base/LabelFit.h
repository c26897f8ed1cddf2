#pragma once

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

// The font in which every one of the one-line captions fits the room: smaller, down to a
// lower limit, while one of them is wider than the room.
inline QFont fittingFont(QFont font, const QStringList &texts, int width, int smallestPixelSize = 8)
{
    font.setPixelSize(QFontInfo(font).pixelSize());
    for (const QString &text : texts) {
        while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > smallestPixelSize)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Makes a one-line caption fit the room the layout gives it.
inline void fitFont(QWidget *widget, const QString &text, int width, int smallestPixelSize = 8)
{
    widget->setFont(fittingFont(widget->font(), {text}, width, smallestPixelSize));
}

// The same for a label, which then takes the room's width and the height its text needs.
inline void fitLabel(QLabel *label, int width, int smallestPixelSize = 8)
{
    fitFont(label, label->text(), width, smallestPixelSize);
    label->resize(width, label->sizeHint().height());
}

// A word-wrapped label keeps all its lines in its room: a smaller font, down to a lower limit,
// while its lines need more height than the label has.
inline void fitWrapped(QLabel *label, int smallestPixelSize = 8)
{
    QFont font = label->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    while (label->heightForWidth(label->width()) > label->height() && font.pixelSize() > smallestPixelSize) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}
