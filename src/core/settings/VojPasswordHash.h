#pragma once
// The screen-lock password is kept only as a salted PBKDF2-HMAC-SHA256
// hash: "pbkdf2-sha256$<rounds>$<salt base64>$<hash base64>".
#include <QString>

// A new hash of Plain with a fresh random salt; empty for an empty text.
QString MakePasswordHash(const QString &Plain);
// True when Typed hashes to Stored (compared in constant time); false for
// an empty or malformed Stored.
bool VerifyPasswordHash(const QString &Stored, const QString &Typed);
// Whether Text has the form of a stored hash.
bool IsPasswordHash(const QString &Text);
