/*
 * Checks a dictionary that pairs zone identifiers with display names, line by line, from two
 * separate files. The fixture tests write small files into a temporary directory, pass both paths
 * to Init, then read the result back through the lists and DisplayName. They cover mixed
 * encodings, uneven or repeated lines and a missing file. The last test loads the delivered files
 * for four language folders against one shared identifier file.
 */
#include "calendar/zone/VojTimeZoneDic.h"
#include "calendar/zone/VojZoneIds.h"
#include "support/TestEnv.h"
#include "ZoneTestUtil.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture, so it starts with an empty directory and a dictionary nothing has
// been loaded into.
class ZoneDic : public ::testing::Test
{
protected:
    QString Write(const QString &name, const QByteArray &bytes)
    {
        // The local QFile closes when the function returns, which flushes the bytes before Init
        // opens the same path.
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray Utf16WithBom(const QString &text)
    {
        QStringEncoder enc(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        // encode() gives a lazy result that refers to enc; returning a QByteArray forces the
        // conversion while enc still exists.
        return enc.encode(text);
    }
    QTemporaryDir dir;
    TVojTimeZoneDic dic;
};

} // namespace

TEST_F(ZoneDic, ReadsPairsInFileOrder)
{
    // Identifiers in UTF-8 with CR LF; names in UTF-16 with a byte-order mark.
    const QString ids = Write("TimeZone.id", "Asia/Taipei\r\nAsia/Tokyo\r\nEurope/London\r\n");
    const QString names = Write("TimeZone.lng", Utf16WithBom(QStringLiteral("臺北\n東京\n倫敦\n")));
    EXPECT_TRUE(dic.Init(ids, names));
    EXPECT_EQ(dic.IDList(), (QStringList{"Asia/Taipei", "Asia/Tokyo", "Europe/London"}));
    EXPECT_EQ(dic.DisplayName(QStringLiteral("Asia/Tokyo")), QStringLiteral("東京"));
    // An identifier the dictionary does not hold names itself.
    EXPECT_EQ(dic.DisplayName(QStringLiteral("America/Lima")), QStringLiteral("America/Lima"));
    // The old entry must be gone afterwards: InitList replaces the list instead of appending to
    // it.
    QStringList list{QStringLiteral("old")};
    dic.InitList(list);
    EXPECT_EQ(list, (QStringList{QStringLiteral("臺北 (Asia/Taipei)"), QStringLiteral("東京 (Asia/Tokyo)"),
                                 QStringLiteral("倫敦 (Europe/London)")}));
}

// A repeated identifier and a names file that ends early are skipped, not fatal.
TEST_F(ZoneDic, SkipsDuplicatesAndMissingNames)
{
    // The literal is split after the byte-order mark because the A of Asia is a hex digit and
    // would be read as part of the \xBF escape.
    const QString ids = Write("TimeZone.id", "\xEF\xBB\xBF"
                                             "Asia/Taipei\nAsia/Taipei\nAsia/Tokyo\nEurope/Paris\n");
    // The repeated identifier uses up its own name line, 重複, so Asia/Tokyo still gets 東京;
    // Europe/Paris has no line left. Init returns false, yet the good pairs stay loaded.
    const QString names = Write("TimeZone.lng", "臺北\n重複\n東京\n");
    EXPECT_FALSE(dic.Init(ids, names));
    EXPECT_EQ(dic.IDList(), (QStringList{"Asia/Taipei", "Asia/Tokyo"}));
    EXPECT_EQ(dic.NameList(), (QStringList{QStringLiteral("臺北"), QStringLiteral("東京")}));
    EXPECT_EQ(dic.DisplayName(QStringLiteral("Asia/Taipei")), QStringLiteral("臺北"));
    EXPECT_EQ(dic.DisplayName(QStringLiteral("Europe/Paris")), QStringLiteral("Europe/Paris"));
}

TEST_F(ZoneDic, MissingFileKeepsTheContents)
{
    ASSERT_TRUE(dic.Init(Write("a.id", "Asia/Taipei\n"), Write("a.lng", "臺北\n")));
    // Only the identifier file is absent here; a.lng exists from the load before.
    EXPECT_FALSE(dic.Init(dir.filePath("none.id"), dir.filePath("a.lng")));
    EXPECT_EQ(dic.DisplayName(QStringLiteral("Asia/Taipei")), QStringLiteral("臺北"));
}

// The delivered files (tools/zone_names.cpp, from zone1970.tab and CLDR):
// every line pairs up, and every identifier is a name of the zone database.
TEST(ZoneDicFiles, DeliveredFilesLoadWhole)
{
    const QString data = testenv::SourceDir() + QStringLiteral("/data/");
    for (const char *folder : {"tw", "cn", "jp", "en_"}) {
        SCOPED_TRACE(folder);
        TVojTimeZoneDic dic;
        ASSERT_TRUE(dic.Init(data + "data/TimeZone.id", data + "lang/" + folder + "/TimeZone.lng"));
        EXPECT_GT(dic.IDList().size(), 300);
        for (const QString &id : dic.IDList())
            EXPECT_TRUE(IsKnownZoneId(id)) << id.toStdString();
    }
    TVojTimeZoneDic tw;
    ASSERT_TRUE(tw.Init(data + "data/TimeZone.id", data + "lang/tw/TimeZone.lng"));
    EXPECT_EQ(tw.DisplayName(QStringLiteral("Asia/Taipei")), QStringLiteral("台北 (台北時間)"));
    EXPECT_EQ(tw.DisplayName(QStringLiteral("Europe/Paris")), QStringLiteral("巴黎 (中歐時間)"));
}
