#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// The application's style, drawing exactly as the platform's style does, with one change:
// a standard icon (the OK, Cancel and tool-button pictures) is read from its image files
// only when it is first drawn, and once per process. The dialogs are made only when they
// first open (app/SecondaryWindows), and even then a standard icon costs nothing until it
// is drawn.
class LazyIconStyle : public QProxyStyle
{
public:
    LazyIconStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The icon as the platform's style gives it, read on first use and kept.
    QIcon loadedIcon(StandardPixmap icon) const;

private:
    mutable QHash<int, QIcon> m_loaded;
};
