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

#include <algorithm>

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

bool HasHanText(const char *text)
{
    for (const QChar c : QString::fromUtf8(text))
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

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

struct TBirthPlace
{
    const char *typed;
    const char *country;
    double lat, lng;    // degrees: the place's own GeoNames coordinates, or its seat's
    const char *nameTw; // the first answer's name in traditional Chinese
    const char *seatTw; // the place whose coordinates stand in; "" for its own
};

// Birth places as practitioners type them, in Chinese and in English; the
// first answer, its coordinates within 0.01°.
const TBirthPlace BirthPlaces[] = {
    // Taiwan's municipalities and counties: full name, without 縣/市, 台 or 臺.
    {"新北市", "TW", 25.01427, 121.46719, "新北市", "板橋區"},
    {"新北", "TW", 25.01427, 121.46719, "新北市", "板橋區"},
    {"桃園", "TW", 24.9896, 121.3187, "桃園市", "桃園區"},
    {"苗栗縣", "TW", 24.56427, 120.82367, "苗栗縣", "苗栗市"},
    {"台東", "TW", 22.75991, 121.14457, "臺東縣", "臺東市"},
    {"臺東縣", "TW", 22.75991, 121.14457, "臺東縣", "臺東市"},
    {"嘉義市", "TW", 23.47917, 120.44889, "嘉義市", ""},
    {"澎湖", "TW", 23.5654, 119.58627, "澎湖縣", "馬公市"},
    {"連江縣", "TW", 26.15039, 119.93284, "連江縣", "南竿鄉"},
    {"基隆市", "TW", 25.13089, 121.74094, "基隆", ""},
    {"Chiayi", "TW", 23.45944, 120.33222, "嘉義縣", "太保市"},
    {"Kaohsiung", "TW", 22.61626, 120.31333, "高雄市", ""},
    // Districts with and without their suffix, and by an older suffix (鳳山市,
    // 烏來鄉): their own coordinates where the sources have them, else the seat's.
    {"中壢", "TW", 24.9896, 121.3187, "中壢區", "桃園區"},
    {"三重區", "TW", 25.01427, 121.46719, "三重區", "板橋區"},
    {"永和", "TW", 25.01427, 121.46719, "永和區", "板橋區"},
    {"鳳山", "TW", 22.62659, 120.36126, "鳳山區", ""},
    {"鳳山市", "TW", 22.62659, 120.36126, "鳳山區", ""},
    {"烏來鄉", "TW", 24.86397, 121.55133, "烏來區", ""},
    {"竹北", "TW", 24.83833, 121.00778, "竹北市", ""},
    {"羅東", "TW", 24.757, 121.753, "羅東鎮", "宜蘭市"},
    {"三灣", "TW", 24.56427, 120.82367, "三灣鄉", "苗栗市"},
    {"Sanwan Township", "TW", 24.56427, 120.82367, "三灣鄉", "苗栗市"},
    // China: the dump's Chinese names, in either script.
    {"梅州", "CN", 24.28859, 116.11768, "梅州", ""},
    {"台山", "CN", 22.25135, 112.7799, "台山", ""},
    {"昆山", "CN", 31.37762, 120.95431, "崑山", ""},
    {"广州", "CN", 23.11667, 113.25, "廣州市", ""},
    {"Meizhou", "CN", 24.28859, 116.11768, "梅州", ""},
    // Hong Kong, Macau, Malaysia, Singapore.
    {"屯門", "HK", 22.39175, 113.97157, "屯門", ""},
    {"Sha Tin", "HK", 22.38333, 114.18333, "Shatin", ""},
    {"澳门", "MO", 22.20056, 113.54611, "澳門", ""},
    {"Macau", "MO", 22.20056, 113.54611, "澳門", ""},
    {"怡保", "MY", 4.5841, 101.0829, "怡保", ""},
    {"新山", "MY", 1.4655, 103.7578, "新山", ""},
    {"Penang", "MY", 5.41123, 100.33543, "喬治市", ""},
    {"Singapore", "SG", 1.28967, 103.85007, "新加坡", ""},
    // Abroad, down to a village of 600 people.
    {"巴黎", "FR", 48.85341, 2.3488, "巴黎", ""},
    {"munich", "DE", 48.13743, 11.57549, "慕尼黑", ""},
    {"Matsuyama", "JP", 33.83916, 132.76574, "松山市", ""},
    {"Soldeu", "AD", 42.57688, 1.66769, "Soldeu", ""},
};

TEST_F(PlaceIndexTest, BirthPlacesOfTheChineseSpeakingCountriesAndAbroadAnswerWithCoordinates)
{
    ASSERT_TRUE(index.Valid());
    for (const TBirthPlace &row : BirthPlaces) {
        SCOPED_TRACE(row.typed);
        const auto found = index.Find(QString::fromUtf8(row.typed));
        ASSERT_FALSE(found.empty());
        const TPlaceMatch &m = found.front();
        EXPECT_TRUE(m.Exact);
        EXPECT_EQ(m.CountryCode, row.country);
        EXPECT_NEAR(m.Latitude, row.lat, 0.01);
        EXPECT_NEAR(m.Longitude, row.lng, 0.01);
        EXPECT_EQ(m.NameIn(LangTW), QString::fromUtf8(row.nameTw));
        EXPECT_EQ(m.SeatIn(LangTW), QString::fromUtf8(row.seatTw));
        EXPECT_EQ(m.SeatId != 0, *row.seatTw != '\0');
        EXPECT_FALSE(m.Zone.isEmpty());
    }
}

// A district without coordinates of its own takes its county seat's, and
// says whose they are in every language.
TEST_F(PlaceIndexTest, ADistrictWithoutCoordinatesTakesItsSeatsAndNamesIt)
{
    const auto district = index.Find(QStringLiteral("三灣鄉"));
    const auto seat = index.Find(QStringLiteral("苗栗市"));
    ASSERT_EQ(district.size(), 1u);
    ASSERT_FALSE(seat.empty());
    EXPECT_EQ(district[0].SeatId, seat[0].Id);
    EXPECT_EQ(seat[0].SeatId, 0);
    EXPECT_EQ(district[0].Latitude, seat[0].Latitude);
    EXPECT_EQ(district[0].Longitude, seat[0].Longitude);
    EXPECT_EQ(district[0].Zone, "Asia/Taipei");
    EXPECT_EQ(district[0].SeatIn(LangTW), "苗栗市");
    EXPECT_EQ(district[0].SeatIn(LangCN), "苗栗市");
    EXPECT_EQ(district[0].SeatIn(LangEN), "Miaoli");
    EXPECT_EQ(district[0].NameIn(LangCN), "三湾乡");
    EXPECT_EQ(district[0].Label(LangTW, true), "三灣鄉，苗栗縣，台灣");
    EXPECT_EQ(district[0].Label(LangCN, true), "三湾乡，苗栗县，台湾");
    EXPECT_EQ(district[0].Label(LangEN, true), "Sanwan Township, Miaoli County, Taiwan");
}

bool ChineseSpeaking(const QString &country)
{
    return QStringList{"CN", "TW", "HK", "MO", "SG", "MY"}.contains(country);
}

// Exact names first; a Chinese name in the Chinese-speaking countries before
// its homonyms elsewhere, however large; a county before its seat; else the
// larger place first.
TEST_F(PlaceIndexTest, ChineseNamesInChineseSpeakingCountriesComeFirstThenTheLargerPlace)
{
    struct TRanking
    {
        const char *typed;
        std::vector<const char *> first; // the first answers' names in traditional Chinese, in order
        const char *country;             // of the first answer
    } rows[] = {
        // Matsuyama (Japan, 500,000 people) after Taipei's district and China's hamlets.
        {"松山", {"松山區"}, "TW"},
        {"Matsuyama", {"松山市"}, "JP"},
        {"苗栗", {"苗栗縣", "苗栗市"}, "TW"},
        {"台東", {"臺東縣", "臺東市"}, "TW"},
        {"九龍", {"九龍"}, "HK"},   // Kowloon before China's villages
        {"廣州", {"廣州市"}, "CN"}, // Guangzhou before Gwangju, Korea
        {"新竹", {"新竹市", "新竹縣"}, "TW"},
        {"中正區", {"中正區", "中正區"}, "TW"}, // Taipei's and Keelung's
    };
    for (const TRanking &row : rows) {
        SCOPED_TRACE(row.typed);
        const auto found = index.Find(QString::fromUtf8(row.typed));
        ASSERT_GE(found.size(), row.first.size());
        EXPECT_EQ(found.front().CountryCode, row.country);
        for (size_t i = 0; i < row.first.size(); ++i)
            EXPECT_EQ(found[i].NameIn(LangTW), QString::fromUtf8(row.first[i])) << i;
        bool elsewhere = false;
        for (const TPlaceMatch &m : found) {
            EXPECT_TRUE(m.Exact);
            if (HasHanText(row.typed)) {
                EXPECT_FALSE(elsewhere && ChineseSpeaking(m.CountryCode)) << m.Name.toStdString();
                elsewhere = elsewhere || !ChineseSpeaking(m.CountryCode);
            }
        }
    }
    const auto songshan = index.Find(QStringLiteral("松山"));
    EXPECT_TRUE(
        std::any_of(songshan.begin(), songshan.end(), [](const TPlaceMatch &m) { return m.CountryCode == "JP"; }));
    const auto zhongzheng = index.Find(QStringLiteral("中正區"));
    ASSERT_EQ(zhongzheng.size(), 2u);
    EXPECT_EQ(zhongzheng[0].Label(LangTW, true), "中正區，臺北市，台灣");
    EXPECT_EQ(zhongzheng[1].Label(LangTW, true), "中正區，基隆市，台灣");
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

// A beginning of one to three letters that starts many names answers from
// the places the index keeps ready; they are those its whole key range gives.
TEST_F(PlaceIndexTest, ShortBeginningsAnswerAsTheirWholeRangeWould)
{
    for (const char *typed : {"s", "sa", "cha", "sha", "sain", "mar", "新", "k"}) {
        SCOPED_TRACE(typed);
        const auto ready = index.Find(QString::fromUtf8(typed), 20);
        const auto whole = index.Find(QString::fromUtf8(typed), 120); // past what is kept ready
        ASSERT_EQ(ready.size(), 20u);
        ASSERT_EQ(whole.size(), 120u);
        for (size_t i = 0; i < ready.size(); ++i) {
            EXPECT_EQ(ready[i].Id, whole[i].Id) << i;
            EXPECT_FALSE(ready[i].Exact);
        }
    }
    // A Chinese beginning in the Chinese-speaking countries first: Taipei for 台.
    EXPECT_EQ(index.Find(QStringLiteral("台"), 1).front().Name, "Taipei");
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
