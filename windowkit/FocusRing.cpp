#include "windowkit/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QProxyStyle>

namespace {

// The ring's room outside the control, whatever the application's style would give a
// focus frame; the ring lies beneath the control, which covers all of it but the border.
class RingStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusRing::Width;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget || hint == SH_FocusFrame_Mask)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Qt's focus frame follows its control as it moves, hides and changes parent, and is left
// out of what screen readers are told; only its drawing is the program's own.
class Ring : public QFocusFrame
{
public:
    explicit Ring(QStyle *style)
    {
        setStyle(style);
    }

protected:
    // A dark line along the control within a light one, so that the ring shows on light
    // windows and on dark pictures alike.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const auto line = [&painter](const QRect &around, const QColor &colour) {
            painter.fillRect(QRect(around.left(), around.top(), around.width(), 1), colour);
            painter.fillRect(QRect(around.left(), around.bottom(), around.width(), 1), colour);
            painter.fillRect(QRect(around.left(), around.top(), 1, around.height()), colour);
            painter.fillRect(QRect(around.right(), around.top(), 1, around.height()), colour);
        };
        line(rect(), palette().color(QPalette::Base));
        line(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::WindowText));
    }
};

} // namespace

FocusRing::FocusRing(QObject *parent) : QObject(parent), m_style(new RingStyle)
{
    m_style->setParent(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::follow(QWidget *focus)
{
    if (!focus || focus->isWindow()) {
        if (m_ring)
            m_ring->setWidget(nullptr);
        return;
    }
    if (!m_ring)
        m_ring = new Ring(m_style);
    m_ring->setWidget(focus);
}
