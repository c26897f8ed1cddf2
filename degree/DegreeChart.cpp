/*
 * Draws the semester and cumulative averages as two lines, with an optional target, and lets keys,
 * mouse and screen reader work with single semesters. Painting, hit-testing, tool tips and the
 * accessible items take their places from plotArea, xOf and pointArea, which are worked out anew
 * from the widget's size and font. The chosen index, m_current, is −1 while nothing is chosen, and
 * show pulls it back into range when the points change. With the focus in the chart, tellChosen
 * reports that index as a child, which ChartInterface answers with a ChartPointInterface.
 */
#include "degree/DegreeChart.h"
#include "degree/DegreeReport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor SemesterColour(0, 70, 160);
const QColor CumulativeColour(170, 30, 30);
const QColor TargetColour(0, 120, 40);

// One semester of the chart as a screen reader sees it: an item named by its values.
class ChartPointInterface : public QAccessibleInterface
{
public:
    ChartPointInterface(DegreeChart *chart, qsizetype index) : m_chart(chart), m_index(index) {}

    // A screen reader may keep an item after the chart is gone or has fewer points. The QPointer
    // and the index check turn such an item invalid, and text, rect and state rest on this.
    bool isValid() const override { return m_chart && m_index < m_chart->pointCount(); }
    // No QObject stands behind a semester, which is why ChartInterface registers the items itself.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_chart); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? m_chart->pointText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // pointArea is in the chart's coordinates, while an accessible rectangle has to be in
        // screen coordinates.
        const QRect area = m_chart->pointArea(m_index);
        return QRect(m_chart->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool chosen = isValid() && m_chart->currentPoint() == m_index;
        state.selected = chosen;
        state.focused = chosen && m_chart->hasFocus();
        state.invisible = !m_chart || !m_chart->isVisible();
        return state;
    }

private:
    QPointer<DegreeChart> m_chart;
    qsizetype m_index;
};

// The chart as a screen reader reads it: a list of its semesters, which says how many there
// are as the focus enters it (Orca passes over a chart's name there). The items are made
// once per index and kept, as a screen reader keeps asking for the same ones.
class ChartInterface : public QAccessibleWidget
{
public:
    explicit ChartInterface(DegreeChart *chart) : QAccessibleWidget(chart, QAccessible::List) {}
    ~ChartInterface() override
    {
        // The items have no QObject whose end would take them out of Qt's registry, so they are
        // removed here.
        for (QAccessibleInterface *point : std::as_const(m_points))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(point));
    }

    // Taken from the chart, not from m_points, which is shorter until the items are asked for and
    // can be longer after show brings fewer points.
    int childCount() const override { return int(chart()->pointCount()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Fills the list up to the index asked for, so an item's place equals its semester's
        // index: asking for 3 first makes 0 to 3. This happens in a const method, hence the
        // mutable list.
        while (m_points.size() <= index) {
            auto *point = new ChartPointInterface(chart(), m_points.size());
            QAccessible::registerAccessibleInterface(point);
            m_points.append(point);
        }
        return m_points.at(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(m_points.indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QAccessibleInterface *focusChild() const override
    {
        return chart()->hasFocus() && chart()->currentPoint() >= 0 ? child(int(chart()->currentPoint())) : nullptr;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    DegreeChart *chart() const { return static_cast<DegreeChart *>(widget()); }
    mutable QList<QAccessibleInterface *> m_points;
};

QAccessibleInterface *chartInterface(const QString &className, QObject *object)
{
    // Qt asks with the class names up an object's inheritance, and a null answer leaves the object
    // to other factories. The name is compared as text, so renaming the class without this line
    // would leave the chart a plain widget to a screen reader.
    if (className == u"DegreeChart"_s && object && object->isWidgetType())
        return new ChartInterface(static_cast<DegreeChart *>(object));
    return nullptr;
}

// A semester's name on two lines where it has a blank: "Birinci Yıl" over "I.Dönem".
QStringList axisLines(const QString &label)
{
    const QString name = label.simplified();
    const qsizetype blank = name.lastIndexOf(u' ');
    return blank < 0 ? QStringList{name} : QStringList{name.left(blank), name.mid(blank + 1)};
}

} // namespace

DegreeChart::DegreeChart(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    (void)installed;
    setObjectName(u"agnoChart"_s);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void DegreeChart::show(const QList<DegreeReport::ChartPoint> &points, std::optional<std::int64_t> target)
{
    m_points = points;
    m_target = target;
    // Keeps the choice where it still exists: index 11 with eight new points becomes 7, and with
    // no points −1.
    if (m_current >= m_points.size())
        m_current = m_points.isEmpty() ? -1 : m_points.size() - 1;
    setAccessibleDescription(valuesText());
    update();
}

QString DegreeChart::pointText(qsizetype index) const
{
    if (index < 0 || index >= m_points.size())
        return {};
    const DegreeReport::ChartPoint &point = m_points.at(index);
    return u"%1: DNO %2, GANO %3"_s.arg(point.label,
                                       point.semesterAverage ? Hundredths::text(*point.semesterAverage) : u"—"_s,
                                       point.cumulative ? Hundredths::text(*point.cumulative) : u"—"_s);
}

QString DegreeChart::valuesText() const
{
    QStringList lines;
    for (qsizetype i = 0; i < m_points.size(); ++i)
        lines << pointText(i);
    if (m_target)
        lines << u"Hedef GANO %1"_s.arg(Hundredths::text(*m_target));
    return lines.join(u'\n');
}

// Leaves room for a scale figure on the left, the legend above and the names below. With a font
// height of 16 and a widget 300 high, the plot starts at 24 and is 300 − 20 − 32 − 14 = 234 high.
// In a very small widget the sizes can turn negative, which paintEvent checks before drawing.
QRect DegreeChart::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    const int left = metrics.horizontalAdvance(u"4,0"_s) + 8;
    const int legendHeight = metrics.height() + 4;
    // Under the plot, the semesters' names on up to two lines.
    return QRect(left, legendHeight + 4, width() - left - 10, height() - legendHeight - 2 * metrics.height() - 14);
}

// With 4 points over a width of 400, the places are 50, 150, 250 and 350 from the left edge. The
// count is taken as at least 1 so that an empty chart does not divide by zero.
double DegreeChart::xOf(qsizetype index) const
{
    const QRect plot = plotArea();
    const qsizetype count = m_points.size();
    // Each semester in the middle of its own share of the width, so that its name fits under it.
    return plot.left() + (double(index) + 0.5) * plot.width() / double(std::max<qsizetype>(count, 1));
}

// The column runs over the widget's full height, so pointing at a name or at the space above a
// point finds the semester too.
QRect DegreeChart::pointArea(qsizetype index) const
{
    const double share = double(plotArea().width()) / double(std::max<qsizetype>(m_points.size(), 1));
    return QRect(int(xOf(index) - share / 2), 0, int(share), height());
}

// Only x decides, as the columns span the height and its middle lies within them. Gives −1 beside
// them, such as over the scale figures.
qsizetype DegreeChart::pointNear(int x) const
{
    for (qsizetype i = 0; i < m_points.size(); ++i)
        if (pointArea(i).contains(x, height() / 2))
            return i;
    return -1;
}

void DegreeChart::choose(qsizetype index)
{
    // Without points the bounds below would be 0 and −1, which std::clamp does not allow. With
    // points, an arrow key at either end stays where it is.
    if (m_points.isEmpty())
        return;
    m_current = std::clamp<qsizetype>(index, 0, m_points.size() - 1);
    update();
    tellChosen();
}

void DegreeChart::tellChosen()
{
    // Says nothing while another widget has the focus, as the event would claim it for the chart.
    if (!hasFocus() || m_current < 0)
        return;
    // As a list tells its current line: the focus is on the chosen semester.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(int(m_current));
    QAccessible::updateAccessibility(&focus);
}

bool DegreeChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const qsizetype index = pointNear(help->pos().x());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), pointText(index), this, pointArea(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void DegreeChart::keyPressEvent(QKeyEvent *event)
{
    const qsizetype current = std::max<qsizetype>(m_current, 0);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: choose(current - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: choose(current + 1); break;
    case Qt::Key_Home: choose(0); break;
    case Qt::Key_End: choose(m_points.size() - 1); break;
    // Other keys go to QWidget, which ignores them so that a parent can use them; returning here
    // skips the accept below.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void DegreeChart::mousePressEvent(QMouseEvent *event)
{
    if (const qsizetype index = pointNear(event->position().toPoint().x()); index >= 0)
        m_current = index;
    QWidget::mousePressEvent(event); // takes the focus, which tells the semester chosen
    update();
}

void DegreeChart::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // tellChosen needs a chosen semester, so the first is taken; an earlier choice is kept and the
    // focus returns to it.
    if (m_current < 0 && !m_points.isEmpty())
        m_current = 0;
    update();
    // After Qt has told that the chart has the focus, so that the semester is where the
    // screen reader stands.
    QMetaObject::invokeMethod(this, &DegreeChart::tellChosen, Qt::QueuedConnection);
}

void DegreeChart::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // The highlight depends on the focus and has to be taken off; m_current stays for the next
    // time.
    update();
}

void DegreeChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect plot = plotArea();
    const int left = plot.left();
    const int legendHeight = metrics.height() + 4;
    if (plot.width() < 10 || plot.height() < 10)
        return;
    const auto yOf = [&](std::int64_t hundredths) {
        // 0 lies on the bottom edge and 4,00 one plot height above it: with the bottom at 257 and
        // a height of 234, 2,00 falls at 257 − 117 = 140.
        return plot.bottom() - double(hundredths) / 400.0 * plot.height();
    };
    const qsizetype count = m_points.size();

    // The chosen semester stands out while the chart has the focus.
    if (hasFocus() && m_current >= 0 && m_current < count) {
        // Filled first, so that the scale and the lines are drawn over it.
        const QRect area = pointArea(m_current);
        painter.fillRect(QRect(area.left() + 1, plot.top(), area.width() - 2, plot.height()), QColor(255, 244, 200));
    }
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
    // Each semester by its name under its points, shortened in the middle where it is long.
    painter.setPen(palette().color(QPalette::WindowText));
    for (qsizetype i = 0; i < count; ++i) {
        const QRect area = pointArea(i);
        const QStringList lines = axisLines(m_points.at(i).label);
        for (qsizetype l = 0; l < lines.size(); ++l)
            painter.drawText(QRectF(area.left() + 2, plot.bottom() + 4 + l * metrics.height(), area.width() - 4,
                                    metrics.height()),
                             Qt::AlignCenter, metrics.elidedText(lines.at(l), Qt::ElideMiddle, area.width() - 4));
    }

    if (m_target) {
        painter.setPen(QPen(TargetColour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), yOf(*m_target)), QPointF(plot.right(), yOf(*m_target)));
    }
    const auto drawSeries = [&](auto value, const QColor &colour) {
        painter.setPen(QPen(colour, 2));
        QPainterPath path;
        bool drawing = false;
        // The values 3,20, none, 2,80 and 3,00 give moveTo, a gap, moveTo, lineTo. The dot keeps a
        // semester between two gaps visible, as a lone moveTo draws nothing.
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
            // With the brush left on, drawPath below would fill the area the line encloses.
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawPath(path);
    };
    drawSeries([](const auto &p) { return p.semesterAverage; }, SemesterColour);
    // Drawn second, so the cumulative line lies on top where both averages agree.
    drawSeries([](const auto &p) { return p.cumulative; }, CumulativeColour);

    // The legend across the top.
    int x = left;
    // Moves x on for the next entry: 22 for the line sample and its gap, the text's width, then 14
    // between entries.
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
