#include "windowkit/MessageBoxes.h"

#include "base/Errors.h"
#include "base/Version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QQueue>

#include <algorithm>
#include <new>

using namespace Qt::Literals::StringLiterals;

namespace MessageBoxes {

const QString AppTitle = Version::programName();

namespace {

struct Seam
{
    bool recording = false;
    QList<Shown> shown;
    QQueue<Answer> answers;
    int beeps = 0;
};

Seam &seam()
{
    static Seam instance;
    return instance;
}

// A message box. A plain question is one that only Yes or No answers: Esc and the close
// button of the frame do nothing there, so it can never be skipped by accident. A question
// that may be left unanswered takes Esc and the close button as Cancel.
class QuestionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    static constexpr int Cancelled = QMessageBox::Cancel;
    void setCancellable(bool cancellable) { m_cancellable = cancellable; }
    // Keys that come before the box has been up for ReadingGuardMs are not its own.
    void guardAgainstTypedAhead()
    {
        m_guarded = true;
        qApp->installEventFilter(this);
    }

protected:
    // A message is the program's topmost, active window when it shows: what the student
    // types next answers it, never a window behind it.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        raise();
        activateWindow();
        m_shownFor.start();
    }
    // The keys of a student who typed on after the value the box refuses: swallowed, so
    // that the box stays until it has been read.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_guarded)
            return QMessageBox::eventFilter(watched, event);
        const QEvent::Type type = event->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride
                         || type == QEvent::Shortcut;
        if (!key || !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != this)
            return QMessageBox::eventFilter(watched, event);
        if (m_shownFor.elapsed() >= ReadingGuardMs) {
            m_guarded = false;
            qApp->removeEventFilter(this);
            return QMessageBox::eventFilter(watched, event);
        }
        return true; // in its first moments
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (isQuestion() && event->matches(QKeySequence::Cancel)) {
            event->accept();
            if (m_cancellable)
                done(Cancelled);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!isQuestion()) {
            QMessageBox::closeEvent(event);
            return;
        }
        event->ignore();
        if (m_cancellable)
            done(Cancelled);
    }

private:
    bool isQuestion() const { return standardButtons().testFlag(QMessageBox::Yes); }

    bool m_cancellable = false;
    bool m_guarded = false;
    QElapsedTimer m_shownFor;
};

// Whether a window of the program that stays above the others is on screen (the password
// window, the splash window).
bool windowKeptOnTopShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

// How a box answers the keyboard beyond its buttons.
struct BoxKeys
{
    bool cancellable = false; // Esc and the close button answer Cancel
    bool enterAnswersNo = false; // "Hayır" is the default button
    bool guarded = false; // keys typed on before it could be read do not close it
};

int execBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
            QMessageBox::StandardButtons buttons, const QString &informative = {}, BoxKeys keys = {})
{
    QuestionBox box(icon, AppTitle, text, buttons, parent);
    box.setObjectName(u"MessageBox"_s);
    box.setCancellable(keys.cancellable);
    box.setInformativeText(informative);
    if (keys.enterAnswersNo)
        box.setDefaultButton(QMessageBox::No);
    if (keys.guarded)
        box.guardAgainstTypedAhead();
    // Over a window kept on top the box must be kept on top too, or it opens behind it.
    if (windowKeptOnTopShown())
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // The program speaks Turkish, also on its standard buttons.
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, u"Tamam"_s}, {QMessageBox::Yes, u"&Evet"_s}, {QMessageBox::No, u"&Hayır"_s}};
    for (const auto &[button, caption] : captions) {
        if (QAbstractButton *shown = box.button(button))
            shown->setText(caption);
    }
    // A screen reader reads the Turkish line first: the standard text beneath it is for
    // files and other programs. The box shows both as they are.
    auto *main = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    auto *beneath = box.findChild<QLabel *>(u"qt_msgbox_informativelabel"_s);
    if (icon == QMessageBox::Critical && !informative.isEmpty() && main && beneath) {
        main->setAccessibleName(informative);
        beneath->setAccessibleName(text);
    }
    // A screen reader says what the error box's picture means.
    if (auto *picture = box.findChild<QLabel *>(u"qt_msgboxex_icon_label"_s); picture && icon == QMessageBox::Critical)
        picture->setAccessibleName(u"Hata"_s);
    return box.exec();
}

} // namespace

QString unexpectedErrorText(const std::exception *error)
{
    if (dynamic_cast<const std::bad_alloc *>(error))
        return u"Bu işlem için bellek yetmedi; işlem yarıda bırakıldı."_s;
    return u"Beklenmeyen bir hata oluştu; işlem yarıda bırakıldı."_s;
}

void showMessage(QWidget *parent, const QString &text)
{
    if (seam().recording) {
        seam().shown.append({Kind::Message, text});
        return;
    }
    execBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void showError(QWidget *parent, const QString &text, const QString &advice)
{
    if (seam().recording) {
        seam().shown.append({Kind::Error, text, advice});
        return;
    }
    execBox(parent, QMessageBox::Critical, text, QMessageBox::Ok, advice);
}

void showError(QWidget *parent, const NotakarError &error)
{
    showError(parent, error.text(), error.advice());
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (seam().recording) {
        seam().shown.append({Kind::Question, text});
        return !seam().answers.isEmpty() && seam().answers.dequeue() == Answer::Yes;
    }
    return execBox(parent, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

namespace {

Answer askCancellable(QWidget *parent, const QString &text, bool enterAnswersNo)
{
    if (seam().recording) {
        seam().shown.append({Kind::Question, text});
        return seam().answers.isEmpty() ? Answer::No : seam().answers.dequeue();
    }
    switch (execBox(parent, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No, {},
                    {.cancellable = true, .enterAnswersNo = enterAnswersNo})) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

} // namespace

Answer askYesNoOrCancel(QWidget *parent, const QString &text)
{
    return askCancellable(parent, text, false);
}

Answer askBeforeDropping(QWidget *parent, const QString &text)
{
    return askCancellable(parent, text, true);
}

void showRefusal(QWidget *parent, const QString &text, const QString &detail)
{
    if (seam().recording) {
        seam().shown.append({Kind::Message, text, detail});
        return;
    }
    execBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok, detail, {.guarded = true});
}

void beep()
{
    if (seam().recording) {
        ++seam().beeps;
        return;
    }
    QApplication::beep();
}

void setRecording(bool on)
{
    seam() = Seam{};
    seam().recording = on;
}

bool recording()
{
    return seam().recording;
}

void setNextAnswer(bool yes)
{
    setNextAnswer(yes ? Answer::Yes : Answer::No);
}

void setNextAnswer(Answer answer)
{
    seam().answers.enqueue(answer);
}

QList<Shown> takeShown()
{
    return std::exchange(seam().shown, {});
}

QStringList takeShownTexts()
{
    QStringList texts;
    for (const Shown &shown : takeShown())
        texts.append(shown.text);
    return texts;
}

int takeBeeps()
{
    return std::exchange(seam().beeps, 0);
}

} // namespace MessageBoxes
