#include "app/LazyIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// Stands for a standard icon and asks the style for it when it is first painted or
// measured. Everything else an icon does is passed to the loaded icon.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(const LazyIconStyle *style, QStyle::StandardPixmap icon) : m_style(style), m_icon(icon) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }
    QString iconName() override { return loaded().name(); }
    // Every standard icon has pictures; telling so needs no loading.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    QIcon loaded()
    {
        if (m_style)
            return m_style->loadedIcon(m_icon);
        return QIcon();
    }

    QPointer<const LazyIconStyle> m_style;
    QStyle::StandardPixmap m_icon;
};

} // namespace

LazyIconStyle::LazyIconStyle() = default;

QIcon LazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // An icon drawn for a particular option or widget is the style's own business.
    if (option || widget)
        return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new LazyIconEngine(this, icon));
}

QIcon LazyIconStyle::loadedIcon(StandardPixmap icon) const
{
    auto found = m_loaded.constFind(icon);
    if (found == m_loaded.constEnd())
        found = m_loaded.insert(icon, QProxyStyle::standardIcon(icon));
    return *found;
}
