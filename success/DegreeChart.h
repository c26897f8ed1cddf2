#pragma once

#include "success/DegreeCommands.h"

#include <QWidget>

// The DNO of each semester and the GANO after it as two lines over the 0-4 scale, with the
// target GANO as a dashed line across, drawn with QPainter. A screen reader gets the same
// values as the chart's description.
class DegreeChart : public QWidget
{
public:
    explicit DegreeChart(QWidget *parent);

    void show(const QList<DegreeCommands::ChartPoint> &points, std::optional<std::int64_t> target);
    // What the description says: one line per semester.
    QString valuesText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<DegreeCommands::ChartPoint> m_points;
    std::optional<std::int64_t> m_target;
};
