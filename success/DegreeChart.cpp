/*
 * Paints grade averages per semester as two coloured lines on a fixed 0 to 4 scale, with an
 * optional dashed target and a legend. show() stores the points and the target, refreshes the
 * accessible description from valuesText() and queues a repaint. paintEvent() later reads the same
 * two members, so picture and description come from one set of values. Values stay in whole
 * hundredths until they are turned into pixels. A missing average is a gap in the line and a dash
 * in the text.
 */
#include "success/DegreeChart.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor SemesterColour(0, 70, 160);
const QColor CumulativeColour(170, 30, 30);
const QColor TargetColour(0, 120, 40);

} // namespace

DegreeChart::DegreeChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"agnoChart"_s);
    // Qt fills the widget with the palette's Window colour before paintEvent() runs, so the
    // painting code never clears the old picture itself.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void DegreeChart::show(const QList<DegreeCommands::ChartPoint> &points, std::optional<std::int64_t> target)
{
    m_points = points;
    m_target = target;
    setAccessibleDescription(valuesText());
    update();
}

QString DegreeChart::valuesText() const
{
    QStringList lines;
    // The three texts go into one arg() call, which replaces all places at once: a label that
    // itself contains "%2" is left as it is.
    for (const auto &point : m_points)
        lines << u"%1: DNO %2, GANO %3"_s.arg(point.label,
                                             point.semesterAverage ? Hundredths::text(*point.semesterAverage) : u"—"_s,
                                             point.cumulative ? Hundredths::text(*point.cumulative) : u"—"_s);
    if (m_target)
        lines << u"Hedef GANO %1"_s.arg(Hundredths::text(*m_target));
    return lines.join(u'\n');
}

void DegreeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const int left = metrics.horizontalAdvance(u"4,0"_s) + 8;
    const int legendHeight = metrics.height() + 4;
    const QRect plot(left, legendHeight + 4, width() - left - 10, height() - legendHeight - metrics.height() - 14);
    // The margins are taken off the widget's size, so a very small widget gives a tiny or negative
    // plot; nothing at all is drawn then.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    // The scale is fixed at 0 to 400 hundredths and y grows downwards: 0 lies on the bottom edge,
    // 200 half the plot's height above it.
    const auto yOf = [&](std::int64_t hundredths) {
        return plot.bottom() - double(hundredths) / 400.0 * plot.height();
    };
    const qsizetype count = m_points.size();
    // Three points fall on the left edge, the middle and the right edge. A single point goes to
    // the centre, which also avoids dividing by count - 1 = 0.
    const auto xOf = [&](qsizetype index) {
        return count <= 1 ? plot.center().x() : plot.left() + double(index) * plot.width() / double(count - 1);
    };

    // The scale: a line and a figure at every whole point.
    painter.setPen(QColor(210, 210, 210));
    for (int whole = 0; whole <= 4; ++whole) {
        const double y = yOf(whole * 100);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, left - 4, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, u"%1,0"_s.arg(whole));
        painter.setPen(QColor(210, 210, 210));
    }
    // The semesters by their number along the bottom.
    painter.setPen(palette().color(QPalette::WindowText));
    for (qsizetype i = 0; i < count; ++i)
        painter.drawText(QRectF(xOf(i) - 20, plot.bottom() + 4, 40, metrics.height()), Qt::AlignCenter,
                         QString::number(i + 1));

    if (m_target) {
        painter.setPen(QPen(TargetColour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), yOf(*m_target)), QPointF(plot.right(), yOf(*m_target)));
    }
    // Builds one line through the points that have a value. A value after a gap starts a new piece
    // with moveTo(); a piece of one point has no line, so only its dot shows it.
    const auto drawSeries = [&](auto value, const QColor &colour) {
        painter.setPen(QPen(colour, 2));
        QPainterPath path;
        bool drawing = false;
        for (qsizetype i = 0; i < count; ++i) {
            const std::optional<std::int64_t> v = value(m_points.at(i));
            if (!v) {
                drawing = false; // an empty semester leaves a gap
                continue;
            }
            const QPointF at(xOf(i), yOf(*v));
            drawing ? path.lineTo(at) : path.moveTo(at);
            drawing = true;
            painter.setBrush(colour);
            painter.drawEllipse(at, 3, 3);
            // The brush must be off again before drawPath(), which would otherwise fill the area
            // enclosed by the line.
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawPath(path);
    };
    // The cumulative line is drawn second and covers the semester line where both have the same
    // values, as they can in the first semester.
    drawSeries([](const auto &p) { return p.semesterAverage; }, SemesterColour);
    drawSeries([](const auto &p) { return p.cumulative; }, CumulativeColour);

    // The legend across the top.
    int x = left;
    // Draws one entry at x and moves x past it: 18 pixels of line, a gap of 4, the text, then 14
    // before the next entry. The calls therefore set the order from left to right.
    const auto legend = [&](const QColor &colour, Qt::PenStyle style, const QString &text) {
        painter.setPen(QPen(colour, 2, style));
        painter.drawLine(x, legendHeight / 2 + 2, x + 18, legendHeight / 2 + 2);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(x + 22, 2, metrics.horizontalAdvance(text) + 2, legendHeight, Qt::AlignVCenter, text);
        x += 22 + metrics.horizontalAdvance(text) + 14;
    };
    legend(SemesterColour, Qt::SolidLine, u"DNO"_s);
    legend(CumulativeColour, Qt::SolidLine, u"GANO"_s);
    if (m_target)
        legend(TargetColour, Qt::DashLine, u"Hedef"_s);
}
