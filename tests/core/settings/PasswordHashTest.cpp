// Stored password hashes: a damaged round count cannot make each unlock
// take many seconds.
#include "core/settings/VojPasswordHash.h"

#include <QElapsedTimer>
#include <QStringList>

#include <gtest/gtest.h>

TEST(PasswordHash, RoundCountsBeyondTenTimesTheDefaultAreRefusedUnrun)
{
    // A well-formed hash whose round count was damaged: run, it would take
    // seconds for each unlock before failing; it is refused at once.
    const QString salt = QString::fromLatin1(QByteArray("0123456789abcdef").toBase64());
    const QString digest = QString::fromLatin1(QByteArray(32, '\x5a').toBase64());
    for (const char *rounds : {"1000001", "10000000", "2147483647"}) {
        const QString stored = QStringList{"pbkdf2-sha256", rounds, salt, digest}.join(QLatin1Char('$'));
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(VerifyPasswordHash(stored, "pw")) << rounds;
        EXPECT_LT(clock.elapsed(), 100) << rounds;
    }
}
