#pragma once

#include <QString>

// How a command talks to the student without knowing about windows: the running program
// shows real message boxes, tests record what would have been shown.
class Notifier
{
public:
    virtual ~Notifier() = default;
    // A plain message with an OK button.
    virtual void message(const QString &text) = 0;
    // An error that did not end the command (the command reports it and goes on).
    virtual void error(const QString &text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
};
