#include "base/Errors.h"

using namespace Qt::Literals::StringLiterals;

FileOpenError::FileOpenError(const QString &path) : NotakarError(u"Cannot open file "_s + path) {}

FileTooLargeError::FileTooLargeError(const QString &path)
    : FileOpenError(OwnText{}, u"%1 dosyası çok büyük (1 MB'tan büyük); bu bir Notakar dosyası olamaz, okunmadı."_s.arg(path))
{
}

QString quotedText(const QString &text)
{
    constexpr qsizetype Quoted = 40;
    return text.size() > Quoted ? text.left(Quoted) + u"..."_s : text;
}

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

FileNotReadError::FileNotReadError(const QString &path)
    : NotakarError(u"\"%1\" dosyası okunamadığı için üzerine yazılmadı; içindekiler korunuyor."_s.arg(path))
{
}

PoolNotReadError::PoolNotReadError(const QString &path)
    : FileNotReadError(OwnText{}, u"\"%1\" ders havuzu okunamadığı için üzerine yazılmadı; içindeki notlar "
                                  "korunuyor. Çalışmanızı \"Farklı Kaydet\" ile başka bir adla "
                                  "kaydedebilirsiniz."_s.arg(path))
{
}
