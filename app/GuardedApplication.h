#pragma once

#include <QApplication>

// The program's application object, named as the program, with Qt's own dialogs in
// Turkish, ending with the main window rather than its last window, and not ended by a
// file size limit (FileSave::failWritesPastTheSizeLimit). An exception
// that leaves an event handler (memory running out in the middle of a command, an error no
// command caught) would otherwise end the program without a word: here it ends only the
// event, with an error box, and the program goes on.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
