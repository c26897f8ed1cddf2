#pragma once

#include <QString>

class Notifier;
class SystemList;

// The password tab of the settings dialog, without its window: what the tab shows after
// each step, and the saving of a first or a changed password in the system list.
namespace PasswordSettings {

// The start-up password window takes at most this many characters, so no longer password
// is saved: it could never be entered.
constexpr int MaxLength = 21;

// Which of the tab's controls are visible.
struct Visible
{
    bool changeButton = false; // "Parolayı Değiştir"
    bool oldField = false;     // "Eski Parola"
    bool newFields = false;    // "Yeni Parola", "Yeni Parola Tekrar" and "Tamam"

    friend bool operator==(const Visible &, const Visible &) = default;
};

// Whether the option was ever set (line 5 "T" or "F"), so that a password exists.
bool optionSetBefore(const SystemList &system);

// "Girişte Parola Sor" ticked or cleared: a password set before is only changed through
// "Parolayı Değiştir"; a first one is typed twice at once.
Visible afterTick(const SystemList &system, bool ticked);
// "Parolayı Değiştir": the old password and the new one twice.
Visible forChange();

struct Entry
{
    bool changing = false; // "Eski Parola" is shown: the old password must match
    QString oldPassword;
    QString newPassword;
    QString repeated;
};

// "Tamam": checks the entry and saves the new password with the option on. Returns true
// when saved (the tab then empties and hides the fields and shows "Parolayı Değiştir");
// false after a message saying what is wrong, the list unchanged.
bool save(SystemList &system, Notifier &notifier, const Entry &entry);

} // namespace PasswordSettings
