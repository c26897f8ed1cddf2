/*
 * Builds a small tool dialog that finds the final grade needed for a chosen average. Both commands
 * take one path: read() copies the five texts into a TargetAverageFields, a TargetAverage function
 * changes that copy, and mirror() writes it back to the line edits. calculate() also shows the
 * outcome's messages, some before the write-back and some after it, while leave() closes the
 * dialog last. read() and mirror() use the field pointers unchecked, so the constructor has to
 * create all five.
 */
#include "grading/TargetAverageWindow.h"

#include "grading/NumericFields.h"
#include "windowkit/LabelFit.h"
#include "windowkit/ScreenReader.h"
#include "windowkit/WindowKit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;
using namespace WindowKit;

namespace {

// Room for "62,5" or "100", but not for the last digit of "62,25".
constexpr int Inputs = 4; // characters a student may type into either input

} // namespace

TargetAverageWindow::TargetAverageWindow(QWidget *parent) : QDialog(parent), m_commands(this)
{
    fixedWindow(this, u"TForm8"_s, u"Özel Hesaplama"_s, {144, 226});
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    paint(this, QPalette::Window, Silver);
    QFont bold(u"MS Sans Serif"_s);
    bold.setPixelSize(11);
    bold.setBold(true);
    setFont(bold);

    QFrame *frame = panel(this, u"Panel1"_s, QFrame::Box | QFrame::Sunken, {4, 4, 136, 188});

    // A caption over its field; a caption given two lines wraps, another one is fitted.
    auto field = [frame](const QString &name, const QString &text, int top, int fieldTop, int height = 14) {
        const LabelledEdit made = labelledEdit(frame, name, text, {8, top, 122, height}, {8, fieldTop, 120, 20});
        if (height > 14)
            made.label->setWordWrap(true);
        else
            fitLabel(made.label, 122);
        return made;
    };
    auto rule = [frame](int top) {
        auto *line = new QFrame(frame);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(4, top, 128, 2);
    };

    m_midterm = field(u"Edit11"_s, u"Vize"_s, 5, 20).edit;
    m_target = field(u"Edit1"_s, u"Hedeflenen ortalama"_s, 43, 58).edit;
    rule(84);
    m_computed = field(u"Edit3"_s, u"Hesaplanan Değer"_s, 89, 104).edit;
    rule(130);
    // Two caption lines of 14 pixels run from 134 to 162, where the field begins; a height above
    // 14 is what makes the helper wrap the text.
    const LabelledEdit needed = field(u"Edit2"_s, u"Finalden Almanız gereken not"_s, 134, 162, 28);
    needed.label->setStyleSheet(u"color: rgb(255, 0, 0);"_s);
    m_needed = needed.edit;

    for (QLineEdit *input : {m_midterm, m_target}) {
        input->setMaxLength(Inputs);
        paint(input, QPalette::Base, SkyBlue);
        NumericFields::setUpRule(input, NumericFields::Kind::Grade, m_commands);
        NumericFields::takePointAsComma(input); // "62.5" is 62,5 here

    }
    // The results are read-only and in the Tab walk, after the inputs they come from.
    for (QLineEdit *output : {m_computed, m_needed}) {
        output->setReadOnly(true);
        output->setFocusPolicy(Qt::StrongFocus);
    }
    paint(m_computed, QPalette::Base, SkyBlue);
    paint(m_needed, QPalette::Base, Cream);

    m_kirk = hiddenField(this, u"kirk"_s);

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
    ScreenReader::nameControls(this);
}

TargetAverageFields TargetAverageWindow::read() const
{
    // The order must be that of the struct's members: all five are QString, so two swapped entries
    // would still compile.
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
    // Works on the copy, so the window still shows the old texts while the first messages appear.
    // Midterm 20 with target 70: the share is 8, (70 − 8) × 100 / 60 rounds to 103, plus 1 is 104;
    // `computed` gets 104, the needed final is capped at 100, and that message waits until both
    // are shown.
    const TargetAverage::Outcome outcome = TargetAverage::calculate(fields);
    Notifier &notifier = m_commands.notifier();
    for (qsizetype i = 0; i < outcome.messagesBeforeFields; ++i)
        notifier.message(outcome.messages.at(i));
    // Runs after a conversion error too, so that what was set before the failure, such as a target
    // raised to "50", becomes visible.
    mirror(fields);
    // What this calculation produced; one that stopped at a field holding no number produced
    // no result, and the results still shown are the last one's.
    if (outcome.error.isEmpty())
        ScreenReader::announceFields(this, {m_computed, m_needed});
    for (qsizetype i = outcome.messagesBeforeFields; i < outcome.messages.size(); ++i)
        notifier.message(outcome.messages.at(i));
    if (!outcome.error.isEmpty())
        notifier.error(outcome.error, outcome.errorAdvice);
}

void TargetAverageWindow::keyPressEvent(QKeyEvent *event)
{
    // Return is the main key, Enter the keypad's. Other keys go on to QDialog; its Escape closes
    // the dialog without passing through leave(), so the texts stay.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        calculate();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TargetAverageWindow::leave()
{
    // Starts from the current texts because clear() leaves the hidden share alone; with an empty
    // struct, mirror() would blank that field as well.
    TargetAverageFields fields = read();
    TargetAverage::clear(fields);
    mirror(fields);
    accept();
}
