#include "app/ToolPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Drawing = std::function<void(QPainter &)>;

// The drawing is made on a 20 × 20 grid; the icon holds it at 20 and 40 pixels, so it is
// sharp on ordinary and on doubled screens alike.
QIcon drawn(const Drawing &draw)
{
    QIcon icon;
    for (const int size : {20, 40}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 20.0, size / 20.0);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor Ink(60, 60, 70);

// A white sheet with a folded corner, its left edge at x.
void sheet(QPainter &p, qreal x, qreal width)
{
    QPainterPath outline;
    outline.moveTo(x, 1.5);
    outline.lineTo(x + width - 4, 1.5);
    outline.lineTo(x + width, 5.5);
    outline.lineTo(x + width, 18.5);
    outline.lineTo(x, 18.5);
    outline.closeSubpath();
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    p.setBrush(QColor(215, 215, 225));
    p.drawPolygon(QPolygonF({QPointF(x + width - 4, 1.5), QPointF(x + width - 4, 5.5), QPointF(x + width, 5.5)}));
}

} // namespace

namespace ToolPictures {

QIcon midterms()
{
    return drawn([](QPainter &p) {
        sheet(p, 2.5, 12);
        p.setPen(QPen(QColor(120, 120, 140), 1));
        for (const qreal y : {5.5, 8.5, 11.5})
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
        // The glass over the sheet's lower right corner.
        p.setPen(QPen(QColor(110, 70, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(18.5, 18.5));
        p.setPen(QPen(Ink, 1.3));
        p.setBrush(QColor(170, 210, 245, 220));
        p.drawEllipse(QPointF(12, 12), 4, 4);
    });
}

QIcon midtermFinals()
{
    return drawn([](QPainter &p) {
        sheet(p, 3.5, 13);
        // Two columns of grades, the second one in red.
        for (int row = 0; row < 4; ++row) {
            const qreal y = 6.5 + row * 3;
            p.setPen(QPen(QColor(40, 80, 160), 1.4));
            p.drawLine(QPointF(5.5, y), QPointF(9, y));
            p.setPen(QPen(QColor(200, 40, 40), 1.4));
            p.drawLine(QPointF(11, y), QPointF(14.5, y));
        }
    });
}

QIcon save()
{
    return drawn([](QPainter &p) {
        QPainterPath body;
        body.moveTo(2.5, 2.5);
        body.lineTo(15, 2.5);
        body.lineTo(17.5, 5);
        body.lineTo(17.5, 17.5);
        body.lineTo(2.5, 17.5);
        body.closeSubpath();
        p.setPen(QPen(QColor(20, 40, 90), 1));
        p.setBrush(QColor(50, 90, 170));
        p.drawPath(body);
        p.setBrush(QColor(215, 220, 230)); // the metal shutter
        p.drawRect(QRectF(5.5, 2.5, 8, 5));
        p.setBrush(QColor(40, 70, 140));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(10.5, 3.5, 2, 3));
        p.setPen(QPen(QColor(20, 40, 90), 1));
        p.setBrush(Qt::white); // the label
        p.drawRect(QRectF(4.5, 10.5, 11, 7));
        p.setPen(QPen(QColor(150, 150, 170), 0.8));
        for (const qreal y : {12.8, 15.2})
            p.drawLine(QPointF(6, y), QPointF(14, y));
    });
}

QIcon clear()
{
    return drawn([](QPainter &p) {
        // An eraser lying at a slant, its rubber end on the paper.
        p.translate(10, 10);
        p.rotate(-35);
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(235, 120, 140));
        p.drawRoundedRect(QRectF(-8, -3.5, 7, 7), 1.2, 1.2);
        p.setBrush(QColor(70, 110, 200));
        p.drawRoundedRect(QRectF(-1, -3.5, 9, 7), 1.2, 1.2);
        p.resetTransform();
        p.setPen(QPen(QColor(150, 150, 160), 1, Qt::DotLine));
        p.drawLine(QPointF(1.5, 18.5), QPointF(9, 18.5));
    });
}

QIcon quit()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(190, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    });
}

} // namespace ToolPictures
