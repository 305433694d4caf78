// The four pillars, hidden stems, ten stars, ten-star counts, luck direction
// and minutes to the counting term of 240 birth moments (1901-2099,
// Asia/Taipei) against an independent computation stored in
// data/NatalPeer.tsv (its header names the source), charted by the natal
// engine under its default options.
#include "FateTestEnv.h"

#include "foundation/platform/VojClock.h"
#include "engines/fate/VojFate.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

#include <gtest/gtest.h>

using namespace fatetest;

namespace {

// Ten names of two characters each, packed without separators, so star n starts at character 2 *
// n. The order must match the numbers GetTenStar returns.
const QString kTenStars = QStringLiteral("正印比肩劫財食神傷官偏財正財七殺正官偏印");

// Star 3 reads two characters from position 6, 食神. A negative star gives an empty string.
QString TenStarName(int star)
{
    return star < 0 ? QString() : kTenStars.mid(2 * star, 2);
}

// Both strings open with the last sign of their cycle because index 0 stands for it: stem 1 with
// branch 1 reads 甲子, stem 0 with branch 0 reads 癸亥.
QString PillarText(const TPillar &p)
{
    return QString(QStringLiteral("癸甲乙丙丁戊己庚辛壬")[p.TG()]) + QStringLiteral("亥子丑寅卯辰巳午未申酉戌")[p.DG()];
}

struct TPeerRow
{
    QString Moment;
    int Sex = 0;
    // One entry per pillar, in the order of P4, with the day at index 2.
    QStringList Pillars, Hidden, StemStars, HiddenStars;
    QString Counts, Direction;
    int Minutes = 0;
};

// A file that can't be opened yields an empty list, which the row count check in the test turns
// into a failure.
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
        // Malformed lines are dropped silently; only the minimum of 200 rows guards against losing
        // many. Empty columns still count towards the nine.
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

void SetBirth(TVojFate &fate, const TPeerRow &r)
{
    // UTC has no daylight saving gaps, so the clock fields reach the engine as written in the
    // table.
    const QDateTime t = VojClock::WallTime(r.Moment, QStringLiteral("yyyy-MM-dd HH:mm"), QTimeZone::utc());
    fate.MyData->Sex = r.Sex;
    fate.MyData->FateDate().SetVojDate(1, t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                       t.time().minute(), 0, 0);
}

} // namespace

TEST(FatePeer, AgreesWithTheIndependentTable)
{
    const QList<TPeerRow> rows = ReadPeerRows();
    ASSERT_GE(rows.size(), 200);
    EnsureDefaultZone();
    // One engine charts all rows, so a value left over from the previous birth would show up as a
    // mismatch.
    TVojFate fate(nullptr, nullptr);
    for (const TPeerRow &r : rows) {
        SCOPED_TRACE(r.Moment.toStdString());
        SetBirth(fate, r);
        fate.AccFate();
        const TVojDate *b = &fate.MyData->FateDate();
        const TBgPillars P(b->P4, false);
        QStringList pillars, hidden, stemStars, hiddenStars;
        for (int i = 0; i < 4; ++i) {
            pillars << PillarText(b->P4[i]);
            QString h, stars;
            for (int j = 0; j < 3; ++j) {
                const int s = GetHiddenStem(P.DG[i], j);
                // A negative stem marks an unused slot; skipping it keeps stems and stars paired.
                if (s < 0)
                    continue;
                h += QStringLiteral("癸甲乙丙丁戊己庚辛壬")[s];
                stars += (stars.isEmpty() ? QString() : QStringLiteral(",")) + TenStarName(GetTenStar(P.DayTG(), s));
            }
            hidden << h;
            hiddenStars << stars;
            // The day stem is the reference for the other stars, so it gets a label instead of a
            // star.
            stemStars << (i == 2 ? QStringLiteral("日主") : TenStarName(GetTenStar(P.DayTG(), P.TG[i])));
        }
        EXPECT_EQ(pillars, r.Pillars);
        EXPECT_EQ(hidden, r.Hidden);
        EXPECT_EQ(stemStars, r.StemStars);
        EXPECT_EQ(hiddenStars, r.HiddenStars);

        QStringList counts;
        for (int n : fate.TenStarAll)
            counts << QString::number(n);
        EXPECT_EQ(counts.join(QLatin1Char(',')), r.Counts);

        // Despite its name, GoBack is 1 for forward luck.
        EXPECT_EQ(fate.GoBack == 1 ? QStringLiteral("順") : QStringLiteral("逆"), r.Direction);
        // The two ephemerides put a term a few seconds apart (one minute of
        // cutting); past the observed delta T (2025) their forecasts part, by
        // up to about a minute in twenty years.
        const int year = r.Moment.left(4).toInt();
        // Up to 2025 this allows 1 minute, for 2099 it allows 1 + 74 / 20 = 4.7. The divisor is a
        // double to keep the fraction.
        const double tolerance = 1 + std::max(0, year - 2025) / 20.0;
        // JHNearDay is in days, hence 1440; the tiny extra absorbs rounding at the exact limit.
        EXPECT_NEAR(fate.JHNearDay * 1440, r.Minutes, tolerance + 1e-6);
    }
}
