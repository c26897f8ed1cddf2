#pragma once

#include "pools/CourseSheet.h"
#include "settings/SettingsList.h"
#include "settings/SystemList.h"

#include <QString>

// What the windows share for the whole run: the course sheet, the settings and system
// lists, and the pool in use. The program creates one and hands it to every window.
struct ProgramState
{
    CourseSheet sheet;
    SettingsList settings;
    SystemList system;

    // The pool the rows belong to and the working folder the settings named when it was
    // chosen. A new pool is pending while the pool in use differs from the settings' pool.
    QString currentPoolPath;
    QString workingFolderMirror;

    // False when the system file could be neither read nor put aside: it is then never
    // written, so the student's own file is not replaced by defaults.
    bool systemFileWritable = true;

    // A pool file that was there but could not be read at start. It is never written
    // over while the sheet holds nothing of it, so the grades in it cannot be replaced
    // by empty rows; a later successful read of it lifts the guard.
    QString unreadPool;

    // Throws ListIndexError when the settings have no pool line.
    bool newPoolPending() const { return currentPoolPath != settings.poolPath(); }
};
