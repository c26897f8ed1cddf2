#pragma once

#include "degree/DegreeReport.h"

#include <QWidget>

// The DNO of each semester and the GANO after it as two lines over the 0-4 scale, with the
// target GANO as a dashed line across, drawn with QPainter, each semester named under its
// points. A point says its values when the mouse rests on it (a tooltip) and when it is
// chosen from the keyboard: the chart takes the focus, the arrow keys (and Home, End) move
// between the semesters, and a screen reader reads the chart as a list of its semesters,
// each an item named by its values; the chart's description holds them all.
class DegreeChart : public QWidget
{
    Q_OBJECT

public:
    explicit DegreeChart(QWidget *parent);

    void show(const QList<DegreeReport::ChartPoint> &points, std::optional<std::int64_t> target);
    // What the description says: one line per semester.
    QString valuesText() const;
    // One semester's values: "Birinci Yıl I.Dönem: DNO 1,61, GANO 1,61".
    QString pointText(qsizetype index) const;
    qsizetype pointCount() const { return m_points.size(); }
    // The semester chosen from the keyboard (-1 before the chart first has the focus).
    qsizetype currentPoint() const { return m_current; }
    // Where a semester's points stand, along the chart (their centre and width).
    QRect pointArea(qsizetype index) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRect plotArea() const;
    double xOf(qsizetype index) const;
    qsizetype pointNear(int x) const;
    void choose(qsizetype index);
    void tellChosen();

    QList<DegreeReport::ChartPoint> m_points;
    std::optional<std::int64_t> m_target;
    qsizetype m_current = -1;
};
