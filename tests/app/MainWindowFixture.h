#pragma once

#include "base/MessageBoxes.h"
#include "app/TForm1.h"
#include "support/TempDriveC.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

// Readable texts in failure output.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace MainWindowTesting {

using namespace Qt::Literals::StringLiterals;

// Field names of row n (1 to 10) of the shown semester.
inline QString nameField(int row) { return u"Edit%1"_s.arg(row); }
inline QString midtermField(int row) { return u"Edit%1"_s.arg(10 + row); }
inline QString finalField(int row) { return u"Edit%1"_s.arg(20 + row); }
inline QString creditField(int row) { return u"kr%1"_s.arg(row); }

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

// A fresh drive C, recorded message boxes and a main window of its own for every test.
class MainWindowTest : public ::testing::Test
{
protected:
    template <typename T>
    T *child(const QString &name)
    {
        T *found = form.findChild<T *>(name);
        if (!found)
            throw std::runtime_error("no control named " + name.toStdString());
        return found;
    }
    QLineEdit *edit(const QString &name) { return child<QLineEdit>(name); }
    QAction *action(const QString &name) { return child<QAction>(name); }

    void showWindow()
    {
        if (form.isVisible())
            return;
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Types the text key by key into the field, as the student does. Any character can be
    // typed (QTest::keyClicks only knows Latin-1).
    void type(QLineEdit *field, const QString &text)
    {
        showWindow();
        field->setFocus();
        for (const QChar ch : text) {
            const auto key = Qt::Key(ch.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, field, key, QString(ch), Qt::NoModifier);
        }
    }
    // Selects what the field holds and types over it.
    void typeOver(QLineEdit *field, const QString &text)
    {
        showWindow();
        field->setFocus();
        field->selectAll();
        type(field, text);
    }

    // Row n's four fields set by code: name, credit, midterm, final.
    void setRow(int row, const QString &name, const QString &midterm, const QString &final,
                const QString &credit = u"0"_s)
    {
        edit(nameField(row))->setText(name);
        edit(midtermField(row))->setText(midterm);
        edit(finalField(row))->setText(final);
        edit(creditField(row))->setText(credit);
    }

    QStringList resultLines()
    {
        QStringList lines;
        auto *list = child<QListWidget>(u"ListBox2"_s);
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    void fillResultLines(const QString &text)
    {
        auto *list = child<QListWidget>(u"ListBox2"_s);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(text);
    }

    QStringList columnTexts(QString (*fieldName)(int))
    {
        QStringList texts;
        for (int row = 1; row <= RowCount; ++row)
            texts.append(edit(fieldName(row))->text());
        return texts;
    }

    TempDriveC drive;
    RecordedMessages recorded;
    TForm1 form;
};

} // namespace MainWindowTesting
