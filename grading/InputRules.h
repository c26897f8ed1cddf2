#pragma once

#include <QString>

// The rules a credit or grade field applies whenever its text changes, typed or set by
// the program. They are shared by every window with course rows.
namespace InputRules {

// What a field must do after its text changed.
enum class Action {
    Keep,          // the text stands
    ResetToZero,   // an emptied credit field shows "0" (selected, so a digit replaces it)
    RefuseCredit,  // "Değer 40 tan büyük olamaz", then "0"
    RefuseGrade,   // "Değer 100 den büyük olamaz", then emptied
};

// Credits: empty becomes "0"; a value that rounds above 40 is refused. Throws
// ConversionError for a text that is not a number.
Action creditChanged(const QString &text);
// Grades: empty stays; a value that rounds above 100 is refused. Throws ConversionError.
Action gradeChanged(const QString &text);

// The message shown for a refusal, empty for the other actions.
QString message(Action action);

} // namespace InputRules
