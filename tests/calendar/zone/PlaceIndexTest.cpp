// The delivered place index: the names users type find their place, zone and
// coordinates without any network; repeated names give every place, larger
// first; a name the index lacks gives nothing; a missing or foreign file is
// no index.
#include "calendar/zone/VojPlaceIndex.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/VojLangStr.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString IndexPath()
{
    return testenv::SourceDir() + QStringLiteral("/data/data/Place.db");
}

struct TTypedPlace
{
    const char *typed;
    const char *zone;
    double lat, lng; // degrees, the GeoNames coordinates of the place
    const char *country;
    const char *nameTw, *nameEn;
};

// The first answer for what a user types; coordinates within 0.005°.
const TTypedPlace TypedPlaces[] = {
    {"台北市", "Asia/Taipei", 25.04776, 121.53185, "TW", "臺北市", "Taipei"},
    {"臺北", "Asia/Taipei", 25.04776, 121.53185, "TW", "臺北市", "Taipei"},
    {"上海", "Asia/Shanghai", 31.22222, 121.45806, "CN", "上海", "Shanghai"},
    {"香港", "Asia/Hong_Kong", 22.27832, 114.17469, "HK", "香港", "Hong Kong"},
    {"Kuala Lumpur", "Asia/Kuala_Lumpur", 3.1412, 101.68653, "MY", "吉隆坡", "Kuala Lumpur"},
    {"吉隆坡", "Asia/Kuala_Lumpur", 3.1412, 101.68653, "MY", "吉隆坡", "Kuala Lumpur"},
    {"new york", "America/New_York", 40.71427, -74.00597, "US", "紐約市", "New York"},
    {"  NEW   York ", "America/New_York", 40.71427, -74.00597, "US", "紐約市", "New York"},
    {"纽约", "America/New_York", 40.71427, -74.00597, "US", "紐約市", "New York"},
    {"sao paulo", "America/Sao_Paulo", -23.5475, -46.63611, "BR", "聖保羅", "São Paulo"},
    {"beijing", "Asia/Shanghai", 39.9075, 116.39723, "CN", "北京", "Beijing"},
};

class PlaceIndexTest : public ::testing::Test
{
protected:
    TPlaceIndex index{IndexPath()};
};

TEST_F(PlaceIndexTest, TypedNamesFindTheirPlaceZoneAndCoordinates)
{
    ASSERT_TRUE(index.Valid()) << IndexPath().toStdString();
    for (const TTypedPlace &row : TypedPlaces) {
        SCOPED_TRACE(row.typed);
        const auto found = index.Find(QString::fromUtf8(row.typed));
        ASSERT_FALSE(found.empty());
        const TPlaceMatch &m = found.front();
        EXPECT_TRUE(m.Exact);
        EXPECT_EQ(m.Zone, row.zone);
        EXPECT_NEAR(m.Latitude, row.lat, 0.005);
        EXPECT_NEAR(m.Longitude, row.lng, 0.005);
        EXPECT_EQ(m.CountryCode, row.country);
        EXPECT_EQ(m.NameIn(LangTW), QString::fromUtf8(row.nameTw));
        EXPECT_EQ(m.NameIn(LangEN), QString::fromUtf8(row.nameEn));
    }
}

TEST_F(PlaceIndexTest, TaipeiReadsAsTheDialogShowsItAndItsZoneGivesTheBirthMomentsOffset)
{
    const auto found = index.Find(QStringLiteral("台北市"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(QString::number(found[0].Latitude, 'f', 2), "25.05");
    EXPECT_EQ(QString::number(found[0].Longitude, 'f', 2), "121.53");
    EXPECT_EQ(found[0].Label(LangTW, false), "臺北市，台灣");
    EXPECT_EQ(found[0].Label(LangCN, false), "台北市，台湾");
    EXPECT_EQ(found[0].Label(LangEN, false), "Taipei, Taiwan");

    // The clock offset comes from the zone rules for the moment itself:
    // New York keeps daylight time in July, not in January.
    TVojTimeZone zone;
    const auto ny = index.Find(QStringLiteral("new york"));
    ASSERT_FALSE(ny.empty());
    ASSERT_TRUE(ApplyPlace(zone, ny.front(), QStringLiteral("New York")));
    EXPECT_EQ(zone.Location().Toponym(), "New York");
    EXPECT_NEAR(zone.Location().Longitude().Value(), -74.00597, 1e-9);
    zone.SetDateTime(EncodeDayNumber(1990, 7, 1) + 0.5);
    EXPECT_EQ(zone.UtcOffset(), -4 * 3600);
    zone.SetDateTime(EncodeDayNumber(1990, 1, 1) + 0.5);
    EXPECT_EQ(zone.UtcOffset(), -5 * 3600);
    ASSERT_TRUE(ApplyPlace(zone, found.front(), QStringLiteral("台北市")));
    EXPECT_EQ(zone.UtcOffset(), 8 * 3600);
    EXPECT_EQ(zone.ID(), "Asia/Taipei");
}

TEST_F(PlaceIndexTest, RepeatedNamesGiveEveryPlaceLargestFirstWithTheirCountries)
{
    for (const char *typed : {"Springfield", "哥倫布", "哥伦布", "Victoria"}) {
        SCOPED_TRACE(typed);
        const auto found = index.Find(QString::fromUtf8(typed));
        ASSERT_GE(found.size(), 2u);
        QStringList labels;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_TRUE(found[i].Exact);
            if (i > 0) {
                EXPECT_GE(found[i - 1].Population, found[i].Population);
            }
            labels.append(found[i].Label(LangEN, true));
        }
        EXPECT_EQ(labels.removeDuplicates(), 0) << labels.join(" | ").toStdString();
    }
    // 哥倫布 is Columbus in the United States and Colombo in Brazil.
    QStringList countries;
    for (const TPlaceMatch &m : index.Find(QStringLiteral("哥倫布")))
        countries.append(m.CountryCode);
    EXPECT_TRUE(countries.contains("US"));
    EXPECT_TRUE(countries.contains("BR"));
}

TEST_F(PlaceIndexTest, BeginningsAnswerOnlyWhenNoNameIsWholeAndUnknownNamesGiveNothing)
{
    const auto begun = index.Find(QStringLiteral("kuala l"));
    ASSERT_FALSE(begun.empty());
    EXPECT_EQ(begun.front().Name, "Kuala Lumpur");
    for (const TPlaceMatch &m : begun)
        EXPECT_FALSE(m.Exact);
    const auto taipei = index.Find(QStringLiteral("taip"), 5);
    ASSERT_FALSE(taipei.empty());
    EXPECT_LE(taipei.size(), 5u);
    EXPECT_EQ(taipei.front().Zone, "Asia/Taipei");
    for (size_t i = 1; i < taipei.size(); ++i)
        EXPECT_GE(taipei[i - 1].Population, taipei[i].Population);

    for (const char *typed : {"Xyzzyvillé", "", "   ", "台北市x"})
        EXPECT_TRUE(index.Find(QString::fromUtf8(typed)).empty()) << typed;
    EXPECT_TRUE(index.Find(QStringLiteral("Taipei"), 0).empty());
}

TEST(PlaceIndexFile, MissingOrForeignFileIsNoIndexAndFindsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TPlaceIndex missing(dir.filePath(QStringLiteral("Place.db")));
    EXPECT_FALSE(missing.Valid());
    EXPECT_TRUE(missing.Find(QStringLiteral("Taipei")).empty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Place.db")))); // nothing created

    QFile text(dir.filePath(QStringLiteral("Text.db")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database, only text that is long enough to look like a page header");
    text.close();
    EXPECT_FALSE(TPlaceIndex(text.fileName()).Valid());
}

TEST(PlaceIndexKey, KeysFoldCaseAccentsAndBlanks)
{
    EXPECT_EQ(TPlaceIndex::KeyOf(QStringLiteral("  São   PAULO ")), "sao paulo");
    EXPECT_EQ(TPlaceIndex::KeyOf(QStringLiteral("Ürümqi")), "urumqi");
    EXPECT_EQ(TPlaceIndex::KeyOf(QStringLiteral("臺北市")), "臺北市");
}

} // namespace
