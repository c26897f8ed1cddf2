#pragma once

#include <QString>

// The stored form of the start-up password: an Argon2id hash string from libsodium
// ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"), salted and slow to guess. Its prefix tells
// a hashed line apart from a password kept in plain text by older files.
namespace PasswordHash {

bool isHashed(const QString &line);

// A fresh salted hash of the password's UTF-8 bytes at libsodium's interactive cost.
// Throws NotakarError when the memory for hashing cannot be had.
QString make(const QString &password);

// True when the stored text is a well-formed Argon2id string whose memory, passes and
// lanes do not exceed what make() uses. The file can be edited by anyone, so a hash asking
// for more is never handed to the verifier.
bool costWithinLimits(const QString &stored);

// True when the entry hashes to the stored text; false for anything costWithinLimits
// refuses.
bool matches(const QString &stored, const QString &entry);

} // namespace PasswordHash
