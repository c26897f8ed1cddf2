#include "grading/NumericFields.h"

#include "grading/FieldRules.h"
#include "windowkit/CommandRunner.h"
#include "windowkit/WindowKit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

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

// Set on a grade field between a refused decimal point and the next key that is no digit.
constexpr char DroppingDecimals[] = "notakarDroppingDecimals";

// The decimal point or comma, from the main keys or the keypad (whose decimal key types
// either, by keyboard layout).
bool isDecimalKey(const QString &text)
{
    return text == u","_s || text == u"."_s;
}

// Whether the field holds a comma that typing over the selection keeps.
bool keepsAComma(const QLineEdit *edit)
{
    return edit->text().count(u',') > edit->selectedText().count(u',');
}

// A typed text the field may not grow by: its characters beyond the selection fill the limit.
bool full(const QLineEdit *edit)
{
    return edit->text().size() - edit->selectedText().size() >= NumericFields::TypingLimit;
}

} // namespace

DecimalPointFilter::DecimalPointFilter(QObject *parent) : QObject(parent)
{
}

bool DecimalPointFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == u"."_s && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            edit->insert(u","_s); // as typed: the field's limit and change rule apply
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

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
    if (event->type() == QEvent::FocusOut && edit)
        edit->setProperty(DroppingDecimals, QVariant());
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
    // The digits typed right after a point or comma refused in a grade are its decimals: they
    // are left out too, so that "72,5" stays 72 rather than becoming 725. Any other key ends them.
    const bool digit = text.size() == 1 && text.at(0).isDigit() && !modified;
    if (edit && m_kind == NumericFields::Kind::Grade && edit->property(DroppingDecimals).toBool()) {
        if (digit)
            return true;
        edit->setProperty(DroppingDecimals, QVariant());
    }
    if (edit && !modified && !clipboardKey && isDecimalKey(text)) {
        if (m_kind == NumericFields::Kind::Grade) {
            // Grades are whole numbers: "6,5" must not quietly become 65.
            MessageBoxes::beep();
            WindowKit::showNote(edit, NumericFields::WholeGradesNote);
            edit->setProperty(DroppingDecimals, true);
            return true;
        }
        // A credit takes the point as its decimal comma, once.
        if (keepsAComma(edit)) {
            MessageBoxes::beep();
            return true;
        }
        if (!full(edit))
            edit->insert(u","_s);
        return true;
    }
    if (!refuse && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete
        && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !text.isEmpty()) {
        const QChar ch = text.at(0);
        const bool allowed = text.size() == 1 && !modified && ch >= u'0' && ch <= u'9';
        refuse = !allowed;
        // A fifth character is not typed, as a field's length limit would drop it: no beep.
        if (allowed && edit && full(edit))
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

// "3. ders vize notu boşaltıldı.", "1. ders kredisi alanına 0 yazıldı."
QString whatBecameOf(const QLineEdit *field)
{
    const QString name = field->accessibleName().isEmpty() ? u"Alan"_s : field->accessibleName();
    if (field->text().isEmpty())
        return name + u" boşaltıldı."_s;
    return u"%1 alanına %2 yazıldı."_s.arg(name, field->text());
}

void applyRule(QLineEdit *field, Kind kind, CommandRunner &commands)
{
    // A text the student typed since the field was last set may be a number still being
    // typed; one the program set is checked at once.
    const FieldRules::Source source = field->isModified() ? FieldRules::Source::Typed : FieldRules::Source::Set;
    commands.run([&] {
        const FieldCorrection correction = kind == Kind::Credit ? FieldRules::creditRule(field->text(), source)
                                                                : FieldRules::gradeRule(field->text(), source);
        if (correction.replacement)
            field->setText(*correction.replacement);
        // A refused value typed is told with what became of the field, in a box that the
        // keys typed on after it do not close before it is read.
        if (!correction.message.isEmpty() && source == FieldRules::Source::Typed)
            commands.notifier().refusal(correction.message, whatBecameOf(field));
        else if (!correction.message.isEmpty())
            commands.notifier().message(correction.message);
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

void takePointAsComma(QLineEdit *field)
{
    field->installEventFilter(new DecimalPointFilter(field));
}

void setUpRule(QLineEdit *field, Kind kind, CommandRunner &commands)
{
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [field, kind, &commands] { applyRule(field, kind, commands); });
}

} // namespace NumericFields
