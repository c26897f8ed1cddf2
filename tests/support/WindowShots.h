#pragma once

// Pictures of windows for looking at their layout: written only when NOTAKAR_SHOT_DIR names
// a folder, e.g. NOTAKAR_SHOT_DIR=/tmp/shots under xvfb-run.

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace WindowShots {

inline void save(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("NOTAKAR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace WindowShots
