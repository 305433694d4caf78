#pragma once
// The check of a downloaded package list against the deployment's signing
// key: a detached Ed25519 signature over the list's exact bytes. The key is
// never built into the program; without one the list is taken as it comes
// (its per-package digests still guard the packages).
#include <QByteArray>
#include <QString>

// Whether Signature is a valid Ed25519 signature of Data under PublicKey.
// PublicKey is the raw 32-byte key or its DER SubjectPublicKeyInfo form;
// Signature the raw 64 bytes. Anything malformed is simply not valid.
bool VerifyEd25519(const QByteArray &Data, const QByteArray &Signature, const QByteArray &PublicKey);

// The bytes of a key or signature as a setting or a ".sig" file carries
// them: base64 text (surrounding white space ignored), or the raw bytes
// when they are exactly RawSize long and not base64 of that size.
QByteArray DecodeKeyText(const QByteArray &Text, int RawSize);

// VerifyEd25519 on the texts of a configured key (base64, as in the
// deployment settings) and of a downloaded signature file.
bool VerifyListSignature(const QByteArray &List, const QByteArray &SignatureFile, const QString &PublicKeyText);
