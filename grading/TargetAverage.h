#pragma once

#include <QString>
#include <QStringList>

// The fields of the target-average calculator, as texts.
struct TargetAverageFields
{
    QString midterm;      // Edit11, typed
    QString target;       // Edit1, typed
    QString computed;     // Edit3, the raw needed grade
    QString neededFinal;  // Edit2, the needed final, between 50 and 100
    QString midtermShare; // kirk (kırk, forty), hidden: the midterm's 40 % share, as text

    bool operator==(const TargetAverageFields &other) const = default;
};

// Which final is needed, for one midterm, to reach a chosen course average.
namespace TargetAverage {

inline constexpr char16_t TargetTooLow[] = u"Ortalama 50 den küçük olamaz";
inline constexpr char16_t FinalCapped[] = u"Finalden max 100 alabilirsiniz!";

// What "Hesapla" leaves for the window to show: the messages in the order they arise, the
// first messagesBeforeFields of them before the fields take their new texts (a target
// below 50 is told before anything is filled in), the others once the fields show them
// (the capped final after both results); then, when a field held no number, the
// conversion error that ended the calculation (the fields keep what was set before it).
struct Outcome
{
    QStringList messages;
    qsizetype messagesBeforeFields = 0;
    QString error;
    QString errorAdvice; // the Turkish line beneath the error
};

// "Hesapla": a target below 50 is raised to "50" with TargetTooLow; the midterm's share
// passes through the hidden field; the raw need goes into `computed` whatever it is, the
// needed final is at least 50 and at most 100 (then with FinalCapped).
Outcome calculate(TargetAverageFields &fields);

// "Çıkış": empties the target, the midterm and both outputs; the hidden share stays.
void clear(TargetAverageFields &fields);

} // namespace TargetAverage
