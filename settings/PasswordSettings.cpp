/*
 * Derives the password tab's visible controls from the system list and saves a password only after
 * a chain of checks, each with its own message.
 */
#include "settings/PasswordSettings.h"

#include "base/Notifier.h"
#include "settings/SystemList.h"

using namespace Qt::Literals::StringLiterals;

namespace PasswordSettings {

bool optionSetBefore(const SystemList &system)
{
    // The count is tested first because a short list has no such line to read. Any text there
    // counts, so an option switched off still leads to the change button.
    const LineList &lines = system.lines();
    return lines.count() > SystemList::AskPasswordLine
           && !lines.at(SystemList::AskPasswordLine).isEmpty();
}

Visible afterTick(const SystemList &system, bool ticked)
{
    if (!ticked)
        return {};
    if (optionSetBefore(system))
        return {.changeButton = true};
    return {.newFields = true};
}

Visible forChange()
{
    return {.changeButton = true, .oldField = true, .newFields = true};
}

bool save(SystemList &system, Notifier &notifier, const Entry &entry)
{
    // The old password is asked for only in a change; a first password skips this check.
    if (entry.changing && !system.CheckPassword(entry.oldPassword)) {
        notifier.message(u"Girdiğiniz Eski Parola Yanlış!"_s);
        return false;
    }
    if (entry.newPassword != entry.repeated) {
        notifier.message(u"Girdiğiniz Yeni parolalar birbirini tutmuyor!Lütfen Kontrol edip yeniden deneyin!!"_s);
        return false;
    }
    // 21 characters pass, 22 are refused.
    if (entry.newPassword.size() > MaxLength) {
        notifier.message(u"Parola en çok %1 karakter olabilir! Girişte daha uzun bir parola yazılamaz, "
                         "lütfen daha kısa bir parola seçin."_s.arg(MaxLength));
        return false;
    }
    system.SetPassword(entry.newPassword);
    notifier.message(u"Parola Ayarlarınız Kaydedildi!!"_s);
    system.setAsksPassword(true);
    return true;
}

} // namespace PasswordSettings
