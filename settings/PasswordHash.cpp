/*
 * Turns passwords into libsodium hash strings and checks entries against them. Both make and
 * matches start the library first, and matches passes a stored string to the verifier only after
 * costWithinLimits has accepted its form and cost. The salt and cost travel inside the string, so
 * nothing else has to be stored.
 */
#include "settings/PasswordHash.h"

#include "base/Errors.h"

#include <QRegularExpression>

#include <sodium.h>

using namespace Qt::Literals::StringLiterals;

namespace PasswordHash {

namespace {

void initialiseSodium()
{
    // Runs once and keeps the result, so after a failure each later call throws too. sodium_init
    // gives 1 when already started, hence the test for 0 or more.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw NotakarError(u"The password library could not be started"_s,
                           u"Parola denetlenemedi ya da kaydedilemedi. Programı kapatıp yeniden açın."_s);
}

} // namespace

bool isHashed(const QString &line)
{
    return line.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

QString make(const QString &password)
{
    initialiseSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), quint64(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw NotakarError(u"Out of memory"_s,
                           u"Parola için bellek yetmedi. Başka programları kapatıp yeniden deneyin."_s);
    return QString::fromLatin1(out);
}

bool costWithinLimits(const QString &stored)
{
    // At most ten digits per number, so none can overflow; the whole string must also fit
    // the verifier's buffer.
    static const QRegularExpression form(
        u"^\\$argon2id\\$v=[0-9]{1,10}\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,10})"
        "\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"_s);
    // The buffer size of 128 includes the closing zero, so 127 characters is the longest string
    // accepted.
    if (stored.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch())
        return false;
    const qulonglong memoryKiB = match.captured(1).toULongLong();
    const qulonglong passes = match.captured(2).toULongLong();
    const qulonglong lanes = match.captured(3).toULongLong();
    // The string gives memory in KiB, the constant in bytes: 67108864 / 1024 is 65536, so
    // m=65536,t=2,p=1 passes and m=65537 does not.
    return memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024
           && passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE && lanes == 1;
}

bool matches(const QString &stored, const QString &entry)
{
    if (!costWithinLimits(stored))
        return false;
    initialiseSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = entry.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

} // namespace PasswordHash
