/*
 * Paints the information windows' pictures with QPainter instead of loading images. intro() and
 * maker() place their shapes mostly as fractions of the requested size, while bookIcon() draws on
 * a 32-unit grid and scales it, which lets maker() reuse it for the notebook. Later shapes cover
 * earlier ones, so the order of the statements is the depth from back to front. The requested size
 * must not be empty, as a painter cannot draw on a null pixmap.
 */
#include "info/Pictures.h"

#include "base/Version.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace Qt::Literals::StringLiterals;

namespace Pictures {

QPixmap bookIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined until it is filled; the two other pictures cover theirs
    // with a gradient instead.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 32.0 keeps the fraction: size 80 gives 2.5, and the 1.2 pen then draws 3 pixels
    // wide, since pen widths scale too.
    const qreal s = size / 32.0;
    p.scale(s, s);
    p.setPen(QPen(QColor(90, 40, 0), 1.2));
    p.setBrush(QColor(255, 240, 160));
    p.drawRoundedRect(QRectF(3, 6, 13, 20), 1.5, 1.5);
    p.drawRoundedRect(QRectF(16, 6, 13, 20), 1.5, 1.5);
    p.setPen(QPen(QColor(200, 0, 0), 1.4));
    // The lines lie at 10.5, 14.5, 18.5 and 22.5, within pages that reach from 6 to 26.
    for (int line = 0; line < 4; ++line) {
        p.drawLine(QPointF(5.5, 10.5 + line * 4), QPointF(13.5, 10.5 + line * 4));
        p.drawLine(QPointF(18.5, 10.5 + line * 4), QPointF(26.5, 10.5 + line * 4));
    }
    return pixmap;
}

QPixmap intro(QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(20, 40, 120));
    sky.setColorAt(0.6, QColor(240, 120, 40));
    sky.setColorAt(1, QColor(255, 210, 120));
    p.fillRect(pixmap.rect(), sky);

    // A rising sun behind a row of grade bars.
    QRadialGradient sun(size.width() / 2.0, size.height() * 0.62, size.width() * 0.3);
    sun.setColorAt(0, QColor(255, 250, 200));
    // The alpha of 0 at the rim lets the sun fade into the sky; the ellipse below has the same
    // radius as the gradient, so no edge shows.
    sun.setColorAt(1, QColor(255, 160, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() * 0.62), size.width() * 0.3, size.width() * 0.3);
    // Pixels, not fractions of the size. In a picture 429 high the bars stand at 321.75 and the
    // tallest reaches up to 201.75. The loop's 7 must match the number of entries.
    const int heights[] = {40, 70, 55, 95, 80, 120, 100};
    const qreal barWidth = size.width() / 10.0;
    for (int i = 0; i < 7; ++i) {
        const qreal x = barWidth * (1.5 + i);
        p.setBrush(i % 2 ? QColor(30, 90, 160) : QColor(40, 130, 200));
        p.drawRect(QRectF(x, size.height() * 0.75 - heights[i], barWidth * 0.8, heights[i]));
    }
    // Drawn after the sun, so that the ground hides its lower part.
    p.fillRect(QRectF(0, size.height() * 0.75, size.width(), size.height() * 0.25), QColor(30, 60, 40));

    QFont title(u"Serif"_s);
    // Whole-number division: a height of 429 gives 53 here and 17 for the motto. Below 24 the
    // motto's size would be 0, which setPixelSize() does not accept.
    title.setPixelSize(size.height() / 8);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 220));
    p.drawText(QRectF(0, size.height() * 0.06, size.width(), size.height() / 6.0), Qt::AlignCenter,
               Version::programName());
    QFont motto(u"Sans Serif"_s);
    motto.setPixelSize(size.height() / 24);
    p.setFont(motto);
    p.drawText(QRectF(0, size.height() * 0.22, size.width(), size.height() / 12.0), Qt::AlignCenter,
               u"Vize %40 · Final %60 · Geçme notu 50"_s);
    return pixmap;
}

QPixmap maker(QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, size.width(), size.height());
    wall.setColorAt(0, QColor(200, 225, 245));
    wall.setColorAt(1, QColor(120, 160, 210));
    p.fillRect(pixmap.rect(), wall);

    const qreal cx = size.width() / 2.0;
    const qreal h = size.height();
    p.setPen(Qt::NoPen);
    // Shoulders and head.
    p.setBrush(QColor(40, 50, 90));
    // The two lengths are radii: the shoulders begin at 0.95 − 0.32 = 0.63 of the height and run
    // out below the picture, where the desk covers them from 0.82 on.
    p.drawEllipse(QPointF(cx, h * 0.95), size.width() * 0.38, h * 0.32);
    p.setBrush(QColor(235, 195, 160));
    p.drawEllipse(QPointF(cx, h * 0.4), size.width() * 0.16, h * 0.17);
    p.setBrush(QColor(60, 35, 20));
    QPainterPath hair;
    hair.moveTo(cx - size.width() * 0.165, h * 0.38);
    // The first curve arches from temple to temple and peaks at 0.23 of the height, the top of the
    // head (0.4 − 0.17). The second returns lower, at about 0.305, which leaves a band of hair.
    hair.cubicTo(cx - size.width() * 0.18, h * 0.18, cx + size.width() * 0.18, h * 0.18,
                 cx + size.width() * 0.165, h * 0.38);
    hair.cubicTo(cx + size.width() * 0.1, h * 0.28, cx - size.width() * 0.1, h * 0.28,
                 cx - size.width() * 0.165, h * 0.38);
    p.drawPath(hair);
    // Glasses and a smile.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 30, 30), 2.5));
    p.drawEllipse(QPointF(cx - size.width() * 0.06, h * 0.41), size.width() * 0.045, h * 0.03);
    p.drawEllipse(QPointF(cx + size.width() * 0.06, h * 0.41), size.width() * 0.045, h * 0.03);
    p.drawLine(QPointF(cx - size.width() * 0.015, h * 0.41), QPointF(cx + size.width() * 0.015, h * 0.41));
    // Angles count in sixteenths of a degree, counterclockwise from three o'clock: from 200° over
    // 140° to 340° is the lower arc, hence a smile.
    p.drawArc(QRectF(cx - size.width() * 0.06, h * 0.44, size.width() * 0.12, h * 0.06), 200 * 16, 140 * 16);
    // A desk with an open notebook.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(0, h * 0.82, size.width(), h * 0.18));
    p.drawPixmap(QPointF(cx - 40, h * 0.8), bookIcon(80));
    return pixmap;
}

} // namespace Pictures
