#pragma once

// Pictures of windows for looking at their layout: written only when NOTAKAR_SHOT_DIR names
// a folder, e.g. NOTAKAR_SHOT_DIR=/tmp/shots under xvfb-run.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

namespace WindowShots {

// The small font the program gives every window at start, for windows made in a test.
inline void useProgramFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}
// As a member declared before the window, so the window is made in that font.
struct ProgramFont
{
    ProgramFont() { useProgramFont(); }
};

inline void save(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("NOTAKAR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

// A file the test made (a printed PDF), kept beside the pictures.
inline void keep(const QString &file, const QString &name)
{
    const QString folder = qEnvironmentVariable("NOTAKAR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QFile::remove(folder + u'/' + name);
    QFile::copy(file, folder + u'/' + name);
}

} // namespace WindowShots
