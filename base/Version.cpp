/*
 * Wraps the build's version macro in a QString built at compile time.
 */
#include "base/Version.h"

QString Version::text()
{
    return QStringLiteral(NOTAKAR_VERSION);
}
