#pragma once

#include "base/Errors.h"

#include <QString>

// The answer to a question that may also be left unanswered: Esc or the close button of
// the box (Cancel) means the student changed his mind and nothing is to happen.
enum class Answer { Yes, No, Cancel };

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
    // The same with the plain Turkish line that the error box shows beneath the text, saying
    // what happened and what to do; a notifier that has no place for it keeps the text.
    virtual void error(const QString &text, const QString &advice)
    {
        Q_UNUSED(advice);
        error(text);
    }
    // A typed error, with its line.
    void error(const NotakarError &error) { this->error(error.text(), error.advice()); }
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // The same question, which Esc and the box's close button answer with Cancel; a notifier
    // that cannot leave a question unanswered asks it with Yes and No only.
    virtual Answer askYesNoOrCancel(const QString &text) { return askYesNo(text) ? Answer::Yes : Answer::No; }
    // A question whose Yes drops something (typing not saved, a file): Enter answers No, so
    // that a hurried Enter keeps everything; Esc and the close button answer Cancel.
    virtual Answer askBeforeDropping(const QString &text) { return askYesNoOrCancel(text); }
    // A refusal of what the student just typed (a value out of range), with a line beneath
    // it saying what became of the field. Keys typed on before the student could know of it
    // do not close it.
    virtual void refusal(const QString &text, const QString &detail)
    {
        Q_UNUSED(detail);
        message(text);
    }
};
