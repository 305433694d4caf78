/*
 * Draws one board cell in two layers on the same 6 by 7 grid: TPalaceCell takes what is stored by
 * palace number, TOuterCell what is stored by direction. The mode options decide which layer owns
 * an element: doors belong to the palace layer in DoorMode 1 and 3, and outside day charts the
 * spirits do in God8Mode 2 and 3. The two sets of tests must stay complementary, or an element is
 * drawn twice or not at all. Each cell object serves one Draw call, and the scope t selects the
 * chart in the engine's boards.
 */
#include "charts/qimen/VojMpShowCMDJPalace.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/qimen/VojMpShowCMDJBase.h"
#include "charts/qimen/VojMpShowCMDJParts.h"
#include "charts/qimen/VojMpShowCMDJStyle.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>

namespace {

// One palace being drawn: the engine, its options, the scope, the palace,
// its direction and the style in force.
struct TPalaceCell
{
    const TVojSoft &Soft;
    // Not const, because PlateHiddenStems writes the wrapped plate counter back into the engine.
    TVojCMDJ &E;
    const TVojCMDJOp &O;
    TCanvas &Canvas;
    TTextGrid Grid;
    const TCMDJStyle &S;
    // L is the palace the centre lodges in. Both d and L can be -1, so they are tested before they
    // are used as an index.
    int t, p, d, L;
    bool Day;
    // FlyingMarks sets this and Gon9Number reads it, so Draw must keep them in that order.
    bool Mark = false; // a flying stem or a horse stands in the cell

    TPalaceCell(const TVojSoft &Soft1, TCanvas &Canvas1, const QRectF &Rect, int Palace)
        : Soft(Soft1), E(*Soft1.VojCMDJ), O(E.VojCMDJOp()), Canvas(Canvas1), Grid(Rect, 6, 7),
          S(CMDJStyle(O.StyleMode)), t(CMDJScope(E)), p(Palace), d(CMDJPalaceDir(E, Palace)), L(CMDJLodgingPalace(E)),
          Day(E.IsDay())
    {
    }

    bool Yin() const { return E.Inning[t] >= 10; }
    int Star() const { return E.CMDJStar9[t][p]; }
    QPointF HeavenPos() const { return Day ? S.DayHeaven : S.Heaven; }
    QPointF EarthPos() const { return Day ? S.DayEarth : S.Earth; }

    void Draw();
    void SeasonState();
    void HiddenStems();
    void PlateHiddenStems();
    void Label();
    QString LabelText(bool OwnVoid, bool SecondVoid) const;
    bool VoidFor(int Branch) const;
    int ShownStem(int Stem) const;
    void FlyingMarks(int Heaven);
    void PlateStem(int Stem, int CentreStem, bool Split, QPointF Pos, TAlphaColor Color);
    void StarName();
    void Gon9Number();
    void Spirits();
    TCMDJSpirit Spirit(int God) const;
    void Door();
    void CentreBox();
    void Strip();
    void PatternNames();
};

void TPalaceCell::Draw()
{
    SeasonState();
    HiddenStems();
    Label();
    const int heaven = ShownStem(E.TP[t][p]);
    if (!Day)
        FlyingMarks(heaven);
    // The two plates split by different tests: the heaven plate where star 2 stands, the earth
    // plate in the lodging palace. Entry 5 of each board is the centre's stem.
    PlateStem(heaven, E.TP[t][5], Star() == 2, HeavenPos(), CMDJColor::Purple);
    PlateStem(ShownStem(E.DP[t][p]), E.DP[t][5], p == L, EarthPos(), CMDJColor::Brown);
    StarName();
    if (!Day) {
        Gon9Number();
        Spirits();
    }
    Door();
    Strip();
}

void TPalaceCell::SeasonState()
{
    if (!S.ShowWon || d < 0)
        return;
    // The centre carries its lodging direction in d, so without this exit it would repeat the
    // label of that outer palace.
    if (p == 5 && O.CMDJStar9Mode == 0)
        return;
    // k counts the steps from E.Won round the eight directions: d = 1 and Won = 3 give -2, wrapped
    // to 6. With star mode 0 the last two labels then trade places, so 6 becomes 7 and 7 becomes
    // 6.
    int k = CMDJMod(d - E.Won, 8);
    if (O.CMDJStar9Mode == 0 && (k == 6 || k == 7))
        k = 13 - k;
    DrawGridTextV(Grid, Canvas, CMDJColor::Olive, TermAt(Term::CMDJWon, k), 0, 0, 2, 2, 0.63);
}

void TPalaceCell::HiddenStems()
{
    if (Day || O.ShowATG == 0)
        return;
    // These two modes show a single stem from a board of their own; other values above 0 show the
    // stem and branch of the plate chosen by taps.
    if (O.ShowATG == 2 || O.ShowATG == 3) {
        DrawGridTextV(Grid, Canvas, CMDJColor::Grey, TermAt(Term::Stem, E.TPETG[t][p]), 0, S.ATGRow1, 2, 2,
                      0.7 * S.StemFactor);
        return;
    }
    PlateHiddenStems();
}

void TPalaceCell::PlateHiddenStems()
{
    // Wrapping the engine's own counter turns 3 into 0 for this palace and those drawn after it.
    // It must not be negative, since the remainder is used as an index below.
    E.ATGTag %= 3;
    static constexpr TAlphaColor colors[3] = {CMDJColor::Blue, CMDJColor::Red, CMDJColor::Green};
    // Plate number, colour, stem board and branch board run in parallel, so a reordering has to
    // touch all three arrays.
    const TVojCMDJ::TBoard9 *stems[3] = {&E.DPATG, &E.TPATG, &E.ZPATG};
    const TVojCMDJ::TBoard9 *branches[3] = {&E.DPFDG, &E.TPFDG, &E.ZPFDG};
    const int plate = E.ATGTag;
    const int a = (*stems[plate])[t][p], b = (*branches[plate])[t][p];
    const TAlphaColor color = colors[plate];
    const QString stem = TermAt(Term::Stem, a), branch = TermAt(Term::Bran, b);
    const QString named = TermAt(Term::CMDJATG, plate).left(1) + stem + branch;
    // A style whose two rows are equal has room for one text, so stem and branch are joined there.
    // The comparison is exact, so such a style must give both rows the identical value.
    const bool oneRow = S.ATGRow1 == S.ATGRow2;
    // Stems 0 and 1 also carry the first character of the plate's name, which makes the text
    // longer; hence the taller cell or smaller ratio.
    const bool withPlate = a == 0 || a == 1;
    if (oneRow && withPlate)
        DrawGridTextV(Grid, Canvas, color, named, 0, S.ATGRow1 - 0.3, 2, 3, 0.42);
    else if (oneRow)
        DrawGridTextV(Grid, Canvas, color, stem + branch, 0, S.ATGRow1 - 0.5, 2, 3, 0.49);
    else if (withPlate)
        DrawGridTextV(Grid, Canvas, color, named, 0, S.ATGRow1, 2, 3, 0.49);
    else {
        DrawGridTextV(Grid, Canvas, color, stem, 0, S.ATGRow1, 2, 2, 0.7 * S.StemFactor);
        DrawGridTextV(Grid, Canvas, color, branch, 0, S.ATGRow2, 2, 2, 0.7 * S.StemFactor);
    }
}

bool TPalaceCell::VoidFor(int Branch) const
{
    // A void covers Branch and the one after it, and either is enough. Branch 2 touches trigram 7
    // twice, so one palace is void; branch 0 touches 1 and 6, so two are. Branch 11 plus 1 wraps
    // to 0 inside CMDJBranToDivin. A centre without lodging has trigram 8, which no branch yields.
    const int divin = CMDJDirToDivin(d < 0 ? 8 : d);
    return CMDJBranToDivin(Branch) == divin || CMDJBranToDivin(Branch + 1) == divin;
}

QString TPalaceCell::LabelText(bool OwnVoid, bool SecondVoid) const
{
    const QString trigram = TermAt(Term::Divin8, CMDJDirToDivin(d < 0 ? 8 : d));
    const QString direction = TermAt(Term::Seat8Pos, d < 0 ? 8 : d);
    // The chart's own void wins over the second one when both fall on this palace; Label keeps the
    // same order for the ground colour.
    const QString voidName = OwnVoid      ? TermAt(Term::MpCMDJMisc, 13 + t)
                             : SecondVoid ? TermAt(Term::MpCMDJMisc, 15)
                                          : QString();
    switch (E.SwitchDivin) {
    case 0: return trigram;
    case 1: return voidName.isEmpty() ? trigram : voidName;
    case 2: return direction;
    case 3: return voidName.isEmpty() ? direction : voidName;
    // Any other switch value hides the label, and Label then leaves out the coloured ground as
    // well.
    default: return QString();
    }
}

void TPalaceCell::Label()
{
    const bool own = VoidFor(E.Vacant[t]);
    // The second void comes from entry 3 when t is 2 and from entry 2 otherwise, so it is never
    // the entry already tested as the chart's own.
    const bool second = VoidFor(E.Vacant[t == 2 ? 3 : 2]);
    const QString text = LabelText(own, second);
    if (text.isEmpty())
        return;
    if (own)
        Grid.DrawBlockTextV(Canvas, 0.1, 4.1, 1.8, 1.8, text, 0.7, CMDJColor::Grey, CMDJColor::White, 0.03);
    else if (second)
        Grid.DrawBlockTextV(Canvas, 0.1, 4.1, 1.8, 1.8, text, 0.7, CMDJColor::DarkSeaGreen, CMDJColor::White, 0.03);
    else
        DrawGridTextV(Grid, Canvas, CMDJColor::Green, text, 0.1, 4.1, 1.8, 1.8, 0.7);
}

int TPalaceCell::ShownStem(int Stem) const
{
    // With FuTuMode 1 the stem equal to FuTu is shown as stem 1, except in the centre. If FuTu is
    // 5, a stem 5 in palace 3 shows as 1, but in palace 5 it stays 5.
    return O.FuTuMode == 1 && Stem == E.FuTu[t] && p != 5 ? 1 : Stem;
}

void TPalaceCell::FlyingMarks(int Heaven)
{
    const bool horse = E.YiMaGon[t] == p && O.YiMaMode != 2;
    // The flying stem stands where the shown heaven stem matches the earth stem of the lodging
    // palace. L is tested before it indexes the board; without lodging there is no such stem.
    const bool stem = Heaven >= 0 && O.ShowFTG != 0 && L >= 0 && Heaven == E.DP[t][L];
    double fx = S.FlyStem.x(), fy = S.FlyStem.y(), fs = S.FlySize;
    double hx = fx, hy = fy;
    // Both marks start from one position, so when they meet they are pushed apart and made
    // smaller: 1.0 column apart in style 1, 0.9 in the others, where both also move down by 0.2.
    if (stem && horse) {
        fx += 0.6;
        if (O.StyleMode == 1) {
            hx -= 0.4;
            fs -= 0.2;
        } else {
            fy += 0.2;
            hx -= 0.3;
            hy += 0.2;
            fs -= 0.5;
        }
    }
    if (stem)
        DrawGridText(Grid, Canvas, CMDJColor::Green, TermAt(Term::Stem, E.TP[t][5]), fx, fy, fs, fs, 0.63);
    if (horse)
        DrawGridText(Grid, Canvas, CMDJColor::Red, TermAt(Term::Bir12, 7), hx, hy, fs, fs, 0.63);
    Mark = stem || horse;
}

// A plate stem; Split puts the centre's stem beside it in grey (the centre
// lodged here, or the star 芮 that carries it), and with Gon5TDMode 1 the
// centre shows no stems of its own.
void TPalaceCell::PlateStem(int Stem, int CentreStem, bool Split, QPointF Pos, TAlphaColor Color)
{
    const double size = 0.7 * S.StemFactor;
    const double x = Pos.x(), y = Pos.y();
    // Gon5TDMode 0 ignores Split and draws the palace's own stem alone at full size. Otherwise the
    // two stems start 0.9 column apart in cells of 1.5, so their cells overlap.
    if (Split && O.Gon5TDMode != 0) {
        DrawGridText(Grid, Canvas, Color, TermAt(Term::Stem, Stem), x - 0.2, y + 0.2, 1.5, 1.5, size);
        DrawGridText(Grid, Canvas, CMDJColor::Grey, TermAt(Term::Stem, CentreStem), x + 0.7, y + 0.2, 1.5, 1.5, size);
    } else if (!(O.Gon5TDMode == 1 && p == 5)) {
        DrawGridText(Grid, Canvas, Color, TermAt(Term::Stem, Stem), x, y, 2, 2, size);
    }
}

void TPalaceCell::StarName()
{
    const int star = Star();
    const TAlphaColor color = CMDJSymbolColor(Soft, O.CMDJStar9Color, CMDJStarTraits(star));
    if (Day) {
        DrawGridTextV(Grid, Canvas, color, TermAt(Term::CMDJDayStar9, star), S.DayStar.x(), S.DayStar.y(), 2, 2, 0.7);
        return;
    }
    const double x = S.Star.x(), y = S.Star.y();
    // Star 2 shares its place with the star of the centre here. The joined name gets four rows
    // starting one row higher, which keeps it centred on the same point as a single name.
    if (O.CMDJStar9Mode == 0 && star == 2) {
        const QString pair = TermAt(Term::CMDJStar9s, 2) + TermAt(Term::CMDJStar9s, E.CMDJStar9[t][5]);
        DrawGridTextV(Grid, Canvas, color, pair, x, y - 1, 2, 4, 0.49);
    } else {
        DrawGridText(Grid, Canvas, color, TermAt(Term::CMDJStar9s, star), x, y, 2, 2, 0.7);
    }
}

void TPalaceCell::Gon9Number()
{
    const QString numeral = CMDJGBNumeral(E.Gon9[t][p]);
    const double size = 0.7 * S.NumberFactor;
    // In style 1 the number shifts and shrinks to make room for a flying stem or a horse.
    if (O.StyleMode == 1 && Mark)
        DrawGridText(Grid, Canvas, CMDJColor::DarkOrange, numeral, S.Gon9.x() + 0.3, S.Gon9.y() + 0.8, 1.4, 1.4, size);
    else
        DrawGridText(Grid, Canvas, CMDJColor::DarkOrange, numeral, S.Gon9.x(), S.Gon9.y(), 2, 2, size);
}

TCMDJSpirit TPalaceCell::Spirit(int God) const
{
    TCMDJSpirit s;
    s.Name = CMDJSpiritName(Term::CMDJGod9s, Term::CMDJGod91s, O.ShowGod8, Yin(), God);
    s.Color = CMDJSymbolColor(Soft, O.God8Color, CMDJGod9Traits(God, Yin()));
    s.Duty = God == 0;
    s.NotYet = p == E.FGeFu[t];
    s.Passed = p == E.PGeFu[t];
    return s;
}

void TPalaceCell::Spirits()
{
    // The other modes store the spirits by direction, and TOuterCell draws them.
    if (O.God8Mode != 2 && O.God8Mode != 3)
        return;
    const double size = 0.7 * S.GodFactor;
    DrawCMDJSpirit(Soft, Grid, Canvas, Spirit(E.God8[t][p]), S.God, size, S.FuLabelHeight);
    if (O.StyleMode == 1)
        DrawCMDJSpirit(Soft, Grid, Canvas, Spirit(E.DGod8[t][p]), QPointF(4, 4), size, 0);
}

void TPalaceCell::Door()
{
    // Doors kept by direction are drawn by TOuterCell, which leaves the middle free for the chart
    // kind box.
    if (O.DoorMode != 1 && O.DoorMode != 3) {
        if (p == 5)
            CentreBox();
        return;
    }
    // The box must be painted before the name, or it would cover it.
    if (S.DoorRatio == 1)
        DrawCMDJDoorBox(Grid, Canvas, S.Door, p == E.GesGon[t]);
    const int door = CMDJDoorIndex(O.DoorMode, E.Door[t][p]);
    const TAlphaColor color = CMDJSymbolColor(Soft, O.DoorColor, CMDJDoorTraits(door));
    DrawGridTextV(Grid, Canvas, color, TermAt(Term::CMDJDoor, door), S.Door.x(), S.Door.y(), 2, 2, S.DoorRatio);
}

void TPalaceCell::CentreBox()
{
    QRectF r = Grid.ToRect(2, 2, 2, 2);
    // Both margins are measured before the rectangle changes. A cell of 100 by 100 becomes 80 by
    // 106, and the corner radius is then 0.15 * 80 = 12.
    const double dx = r.width() * 0.1, dy = r.height() * 0.03;
    r.adjust(dx, -dy, -dx, dy);
    const double radius = 0.15 * std::min(r.width(), r.height());
    const TCMDJKindColors colors = CMDJKindColors(t);
    Canvas.Fill().Color = colors.Fill;
    Canvas.FillRect(r, radius, radius, 1);
    Canvas.Stroke().Color = colors.Outline;
    Canvas.Stroke().Thickness = 2 * ScreenScale();
    Canvas.DrawRect(r, radius, radius, 1);
    const QString kind = TermAt(Term::ProgCMDJMp, E.CMDJMpMode ? 4 : t);
    DrawGridTextV(Grid, Canvas, colors.Text, kind, 2, 2, 2, 2, 0.9);
}

void TPalaceCell::Strip()
{
    if (E.CMDJMpMode) {
        // DaSe holds the upper end of a range and the lower end lies 10 below it, but not under 1:
        // 25 gives 15~25, and 7 gives 1~7.
        const int b = E.DaSe[size_t(p)], a = std::max(b - 10, 1);
        DrawGridText(Grid, Canvas, CMDJColor::Blue, QStringLiteral("%1~%2").arg(a).arg(b), 0, 5.5, 3.5, 1.5, -0.7);
        if (p != 5)
            DrawGridText(Grid, Canvas, CMDJColor::Red, QString::number(E.Lucky[size_t(p)]) + QStringLiteral("★"), 3.5,
                         5.5, 2.5, 1.5, -0.7);
        return;
    }
    // Option and tap counter add up to one of three states: 0 shows nothing, 1 the counts as rows
    // of marks, 2 the pattern names. Option 2 with two taps counted gives 4, which is state 1.
    switch (CMDJMod(O.ShowLayout + E.SwitchLayout, 3)) {
    case 1:
        // The count becomes the length of the string, so a negative one is raised to 0 first.
        DrawGridText(Grid, Canvas, CMDJColor::Red, QString(std::max(E.GS[t][p], 0), u'o'), 0, 5.5, 3, 1.5, -0.7);
        DrawGridText(Grid, Canvas, CMDJColor::Green, QString(std::max(E.BS[t][p], 0), u'x'), 3, 5.5, 3, 1.5, -0.7);
        break;
    case 2: PatternNames(); break;
    default: break;
    }
}

// The colour of an inauspicious pattern by what its name says.
TAlphaColor BadPatternColor(const QString &Name)
{
    if (Name.contains(u'反') || Name.contains(u'伏') || Name.contains(QStringLiteral("五不")))
        return CMDJColor::Grey;
    // This has to be tested before 刑 alone, which the longer name contains; otherwise these
    // patterns would come out brown.
    if (Name.contains(QStringLiteral("擊刑")))
        return CMDJColor::Purple;
    if (Name.contains(u'刑'))
        return CMDJColor::Brown;
    if (Name.contains(u'迫'))
        return CMDJColor::Green;
    if (Name.contains(u'墓'))
        return CMDJColor::Black;
    return CMDJColor::Blue;
}

void TPalaceCell::PatternNames()
{
    int good = 0, bad = 0;
    for (const char c : E.Layout[t][p]) {
        // One character stands for one pattern, by its distance from '0'. Values above 9 use the
        // characters that follow '9', so ':' is 10.
        const int k = c - '0';
        const char mark = TVojCMDJ::PatternMark(k);
        const QString name = TermAt(Term::CMDJLayouts, k);
        // Good names run rightwards from column 0 and bad ones leftwards from column 5, 0.7 apart,
        // so the third bad name stands at 3.6. A pattern with neither mark takes no place.
        if (mark == 'o')
            DrawGridTextV(Grid, Canvas, CMDJColor::Red, name, 0.7 * good++, 5.5, 1, 1.5, 0.7);
        else if (mark == 'x')
            DrawGridTextV(Grid, Canvas, BadPatternColor(name), name, 5 - 0.7 * bad++, 5.5, 1, 1.5, 0.7);
    }
}

// One outer palace being drawn: the rotating spirits and doors are stored
// by direction.
struct TOuterCell
{
    const TVojSoft &Soft;
    const TVojCMDJ &E;
    const TVojCMDJOp &O;
    TCanvas &Canvas;
    TTextGrid Grid;
    int t, Dir;

    TOuterCell(const TVojSoft &Soft1, TCanvas &Canvas1, const QRectF &Rect, int Dir1)
        : Soft(Soft1), E(*Soft1.VojCMDJ), O(E.VojCMDJOp()), Canvas(Canvas1), Grid(Rect, 6, 7), t(CMDJScope(E)),
          Dir(Dir1)
    {
    }

    void Draw();
    void DaySpirits();
    void Spirits(const TCMDJOuterStyle &S);
    TCMDJSpirit Spirit(int God) const;
    void Door(QPointF Pos, double Ratio);
};

void TOuterCell::Draw()
{
    const TCMDJOuterStyle &s = CMDJOuterStyle(O.StyleMode);
    if (E.IsDay()) {
        DaySpirits();
        Door(QPointF(2, 2), 1);
        return;
    }
    if (O.God8Mode != 2 && O.God8Mode != 3)
        Spirits(s);
    Door(s.Door, s.DoorRatio);
}

void TOuterCell::DaySpirits()
{
    // Twelve branches are spread over eight directions, one on each even direction and two on each
    // odd one. Direction 0 gets branch 1, direction 1 gets 2 and 3, and direction 7 gets 11 and
    // 12, which wraps to 0.
    const int base = (Dir / 2) * 3;
    const bool low = O.StyleMode == 1 || O.StyleMode == 2;
    const QPointF first = low ? QPointF(1.4, 4) : QPointF(4, 0);
    const QPointF second = low ? QPointF(2.6, 4) : QPointF(4, 2);
    const auto draw = [&](int Branch, QPointF Pos) {
        const QString name = TermAt(Term::CMDJGod12, E.God12[size_t(CMDJMod(Branch, 12))]);
        DrawGridTextV(Grid, Canvas, CMDJColor::DarkRed, name, Pos.x(), Pos.y(), 2, 2, 0.7);
    };
    if (Dir % 2 == 0) {
        draw(base + 1, first);
    } else {
        draw(base + 2, first);
        draw(base + 3, second);
    }
}

TCMDJSpirit TOuterCell::Spirit(int God) const
{
    // Color is left for the caller to set, since the main and the second spirit use different
    // element rows. The marked palaces are compared by direction, so a mark on the centre shows at
    // its lodging.
    TCMDJSpirit s;
    s.Name = CMDJSpiritName(Term::CMDJGod8s, Term::CMDJGod81s, O.ShowGod8, E.Inning[t] >= 10, God);
    s.Duty = God == 0;
    s.NotYet = CMDJPalaceDir(E, E.FGeFu[t]) == Dir;
    s.Passed = CMDJPalaceDir(E, E.PGeFu[t]) == Dir;
    return s;
}

void TOuterCell::Spirits(const TCMDJOuterStyle &S)
{
    TCMDJSpirit main = Spirit(E.God8[t][Dir]);
    main.Color = CMDJSymbolColor(Soft, O.God8Color, CMDJGod8Traits(E.God8[t][Dir], E.IsDGCM()));
    DrawCMDJSpirit(Soft, Grid, Canvas, main, S.God, 0.7, S.FuLabelHeight);
    if (O.StyleMode != 1)
        return;
    TCMDJSpirit second = Spirit(E.DGod8[t][Dir]);
    // The second spirit takes the DGCM row whatever the engine's own setting is.
    second.Color = CMDJSymbolColor(Soft, O.God8Color, CMDJGod8Traits(E.DGod8[t][Dir], true));
    DrawCMDJSpirit(Soft, Grid, Canvas, second, QPointF(4, 4), 0.7, 0);
}

void TOuterCell::Door(QPointF Pos, double Ratio)
{
    const int m = O.DoorMode;
    if (m != 0 && m != 2 && m != 4 && m != 5 && m != 6)
        return;
    // A duty palace of 5 has no outer cell of its own, so the direction it lodges in is marked
    // instead.
    const bool duty = CMDJDirPalace(Dir) == E.GesGon[t] || (E.GesGon[t] == 5 && CMDJLodgingDir(E) == Dir);
    // The canvas font is shared with the cells drawn afterwards, so the bold set for a boxed door
    // is undone at the end.
    const TFontStyles style = Canvas.Font().Style;
    if (Ratio == 1) {
        DrawCMDJDoorBox(Grid, Canvas, Pos, duty);
        Canvas.Font().Style = TFontStyle::Bold;
    }
    const int door = CMDJDoorIndex(m, E.Door[t][Dir]);
    const QString name = TermAt(Term::CMDJDoor, door);
    const TAlphaColor color = CMDJSymbolColor(Soft, O.DoorColor, CMDJDoorTraits(door));
    if (duty)
        Grid.DrawBlockText(Canvas, Pos.x(), Pos.y(), 2, 2, name, Ratio, CMDJColor::Yellow, color, 0.06);
    else
        DrawGridTextV(Grid, Canvas, color, name, Pos.x(), Pos.y(), 2, 2, Ratio);
    Canvas.Font().Style = style;
}

} // namespace

void DrawCMDJPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Palace)
{
    // The palace number indexes the engine's boards directly, so anything outside 0..8 is turned
    // away before a cell is built.
    if (Palace < 0 || Palace > 8)
        return;
    TPalaceCell(Soft, Canvas, Rect, Palace).Draw();
}

void DrawCMDJOuterPalace(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Dir)
{
    if (Dir < 0 || Dir > 7)
        return;
    TOuterCell(Soft, Canvas, Rect, Dir).Draw();
}
