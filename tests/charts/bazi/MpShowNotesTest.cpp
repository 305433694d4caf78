// The luck-start strips and the notes blocks of the natal chart, for the
// fixture person, for an unknown hour and for a person entered by pillars.
#include "NatalFixture.h"

#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowNotes.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <functional>

namespace {

// The TextIn calls divide strip into 14 columns and one row, and block into 9 columns and 4 rows.
// A column number in an expectation times 40 is therefore an x position, and the sizes here and
// the grid numbers there must change together.
struct Notes : NatalFixture
{
    const QRectF strip{0, 0, 560, 40};  // 14 columns of 40
    const QRectF block{0, 0, 360, 320}; // 9 columns of 40, rows of 80
};

using TStripRoutine = std::function<void(const TVojSoft &, TCanvas &, const QRectF &)>;

// The values are written straight into fate and no recalculation follows, so the strips draw
// exactly these numbers. Each strip is drawn for three kinds of person: captions and frame must
// stay in all three, the values only in the first.
TEST_F(Notes, StripsShowTheirValuesOnlyWithABirthMoment)
{
    fate->BigYear = 7;
    fate->BigMonth = 4;
    fate->BigDay = 19;
    fate->BigTG = 7; // 庚, and five stems on 乙: the second stem wraps
    fate->BigJH = 4;
    fate->BigJHDay = 12;
    // About 11 minutes (0.0076388 × 1440). The strip shows two decimals, rounded: cutting off
    // would give 0.00 instead of 0.01.
    fate->JHDays = 0.0076388;
    const struct
    {
        TStripRoutine Draw;
        QStringList Values;
        QStringList Captions;
    } strips[] = {
        {DrawBigStartAge,
         {"7", "4", "19"},
         {Term::MpBgMisc[17], Term::MpBgMisc[18], Term::MpBgMisc[19], Term::MpBgMisc[20]}},
        {DrawBigStartYear,
         {QStringLiteral("庚"), QStringLiteral("乙"), Term::JH[4], "12"},
         {Term::MpBgMisc[21], Term::MpBgMisc[22], Term::MpBgMisc[23], Term::MpBgMisc[24], Term::MpBgMisc[25]}},
        {DrawBirthTermDays, {Term::JH[2], "0.01"}, {Term::MpBgMisc[55], Term::MpBgMisc[56]}},
    };
    // HourGood true stands for an hour that is not known, UseFG for a person entered by pillars.
    // Either one removes the birth moment, so values are expected just when both are false.
    const struct
    {
        bool UseFG, HourGood, Values;
    } people[] = {{false, false, true}, {false, true, false}, {true, false, false}};
    for (const auto &who : people) {
        person->UseFG = who.UseFG;
        person->HourGood = who.HourGood;
        for (const auto &s : strips) {
            TRecordingCanvas canvas;
            s.Draw(*soft, canvas, strip);
            // Collects what was drawn apart from the captions, in drawing order. The lists are
            // compared whole, so an extra, missing or swapped value fails. Captions are taken out
            // by equal text, so the test values must differ from them.
            QStringList expected;
            for (const QString &t : canvas.Texts())
                if (!s.Captions.contains(t))
                    expected.append(t);
            EXPECT_EQ(expected, who.Values ? s.Values : QStringList()) << who.UseFG << who.HourGood;
            for (const QString &caption : s.Captions)
                EXPECT_TRUE(canvas.Texts().contains(caption));
            EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::DrawRect).size(), 1) << "the outer frame";
        }
    }
}

TEST_F(Notes, StripsPlaceValuesInTheirCellsAndColours)
{
    // Here 2 + 5 = 7 stays inside the ten stems, the case without the wrap.
    fate->BigTG = 2;
    fate->BigJHDay = 3;
    TRecordingCanvas canvas;
    DrawBigStartYear(*soft, canvas, strip);
    const QString first = Term::Stem[2], second = Term::Stem[7];
    EXPECT_EQ(TextIn(canvas, strip, 14, 1, 2, 0, 1, 1), first);
    EXPECT_EQ(TextIn(canvas, strip, 14, 1, 4, 0, 1, 1), second);
    EXPECT_EQ(TextOp(canvas, second).Fill.Color, MpColor::Green);
    EXPECT_EQ(TextOp(canvas, Term::JH[fate->BigJH]).Fill.Color, MpColor::Purple);
    EXPECT_EQ(TextOp(canvas, QStringLiteral("3")).Fill.Color, MpColor::Blue);
    EXPECT_EQ(TextOp(canvas, Term::MpBgMisc[25]).Fill.Color, MpColor::Black);
}

TEST_F(Notes, BirthTermIsTheSectionalTermAtOrBeforeTheBirth)
{
    // Even numbers are the sectional terms. An odd JHn steps back by one, 3 to 2 and 23 to 22,
    // while an even one stays, so 0 does not lead to a negative index.
    const struct
    {
        int JHn, Term;
    } cases[] = {{2, 2}, {3, 2}, {23, 22}, {0, 0}};
    for (const auto &c : cases) {
        person->FateDate().JHn = c.JHn;
        TRecordingCanvas canvas;
        DrawBirthTermDays(*soft, canvas, strip);
        EXPECT_EQ(TextIn(canvas, strip, 14, 1, 2, 0, 2, 1), Term::JH[c.Term]) << c.JHn;
    }
}

TEST_F(Notes, PalacesShowDerivedPillarsRightToLeft)
{
    const QRectF r(0, 0, 280, 320); // 7 columns of 40, rows of 80
    // Index 0 is the last of a cycle, not an empty value: pillar 0 is 癸亥 and pillar 1 is 甲子. The
    // void pair is numbered by its first branch, so 11 gives 戌亥.
    fate->TaiUan = 0;               // the sixtieth pillar
    fate->TaiSh = 1;
    fate->YearSpaceDie = 11;
    const TVojDate &date = person->FateDate();
    // The palace pillars need a birth moment, so only the first row has them. The computed pattern
    // is missing for an unknown hour but present for a person entered by pillars. A pattern typed
    // by the user is shown even without an hour and changes the heading from entry 34 to 35.
    const struct
    {
        bool UseFG, HourGood;
        QString UserPattern;
        bool Palaces;
        QString Pattern, Heading;
    } cases[] = {
        {false, false, {}, true, Term::BgLayout[fate->BgLayout], Term::MpBgMisc[34]},
        {false, true, {}, false, {}, Term::MpBgMisc[34]},
        {false, true, QStringLiteral("從財格"), false, QStringLiteral("從財格"), Term::MpBgMisc[35]},
        {true, false, {}, false, Term::BgLayout[fate->BgLayout], Term::MpBgMisc[34]},
    };
    for (const auto &c : cases) {
        person->UseFG = c.UseFG;
        person->HourGood = c.HourGood;
        person->MyBgLayout = c.UserPattern;
        TRecordingCanvas canvas;
        DrawBgPalaces(*soft, canvas, r);
        const QString life = c.Palaces ? StemBranchText(date.MainPP.TG(), date.MainPP.DG()) : QString();
        const QString body = c.Palaces ? StemBranchText(date.BodyPP.TG(), date.BodyPP.DG()) : QString();
        // Column 6 is the rightmost, x 240 to 280. Captions are looked up in rows 0 and 1, values
        // in rows 2 and 3.
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 6, 0, 1, 2), Term::MpBgMisc[32]);
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 6, 2, 1, 2), life);
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 5, 2, 1, 2), body);
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 4, 0, 1, 2), c.Heading);
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 4, 2, 1, 2), c.Pattern);
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 3, 2, 1, 2), QStringLiteral("癸亥"));
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 2, 2, 1, 2), QStringLiteral("甲子"));
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 1, 2, 1, 2), QStringLiteral("戌亥"));
        EXPECT_EQ(TextIn(canvas, r, 7, 4, 0, 2, 1, 2), VoidPairText(fate->DaySpaceDie));
        EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 7) << "six column lines and one under row 1";
    }
}

TEST_F(Notes, EightMansionTableFollowsTheHouseGroups)
{
    // 伏位 (star 3) is the trigram's own direction; each row uses the eight
    // outer directions once; an east house's four lucky stars point to the
    // east group's directions (north, south, east, south-east).
    const int own[8] = {2, 6, 7, 0, 3, 4, 1, 8}; // 坤 SW, 乾 NW, 兌 W, 離 S, 震 E, 巽 SE, 坎 N, 艮 NE
    // Direction numbers follow the nine-palace square, with south, its nine, written as 0: 1 is
    // north, 2 south-west, 3 east, 4 south-east, 6 north-west, 7 west, 8 north-east. The centre,
    // 5, is no direction and must not appear in a row.
    const QList<int> eastDirections = {0, 1, 3, 4};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(HouseStarDirection(t, 3), own[t]) << Term::Divin8[t].toStdString();
        QList<int> row;
        for (int s = 0; s < 8; ++s)
            row.append(HouseStarDirection(t, s));
        QList<int> sorted = row;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (QList<int>{0, 1, 2, 3, 4, 6, 7, 8})) << t;
        // Two truth values are compared, so west houses are covered too: none of their first four
        // stars may point to an east direction. As a row holds the eight directions once, the last
        // four stars then belong to the other group.
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(eastDirections.contains(row[s]), IsEastHouse(t)) << t << " star " << s;
    }
    // Check rows as the eight-mansion almanacs print them, 生氣 to 絕命.
    const struct
    {
        int Trigram;
        const char16_t *Directions;
    } rows[] = {{6, u"東南,正東,正南,正北,正西,西北,東北,西南"},  // 坎
                {1, u"正西,東北,西南,西北,東南,正北,正東,正南"}}; // 乾
    for (const auto &row : rows) {
        QStringList drawn;
        for (int s = 0; s < 8; ++s)
            drawn.append(Term::Pos8.value(HouseStarDirection(row.Trigram, s)));
        EXPECT_EQ(drawn.join(u','), QString::fromUtf16(row.Directions)) << Term::Divin8[row.Trigram].toStdString();
    }
    // Trigrams and stars both run from 0 to 7. The first number beyond either range gives -1, not
    // a direction.
    EXPECT_EQ(HouseStarDirection(8, 0), -1);
    EXPECT_EQ(HouseStarDirection(0, 8), -1);
    // 離 震 巽 坎, numbers 3 to 6, are the east houses; 坤 乾 兌 (0 to 2) and 艮 (7) are the west ones.
    const bool east[8] = {false, false, false, true, true, true, true, false};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(IsEastHouse(t), east[t]) << Term::Divin8[t].toStdString();
}

TEST_F(Notes, HouseStarsStandRightToLeftWithTheTrigram)
{
    for (int house : {0, 3, 6}) {
        fate->HouseDivin = house;
        TRecordingCanvas canvas;
        DrawBgHouseStars(*soft, canvas, block);
        for (int s = 0; s < 8; ++s) {
            // Star 0 stands in column 7 and star 7 in column 0; column 8, at the right edge, is
            // kept for the house.
            const QString star = TextIn(canvas, block, 9, 4, 7 - s, 0, 1, 2);
            EXPECT_EQ(star, Term::BJBig[s]);
            EXPECT_EQ(TextOp(canvas, star.left(1)).Fill.Color, s < 4 ? MpColor::Green : MpColor::Red);
            EXPECT_EQ(TextIn(canvas, block, 9, 4, 7 - s, 2, 1, 2), Term::Pos8[HouseStarDirection(house, s)]);
        }
        const QString group = (IsEastHouse(house) ? Term::Pos4[1] : Term::Pos4[3]) + Term::BigNumC[4];
        EXPECT_EQ(TextIn(canvas, block, 9, 4, 8, 0, 1, 2), group);
        const TCanvasOp name = TextOp(canvas, Term::Divin8[house]);
        EXPECT_EQ(name.Fill.Color, MpColor::Red);
        EXPECT_FALSE(canvas.OpsOf(TCanvasOpKind::FillRect).isEmpty() && canvas.OpsOf(TCanvasOpKind::FillPath).isEmpty())
            << "the trigram figure";
        EXPECT_EQ(canvas.OpsOf(TCanvasOpKind::Line).size(), 9) << "eight column lines and one under row 1";
    }
    fate->HouseDivin = 9; // outside the trigrams: the stars without directions
    TRecordingCanvas odd;
    DrawBgHouseStars(*soft, odd, block);
    EXPECT_TRUE(TextIn(odd, block, 9, 4, 0, 2, 8, 2).isEmpty()) << "no directions";
    // Star 0 is at the right yet heads the joined string, so the texts come back in drawing order
    // and not from left to right.
    EXPECT_EQ(TextIn(odd, block, 9, 4, 0, 0, 8, 2), Term::BJBig.mid(0, 8).join(QString()));
    person->UseFG = true;
    TRecordingCanvas byPillars;
    DrawBgHouseStars(*soft, byPillars, block);
    EXPECT_EQ(byPillars.Texts().join(QString()), Term::BJBig.mid(0, 8).join(QString()))
        << "only the stars: no directions, no house";
}

TEST_F(Notes, NotesBlockGoverningStemAndHouse)
{
    TRecordingCanvas canvas;
    DrawBgMisc(*soft, canvas, block);
    // P4[2] is the day pillar. The governing stem is shown together with its ten-star relation to
    // that day stem.
    const int dayMaster = person->FateDate().P4[2].TG();
    const QString governing = Term::Stem[fate->PersonTG] +
                              fate->VojFateOp->TenStarShowStr[GetTenStar(dayMaster, fate->PersonTG)];
    EXPECT_EQ(TextIn(canvas, block, 9, 4, 0, 0, 1, 4).remove(u' '), governing);
    EXPECT_EQ(TextIn(canvas, block, 9, 4, 1, 0, 1, 4), Term::MpBgMisc[40]);
    EXPECT_TRUE(Shows(canvas, QStringLiteral("命宮"))) << "the palaces block inside";
    EXPECT_EQ(TextIn(canvas, block, 9, 4, 8, 3, 1, 1), Term::Divin8[fate->HouseDivin]);

    // -1 means that the user chose no governing stem: the column stays empty and the caption is
    // entry 40. A chosen stem, here 3, fills the column and changes the caption to entry 41.
    const struct
    {
        int UserStem;
        bool Governing;
        int Caption;
    } byPillars[] = {{-1, false, 40}, {3, true, 41}};
    person->UseFG = true;
    // The fixture's own pillars are entered again, so just the way of entry changes. AccFate runs
    // after each change of MyBgPersonTG so that the drawing sees a fate worked out with that
    // choice.
    person->MyP4 = person->FateDate().P4;
    for (const auto &c : byPillars) {
        person->MyBgPersonTG = c.UserStem;
        soft->AccFate();
        TRecordingCanvas p;
        DrawBgMisc(*soft, p, block);
        EXPECT_EQ(TextIn(p, block, 9, 4, 1, 0, 1, 4), Term::MpBgMisc[c.Caption]);
        EXPECT_EQ(TextIn(p, block, 9, 4, 0, 0, 1, 4).isEmpty(), !c.Governing);
        EXPECT_TRUE(TextIn(p, block, 9, 4, 8, 0, 1, 4).isEmpty()) << "no house for a person entered by pillars";
    }
}

} // namespace
