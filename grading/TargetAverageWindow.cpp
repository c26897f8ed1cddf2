#include "grading/TargetAverageWindow.h"

#include "base/LabelFit.h"
#include "base/MessageBoxes.h"
#include "grading/NumericFields.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor SkyBlue(166, 202, 240);
const QColor Cream(255, 251, 240);
const QColor Silver(192, 192, 192);

constexpr int Inputs = 4; // characters a student may type into either input

void paint(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A field set by the program; setting the text it holds changes nothing.
void setShown(QLineEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    const QSignalBlocker blocker(field);
    field->setText(text);
}

} // namespace

TargetAverageWindow::TargetAverageWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"TForm8"_s);
    setWindowTitle(u"Özel Hesaplama"_s);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(144, 226);
    setAutoFillBackground(true);
    paint(this, QPalette::Window, Silver);
    QFont bold(u"MS Sans Serif"_s);
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);

    auto *frame = new QFrame(this);
    frame->setObjectName(u"Panel1"_s);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(4, 4, 136, 188);

    auto field = [frame](const QString &name, int top) {
        auto *edit = new QLineEdit(frame);
        edit->setObjectName(name);
        edit->setGeometry(8, top, 120, 20);
        return edit;
    };
    auto caption = [frame](const QString &text, int top, int height = 14) {
        auto *label = new QLabel(text, frame);
        label->setGeometry(8, top, 122, height);
        if (height > 14)
            label->setWordWrap(true);
        else
            fitLabel(label, 122);
        return label;
    };
    auto rule = [frame](int top) {
        auto *line = new QFrame(frame);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(4, top, 128, 2);
    };

    caption(u"Vize"_s, 5)->setBuddy(m_midterm = field(u"Edit11"_s, 20));
    caption(u"Hedeflenen ortalama"_s, 43)->setBuddy(m_target = field(u"Edit1"_s, 58));
    rule(84);
    caption(u"Hesaplanan Değer"_s, 89)->setBuddy(m_computed = field(u"Edit3"_s, 104));
    rule(130);
    QLabel *neededCaption = caption(u"Finalden Almanız gereken not"_s, 134, 28);
    neededCaption->setStyleSheet(u"color: rgb(255, 0, 0);"_s);
    neededCaption->setBuddy(m_needed = field(u"Edit2"_s, 162));

    for (QLineEdit *input : {m_midterm, m_target}) {
        input->setMaxLength(Inputs);
        paint(input, QPalette::Base, SkyBlue);
        NumericFields::setUpRule(input, NumericFields::Kind::Grade, this);
    }
    for (QLineEdit *output : {m_computed, m_needed}) {
        output->setReadOnly(true);
        output->setFocusPolicy(Qt::ClickFocus);
    }
    paint(m_computed, QPalette::Base, SkyBlue);
    paint(m_needed, QPalette::Base, Cream);

    m_kirk = new QLineEdit(this);
    m_kirk->setObjectName(u"kirk"_s);
    m_kirk->hide();

    auto button = [this](const QString &name, const QString &text, int left) {
        auto *speed = new QToolButton(this);
        speed->setObjectName(name);
        speed->setText(text);
        speed->setAutoRaise(true);
        speed->setCursor(Qt::PointingHandCursor);
        speed->setGeometry(left, 196, 66, 26);
        return speed;
    };
    connect(button(u"SpeedButton1"_s, u"Hesapla"_s, 4), &QToolButton::clicked, this,
            &TargetAverageWindow::calculate);
    connect(button(u"SpeedButton2"_s, u"Çıkış"_s, 74), &QToolButton::clicked, this,
            &TargetAverageWindow::leave);
}

TargetAverageFields TargetAverageWindow::read() const
{
    return {m_midterm->text(), m_target->text(), m_computed->text(), m_needed->text(), m_kirk->text()};
}

void TargetAverageWindow::mirror(const TargetAverageFields &fields)
{
    setShown(m_target, fields.target);
    setShown(m_midterm, fields.midterm);
    setShown(m_kirk, fields.midtermShare);
    setShown(m_computed, fields.computed);
    setShown(m_needed, fields.neededFinal);
}

void TargetAverageWindow::calculate()
{
    TargetAverageFields fields = read();
    const TargetAverage::Outcome outcome = TargetAverage::calculate(fields);
    for (qsizetype i = 0; i < outcome.messagesBeforeFields; ++i)
        MessageBoxes::showMessage(this, outcome.messages.at(i));
    mirror(fields);
    for (qsizetype i = outcome.messagesBeforeFields; i < outcome.messages.size(); ++i)
        MessageBoxes::showMessage(this, outcome.messages.at(i));
    if (!outcome.error.isEmpty())
        MessageBoxes::showError(this, outcome.error, outcome.errorAdvice);
}

void TargetAverageWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TargetAverageWindow::leave()
{
    TargetAverageFields fields = read();
    TargetAverage::clear(fields);
    mirror(fields);
    accept();
}
