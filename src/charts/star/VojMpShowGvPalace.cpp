/*
 * Collects the texts of one palace in a text box, then has the box lay them out and draw them.
 * DrawGvPalace checks its input, opens the box for updating and lets a short-lived TPalaceWriter
 * add the items before it closes and shows the box. The writer holds references to the engine, its
 * options and the box, and its methods pass their texts through one Add method. The order of the
 * calls matters, because an item can continue the line that an earlier one began. Texts carry tags
 * by which the arrow painter later finds their rectangles, so a tag formula can't be changed here
 * alone.
 */
#include "charts/star/VojMpShowGvPalace.h"

#include "charts/bazi/VojMpShowBase.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/lang/TermTable.h"
#include "calendar/stems/VojFateFunc.h"

namespace {

// Colours of this chart besides the shared ones (MpColor).
namespace C {
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor DarkOrange = 0xFFFF8C00;
inline constexpr TAlphaColor RoyalBlue = 0xFF4169E1;
inline constexpr TAlphaColor Olive = 0xFF808000;
inline constexpr TAlphaColor LemonChiffon = 0xFFFFFACD;
} // namespace C

// The colour with its alpha channel multiplied by 0.3.
TAlphaColor Faint(TAlphaColor Color)
{
    // The product is cut to a whole number: alpha 255 gives 76, so 0xFFFFFF00 becomes 0x4CFFFF00.
    const quint32 alpha = quint32((Color >> 24) * 0.3);
    return (alpha << 24) | (Color & 0x00FFFFFF);
}

// The star that each flow star stands for, in the order of the flow-star list.
constexpr int FlowStarNatal[16] = {14, 15, 16, 17, 18, 52, 53, 54, 55, 23, 29, 30, 25, 26, 86, 94};
// Bureau number of each nayin element (wood, fire, earth, metal, water).
constexpr int BureauOfFive[5] = {3, 6, 5, 4, 2};

int Level(TGvMpType T)
{
    return int(T);
}

// The character At of Symbols; empty beyond its end.
QString SymbolAt(const QString &Symbols, int At)
{
    return At >= 0 && At < Symbols.size() ? Symbols.mid(At, 1) : QString();
}

// Everything one palace's adds share.
class TPalaceWriter
{
public:
    // Soft.VojFate is dereferenced at once, so the caller must have checked it. Show and Box are
    // kept by reference and must outlive the writer.
    TPalaceWriter(const TVojSoft &Soft, int Gon, const QRectF &Rect, TTextBox &Box, const TGvPalaceShow &Show)
        : F(*Soft.VojFate), O(*F.VojFateOp), P(*F.MyData), Box(Box), S(Show), p(Gon), u(Show.FontUnit),
          Wide(Rect.width() > Rect.height()), L(Level(Show.GvMpType))
    {
    }

    void Run()
    {
        // The calls below set the order of the texts. Moving one can change which line a later
        // item added without a new line continues.
        SmallAges();
        // PalaceName adds its text without a new line under this same condition, so the two tests
        // must stay alike.
        if (S.Full || Wide)
            Blank(gpName);
        PalaceName();
        BigAges();
        BigYears();
        if (O.ShowGonFix)
            Add(TermAt(Term::GonFix, p), gpGonFix, p, 21, MpColor::Black);
        Add(TermAt(Term::Bran, p), gpBranch, p + 500, 21, MpColor::DarkBlue);
        Add(TermAt(Term::Stem, F.Stem[L][p]), gpStem, p + 100 * L + 1000, 21, O.C4Color[L], TFontStyle::Bold, false);
        if (O.ShowLaiYin && p == F.LaiYin)
            Add(TermAt(Term::MpGvMisc, 13), gpLaiYin, 0, 21, MpColor::Red, {}, false, C::LemonChiffon, C::LemonChiffon);
        Nayin();
        FlowNames();
        for (int g = 0; g < GvStarCount; ++g)
            StarItems(g);
        if (S.Full || Wide) {
            FlowStars();
            Rings();
        }
    }

private:
    // Declared before O and P, which are initialised from it; members are initialised in the order
    // of declaration.
    TVojFate &F;
    const TVojFateOp &O;
    const TMyData &P;
    TTextBox &Box;
    const TGvPalaceShow &S;
    const int p;
    const double u;
    const bool Wide;
    const int L;

    TShowPosition Pos(int k) const { return TShowPosition(O.GvItemShowPos[k]); }
    // True when Change4Symbol has a character for each of the four transformations; a shorter
    // string turns the marks at the stars off.
    bool Tight4() const { return O.Change4Symbol.size() >= 4; }

    // k is an item, not a place: Pos looks up the position that the options give it. Size is
    // multiplied by the font unit here but Spaces is not, so callers scale that themselves, as in
    // -8 * u.
    void Add(const QString &Text, int k, int Tag, double Size, TAlphaColor Color, TFontStyles Style = {},
             bool NewLine = true, TAlphaColor Fill = 0, TAlphaColor Border = 0, double Spaces = 0, bool Fix = false)
    {
        Box.AddText(Text, Pos(k), Spaces, Tag, NewLine, Fix, Size * u, Color, Style, Fill, Border);
    }
    // A full-width blank that starts the line the next add continues.
    void Blank(int k) { Add(Term::Space, k, 0, 21, C::White); }

    // Lists the ages that recur in this palace every 12 years, within the limits of the options.
    // With base 5 and limits 10 to 60 the text is 17 29 41 53: 5 is skipped, and 65 ends the loop.
    void SmallAges()
    {
        if (!S.Full || O.ShowSmall == 0)
            return;
        const bool cycle = O.ShowSmall == 2;
        const int base = cycle ? F.FlowAge[p] : F.FlowSmall[p];
        QStringList ages;
        for (int k = 0; k < 100; ++k) {
            const int age = base + 12 * k;
            if (age > O.AgeNumMax)
                break;
            if (age >= O.AgeNumMin)
                ages << QString::number(age);
        }
        // The tag comes from FlowSmall even when the ages shown come from FlowAge, so a look-up
        // works the same in both modes.
        Add(ages.join(QLatin1Char(' ')), gpSmall, F.FlowSmall[p] + 100, 18, cycle ? MpColor::Purple : MpColor::DarkBlue,
            {}, true, 0, 0, -8 * u, true);
    }

    void PalaceName()
    {
        const int name = F.Gon[0][p];
        const bool newLine = !(S.Full || Wide);
        // The entry after the twelve palaces holds the position of the body palace. That palace
        // gets the short form of its name, leaving room for the body mark on the same line.
        if (p == F.Gon[0][GvGonCount]) {
            Add(TermAt(Term::Gon1, name), gpName, p + 2000, 28, O.GonColor[0], {}, newLine);
            Add(TermAt(Term::Gon1, 12), gpName, 2012, 28, MpColor::Green, {}, false);
        } else {
            // The filler term brings a one-character name up to two characters; from a name that
            // already has two, left(2) cuts it off again.
            Add((TermAt(Term::Gon, name) + TermAt(Term::MpBgMisc, 30)).left(2), gpName, p + 2000, 28, O.GonColor[0], {},
                newLine);
        }
    }

    // "a~b" of two numbers, or "a~" when the end is dropped.
    QString RangeText(int First, int Last, bool Both) const
    {
        return Both ? QStringLiteral("%1~%2").arg(First).arg(Last) : QStringLiteral("%1~").arg(First);
    }

    void BigAges()
    {
        if (!O.ShowBig)
            return;
        const int a = F.FlowBig[p];
        const bool blank = S.Full || Wide;
        if (blank)
            Blank(gpBig);
        // A period covers ten ages. Outside full detail the end is dropped from age 100 on: 95
        // gives 95~104, but 102 gives 102~.
        Add(RangeText(a, a + 9, S.Full || a <= 99), gpBig, a + 300, 18, MpColor::Black, TFontStyle::Bold, !blank, 0, 0,
            -8 * u);
    }

    void BigYears()
    {
        if (!O.ShowBigYear)
            return;
        const int a = F.FlowBig[p];
        int fg1 = 0, year1 = 0, fg2 = 0, year2 = 0;
        // Fetches the pillar number and the year for the first and last age of the period, counted
        // by the option AgeMode.
        F.AccAgeYearPP(a, fg1, year1, O.AgeMode);
        F.AccAgeYearPP(a + 9, fg2, year2, O.AgeMode);
        const bool blank = S.Full || Wide;
        // The years share the position of the ages, so they need a blank of their own to start a
        // second line.
        if (blank)
            Blank(gpBig);
        if (P.UseFG) {
            // A pillar number splits into stem and branch by its remainders: 25 gives stem 5 and
            // branch 1.
            const QString text = StemBranchText(fg1 % 10, fg1 % 12) + QLatin1Char('~') +
                                 (S.Full ? StemBranchText(fg2 % 10, fg2 % 12) : QString());
            Add(text, gpBig, a + 400, 18, MpColor::Red, {}, !blank);
        } else {
            Add(RangeText(year1, year2, S.Full || a <= 99), gpBig, a + 400, 18, MpColor::Red, {}, !blank, 0, 0, -8 * u);
        }
    }

    void Nayin()
    {
        // Takes the stem of level 0 whatever level is drawn, so nayin and bureau number stay those
        // of the natal chart.
        const int pillar = GetPillarNumber(F.Stem[0][p], p);
        if (O.ShowFiveSound60)
            Add(TermAt(Term::FiveSound, GetNayinIndex(pillar)), gpNayin, p + 520, 21, MpColor::DarkBlue);
        if (O.ShowFiveSound5) {
            const int five = GetPillarNayinFive(pillar);
            // Guards the table read; a result outside 0 to 4 adds no number. Element 4 gives
            // bureau 2.
            if (five >= 0 && five < 5)
                Add(TermAt(Term::BigNumC, BureauOfFive[five]), gpBureau, p + 540, 21, MpColor::DarkBlue);
        }
    }

    void FlowNames()
    {
        // Counts the flow levels switched on. When there are none, the level drawn still gets its
        // name, unless it is level 0, which the loop below leaves out.
        int shown = 0;
        for (int l = 1; l < GvMpTypeCount; ++l)
            shown += S.C4Show[l] ? 1 : 0;
        const int k = S.Full ? gpFlowNameFull : gpFlowName;
        for (int l = 1; l < GvMpTypeCount; ++l)
            if (S.C4Show[l] || (l == L && shown == 0))
                Add(TermAt(Term::Flow1, l) + TermAt(Term::Gon1, F.Gon[l][p]), k, p + 100 * l + 2000, 22, O.GonColor[l],
                    TFontStyle::Bold);
    }

    // g is the place in the display order and s the star's number; out-of-range entries of the
    // order are skipped. Since Run counts g upwards, StarShowOrder decides how stars at the same
    // position follow each other.
    void StarItems(int g)
    {
        const int s = O.StarShowOrder[g];
        if (s < 0 || s >= GvStarCount)
            return;
        const bool main = s <= 13;
        if (main && !P.MyGvMasStarSrcShow)
            return;
        // Main stars, numbers 0 to 13, can be taken from a second placement, GvMasStar. They then
        // get a pale yellow fill, and their palace and brightness both come from that table.
        const bool moved = main && P.MyGvMasStar >= 0;
        const TGvStar &star = moved ? F.GvMasStar[s] : F.Star[s];
        if (star.Gon != p || !O.IsShowStar[s])
            return;
        // The default for stars that none of the tests below claims. The second test looks at the
        // display place g while the later ones look at the number s, so a star within the first 29
        // places never reaches them.
        int k = gpOtherStar;
        TAlphaColor color = C::RoyalBlue;
        if (main) {
            k = gpMainStar, color = MpColor::Purple;
        } else if (g <= 28) {
            k = gpFirstStar, color = MpColor::Blue;
        } else if (s >= 60 && s <= 71) {
            if (!S.Full && !Wide)
                return;
            k = gpStage, color = C::DarkOrange;
        } else if (s >= 72 && s <= 83) {
            k = gpDoctor, color = MpColor::Brown;
        }
        const TAlphaColor fill = moved ? Faint(0xFFFFFF00) : 0;
        Add(O.ShowStarStr[s], k, s + 600, 21, color, {}, true, fill);
        // A star without brightness gets a blank of the same size, so that the marks after it keep
        // their distance. The tag is the star's own.
        if (!O.ProSymbol.isEmpty())
            Add(star.Pro < 0 ? Term::Space : SymbolAt(O.ProSymbol, star.Pro), k, s + 600, 21, MpColor::Red, {}, false);
        // Stars above 53 get no transformation marks.
        if (!Tight4() || s > 53)
            return;
        Transformations(s, k);
        SelfTransformations(s, k);
        AddedTransformations(s, k);
    }

    // The transformation (0..3) that Table gives star s; 4 when none.
    static int TransformOf(const std::array<int, 4> &Table, int s)
    {
        // The value 4 for no match is also used in tags: a placeholder at level 0 gets 804, next
        // to 800 to 803 for real marks.
        for (int a = 0; a < 4; ++a)
            if (Table[a] == s)
                return a;
        return 4;
    }

    void Transformations(int s, int k)
    {
        // A first pass over the levels keeps placeholders away from stars that no shown level
        // transforms.
        bool any = false;
        for (int l = 0; l < GvMpTypeCount; ++l)
            any = any || (S.C4Show[l] && TransformOf(F.Change4[l], s) < 4);
        if (!any)
            return;
        for (int l = 0; l < GvMpTypeCount; ++l) {
            if (!S.C4Show[l])
                continue;
            const int a = TransformOf(F.Change4[l], s);
            // With Change4Space on, each shown level takes one cell, so a mark's place tells its
            // level. If levels 0 and 2 are shown and just level 2 transforms the star, a framed
            // blank comes before the mark.
            if (a < 4)
                Add(SymbolAt(O.Change4Symbol, a), k, a + 10 * l + 800, 21, C::White, {}, false, O.C4Color[l],
                    O.C4Color[l]);
            else if (O.Change4Space)
                Add(Term::Space, k, a + 10 * l + 800, 21, C::White, {}, false, 0, Faint(O.C4Color[l]));
        }
    }

    void SelfTransformations(int s, int k)
    {
        if (O.GvMpC4TypeSrc != TGvMpC4Type::SelfGonIn && O.GvMpC4TypeSrc != TGvMpC4Type::SelfGonInLine)
            return;
        for (int l = 0; l < GvMpTypeCount; ++l) {
            if (!S.C4SectShow[l])
                continue;
            // Table 0 of palace p holds the stars its own stem transforms. As StarItems passes
            // just the stars placed in p, a match means that the palace transforms a star of its
            // own. Negative entries can't match.
            const int a = TransformOf(F.Change4Sect[l][0][p], s);
            if (a < 4)
                Add(SymbolAt(O.Change4Symbol, a), k, a + 10 * l + 900, 21, O.C4Color[l], {}, false, 0, MpColor::Red);
        }
    }

    void AddedTransformations(int s, int k)
    {
        if (!S.GvMpFlow)
            return;
        for (int added = 0; added < 3; ++added) {
            if (!F.ShowAddGvC4[added])
                continue;
            // The tag is built from the level drawn, and DrawAddGvArrows looks for it to find
            // where its arrows end.
            const int a = TransformOf(F.AddC4[added], s);
            if (a < 4)
                Add(SymbolAt(O.Change4Symbol, a), k, a + 10 * L + 700, 21, MpColor::Red, {}, false, 0, MpColor::Red);
        }
    }

    void FlowStars()
    {
        for (int l = 1; l < GvMpTypeCount; ++l) {
            if (!S.FlowStarShow[l])
                continue;
            for (int g = 0; g < 16; ++g) {
                if (F.FlowStar[l][g] != p || !O.ShowFlowStar[l][g])
                    continue;
                Add(TermAt(Term::Flow1, l) + TermAt(Term::FlowStar, g), gpFlowStar, g + 100 * l + 12000, 21,
                    O.FlowStarColor[l]);
                if (O.Change4Symbol.size() <= 3 || !S.C4Show[l])
                    continue;
                // A flow star has no entry of its own in Change4, so its natal counterpart is
                // looked up, at the flow star's own level. Flow star 9 stands for star 23: if that
                // is transformation 1 of level 2, the mark gets tag 821.
                const int a = TransformOf(F.Change4[l], FlowStarNatal[g]);
                if (a < 4)
                    Add(SymbolAt(O.Change4Symbol, a), gpFlowStar, a + 10 * l + 800, 21, C::White, {}, false,
                        O.C4Color[l], O.C4Color[l]);
            }
        }
    }

    // The first spirit g of a ring whose palace is p and that is switched on.
    template <typename TRing, typename TShow>
    int FirstInRing(const TRing &Ring, const TShow &Shown) const
    {
        // Ring gives the palace of each spirit, so the search runs backwards from the palace. A
        // spirit that is switched off is passed over, and -1 means nothing to show.
        for (int g = 0; g < 12; ++g)
            if (Ring[L][g] == p && Shown[L][g])
                return g;
        return -1;
    }

    void Ring(int g, const std::array<QString, 12> &Names, int k, int TagBase, TAlphaColor NatalColor)
    {
        // Level 0 uses the ring's own colour, other levels the colour of their flow stars. Spirit
        // 3 at level 1 with base 11000 gets tag 11103.
        if (g >= 0)
            Add(Names[g], k, g + 100 * L + TagBase, 21, L == 0 ? NatalColor : O.FlowStarColor[L]);
    }

    void Rings()
    {
        Ring(FirstInRing(F.BorshyhStar, O.ShowBorshyh), O.ShowBorshyhStr, gpDoctor, 10000, MpColor::Brown);
        Ring(FirstInRing(F.JCStar, O.ShowJC), O.ShowJCStr, gpJC, 10000, C::Olive);
        Ring(FirstInRing(F.SCStar, O.ShowSC), O.ShowSCStr, gpSC, 11000, MpColor::Green);
    }
};

} // namespace

void DrawGvPalace(const TVojSoft &Soft, TCanvas &Canvas, int Gon, const QRectF &Rect, TTextBox &TextBox,
                  const TGvPalaceShow &Show)
{
    // These checks come before the writer is built, which uses the engine pointer and takes Gon as
    // an index without testing them.
    if (!Soft.VojFate || Gon < 0 || Gon >= GvGonCount)
        return;
    TextBox.Create(Rect, TShowVH::Vert, 0.5, 0.02, false, 0.66);
    // Texts run vertically except at the bottom position, which is set to horizontal before the
    // first text is added.
    TextBox.PosShowVH[int(TShowPosition::Bottom)] = TShowVH::Horz;
    TextBox.BeginUpdate();
    TPalaceWriter(Soft, Gon, Rect, TextBox, Show).Run();
    // Closes the update begun above; the texts must be complete by then, as the box is shown next.
    TextBox.EndUpdate();
    TextBox.ShowText(Canvas, 1);
}
