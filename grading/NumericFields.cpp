#include "grading/NumericFields.h"

#include "base/CommandRunner.h"
#include "grading/FieldRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

NumericKeyFilter::NumericKeyFilter(NumericFields::Kind kind, QObject *parent)
    : QObject(parent), m_kind(kind)
{
}

namespace {

// A credit field that holds only its starting "0".
bool holdsStartingZero(const QLineEdit *edit)
{
    return edit && edit->text() == u"0"_s;
}

} // namespace

bool NumericKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Text from an input method or a middle-click paste of the selection would pass by
    // the key filter.
    if (event->type() == QEvent::InputMethod)
        return true;
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
        return true;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // A credit's starting "0" is selected whenever the student enters the field, so that
    // the first digit typed replaces it: on the focus coming in by any key or by the
    // program, and once a click has placed the cursor (the release comes after it).
    if (m_kind == NumericFields::Kind::Credit && holdsStartingZero(edit)
        && (event->type() == QEvent::FocusIn
            || (event->type() == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton))) {
        edit->selectAll();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Enter and Esc type nothing: they go on to the window (a dialog's Esc closes it).
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
        return QObject::eventFilter(watched, event);
    const bool clipboardKey = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)
                              || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)
                              || key->matches(QKeySequence::Redo)
                              || (key->key() == Qt::Key_Insert && key->modifiers() != Qt::NoModifier)
                              || (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ShiftModifier));
    const QString text = key->text();
    const bool modified = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    bool refuse = clipboardKey;
    if (!refuse && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete
        && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !text.isEmpty()) {
        const QChar ch = text.at(0);
        const bool comma = m_kind == NumericFields::Kind::Credit && ch == u',';
        const bool allowed = text.size() == 1 && !modified && ((ch >= u'0' && ch <= u'9') || comma);
        refuse = !allowed;
        // A fifth character is not typed, as a field's length limit would drop it: no beep.
        if (allowed && edit && edit->text().size() - edit->selectedText().size() >= NumericFields::TypingLimit)
            return true;
    }
    if (modified && !clipboardKey && text.isEmpty())
        return QObject::eventFilter(watched, event); // menu shortcuts such as Alt+V
    if (refuse) {
        MessageBoxes::beep();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace NumericFields {

namespace {

void applyRule(QLineEdit *field, Kind kind, CommandRunner &commands)
{
    commands.run([&] {
        const FieldCorrection correction = kind == Kind::Credit ? FieldRules::creditRule(field->text())
                                                                : FieldRules::gradeRule(field->text());
        if (!correction.message.isEmpty())
            commands.notifier().message(correction.message);
        if (correction.replacement)
            field->setText(*correction.replacement);
        // An emptied credit shows "0" selected, so that the next digit typed replaces it.
        if (correction.selectAll && field->window()->isEnabled() && field->isVisible()) {
            field->setFocus();
            field->selectAll();
        }
    });
}

} // namespace

void setUp(QLineEdit *field, Kind kind, CommandRunner &commands)
{
    setUpKeys(field, kind);
    setUpRule(field, kind, commands);
}

void setUpKeys(QLineEdit *field, Kind kind)
{
    // The four-character limit is kept by the key filter: it applies to typing only, so a
    // longer text filled from a pool is shown and written back whole.
    field->setContextMenuPolicy(Qt::PreventContextMenu);
    field->setAcceptDrops(false);
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(new NumericKeyFilter(kind, field));
}

void setUpRule(QLineEdit *field, Kind kind, CommandRunner &commands)
{
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field, kind, &commands] { applyRule(field, kind, commands); });
}

} // namespace NumericFields
