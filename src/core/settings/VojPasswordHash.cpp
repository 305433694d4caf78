/*
 * Turns a password into one text that carries everything needed to check it later, and checks
 * typed passwords against such a text. MakePasswordHash stores the round count and salt beside the
 * derived bytes, and VerifyPasswordHash repeats the derivation with those stored values.
 * VerifyPasswordHash and IsPasswordHash share one parser, so they accept exactly the same forms.
 */
#include "core/settings/VojPasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
// Applies to new hashes only, as stored ones run with their own count. MaxRounds moves with it:
// ten times 100000 allows 1000000.
constexpr int Rounds = 100000;
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
// Stored round counts outside this range are refused rather than run.
constexpr int MinRounds = 1000;
constexpr int MaxRounds = 10 * Rounds;

struct TParsedHash
{
    int Rounds = 0;
    QByteArray Salt, Hash;
};

bool ParseHash(const QString &Text, TParsedHash &Out)
{
    const QStringList parts = Text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    Out.Rounds = parts[1].toInt(&ok);
    if (!ok || Out.Rounds < MinRounds || Out.Rounds > MaxRounds)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A hash of any other length is refused here, so changing HashBytes would reject the texts
    // already stored.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return false;
    Out.Salt = salt.decoded;
    Out.Hash = hash.decoded;
    return true;
}

QByteArray Derive(const QString &Plain, const QByteArray &Salt, int RoundCount)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, Plain.toUtf8(), Salt, RoundCount, HashBytes);
}

bool SameBytes(const QByteArray &A, const QByteArray &B)
{
    if (A.size() != B.size())
        return false;
    // Differences are gathered over the whole length instead of returning at the first, so the
    // time taken does not show where the bytes part.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < A.size(); ++i)
        diff |= static_cast<unsigned char>(A[i] ^ B[i]);
    return diff == 0;
}

} // namespace

QString MakePasswordHash(const QString &Plain)
{
    if (Plain.isEmpty())
        return QString();
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // The salt is filled as 32-bit words, 16 / 4 = 4 of them, so SaltBytes must stay a multiple of
    // 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SaltBytes / 4);
    return QStringList{Scheme, QString::number(Rounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(Plain, salt, Rounds).toBase64())}
        .join(QLatin1Char('$'));
}

bool VerifyPasswordHash(const QString &Stored, const QString &Typed)
{
    TParsedHash parsed;
    if (!ParseHash(Stored, parsed))
        return false;
    return SameBytes(Derive(Typed, parsed.Salt, parsed.Rounds), parsed.Hash);
}

bool IsPasswordHash(const QString &Text)
{
    TParsedHash parsed;
    return ParseHash(Text, parsed);
}
