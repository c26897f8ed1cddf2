#pragma once

#include <QString>

// Qt's own dialogs and controls (the file, font and print dialogs, the standard buttons, a
// field's context menu) speak Turkish like the rest of the program, whatever language the
// desktop is set to. The program and its tests install the translation the same way.
namespace QtTranslation {

// Qt's translations folder, where Debian's qt6-translations-l10n puts qtbase_tr.qm.
QString folder();

// Makes Turkish the language of the application's Qt texts and formats and installs Qt's
// Turkish translation; false when the translation could not be loaded (Qt's texts then
// stay English).
bool installTurkish();

} // namespace QtTranslation
