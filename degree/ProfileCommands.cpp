/*
 * Checks and saves the letter profile in use, and turns it into the editor's texts and back.
 * Edited texts are joined into the lines GradeProfileText reads, and the profile read from them
 * goes through the same setProfile as a ready one, so both ways meet the same checks before the
 * save. Changes are made on a copy of the settings, which leaves the book untouched when a check
 * fails.
 */
#include "degree/ProfileCommands.h"

#include "base/Errors.h"
#include "base/Notifier.h"
#include "base/TextFile.h"
#include "degree/DegreeState.h"
#include "degree/GradeProfileText.h"

using namespace Qt::Literals::StringLiterals;

namespace ProfileCommands {

using DegreeCommands::save;

bool setProfile(DegreeState &state, DegreeBook &book, const GradeProfile &profile, Notifier &notifier)
{
    QString problem = profile.name.trimmed().isEmpty() ? u"Profilin bir adı olmalı."_s : profile.problem();
    if (problem.isEmpty() && (!TextFile::isSingleLine(profile.name) || !Cp1254::canHold(profile.name)))
        problem = u"Profilin adı tek satır, Türkçe ya da Latin harfleriyle yazılmalı."_s;
    // The lines hold the letters, honours names and load unit, so this one test covers the texts
    // of the rules; the name is not among them and is tested above.
    if (problem.isEmpty() && !Cp1254::canHold(GradeProfileText::linesOf(profile).join(u' ')))
        problem = DegreeList::UnwritableProfile;
    if (!problem.isEmpty()) {
        notifier.message(problem + u" Profil kaydedilmedi."_s);
        return false;
    }
    DegreeSettings next = book.settings;
    next.profile = profile;
    // The student's own profile stays beside the ready ones: kept while a ready one is in
    // use, the profile itself while it is in use.
    const QList<GradeProfile> ready = GradeProfileText::readyProfiles();
    // book.settings still holds the former profile here. Going from an own profile to a ready one
    // stores the own one; going from one ready profile to another takes neither branch, so the one
    // stored earlier survives.
    if (!ready.contains(profile))
        next.ownProfiles.clear();
    else if (!ready.contains(book.settings.profile))
        next.ownProfiles = {book.settings.profile};
    // Choosing the profile already in use still returns true, but saves nothing.
    if (next != book.settings)
        save(state, book, next);
    return true;
}

std::optional<GradeProfile> ownProfile(const DegreeBook &book)
{
    if (!GradeProfileText::readyProfiles().contains(book.settings.profile))
        return book.settings.profile;
    if (book.settings.ownProfiles.isEmpty())
        return std::nullopt;
    return book.settings.ownProfiles.first();
}

ProfileTexts textsOf(const GradeProfile &profile)
{
    ProfileTexts texts{profile.name, {}, {}};
    const QStringList lines = GradeProfileText::linesOf(profile);
    for (const QString &line : lines) {
        if (line.startsWith(u"bant "_s)) {
            // "bant AA 90 4,00 koşullu DB": letter, bound, coefficient, and the rest as the kind
            const QStringList parts = line.split(u' ');
            texts.bands.append({parts.at(1), parts.at(2), parts.at(3), parts.mid(4).join(u' ')});
        } else {
            texts.rules.append(line);
        }
    }
    return texts;
}

bool setProfile(DegreeState &state, DegreeBook &book, const ProfileTexts &texts, Notifier &notifier)
{
    QStringList lines;
    for (const QStringList &band : texts.bands) {
        QStringList cells;
        // Runs of spaces inside a cell become one, as profileOf refuses a double space: "koşullu
        // DB" is read as "koşullu DB".
        for (const QString &cell : band)
            cells << cell.simplified();
        if (cells.join(QString()).isEmpty())
            continue; // an empty line of the table
        // A band may come with fewer than four cells, so the list is brought to 4 before the kind
        // is set. Other empty cells are not filled: they leave a double space in the line, and
        // profileOf refuses it.
        if (cells.value(3).isEmpty())
            cells.resize(4), cells[3] = u"geçer"_s;
        lines << u"bant "_s + cells.join(u' ');
    }
    for (const QString &rule : texts.rules)
        if (!rule.trimmed().isEmpty())
            lines << rule.trimmed();
    GradeProfile profile;
    try {
        profile = GradeProfileText::profileOf(texts.name.trimmed(), lines);
    } catch (const ConversionError &error) {
        notifier.message(error.text() + u" Profil kaydedilmedi."_s);
        return false;
    }
    return setProfile(state, book, profile, notifier);
}

} // namespace ProfileCommands
