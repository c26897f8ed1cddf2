#include "app/HelpPanel.h"

#include "app/HelpText.h"

#include <QApplication>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

HelpPanel::HelpPanel(QWidget *parent) : QObject(parent)
{
    m_text = new QPlainTextEdit(parent);
    m_text->setObjectName(u"Memo1"_s);
    m_text->setGeometry(8, 304, 553, 65);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setReadOnly(true);
    m_text->setFocusPolicy(Qt::NoFocus);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A line longer than the panel wraps rather than being cut at its edge; the panel holds
    // four whole lines.
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->document()->setDocumentMargin(2);
    const int fourLines = 4 * m_text->fontMetrics().lineSpacing() + 2 * m_text->frameWidth() + 4;
    m_text->setFixedHeight(qMin(fourLines, 65));
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, QColor(255, 128, 0));
    m_text->setPalette(palette);
    m_text->setPlainText(HelpText::lines().join(u'\n'));
    m_text->viewport()->installEventFilter(this);
    qApp->installEventFilter(this); // a key anywhere in the main window pauses the panel

    m_timer = new QTimer(parent);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setInterval(2000);
    connect(m_timer, &QTimer::timeout, this, &HelpPanel::scrollOneLine);

    auto *caption = new QLabel(u"Açıklamaları durdurmak için bir,devam etmek için iki kez tıklayın.."_s, parent);
    caption->setObjectName(u"Label5"_s);
    caption->setGeometry(8, 372, 553, 16);
}

void HelpPanel::start()
{
    m_timer->start();
}

void HelpPanel::scrollOneLine()
{
    // It stands still behind a dialog and for a while after a key, so that a screen reader
    // hears the student's window rather than the panel.
    if (QApplication::activeModalWidget() || (m_sinceKey.isValid() && m_sinceKey.elapsed() < KeyPauseMs))
        return;
    if (m_text->document()->blockCount() < 2)
        return;
    // The first line goes to the end in two edits: the document tells of one line removed
    // and one added, not of the whole text written again (one edit block would be told as
    // the whole text).
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    const QString first = cursor.selectedText().chopped(1); // without its paragraph end
    cursor.removeSelectedText();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u'\n' + first);
    m_text->moveCursor(QTextCursor::Start);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == m_text->window()) {
        m_sinceKey.start();
        return false;
    }
    if (watched != m_text->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        m_timer->stop();
    else if (event->type() == QEvent::MouseButtonDblClick)
        m_timer->start();
    return QObject::eventFilter(watched, event);
}
