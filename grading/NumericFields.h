#pragma once

#include <QObject>
#include <QString>

class CommandRunner;
class QLineEdit;

// Credit and grade fields as every window with course rows has them: four characters,
// keys filtered, no clipboard, drops, input methods or middle-click pastes, and the input
// rule run on every change of the text.
namespace NumericFields {

enum class Kind { Credit, Grade };

// Characters a student may type into a numeric field.
constexpr int TypingLimit = 4;

// Shown at a grade field when a decimal point or comma is typed into it.
inline const QString WholeGradesNote = QStringLiteral("Notlar tam sayıdır: virgül ya da nokta yazılmaz.");

// Makes the field a credit field (digits and a decimal comma, at most 40; a typed point is
// the comma) or a grade field (digits, at most 100; a point or comma is refused with
// WholeGradesNote at the field). The rule's messages go through the window's runner.
void setUp(QLineEdit *field, Kind kind, CommandRunner &commands);

// The two halves of setUp, for windows whose fields hold their rule elsewhere or have
// no key filter. setUpKeys: the typing limit and key filter, and no clipboard, drops, input
// methods or middle-click pastes. setUpRule: the input rule on every change of the text.
void setUpKeys(QLineEdit *field, Kind kind);
void setUpRule(QLineEdit *field, Kind kind, CommandRunner &commands);

// For a field that takes a decimal number and has no key filter of its own: a typed point
// (main keys or keypad) is the decimal comma.
void takePointAsComma(QLineEdit *field);

} // namespace NumericFields

// The key filter of the numeric fields: digits and backspace pass (and one decimal comma in
// a credit field, typed as a comma or a point; a grade field shows WholeGradesNote for
// either and leaves out the digits typed right after it, its decimals); any other character, a control character or a clipboard key is dropped
// with a beep. Keys that type nothing (arrows, Tab, Delete, Enter, Esc) and menu shortcuts
// pass. A credit field holding only its starting "0" has it selected whenever it is
// entered, by key or by click, so that the digit typed replaces it.
class NumericKeyFilter : public QObject
{
public:
    NumericKeyFilter(NumericFields::Kind kind, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NumericFields::Kind m_kind;
};

// A typed point becomes the decimal comma (NumericFields::takePointAsComma).
class DecimalPointFilter : public QObject
{
public:
    explicit DecimalPointFilter(QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
