/*
 * Bounds-checked access to the lines, where a write at exactly count() lengthens the list.
 */
#include "base/LineList.h"

#include "base/Errors.h"

const QString &LineList::at(qsizetype index) const
{
    if (index < 0 || index >= m_lines.size())
        throw ListIndexError(index);
    return m_lines.at(index);
}

// With 3 lines, index 3 appends, 4 throws ListInsertError and -1 throws ListIndexError.
void LineList::set(qsizetype index, const QString &text)
{
    if (index >= 0 && index < m_lines.size())
        m_lines[index] = text;
    else if (index == m_lines.size())
        m_lines.append(text);
    else if (index < 0)
        throw ListIndexError(index);
    else
        throw ListInsertError();
}
