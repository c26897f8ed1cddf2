// Runs a fuzz target once on each file given (files of a folder given as a folder): the
// seed corpus and every input that ever made a target fail are replayed this way by the
// normal test suite, without libFuzzer. A folder that is not there is skipped (a target
// has no kept inputs until its first finding); one that is there but cannot be read, or a
// file that cannot be read, fails the replay.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        const QFileInfo info(arg);
        QStringList paths;
        if (!info.exists()) {
            std::fprintf(stderr, "%s is not there, skipped\n", qPrintable(arg));
        } else if (info.isDir()) {
            // entryList() gives an empty list for a folder it cannot read.
            if (!info.isReadable() || !info.isExecutable()) {
                std::fprintf(stderr, "cannot read the folder %s\n", qPrintable(arg));
                return 2;
            }
            for (const QString &name : QDir(arg).entryList(QDir::Files | QDir::Hidden, QDir::Name))
                paths.append(arg + u'/' + name);
        } else {
            paths.append(arg);
        }
        for (const QString &path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 2;
            }
            const QByteArray bytes = file.readAll();
            std::fprintf(stderr, "%s\n", qPrintable(path));
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
            ++runs;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", runs);
    return runs > 0 ? 0 : 1;
}
