#pragma once

#include "base/Notifier.h"

#include <QList>
#include <exception>
#include <QString>

class NotakarError;
class QWidget;

// Every message of the program goes through here: a real modal QMessageBox with the
// application title as caption. Tests switch on recording, so that no modal box blocks
// them, read what would have been shown, and give the answer of the next question.
namespace MessageBoxes {

extern const QString AppTitle; // Version::programName(): "Notakar vX.Y"

// A plain message with an OK button and no icon.
void showMessage(QWidget *parent, const QString &text);
// An error box (a failed file, list or conversion operation): the error's exact text, and
// beneath it, as the box's informative text, its plain Turkish line of advice.
void showError(QWidget *parent, const QString &text, const QString &advice = {});
void showError(QWidget *parent, const NotakarError &error);
// A question with Yes and No and no icon; true for Yes.
bool askYesNo(QWidget *parent, const QString &text);
// The same question, which Esc and the close button of the box answer with Cancel.
Answer askYesNoOrCancel(QWidget *parent, const QString &text);
// The same, with "Hayır" as the button Enter presses: Yes drops something.
Answer askBeforeDropping(QWidget *parent, const QString &text);
// A message about what the student just typed, the detail beneath it. Keys that come in its
// first moments (ReadingGuardMs) were typed on before it could be read: they do not close it.
void showRefusal(QWidget *parent, const QString &text, const QString &detail);
inline constexpr int ReadingGuardMs = 1000;
// The system beep of a refused key.
void beep();

// The Turkish text shown for an exception that is not one of the program's own errors.
QString unexpectedErrorText(const std::exception *error);

// --- test seam ---------------------------------------------------------------------------
enum class Kind { Message, Error, Question };
struct Shown
{
    Kind kind;
    QString text;
    QString advice = {}; // the informative line beneath the text (an error's advice, a refusal's detail)
};
void setRecording(bool on);
bool recording();
void setNextAnswer(bool yes);   // the answer to the next question, in order
void setNextAnswer(Answer answer); // the same; Cancel answers a plain Yes/No question with No
QList<Shown> takeShown();       // what was shown since the last call
QStringList takeShownTexts();   // the same, texts only
int takeBeeps();

} // namespace MessageBoxes

#include "base/Errors.h"

// The notifier of a window: its messages are real message boxes over that window.
class MessageBoxNotifier : public Notifier
{
public:
    explicit MessageBoxNotifier(QWidget *parent) : m_parent(parent) {}
    using Notifier::error;
    void message(const QString &text) override { MessageBoxes::showMessage(m_parent, text); }
    void error(const QString &text) override { MessageBoxes::showError(m_parent, text); }
    void error(const QString &text, const QString &advice) override
    {
        MessageBoxes::showError(m_parent, text, advice);
    }
    bool askYesNo(const QString &text) override { return MessageBoxes::askYesNo(m_parent, text); }
    Answer askYesNoOrCancel(const QString &text) override
    {
        return MessageBoxes::askYesNoOrCancel(m_parent, text);
    }
    Answer askBeforeDropping(const QString &text) override { return MessageBoxes::askBeforeDropping(m_parent, text); }
    void refusal(const QString &text, const QString &detail) override
    {
        MessageBoxes::showRefusal(m_parent, text, detail);
    }

private:
    QWidget *m_parent;
};
