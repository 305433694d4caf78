// Stored password hashes: a damaged round count cannot make each unlock
// take many seconds.
#include "core/settings/VojPasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QByteArray Salt("0123456789abcdef");

QString StoredHash(const char *Rounds, const QByteArray &Digest)
{
    return QStringList{"pbkdf2-sha256", Rounds, QString::fromLatin1(Salt.toBase64()),
                       QString::fromLatin1(Digest.toBase64())}
        .join(QLatin1Char('$'));
}

} // namespace

// The round count is checked when the stored text is read, before any key is
// derived: a count beyond ten times the default (or below a thousand) makes
// the text no hash at all, so an unlock never runs it. The limits themselves
// are accepted.
TEST(PasswordHash, RoundCountsBeyondTenTimesTheDefaultAreRefusedUnrun)
{
    const QByteArray digest(32, '\x5a');
    struct Case
    {
        const char *Rounds;
        bool Read;
    };
    const Case cases[] = {{"1000000", true},     {"1000001", false}, {"10000000", false}, {"2147483647", false},
                          {"2147483648", false}, {"1000", true},     {"999", false},      {"-100000", false}};
    for (const Case &k : cases) {
        const QString stored = StoredHash(k.Rounds, digest);
        const bool read = IsPasswordHash(stored);
        EXPECT_EQ(read, k.Read) << k.Rounds;
        // Not read, not run: the unlock fails at once.
        if (!read) {
            EXPECT_FALSE(VerifyPasswordHash(stored, "pw")) << k.Rounds;
        }
    }
}

// A hash stored with the fewest rounds accepted unlocks with its password
// and no other: the count read is the count derived with.
TEST(PasswordHash, AcceptedRoundCountIsTheOneDerivedWith)
{
    const QByteArray digest =
        QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray("pw"), Salt, 1000, 32);
    EXPECT_TRUE(VerifyPasswordHash(StoredHash("1000", digest), "pw"));
    EXPECT_FALSE(VerifyPasswordHash(StoredHash("1000", digest), "pW"));
    EXPECT_FALSE(VerifyPasswordHash(StoredHash("1001", digest), "pw"));
    const QString made = MakePasswordHash("pw");
    EXPECT_TRUE(IsPasswordHash(made));
    EXPECT_TRUE(VerifyPasswordHash(made, "pw"));
}
