/*
 * Keeps line breaks, and characters the chosen code page cannot hold, out of a field.
 */
#include "base/LineFieldValidator.h"

#include "base/TextFile.h"

LineFieldValidator::LineFieldValidator(CodePage codePage, QObject *parent)
    : QValidator(parent), m_codePage(codePage)
{
}

QValidator::State LineFieldValidator::validate(QString &input, int &) const
{
    if (!TextFile::isSingleLine(input))
        return Invalid;
    if (m_codePage == CodePage::Cp1254Only && !Cp1254::canHold(input))
        return Invalid;
    // Never Intermediate: a text is either refused at once or already complete.
    return Acceptable;
}
