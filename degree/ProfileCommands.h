#pragma once

#include "degree/DegreeCommands.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Notifier;
struct DegreeState;

// The commands of the letter-profile dialog: the profile in use set, from a ready one or
// from the editor's texts, and the student's own profile kept beside the ready ones.
namespace ProfileCommands {

// A new profile: checked first; a profile with a fault is told and nothing is saved.
// Returns true when it was taken.
bool setProfile(DegreeState &state, DegreeBook &book, const GradeProfile &profile, Notifier &notifier);

// The profile as the editor shows it: each band as its letter, bound, coefficient and kind
// texts ("geçer", "koşullu DB", "kalır"), and every other rule as a line of the profile's
// text form (degree/GradeProfileText.h: "harf NA kalır 0,00", "koşul GANO 2,00", ...).
struct ProfileTexts
{
    QString name;
    QList<QStringList> bands;
    QStringList rules;
};
ProfileTexts textsOf(const GradeProfile &profile);
// The editor's texts as a new profile: an empty kind is "geçer"; a text that is no number,
// a rule that cannot be read or a profile with a fault is told and nothing is saved.
// Returns true when it was taken.
bool setProfile(DegreeState &state, DegreeBook &book, const ProfileTexts &texts, Notifier &notifier);

// The student's own profile, listed beside the ready ones: the profile in use when it is
// none of them, else the one kept; nothing when the student has none.
std::optional<GradeProfile> ownProfile(const DegreeBook &book);

} // namespace ProfileCommands
