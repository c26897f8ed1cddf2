/*
 * Paints the tool icons in code. Each function in ToolPictures hands a drawing to drawn(), which
 * runs it on two pixmaps and returns both in one new QIcon; nothing is cached, so a second call
 * paints again. The shared shapes draw with whatever painter they are given, and except for
 * arrowHead they leave their own pen and brush set, so a drawing picks its colours again after
 * calling one. Later shapes cover earlier ones, which makes the order of the calls part of each
 * picture. QPixmap needs the QGuiApplication to exist before any of these functions is called.
 */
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
    // The drawing runs once per size with a new painter, so a pen or transform left behind by the
    // first run cannot reach the second.
    for (const int size : {20, 40}) {
        QPixmap pixmap(size, size);
        // A new pixmap starts with undefined content; the fill also gives the icon its see-through
        // background.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The divisor is a double: 40 / 20.0 gives 2, so a pen of width 1 covers two pixels on the
        // larger pixmap.
        painter.scale(size / 20.0, size / 20.0);
        draw(painter);
        // Painting ends before the pixmap goes to the icon, so the icon receives a finished
        // picture that no painter still holds open.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

const QColor Ink(60, 60, 70);

// A white sheet with a folded corner, its left edge at x.
void sheet(QPainter &p, qreal x, qreal width)
{
    // Runs clockwise from the top left and cuts 4 units off the top right corner. With x 2.5 and
    // width 12 the right edge is at 14.5 and the cut starts at 10.5. The half coordinates let a
    // pen of width 1 fill whole pixels at size 20.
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
    // The flap fills the inner side of the cut and shares its slanted edge with the outline.
    p.drawPolygon(QPolygonF({QPointF(x + width - 4, 1.5), QPointF(x + width - 4, 5.5), QPointF(x + width, 5.5)}));
}

// A blue diskette filling the grid.
void diskette(QPainter &p)
{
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
    // Without a pen the slot in the shutter keeps its exact 2 × 3 size; the outline pen comes back
    // for the label.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(10.5, 3.5, 2, 3));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(Qt::white); // the label
    p.drawRect(QRectF(4.5, 10.5, 11, 7));
    p.setPen(QPen(QColor(150, 150, 170), 0.8));
    for (const qreal y : {12.8, 15.2})
        p.drawLine(QPointF(6, y), QPointF(14, y));
}

// An arrow head at `tip`, pointing along the angle in degrees (0 to the right, 90 down).
void arrowHead(QPainter &p, QPointF tip, qreal angle, const QColor &colour)
{
    // The caller's transform, pen and brush survive the call. Moving to the tip before rotating
    // makes the head turn about its tip, with the body 4.5 units behind it.
    p.save();
    p.translate(tip);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-4.5, -3.2), QPointF(-4.5, 3.2)}));
    p.restore();
}

// A filled blue disc, the ground of the help and about pictures.
void disc(QPainter &p)
{
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(50, 110, 210));
    p.drawEllipse(QPointF(10, 10), 8.5, 8.5);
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
        // The handle comes before the lens, so the lens covers its inner end: the rim crosses the
        // diagonal at about 14.8 and the round cap reaches a little inside that.
        p.drawLine(QPointF(15, 15), QPointF(18.5, 18.5));
        p.setPen(QPen(Ink, 1.3));
        // Alpha 220 of 255 lets the sheet show faintly through the glass.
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
    return drawn(diskette);
}

QIcon clear()
{
    return drawn([](QPainter &p) {
        // An eraser lying at a slant, its rubber end on the paper.
        p.translate(10, 10);
        // With the origin at the centre of the grid, the negative angle turns counter-clockwise
        // and brings the pink left end down.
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

QIcon newPool()
{
    return drawn([](QPainter &p) {
        sheet(p, 3.5, 12);
        p.setPen(QPen(QColor(30, 150, 50), 2.6, Qt::SolidLine, Qt::RoundCap));
        // The plus is centred at (14.5, 14), across the sheet's right edge at 15.5. Its round caps
        // add 1.3 units, so the right arm ends at 19.8, just inside the grid.
        p.drawLine(QPointF(14.5, 10), QPointF(14.5, 18));
        p.drawLine(QPointF(10.5, 14), QPointF(18.5, 14));
    });
}

QIcon print()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::white); // the paper going in
        p.drawRect(QRectF(5.5, 1.5, 9, 6));
        p.setBrush(QColor(160, 160, 175)); // the body
        p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
        p.setBrush(Qt::white); // the printed sheet
        // Drawn after the body, whose lower edge is at 14.5, so the sheet covers the body's last 2
        // units and seems to come out of it.
        p.drawRect(QRectF(5.5, 12.5, 9, 6));
        p.setPen(QPen(QColor(120, 120, 140), 0.8));
        for (const qreal y : {14.5, 16.5})
            p.drawLine(QPointF(7, y), QPointF(13, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 170, 60)); // the power light
        p.drawEllipse(QPointF(15.5, 10), 1, 1);
    });
}

QIcon timetable()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(Ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 3.5, 17, 14));
        p.setBrush(QColor(200, 50, 50)); // the heading with the days
        p.drawRect(QRectF(1.5, 3.5, 17, 4));
        p.setPen(QPen(QColor(150, 150, 170), 0.8));
        for (const qreal x : {5.0, 8.5, 12.0, 15.5})
            p.drawLine(QPointF(x, 7.5), QPointF(x, 17.5));
        for (const qreal y : {11.0, 14.5})
            p.drawLine(QPointF(1.5, y), QPointF(18.5, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 120, 210)); // a lesson
        // Fills the second column (5 to 8.5) of the middle row (11 to 14.5), half a unit inside
        // the left and upper lines; it must move with them if the grid changes.
        p.drawRect(QRectF(5.5, 11.5, 3, 3));
    });
}

QIcon saveAs()
{
    return drawn([](QPainter &p) {
        diskette(p);
        // A pencil writing a new name on the label.
        p.translate(14, 13);
        // The pencil lies along the turned x axis with its point at -5, which lands near (10.5,
        // 16.5) on the diskette's label.
        p.rotate(-45);
        p.setPen(QPen(QColor(60, 40, 20), 0.8));
        p.setBrush(QColor(245, 190, 40));
        p.drawRect(QRectF(-2, -1.8, 9, 3.6));
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(QPolygonF({QPointF(-2, -1.8), QPointF(-5, 0), QPointF(-2, 1.8)}));
    });
}

QIcon copySemester()
{
    return drawn([](QPainter &p) {
        sheet(p, 1.5, 8);
        sheet(p, 10.5, 8);
        const QColor green(30, 150, 50);
        p.setPen(QPen(green, 1.8));
        // The shaft runs past the back of the head, which is at 16 - 4.5 = 11.5, so no gap shows
        // between them.
        p.drawLine(QPointF(5, 11), QPointF(12, 11));
        arrowHead(p, QPointF(16, 11), 0, green);
    });
}

QIcon reload()
{
    return drawn([](QPainter &p) {
        const QColor green(30, 150, 50);
        // drawArc counts in sixteenths of a degree, from three o'clock and counter-clockwise when
        // positive: 90 * 16 is the top, and -270 * 16 runs clockwise to nine o'clock, leaving the
        // upper left quarter open.
        p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Three quarters of a circle, turning clockwise to its head at the top.
        p.drawArc(QRectF(3.5, 3.5, 13, 13), 90 * 16, -270 * 16);
        arrowHead(p, QPointF(14, 3.6), 0, green);
    });
}

QIcon targetAverage()
{
    return drawn([](QPainter &p) {
        p.setPen(QPen(QColor(150, 20, 20), 0.8));
        // Largest disc first, since each one covers the middle of the one before. White is spelled
        // as a QColor so that all the pairs have one type, which the braced list needs.
        for (const auto &[radius, colour] : {std::pair{8.5, QColor(220, 40, 40)}, std::pair{6.0, QColor(Qt::white)},
                                             std::pair{3.5, QColor(220, 40, 40)}, std::pair{1.5, QColor(Qt::white)}}) {
            p.setBrush(colour);
            p.drawEllipse(QPointF(10, 10), radius, radius);
        }
        // The dart in the middle.
        p.setPen(QPen(QColor(60, 40, 20), 1.4));
        p.drawLine(QPointF(10, 10), QPointF(17, 3));
        p.setPen(QPen(QColor(40, 90, 200), 1.4));
        // The flight crosses the shaft at a right angle near its outer end.
        p.drawLine(QPointF(16, 2), QPointF(18.5, 4.5));
    });
}

QIcon successGrade()
{
    return drawn([](QPainter &p) {
        sheet(p, 1.5, 14);
        p.setPen(QPen(QColor(120, 120, 140), 1));
        for (const qreal y : {5.5, 8.5})
            p.drawLine(QPointF(3.5, y), QPointF(12.5, y));
        // The rosette with its ribbons at the lower right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        // The upper corners of both ribbons lie within 3.5 units of (14.5, 12.5), so the disc
        // drawn last hides them.
        p.drawPolygon(QPolygonF({QPointF(12, 14), QPointF(11, 19.5), QPointF(13.5, 18), QPointF(15, 15)}));
        p.drawPolygon(QPolygonF({QPointF(15, 15), QPointF(16.5, 18), QPointF(19, 19.5), QPointF(17, 14)}));
        p.setPen(QPen(QColor(170, 120, 10), 0.8));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(14.5, 12.5), 3.5, 3.5);
    });
}

QIcon degreeAverage()
{
    return drawn([](QPainter &p) {
        // Four semesters' bars with the cumulative line rising over them.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 140, 210));
        // Heights above a base line at y 19. As y grows downwards, a bar's top is 19 minus its
        // height: the last one starts at 7, below the line's end at 3.
        const qreal heights[] = {6, 9, 8, 12};
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(2 + i * 4.5, 19 - heights[i], 3.2, heights[i]));
        p.setPen(QPen(QColor(200, 40, 40), 1.6));
        p.drawPolyline(QPolygonF({QPointF(2.5, 11), QPointF(7, 8.5), QPointF(11.5, 7.5), QPointF(17.5, 3)}));
    });
}

QIcon settings()
{
    return drawn([](QPainter &p) {
        // Eight teeth around a wheel with a hole.
        QPainterPath wheel;
        constexpr int Teeth = 8;
        for (int tooth = 0; tooth < Teeth; ++tooth) {
            QTransform turn;
            // QTransform applies the last call first, so a tooth turns about the origin and then
            // moves to the centre. Tooth 2 turns by 90 degrees, taking its outer edge from (0, -9)
            // to x 19 at the right.
            turn.translate(10, 10);
            turn.rotate(tooth * 360.0 / Teeth);
            QPainterPath one;
            one.addRect(QRectF(-1.8, -9, 3.6, 4));
            wheel = wheel.united(turn.map(one));
        }
        QPainterPath rim;
        rim.addEllipse(QPointF(10, 10), 6.5, 6.5);
        // Teeth reach from 5 to 9 units out and the rim to 6.5, so they overlap, and uniting them
        // leaves one outline without inner seams.
        wheel = wheel.united(rim);
        QPainterPath hole;
        hole.addEllipse(QPointF(10, 10), 2.5, 2.5);
        // Cutting the hole out of the path, instead of painting a disc over it, keeps the
        // background visible through the wheel.
        wheel = wheel.subtracted(hole);
        p.setPen(QPen(QColor(50, 50, 60), 0.8));
        p.setBrush(QColor(140, 145, 160));
        p.drawPath(wheel);
    });
}

QIcon usageHelp()
{
    return drawn([](QPainter &p) {
        disc(p);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        // An open path is filled as if it were closed, so the disc's brush is taken off before the
        // hook is stroked.
        p.setBrush(Qt::NoBrush);
        QPainterPath question;
        question.moveTo(7, 7.5);
        question.cubicTo(7, 3.5, 13.5, 3.5, 13.5, 7.5);
        question.cubicTo(13.5, 10, 10, 10, 10, 12.5);
        p.drawPath(question);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The hook's round cap ends at 13.6 and the dot begins at 14.1, which keeps them apart.
        p.drawEllipse(QPointF(10, 15.5), 1.4, 1.4);
    });
}

QIcon about()
{
    return drawn([](QPainter &p) {
        disc(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 5.8), 1.5, 1.5);
        // The stem is centred on x 10 (8.6 + 1.4) and starts 1.2 units below the dot, whose lower
        // edge is at 7.3.
        p.drawRoundedRect(QRectF(8.6, 8.5, 2.8, 7.5), 1, 1);
    });
}

} // namespace ToolPictures
