#include "base/Errors.h"

using namespace Qt::Literals::StringLiterals;

FileOpenError::FileOpenError(const QString &path) : NotakarError(u"Cannot open file "_s + path) {}

FileCreateError::FileCreateError(const QString &path)
    : NotakarError(u"Cannot create file "_s + path)
{
}

ListIndexError::ListIndexError(qsizetype index)
    : NotakarError(u"List index out of bounds (%1)"_s.arg(index))
{
}

ListInsertError::ListInsertError() : NotakarError(u"Unable to insert a line"_s) {}

InvalidOperationError::InvalidOperationError()
    : NotakarError(u"Invalid floating point operation"_s)
{
}
