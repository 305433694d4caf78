// One palace of the star chart: which text lands at which position of the
// palace's text box, with which tag, size and colour, and which items the
// switches and the cell's shape leave out.
#include "StarFixture.h"

#include "calendar/stems/VojFateFunc.h"

#include <algorithm>

namespace {

// Colours are written as alpha, red, green, blue, with FF as the alpha of an opaque colour.
constexpr TAlphaColor Green = 0xFF008000, White = 0xFFFFFFFF, Red = 0xFFFF0000, Blue = 0xFF0000FF;
constexpr TAlphaColor DarkBlue = 0xFF00008B, Purple = 0xFF800080, DarkOrange = 0xFFFF8C00;
// 0.3 * 255 is 76.5, cut to 76, which is 4C in hexadecimal.
constexpr TAlphaColor FaintYellow = 0x4CFFFF00; // yellow at 30 % opacity
// A cell this broad counts as wide and has room for items that the default cell of Palace() shows
// only in full detail.
const QRectF Wide(0, 0, 260, 160);

using GvPalace = StarFixture;

// Items are found by tag. A palace's name has the palace number plus 2000, its branch the number
// plus 500, and the body mark 2012, one past the last name tag of 2011.
TEST_F(GvPalace, NamesEveryPalaceTheBodyPalaceWithItsMark)
{
    // Entry 12 follows the twelve palace names and holds the number of the body palace. Outside
    // 0..11 the loop would never reach the body branch, so the test stops here.
    const int body = fate->Gon[0][12];
    ASSERT_GE(body, 0);
    ASSERT_LT(body, 12);
    for (int p = 0; p < 12; ++p) {
        const TTextBox box = Palace(p, Natal(true));
        const QList<TItem> name = ItemsOf(box, p + 2000);
        ASSERT_EQ(name.size(), 1) << p;
        EXPECT_EQ(name[0].Pos, TShowPosition::Bottom);
        EXPECT_DOUBLE_EQ(name[0].First.FontSize, 28);
        const QString gon = Term::Gon.value(fate->Gon[0][p]);
        if (p == body) {
            EXPECT_EQ(name[0].Text, Term::Gon1.value(fate->Gon[0][p])) << "no 宮 after the body palace's name";
            const QList<TItem> mark = ItemsOf(box, 2012);
            ASSERT_EQ(mark.size(), 1);
            EXPECT_EQ(mark[0].Text, QStringLiteral("身"));
            EXPECT_EQ(mark[0].First.FontColor, Green);
            EXPECT_EQ(mark[0].Line, name[0].Line) << "the mark continues the name";
        } else {
            // A one-character name is filled up with 宮, while a two-character name already takes
            // both places and gets none.
            EXPECT_EQ(name[0].Text, (gon + QStringLiteral("宮")).left(2)) << p;
            EXPECT_TRUE(ItemsOf(box, 2012).isEmpty());
        }
        // In full detail the name stands one blank in.
        EXPECT_EQ(LineOf(box, p + 2000).left(1), Term::Space) << p;
        // value(0) returns an empty item when the list is empty, so a missing branch fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(ItemsOf(box, p + 500).value(0).Text, Term::Bran.value(p)) << "the palace's branch";
    }
    // A narrow palace without full detail starts the name at the margin.
    EXPECT_NE(LineOf(Palace(0, Natal(false)), 2000).left(1), Term::Space);
    EXPECT_EQ(LineOf(Palace(0, Natal(false), Wide), 2000).left(1), Term::Space) << "a wide palace keeps the blank";
}

TEST_F(GvPalace, StemTakesTheColourOfTheLevelDrawnAndContinuesTheBranch)
{
    // The natal level has index 0 and the year index 4, so the stem of palace 4 is looked up under
    // 1004 and then under 1404.
    for (TGvMpType level : {TGvMpType::Main, TGvMpType::Year}) {
        TGvPalaceShow show = Natal(true);
        show.GvMpType = level;
        const int l = int(level);
        const TTextBox box = Palace(4, show);
        const QList<TItem> stem = ItemsOf(box, 4 + 100 * l + 1000);
        ASSERT_EQ(stem.size(), 1);
        EXPECT_EQ(stem[0].Text, Term::Stem.value(fate->Stem[l][4]));
        EXPECT_EQ(stem[0].First.FontColor, op->C4Color[l]);
        EXPECT_TRUE(stem[0].First.FontStyle.testFlag(TFontStyle::Bold));
        const QList<TItem> branch = ItemsOf(box, 4 + 500);
        ASSERT_EQ(branch.size(), 1);
        EXPECT_EQ(branch[0].First.FontColor, DarkBlue);
        // The line is compared only when both items are set to the same position, since items at
        // different positions cannot share one.
        if (branch[0].Pos == stem[0].Pos) {
            EXPECT_EQ(branch[0].Line, stem[0].Line) << "stem and branch share one line by default";
        }
    }
}

// Ages run in steps of twelve from the palace's first age. From 5 with the range 20..60, 17 is too
// low and 65 too high, which leaves 29, 41 and 53.
TEST_F(GvPalace, SmallLimitAgesEveryTwelveYearsWithinTheRange)
{
    struct Case
    {
        int ShowSmall, Min, Max, Small, Cycle;
        bool Full;
        QString Expected;
        TAlphaColor Color;
    };
    // The third case lies in a gap of the series: 89 is below 90 and 101 is above 100, so no item
    // is made at all, not even an empty one.
    const Case cases[] = {
        {1, 1, 100, 5, 9, true, QStringLiteral("5 17 29 41 53 65 77 89"), DarkBlue},
        {1, 20, 60, 5, 9, true, QStringLiteral("29 41 53"), DarkBlue},
        {1, 90, 100, 5, 9, true, QString(), 0},                    // no age in the range
        {2, 1, 40, 5, 7, true, QStringLiteral("7 19 31"), Purple}, // the age cycle
        {1, 1, 100, 5, 9, false, QString(), 0},                    // only with full detail
        {0, 1, 100, 5, 9, true, QString(), 0},
    };
    for (const Case &c : cases) {
        op->ShowSmall = TFateByte(c.ShowSmall);
        op->AgeNumMin = TFateByte(c.Min);
        op->AgeNumMax = TFateByte(c.Max);
        // The first ages are written straight into the fate, so the expected texts do not depend
        // on the person of the fixture.
        fate->FlowSmall[3] = c.Small;
        fate->FlowAge[3] = c.Cycle;
        // The tag comes from the small limit in both modes. The age cycle case is therefore also
        // found under 105, although its text starts with 7.
        const QList<TItem> ages = ItemsOf(Palace(3, Natal(c.Full)), c.Small + 100);
        if (c.Expected.isEmpty()) {
            EXPECT_TRUE(ages.isEmpty()) << c.Min << ".." << c.Max;
            continue;
        }
        ASSERT_EQ(ages.size(), 1) << c.Expected.toStdString();
        EXPECT_EQ(ages[0].Text, c.Expected);
        EXPECT_EQ(ages[0].First.FontColor, c.Color);
        EXPECT_DOUBLE_EQ(ages[0].First.FontSize, 18);
        EXPECT_EQ(ages[0].Pos, TShowPosition::Bottom);
    }
}

// The start age decides, not the end age: 95 keeps its end of 104, while 102 loses its end of 111
// unless the palace has full detail.
TEST_F(GvPalace, TenYearLimitDropsItsEndAgeAboveNinetyNineUnlessFull)
{
    struct Case
    {
        int Start;
        bool Full;
        QString Expected;
    };
    const Case cases[] = {{32, false, QStringLiteral("32~41")},
                          {95, false, QStringLiteral("95~104")},
                          {102, false, QStringLiteral("102~")},
                          {102, true, QStringLiteral("102~111")}};
    op->ShowBig = 1;
    for (const Case &c : cases) {
        fate->FlowBig[6] = c.Start;
        const TTextBox box = Palace(6, Natal(c.Full));
        const QList<TItem> ages = ItemsOf(box, c.Start + 300);
        ASSERT_EQ(ages.size(), 1) << c.Start;
        EXPECT_EQ(ages[0].Text, c.Expected);
        EXPECT_TRUE(ages[0].First.FontStyle.testFlag(TFontStyle::Bold));
        // The comparison with Full covers both directions: the blank must be there with full
        // detail and must be missing without it.
        EXPECT_EQ(LineOf(box, c.Start + 300).left(1) == Term::Space, c.Full) << "a blank leads the ages in full detail";
    }
}

TEST_F(GvPalace, TenYearLimitYearsOrPillarsForAPersonEnteredAsPillars)
{
    op->ShowBigYear = 1;
    // Both the expected years and the item's tag come from this start age. The period covers a to
    // a + 9 inclusive, so the years differ by nine.
    const int a = fate->FlowBig[2];
    int fg1 = 0, year1 = 0, fg2 = 0, year2 = 0;
    fate->AccAgeYearPP(a, fg1, year1, op->AgeMode);
    fate->AccAgeYearPP(a + 9, fg2, year2, op->AgeMode);
    ASSERT_EQ(year2 - year1, 9) << "ten years of the period";
    const QList<TItem> years = ItemsOf(Palace(2, Natal(true)), a + 400);
    ASSERT_EQ(years.size(), 1);
    EXPECT_EQ(years[0].Text, QStringLiteral("%1~%2").arg(year1).arg(year2));
    EXPECT_EQ(years[0].First.FontColor, Red);

    person->UseFG = true;
    // The pillars are computed again after the switch, because the values obtained before it need
    // not hold for a person entered as pillars.
    fate->AccAgeYearPP(a, fg1, year1, op->AgeMode);
    fate->AccAgeYearPP(a + 9, fg2, year2, op->AgeMode);
    // A pillar number gives its stem by the remainder of ten and its branch by the remainder of
    // twelve: 13 gives stem 3 and branch 1.
    const QString first = Term::Stem.value(fg1 % 10) + Term::Bran.value(fg1 % 12);
    const QString second = Term::Stem.value(fg2 % 10) + Term::Bran.value(fg2 % 12);
    EXPECT_EQ(TagText(Palace(2, Natal(true)), a + 400), first + QStringLiteral("~") + second);
    // Without full detail the second pillar is left out but the tilde stays, so the text still
    // reads as a period.
    EXPECT_EQ(TagText(Palace(2, Natal(false)), a + 400), first + QStringLiteral("~"));
}

TEST_F(GvPalace, FlowPalaceNamesFollowTheLevelSwitches)
{
    struct Case
    {
        std::vector<int> On; // levels 1..7 switched on
        TGvMpType Drawn;
        std::vector<int> Shown;
    };
    // The level drawn counts only when no switch is on. In the third case the year is drawn, yet
    // only level 1 shows its name.
    const Case cases[] = {
        {{}, TGvMpType::Main, {}},   // the natal level has no flow name
        {{}, TGvMpType::Year, {4}},  // none on: the level drawn
        {{1}, TGvMpType::Year, {1}}, // some on: only those
        {{1, 4, 7}, TGvMpType::Year, {1, 4, 7}},
    };
    for (const Case &c : cases) {
        TGvPalaceShow show = Natal(false);
        show.GvMpType = c.Drawn;
        for (int l : c.On)
            show.C4Show[l] = true;
        const TTextBox box = Palace(8, show);
        // The loop visits the levels that are off as well, so a name shown by mistake is caught.
        // The tag for palace 8 at level 4 is 2408.
        for (int l = 1; l < 8; ++l) {
            const QList<TItem> name = ItemsOf(box, 8 + 100 * l + 2000);
            const bool expected = std::count(c.Shown.begin(), c.Shown.end(), l) > 0;
            ASSERT_EQ(name.size(), expected ? 1 : 0) << "level " << l;
            if (!expected)
                continue;
            EXPECT_EQ(name[0].Text, Term::Flow1.value(l) + Term::Gon1.value(fate->Gon[l][8]));
            EXPECT_EQ(name[0].Pos, TShowPosition::LeftCenter) << "without full detail";
            EXPECT_EQ(name[0].First.FontColor, op->GonColor[l]);
            EXPECT_DOUBLE_EQ(name[0].First.FontSize, 22);
        }
    }
    TGvPalaceShow full = Natal(true);
    full.GvMpType = TGvMpType::Year;
    // More detail moves the name from the left centre to the left top; the tag stays the same.
    EXPECT_EQ(ItemsOf(Palace(8, full), 8 + 400 + 2000).value(0).Pos, TShowPosition::LeftTop) << "with full detail";
}

TEST_F(GvPalace, MainStarsMoveToTheAlternativePlacementOrHide)
{
    const int natal = PalaceOf(0);
    // Five palaces on is never the natal palace itself, and the remainder keeps the number in
    // 0..11: from 9 the star moves to 2.
    const int moved = (natal + 5) % 12;
    fate->GvMasStar[0] = TGvStar{moved, 2};
    const QList<TItem> atHome = ItemsOf(Palace(natal, Natal(true)), 600);
    ASSERT_EQ(atHome.size(), 1);
    // Only the start of the text is compared, since a brightness symbol may follow the star's
    // name.
    EXPECT_EQ(atHome[0].Text.left(op->ShowStarStr[0].size()), op->ShowStarStr[0]);
    EXPECT_EQ(atHome[0].First.FontColor, Purple);
    EXPECT_EQ(atHome[0].First.BackgroundColor, 0u);
    EXPECT_EQ(atHome[0].Pos, TShowPosition::RightTop);

    // With this value the star is taken from GvMasStar. It must vanish from its natal palace as
    // well as appear in the new one, or it would be drawn twice.
    person->MyGvMasStar = 0;
    EXPECT_TRUE(ItemsOf(Palace(natal, Natal(true)), 600).isEmpty());
    const QList<TItem> there = ItemsOf(Palace(moved, Natal(true)), 600);
    ASSERT_EQ(there.size(), 1);
    EXPECT_EQ(there[0].First.BackgroundColor, FaintYellow);

    // This switch hides the main stars wherever they stand, so all twelve palaces are searched for
    // the tags 600 to 613.
    person->MyGvMasStarSrcShow = false;
    for (int p = 0; p < 12; ++p)
        for (int tag : TagsIn(Palace(p, Natal(true))))
            EXPECT_FALSE(tag >= 600 && tag <= 613) << "main star " << tag - 600 << " in palace " << p;
}

TEST_F(GvPalace, StarClassFollowsTheDisplayOrderAndStagesNeedRoom)
{
    // A twelve-stage star moved among the first 29 of the display order is
    // of the blue class and shows in a narrow palace too.
    const int stage = 65;
    const auto at = std::find(op->StarShowOrder.begin(), op->StarShowOrder.end(), stage);
    // The iterator is dereferenced in the swap below, so the test must stop here if the star is
    // not in the order.
    ASSERT_NE(at, op->StarShowOrder.end());
    op->IsShowStar[stage] = true;
    const int p = PalaceOf(stage);
    const QList<TItem> normal = ItemsOf(Palace(p, Natal(false)), stage + 600);
    // Room comes from either full detail or a wide cell. The three lookups take neither, then the
    // first, then the second.
    EXPECT_TRUE(normal.isEmpty()) << "stages stay out of a narrow palace without full detail";
    const QList<TItem> full = ItemsOf(Palace(p, Natal(true)), stage + 600);
    ASSERT_EQ(full.size(), 1);
    EXPECT_EQ(full[0].First.FontColor, DarkOrange);
    EXPECT_EQ(full[0].Pos, TShowPosition::RightBottom);
    EXPECT_EQ(ItemsOf(Palace(p, Natal(false), Wide), stage + 600).size(), 1) << "a wide palace has room";

    // Index 20 lies within the first 29 places. Only the order changes, yet colour, position and
    // the need for room all follow the new class.
    std::iter_swap(at, op->StarShowOrder.begin() + 20);
    const QList<TItem> moved = ItemsOf(Palace(p, Natal(false)), stage + 600);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].First.FontColor, Blue);
    EXPECT_EQ(moved[0].Pos, TShowPosition::RightTop);
}

TEST_F(GvPalace, BrightnessFollowsTheStarOnItsLine)
{
    // Pro is a zero-based index into these seven symbols, so 1 selects 旺.
    op->ProSymbol = QStringLiteral("廟旺得利平不陷");
    const int p = PalaceOf(0);
    fate->Star[0].Pro = 1;
    EXPECT_EQ(TagText(Palace(p, Natal(true)), 600), op->ShowStarStr[0] + QStringLiteral("旺"));
    fate->Star[0].Pro = -1;
    // A value of -1 still adds a blank, whereas a value past the last symbol adds nothing; the two
    // cases must stay distinct.
    EXPECT_EQ(TagText(Palace(p, Natal(true)), 600), op->ShowStarStr[0] + Term::Space);
    fate->Star[0].Pro = 40; // beyond the symbols: nothing
    EXPECT_EQ(TagText(Palace(p, Natal(true)), 600), op->ShowStarStr[0]);
}

TEST_F(GvPalace, TransformationBoxesPerShownLevel)
{
    // The natal 祿 star, shown at the natal and the flow-year levels.
    const int s = fate->Change4[0][0];
    // The number is used as an index and to find the palace, so a missing star or one beyond 53
    // ends the test here.
    ASSERT_GE(s, 0);
    ASSERT_LE(s, 53);
    op->IsShowStar[s] = true;
    // With no star transformed at the year level, the only thing this level could show beside the
    // star is an empty box.
    fate->Change4[4] = {-1, -1, -1, -1};
    const int p = PalaceOf(s);
    TGvPalaceShow show = Natal(true);
    show.C4Show[4] = true;

    TTextBox box = Palace(p, show);
    // The tag is the transformation plus ten times the level plus 800. An empty box uses 4 in
    // place of the transformation 0..3, so the one for the year is 844.
    const QList<TItem> lu = ItemsOf(box, 0 + 0 + 800);
    ASSERT_EQ(lu.size(), 1);
    EXPECT_EQ(lu[0].Text, QStringLiteral("祿"));
    EXPECT_EQ(lu[0].First.FontColor, White);
    EXPECT_EQ(lu[0].First.BackgroundColor, op->C4Color[0]);
    EXPECT_TRUE(ItemsOf(box, 4 + 40 + 800).isEmpty()) << "no empty box unless asked for";

    op->Change4Space = 1;
    box = Palace(p, show);
    const QList<TItem> blank = ItemsOf(box, 4 + 40 + 800);
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank[0].Text, Term::Space);
    EXPECT_EQ(blank[0].First.BackgroundColor, 0u);
    // The frame keeps the red, green and blue of the level's colour and takes 30 % of its alpha:
    // 255 becomes 76.
    EXPECT_EQ(blank[0].First.BorderColor,
              (op->C4Color[4] & 0x00FFFFFF) | (quint32((op->C4Color[4] >> 24) * 0.3) << 24));
    EXPECT_EQ(LineOf(box, 800), LineOf(box, s + 600)) << "the marks continue the star's line";

    // Fewer than four symbols: no marks of any kind.
    op->Change4Symbol = QStringLiteral("祿權");
    op->GvMpC4TypeSrc = TGvMpC4Type::SelfGonIn;
    // A self-transformation is set up as well, so that its absence is due to the short symbol text
    // and not to a lack of data.
    fate->Change4Sect[0][0][p] = {s, -1, -1, -1};
    for (int tag : TagsIn(Palace(p, show)))
        EXPECT_FALSE(tag >= 700 && tag < 1000) << tag;
}

TEST_F(GvPalace, SelfTransformationsOfThePalaceStem)
{
    const int s = fate->Change4[0][1];
    op->IsShowStar[s] = true;
    const int p = PalaceOf(s);
    // The star stands in slot 1, which fits the second symbol 權 and the tag 901 looked up below.
    fate->Change4Sect[0][0][p] = {-1, s, -1, -1};
    EXPECT_TRUE(ItemsOf(Palace(p, Natal(true)), 1 + 900).isEmpty()) << "only in the palace-stem modes";
    op->GvMpC4TypeSrc = TGvMpC4Type::SelfGonInLine;
    const QList<TItem> self = ItemsOf(Palace(p, Natal(true)), 1 + 900);
    ASSERT_EQ(self.size(), 1);
    EXPECT_EQ(self[0].Text, QStringLiteral("權"));
    EXPECT_EQ(self[0].First.FontColor, op->C4Color[0]);
    EXPECT_EQ(self[0].First.BorderColor, Red);
}

TEST_F(GvPalace, FlowStarsAndRingsOnlyWithRoom)
{
    TGvPalaceShow show = Natal(true);
    show.GvMpType = TGvMpType::Year;
    show.FlowStarShow[4] = true;
    // The palace is taken from the flow star's own placement, so the star is certain to belong to
    // the palace being drawn.
    const int p = fate->FlowStar[4][0];
    op->ShowFlowStar[4][0] = 1;
    const QList<TItem> lu = ItemsOf(Palace(p, show), 0 + 400 + 12000);
    ASSERT_EQ(lu.size(), 1);
    EXPECT_EQ(lu[0].Text, Term::Flow1.value(4) + Term::FlowStar.value(0));
    EXPECT_EQ(lu[0].First.FontColor, op->FlowStarColor[4]);
    show.Full = false;
    // Flow stars are tagged from 12000 and rings from 11000, so one bound of 10000 excludes both
    // groups.
    for (int tag : TagsIn(Palace(p, show)))
        EXPECT_LT(tag, 10000) << "no flow stars or rings in a narrow palace";

    // The 歲前 ring at the natal level is green.
    const int q = fate->SCStar[0][0];
    op->ShowSC[0][0] = 1;
    const QList<TItem> ring = ItemsOf(Palace(q, Natal(true)), 0 + 11000);
    ASSERT_EQ(ring.size(), 1);
    EXPECT_EQ(ring[0].Text, op->ShowSCStr[0]);
    EXPECT_EQ(ring[0].First.FontColor, Green);
}

TEST_F(GvPalace, SwitchedItemsOfThePalaceAndTheirTags)
{
    constexpr TAlphaColor LemonChiffon = 0xFFFFFACD;
    // The palace of origin is used for all items here, since it is the one palace that can show
    // every one of them.
    const int p = fate->LaiYin;
    ASSERT_GE(p, 0);
    ASSERT_LT(p, 12);
    const int pillar = GetPillarNumber(fate->Stem[0][p], p);
    // The table is indexed by the element of the pillar's nayin, so the order of its entries
    // matters: index 0, wood, gives 3.
    static constexpr int bureau[5] = {3, 6, 5, 4, 2}; // wood, fire, earth, metal, water
    op->ShowGonFix = op->ShowLaiYin = op->ShowFiveSound60 = op->ShowFiveSound5 = 1;
    const TTextBox box = Palace(p, Natal(true));
    struct Row
    {
        int Tag;
        // This is an index into GvItemShowPos, not a position itself, so the check follows
        // whatever layout the options hold.
        int Position;
        QString Text;
        TAlphaColor Color;
    };
    const Row rows[] = {
        {p, 7, Term::GonFix.value(p), 0xFF000000},
        {p + 520, 17, Term::FiveSound.value(GetNayinIndex(pillar)), DarkBlue},
        {p + 540, 18, Term::BigNumC.value(bureau[GetPillarNayinFive(pillar)]), DarkBlue},
    };
    for (const Row &r : rows) {
        const QList<TItem> items = ItemsOf(box, r.Tag);
        ASSERT_EQ(items.size(), 1) << r.Tag;
        EXPECT_EQ(items[0].Text, r.Text) << r.Tag;
        EXPECT_EQ(items[0].Pos, TShowPosition(op->GvItemShowPos[r.Position])) << r.Tag;
        EXPECT_EQ(items[0].First.FontColor, r.Color) << r.Tag;
        EXPECT_DOUBLE_EQ(items[0].First.FontSize, 21) << r.Tag;
    }
    // The palace of origin: red on lemon chiffon, on the line it joins.
    QString origin;
    // Other items can carry tag 0 too, so the one wanted is picked out by its text and its red
    // colour.
    for (const TItem &item : ItemsOf(box, 0))
        if (item.Text.contains(Term::MpGvMisc.value(13)) && item.First.FontColor == Red) {
            origin = item.Text;
            EXPECT_EQ(item.First.BackgroundColor, LemonChiffon);
            EXPECT_EQ(item.First.BorderColor, LemonChiffon);
        }
    // The text stays empty when no item matched, so this also fails if the mark is missing.
    EXPECT_EQ(origin, Term::MpGvMisc.value(13));
    // Switched off, none of them is added, and no other palace is of origin.
    op->ShowGonFix = op->ShowFiveSound60 = op->ShowFiveSound5 = 0;
    const TTextBox plain = Palace(p, Natal(true));
    for (const Row &r : rows)
        EXPECT_TRUE(ItemsOf(plain, r.Tag).isEmpty()) << r.Tag;
    // ShowLaiYin is still on here, so the next palace lacks the mark because it is not the palace
    // of origin.
    EXPECT_FALSE(LineOf(Palace((p + 1) % 12, Natal(true)), 0).contains(Term::MpGvMisc.value(13)));
}

// An added mark needs both the open flow strip and the flag of its own chart; the test takes away
// one condition at a time.
TEST_F(GvPalace, AddedTransformationsOnlyWithTheFlowStripOpen)
{
    const int s = fate->Change4[0][0];
    op->IsShowStar[s] = true;
    const int p = PalaceOf(s);
    // The star is in slot 2 of the second added chart, and only that chart's flag is on. The tag
    // is 2 + 40 + 700 = 742.
    fate->AddC4[1] = {-1, -1, s, -1};
    fate->ShowAddGvC4 = {false, true, false};
    TGvPalaceShow show = Natal(true);
    show.GvMpType = TGvMpType::Year;
    EXPECT_TRUE(ItemsOf(Palace(p, show), 2 + 10 * 4 + 700).isEmpty()) << "the flow strip is closed";
    show.GvMpFlow = true;
    const QList<TItem> added = ItemsOf(Palace(p, show), 2 + 10 * 4 + 700);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].Text, op->Change4Symbol.mid(2, 1));
    EXPECT_EQ(added[0].First.FontColor, Red);
    EXPECT_EQ(added[0].First.BorderColor, Red);
    EXPECT_EQ(added[0].Line, ItemsOf(Palace(p, show), s + 600).value(0).Line) << "on the star's line";
    fate->ShowAddGvC4 = {false, false, false};
    EXPECT_TRUE(ItemsOf(Palace(p, show), 2 + 10 * 4 + 700).isEmpty()) << "that chart is switched off";
}

// One call fills the box and paints it on the recording canvas, so what was laid out can be
// compared with what was drawn.
TEST_F(GvPalace, DrawsEveryCharacterOfItsBox)
{
    TRecordingCanvas canvas;
    TTextBox box;
    DrawGvPalace(*soft, canvas, 5, QRectF(10, 20, 160, 220), box, Natal(true));
    const QStringList drawn = canvas.Texts();
    int characters = 0;
    for (int p = 0; p < 10; ++p)
        for (const QList<TTextBase> &line : box.TextAry[p])
            for (const TTextBase &b : line) {
                ++characters;
                EXPECT_TRUE(drawn.contains(b.Text)) << b.Text.toStdString();
                // Only the centre of each character is tested, so its rectangle may reach slightly
                // over the cell's edge.
                EXPECT_TRUE(QRectF(10, 20, 160, 220).contains(b.Rect.center())) << b.Text.toStdString();
            }
    // The checks above sit inside loops and would pass on an empty box; the count proves that
    // there was text to check.
    EXPECT_GT(characters, 8);
    // A palace outside 0..11 leaves the box as it was.
    TTextBox untouched;
    // 12 is the first number past the last palace.
    DrawGvPalace(*soft, canvas, 12, QRectF(0, 0, 100, 100), untouched, Natal(true));
    EXPECT_TRUE(TagsIn(untouched).isEmpty());
}

} // namespace
