// Version text, its number form, the component-wise comparison and the
// version file.
#include "foundation/platform/VojFuncVer.h"

#include "support/TestEnv.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Version, TextComesFromTheBuild)
{
    EXPECT_EQ(GetBundleVersion(), QStringLiteral(VOJ_VERSION));
    // An empty version would pass as equal to 0.0.0, so the result has to be strictly greater.
    EXPECT_GT(CompareVersions(GetBundleVersion(), "0.0.0"), 0);
}

TEST(Version, ToFloatKeepsItsResults)
{
    struct Row
    {
        const char *text;
        float value;
    };
    // With two dots the first is dropped: 3.12.5 becomes 312.5. Three dots, letters or a comma
    // give 0.
    const Row rows[] = {{"8.1", 8.1f},   {"8.1.2", 81.2f}, {"8.1.2.3", 0.0f}, {"", 0.0f},    {"3.12.5", 312.5f},
                        {"3.12", 3.12f}, {"abc", 0.0f},    {"7", 7.0f},       {"1,5", 0.0f}, {"1.500", 1.5f}};
    // The result must not depend on the decimal sign of the current locale.
    for (const QLocale &locale : testenv::NumberTestLocales()) {
        const testenv::ScopedLocale scoped(locale);
        for (const Row &r : rows)
            EXPECT_FLOAT_EQ(VersionToFloat(r.text), r.value) << r.text << locale.name().toStdString();
    }
}

TEST(Version, CompareNumberByNumber)
{
    struct Row
    {
        const char *a;
        const char *b;
        int sign;
    };
    // Missing parts count as 0, so 3.2 equals 3.2.0, and so does a part that is no number, as in
    // 2.x.
    const Row rows[] = {
        {"3.2.10", "3.2.9", 1}, {"3.2.9", "3.2.10", -1}, {"3.2", "3.2.0", 0}, {"3.10", "3.9", 1},
        {"4", "3.99.99", 1},    {"", "0.0.0", 0},        {"1.0.1", "1.0", 1}, {"2.x", "2.0", 0},
    };
    for (const Row &r : rows) {
        const int c = CompareVersions(r.a, r.b);
        // Only the sign of the comparison matters, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.a << " vs " << r.b;
    }
    // The number form alone orders these two the wrong way round.
    EXPECT_LT(VersionToFloat("3.2.10"), VersionToFloat("3.2.9"));
}

TEST(Version, FileHoldsTheVersion)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("ver.txt");
    ASSERT_TRUE(SaveVersionFile(name));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), GetBundleVersion() + "\n");
    // The folder "missing" does not exist and saving does not create it, so the call reports
    // failure.
    EXPECT_FALSE(SaveVersionFile(dir.filePath("missing/ver.txt")));
}
