#pragma once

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

inline constexpr char16_t GradeTooLarge[] = u"Değer 100 den büyük olamaz";
inline constexpr char16_t CreditTooLarge[] = u"Değer 40 tan büyük olamaz";

// A grade (midterm, final, and the target average): empty is allowed; a value that rounds
// to more than 100 is refused with GradeTooLarge and the field emptied.
// Throws ConversionError for text that is no number; the field then keeps its text.
FieldCorrection gradeRule(const QString &text);

// A credit: empty becomes "0", selected, so the next digit replaces it; a value that
// rounds to more than 40 is refused with CreditTooLarge and the field set to "0".
// Throws ConversionError for text that is no number (a lone comma).
FieldCorrection creditRule(const QString &text);

} // namespace FieldRules
