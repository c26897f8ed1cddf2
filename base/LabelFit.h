#pragma once

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

// Makes a one-line caption fit the room the layout gives it: the widget's font gets
// smaller, down to a lower limit, while the text is wider than the room.
inline void fitFont(QWidget *widget, const QString &text, int width, int smallestPixelSize = 8)
{
    QFont font = widget->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pixelSize() > smallestPixelSize)
        font.setPixelSize(font.pixelSize() - 1);
    widget->setFont(font);
}

// The same for a label, which then takes the room's width.
inline void fitLabel(QLabel *label, int width, int smallestPixelSize = 8)
{
    fitFont(label, label->text(), width, smallestPixelSize);
    label->resize(width, QFontMetrics(label->font()).height());
}
