#pragma once

#include "base/CourseRows.h"

#include <QString>
#include <optional>

// What a change rule asks of the field it ran on: a message to show first, then a new
// text (and whether to select it all so the next key replaces it). Nothing set means the
// text stays.
struct FieldCorrection
{
    QString message;
    std::optional<QString> replacement;
    bool selectAll = false;

    bool operator==(const FieldCorrection &other) const = default;
};

// The range rules of the grade and credit fields, run on every change of their text,
// whether typed or set by the program. Pure functions of the new text; showing the message
// and setting the field is the caller's part.
namespace FieldRules {

// Where a field's new text comes from. A text the student is still typing ("62,", a lone
// comma) may not be a number yet: its conversion error waits until the value is used, so
// that no error box takes the next keystroke. A text the program sets (a pool's line) is
// checked at once.
enum class Source { Set, Typed };

inline constexpr char16_t GradeTooLarge[] = u"Değer 100 den büyük olamaz";
inline constexpr char16_t CreditTooLarge[] = u"Değer 40 tan büyük olamaz";

// A grade (midterm, final, and the target average): empty is allowed; a value that rounds
// to more than 100 is refused with GradeTooLarge and the field emptied.
// Throws ConversionError for a text set that is no number; the field then keeps its text.
// A typed text that is no number is left as it is.
FieldCorrection gradeRule(const QString &text, Source source = Source::Set);

// A credit: empty becomes "0", selected, so the next digit replaces it; a value that
// rounds to more than 40 is refused with CreditTooLarge and the field set to "0".
// Throws ConversionError for a text set that is no number (a lone comma); a typed one is
// left as it is.
FieldCorrection creditRule(const QString &text, Source source = Source::Set);

// The text a field of the column holds once it has taken `text` and its rule has run (and
// run again on each replacement): an empty credit holds "0", a grade over 100 nothing. A
// name, and a text that is no number, stay as they are.
QString settledText(Column column, const QString &text);

} // namespace FieldRules
