#pragma once

#include "base/Notifier.h"

#include <QStringList>

// Records what a command would have shown, as "message: ...", "error: ..." and
// "question: ..."; a question gets the answer set beforehand.
class FakeNotifier : public Notifier
{
public:
    void message(const QString &text) override { shown.append(QStringLiteral("message: ") + text); }
    void error(const QString &text) override { shown.append(QStringLiteral("error: ") + text); }
    bool askYesNo(const QString &text) override
    {
        shown.append(QStringLiteral("question: ") + text);
        return answer;
    }

    // Gives back what was recorded and forgets it.
    QStringList take() { return std::exchange(shown, {}); }

    bool answer = true;
    QStringList shown;
};
