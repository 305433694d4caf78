// The four pillars, hidden stems, ten stars, ten-star counts, luck direction
// and minutes to the counting term of 240 birth moments (1901-2099,
// Asia/Taipei) against an independent computation stored in
// data/NatalPeer.tsv (its header names the source).
#include "FateTestEnv.h"

#include "engines/fate/VojFateBgCounts.h"
#include "engines/fate/VojFateBgLuck.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace fatetest;

namespace {

const QString kTenStars = QStringLiteral("正印比肩劫財食神傷官偏財正財七殺正官偏印");

QString TenStarName(int star)
{
    return star < 0 ? QString() : kTenStars.mid(2 * star, 2);
}

QString PillarText(const TPillar &p)
{
    return QString(QStringLiteral("癸甲乙丙丁戊己庚辛壬")[p.TG()]) + QStringLiteral("亥子丑寅卯辰巳午未申酉戌")[p.DG()];
}

struct TPeerRow
{
    QString Moment;
    int Sex = 0;
    QStringList Pillars, Hidden, StemStars, HiddenStars;
    QString Counts, Direction;
    int Minutes = 0;
};

QList<TPeerRow> ReadPeerRows()
{
    QFile file(testenv::SourceDir() + QStringLiteral("/tests/engines/fate/data/NatalPeer.tsv"));
    QList<TPeerRow> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() != 9)
            continue;
        TPeerRow r;
        r.Moment = f[0];
        r.Sex = f[1].toInt();
        r.Pillars = f[2].split(QLatin1Char(' '));
        r.Hidden = f[3].split(QLatin1Char(' '));
        r.StemStars = f[4].split(QLatin1Char(' '));
        r.HiddenStars = f[5].split(QLatin1Char(' '));
        r.Counts = f[6];
        r.Direction = f[7];
        r.Minutes = f[8].toInt();
        rows.append(r);
    }
    return rows;
}

std::unique_ptr<TVojDate> BirthDate(const QString &moment)
{
    const QDateTime t = QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd HH:mm"));
    return DateAt(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute());
}

} // namespace

TEST(FatePeer, AgreesWithTheIndependentTable)
{
    const QList<TPeerRow> rows = ReadPeerRows();
    ASSERT_GE(rows.size(), 200);
    for (const TPeerRow &r : rows) {
        SCOPED_TRACE(r.Moment.toStdString());
        auto b = BirthDate(r.Moment);
        const TBgPillars P(b->P4, false);
        QStringList pillars, hidden, stemStars, hiddenStars;
        for (int i = 0; i < 4; ++i) {
            pillars << PillarText(b->P4[i]);
            QString h, stars;
            for (int j = 0; j < 3; ++j) {
                const int s = GetHiddenStem(P.DG[i], j);
                if (s < 0)
                    continue;
                h += QStringLiteral("癸甲乙丙丁戊己庚辛壬")[s];
                stars += (stars.isEmpty() ? QString() : QStringLiteral(",")) + TenStarName(GetTenStar(P.DayTG(), s));
            }
            hidden << h;
            hiddenStars << stars;
            stemStars << (i == 2 ? QStringLiteral("日主") : TenStarName(GetTenStar(P.DayTG(), P.TG[i])));
        }
        EXPECT_EQ(pillars, r.Pillars);
        EXPECT_EQ(hidden, r.Hidden);
        EXPECT_EQ(stemStars, r.StemStars);
        EXPECT_EQ(hiddenStars, r.HiddenStars);

        TVojFateBg F;
        AccBgCounts(F, P, 1);
        QStringList counts;
        for (int n : F.TenStarAll)
            counts << QString::number(n);
        EXPECT_EQ(counts.join(QLatin1Char(',')), r.Counts);

        AccBgTermDistances(F, *b);
        AccBgDirection(F, *b, r.Sex, 0, 0);
        EXPECT_EQ(F.GoBack == 1 ? QStringLiteral("順") : QStringLiteral("逆"), r.Direction);
        // The two ephemerides put a term a few seconds apart (one minute of
        // cutting); after 2050 their extrapolations of delta T part by up to
        // two minutes more.
        const int tolerance = r.Moment.left(4).toInt() > 2050 ? 3 : 1;
        EXPECT_NEAR(BgLuckMinutes(F, *b, 1), r.Minutes, tolerance);
    }
}
