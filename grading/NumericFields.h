#pragma once

#include <QObject>

class CommandRunner;
class QLineEdit;

// Credit and grade fields as every window with course rows has them: four characters,
// keys filtered, no clipboard, drops, input methods or middle-click pastes, and the input
// rule run on every change of the text.
namespace NumericFields {

enum class Kind { Credit, Grade };

// Characters a student may type into a numeric field.
constexpr int TypingLimit = 4;

// Makes the field a credit field (digits and a comma, at most 40) or a grade field
// (digits, at most 100). The rule's messages go through the window's runner.
void setUp(QLineEdit *field, Kind kind, CommandRunner &commands);

// The two halves of setUp, for windows whose fields hold their rule elsewhere or have
// no key filter. setUpKeys: the typing limit and key filter, and no clipboard, drops, input
// methods or middle-click pastes. setUpRule: the input rule on every change of the text.
void setUpKeys(QLineEdit *field, Kind kind);
void setUpRule(QLineEdit *field, Kind kind, CommandRunner &commands);

} // namespace NumericFields

// The key filter of the numeric fields: digits and backspace pass (and the comma in a
// credit field); any other character, a control character or a clipboard key is dropped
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
