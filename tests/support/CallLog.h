#pragma once

// Where the failing-calls library writes down the calls it sees (NOTAKAR_CALL_LOG): a file
// in a temporary folder of the test's own, outside drive C. Beside a temporary drive C it
// would be in the system's temporary folder, one file for every test run on the machine,
// and a test would read calls another run made.

#include <QString>
#include <QTemporaryDir>

class CallLog
{
public:
    QString path() const { return m_dir.filePath(QStringLiteral("calls.log")); }

private:
    QTemporaryDir m_dir;
};
