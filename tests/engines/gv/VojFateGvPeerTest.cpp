// The bureau, the life and body palaces, the palaces of the fourteen main
// stars and of 文昌 文曲 左輔 右弼 祿存 擎羊 陀羅 天魁 天鉞, and the year
// stem's four transformations of 150 birth moments, against a public
// star-chart library's default school stored in data/StarPeer.tsv (its
// header names the source and how the moments were chosen).
#include "GvTestEnv.h"

#include "foundation/lang/TermTable.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

constexpr int Main = static_cast<int>(TGvMpType::Main);
const QString kPalaces = QStringLiteral("亥子丑寅卯辰巳午未申酉戌"); // palace 0 is 亥

struct TStarPeerRow
{
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Sex = 0;
    int Bureau = 0;
    QChar Life, Body;
    QString StarPalaces; // one branch per star of kStars
    QStringList Change4; // 祿 權 科 忌
};

const QStringList kStars = QStringLiteral("紫微 天機 太陽 武曲 天同 廉貞 天府 太陰 貪狼 巨門 天相 天梁 七殺 破軍 "
                                          "文昌 文曲 左輔 右弼 祿存 擎羊 陀羅 天魁 天鉞")
                               .split(QLatin1Char(' '));

QList<TStarPeerRow> ReadStarPeer()
{
    QList<TStarPeerRow> rows;
    for (const QStringList &f : testenv::DataRows(QStringLiteral("tests/engines/gv/data/StarPeer.tsv"), 8)) {
        const testenv::TClock t = testenv::ParseClock(f[0]);
        TStarPeerRow r;
        r.Year = t.Year;
        r.Month = t.Month;
        r.Day = t.Day;
        r.Hour = t.Hour;
        r.Minute = t.Minute;
        r.Sex = f[1].toInt();
        r.Bureau = f[3].toInt();
        r.Life = f[4].at(0);
        r.Body = f[5].at(0);
        r.StarPalaces = f[6];
        r.Change4 = f[7].split(QLatin1Char(','));
        rows.append(r);
    }
    return rows;
}

QString StarName(int star)
{
    return star >= 0 ? Term::Star.value(star) : QString();
}

} // namespace

TEST(VojFateGvPeer, AgreesWithAPublicStarChartLibrary)
{
    const QList<TStarPeerRow> rows = ReadStarPeer();
    ASSERT_GE(rows.size(), 100) << "the fixture is missing or short";
    ASSERT_TRUE(LoadTermTableText(BuiltInTermText()));
    QList<int> starIndex;
    for (const QString &name : kStars) {
        starIndex.append(Term::Star.indexOf(name));
        ASSERT_GE(starIndex.last(), 0) << name.toStdString();
    }
    for (const TStarPeerRow &r : rows) {
        const auto fate = Chart(r.Year, r.Month, r.Day, r.Hour, r.Minute, r.Sex);
        const std::string at = QStringLiteral("%1-%2-%3 %4:%5")
                                   .arg(r.Year)
                                   .arg(r.Month)
                                   .arg(r.Day)
                                   .arg(r.Hour)
                                   .arg(r.Minute)
                                   .toStdString();
        EXPECT_EQ(fate->FiveBoard, r.Bureau) << at;
        EXPECT_EQ(kPalaces.at(fate->Main[Main]), r.Life) << at;
        EXPECT_EQ(kPalaces.at(fate->Body[Main]), r.Body) << at;
        for (int i = 0; i < kStars.size(); ++i) {
            const int gon = fate->Star[starIndex[i]].Gon;
            ASSERT_GE(gon, 0) << at << " " << kStars[i].toStdString();
            EXPECT_EQ(kPalaces.at(gon), r.StarPalaces.at(i)) << at << " " << kStars[i].toStdString();
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(StarName(fate->Change4[Main][k]), r.Change4.value(k)) << at << " transformation " << k;
    }
}
