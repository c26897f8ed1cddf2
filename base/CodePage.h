#pragma once

#include <QByteArray>
#include <QString>

// Windows Turkish code page 1254, one byte per character, by the program's own table (the
// same bytes in every build, whether or not its Qt carries a codec for the code page). Every
// byte reads as a character of its own, the seven the code page leaves undefined as
// private-use characters (U+EF81 for 81 and so on), so that decoding and encoding again
// gives back every byte.
namespace Cp1254 {

QString decode(const QByteArray &bytes);

// A character the code page cannot hold is written as "?", never as a control byte.
QByteArray encode(const QString &text);

// True when every character of the text has a byte of its own in the code page.
bool canHold(const QString &text);

} // namespace Cp1254
