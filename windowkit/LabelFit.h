#pragma once

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QStyleOptionTab>
#include <QTabBar>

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

// The room the style gives tab i's caption.
inline QRect tabTextRect(const QTabBar *bar, int i)
{
    QStyleOptionTab option;
    option.initFrom(bar);
    option.rect = bar->tabRect(i);
    option.text = bar->tabText(i);
    option.shape = bar->shape();
    return bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
}

// Tabs side by side in a fixed width, each caption whole in any style: the largest font, from
// the given size down to the lower limit, at which every tab's text room holds its caption and
// the tabs together fit the width. The font goes into the style sheet, which holds the tabs'
// padding as well (CSS, "4px 5px").
inline void fitTabCaptions(QTabBar *bar, const QString &padding, int width, int largestPixelSize,
                           int smallestPixelSize = 8)
{
    const auto fits = [bar, width] {
        int total = 0;
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > tabTextRect(bar, i).width())
                return false;
            total += bar->tabRect(i).width();
        }
        return total <= width;
    };
    for (int size = largestPixelSize; size >= smallestPixelSize; --size) {
        bar->setStyleSheet(QStringLiteral("QTabBar { font-size: %1px; } QTabBar::tab { padding: %2; }")
                               .arg(size)
                               .arg(padding));
        bar->ensurePolished();
        if (fits())
            return;
    }
}
