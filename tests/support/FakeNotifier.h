#pragma once

#include "base/Notifier.h"

#include <QStringList>

// Records what a command would have shown, as "message: ...", "error: ..." and
// "question: ..."; a question gets the answer set beforehand (`answer`, or `cancel` for one
// that may be left unanswered). The Turkish line beneath each
// error goes into `advice`, in order; a question whose Enter answers "Hayır" into `dropping`.
class FakeNotifier : public Notifier
{
public:
    using Notifier::error;
    void message(const QString &text) override { shown.append(QStringLiteral("message: ") + text); }
    void error(const QString &text) override { error(text, QString()); }
    void error(const QString &text, const QString &line) override
    {
        shown.append(QStringLiteral("error: ") + text);
        advice.append(line);
    }
    bool askYesNo(const QString &text) override
    {
        shown.append(QStringLiteral("question: ") + text);
        return answer;
    }
    Answer askYesNoOrCancel(const QString &text) override
    {
        shown.append(QStringLiteral("question: ") + text);
        return cancel ? Answer::Cancel : answer ? Answer::Yes : Answer::No;
    }
    // Recorded as a question too; its text also goes into `dropping`.
    Answer askBeforeDropping(const QString &text) override
    {
        dropping.append(text);
        return askYesNoOrCancel(text);
    }

    // The texts of the plain messages only, in order.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const QString &entry : shown) {
            if (entry.startsWith(QStringLiteral("message: ")))
                texts.append(entry.mid(9));
        }
        return texts;
    }

    // Gives back what was recorded and forgets it.
    QStringList take() { return std::exchange(shown, {}); }

    bool answer = true;
    bool cancel = false; // a question that may be left unanswered is, with Esc
    QStringList shown;
    QStringList advice;
    QStringList dropping; // the questions asked with "Hayır" for Enter
};
