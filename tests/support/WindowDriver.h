#pragma once

// Drives the real windows offscreen the way a student does, finding every control by its
// established name, and records the message boxes they show.

#include "base/CourseRows.h"
#include "windowkit/MessageBoxes.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>

// Readable texts in failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace WindowDriver {

using namespace Qt::Literals::StringLiterals;

// The control of that name under the parent; a missing control fails the test loudly.
template <typename T>
T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        throw std::runtime_error("no control named " + name.toStdString());
    return found;
}

// Field names of row n (1 to 10) of a window with course rows.
inline QString nameField(int row) { return fieldName(Column::Name, row); }
inline QString midtermField(int row) { return fieldName(Column::Midterm, row); }
inline QString finalField(int row) { return fieldName(Column::Final, row); }
inline QString creditField(int row) { return fieldName(Column::Credit, row); }

inline QLineEdit *field(const QObject *window, Column column, int row)
{
    return child<QLineEdit>(window, fieldName(column, row));
}

// The lines of a list box, and all of them set to one text.
inline QStringList listLines(const QObject *window, const QString &name)
{
    QStringList lines;
    auto *list = child<QListWidget>(window, name);
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}
inline void fillListLines(const QObject *window, const QString &name, const QString &text)
{
    auto *list = child<QListWidget>(window, name);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setText(text);
}

// Shows the window and waits until it is on screen, so that keys reach it.
inline void showWindow(QWidget *window)
{
    if (window->isVisible())
        return;
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("window not shown");
}

// Types the text key by key into the field, as the student does. Any character can be
// typed (QTest::keyClicks only knows Latin-1).
inline void type(QLineEdit *field, const QString &text)
{
    showWindow(field->window());
    field->setFocus();
    for (const QChar ch : text) {
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, key, QString(ch), Qt::NoModifier);
    }
}
// Selects what the field holds and types over it.
inline void typeOver(QLineEdit *field, const QString &text)
{
    showWindow(field->window());
    field->setFocus();
    field->selectAll();
    type(field, text);
}

// Watches for the modal window of that name: as soon as it is shown and is the active
// window (so that focus and keys go to it, not to a window still active behind it), runs
// the body on it and then closes it (reject) if the body left it open. `shown` tells whether that
// happened. The watch ends with the object, or after two seconds without the window.
struct ModalWatch
{
    bool shown = false;
    QTimer timer;
};

inline std::unique_ptr<ModalWatch> onModal(const QString &name, std::function<void(QDialog *)> body)
{
    auto watch = std::make_unique<ModalWatch>();
    ModalWatch *w = watch.get();
    auto tries = std::make_shared<int>(0);
    QObject::connect(&w->timer, &QTimer::timeout, [w, name, body, tries] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == name && dialog->isVisible() && dialog->isActiveWindow()) {
            w->timer.stop();
            w->shown = true;
            body(dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else if (++*tries > 200) {
            w->timer.stop();
        }
    });
    w->timer.start(10);
    return watch;
}

// Shows a real message box through the call (recording off for it), runs the body on the box,
// then closes it (a question answered "Hayır").
inline void onMessageBox(const std::function<void()> &show, const std::function<void(QMessageBox *)> &body)
{
    const bool recording = MessageBoxes::recording();
    MessageBoxes::setRecording(false);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        body(box);
        box->done(QMessageBox::No);
    });
    show();
    MessageBoxes::setRecording(recording);
    EXPECT_TRUE(seen);
}

// Message boxes are recorded instead of shown for the lifetime of the object.
struct RecordedMessages
{
    RecordedMessages() { MessageBoxes::setRecording(true); }
    ~RecordedMessages() { MessageBoxes::setRecording(false); }
};

// "message: ...", "error: ..." or "question: ..." for every box shown since the last call.
inline QStringList takeShownBoxes()
{
    QStringList boxes;
    for (const MessageBoxes::Shown &shown : MessageBoxes::takeShown()) {
        switch (shown.kind) {
        case MessageBoxes::Kind::Message: boxes.append(u"message: "_s + shown.text); break;
        case MessageBoxes::Kind::Error: boxes.append(u"error: "_s + shown.text); break;
        case MessageBoxes::Kind::Question: boxes.append(u"question: "_s + shown.text); break;
        }
    }
    return boxes;
}

} // namespace WindowDriver
