#include "app/HelpPanel.h"

#include "app/HelpText.h"

#include <QEvent>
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
    m_text->setPlainText(HelpText::scrolled(m_text->toPlainText().split(u'\n')).join(u'\n'));
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_timer->stop();
    else if (event->type() == QEvent::MouseButtonDblClick)
        m_timer->start();
    return QObject::eventFilter(watched, event);
}
