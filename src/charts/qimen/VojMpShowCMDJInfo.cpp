/*
 * Paints the side panel through a TInfoPanel that lives for one drawing pass and binds the engine,
 * its options and the grid. A day chart gets its own short content; any other chart gets the
 * common cells, then the methods or the standard view, then the dividing lines. Both views leave
 * rows 0 to 6 of the left column and rows 3 to 6 of the right one to the common part, so a change
 * to one must respect the others' cells.
 */
#include "charts/qimen/VojMpShowCMDJInfo.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/qimen/VojMpShowCMDJBase.h"
#include "core/settings/VojSettingsText.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <array>

namespace {

using namespace CMDJColor;

QString Misc(int Index)
{
    return TermAt(Term::MpCMDJMisc, Index);
}

// The middle term of each palace's season, for boards cast from pillars.
constexpr std::array<int, 9> PalaceSeasonTerm = {4, 0, 5, 2, 3, 8, 7, 6, 1};

struct TInfoPanel
{
    // Members are initialised in the order they are declared, and both O and t are computed from
    // E, so E must stay ahead of them.
    const TVojSoft &Soft;
    const TVojCMDJ &E;
    const TVojCMDJOp &O;
    TCanvas &Canvas;
    TTextGrid Grid;
    int t;

    TInfoPanel(const TVojSoft &Soft1, TCanvas &Canvas1, const QRectF &Rect)
        : Soft(Soft1), E(*Soft1.VojCMDJ), O(E.VojCMDJOp()), Canvas(Canvas1), Grid(Rect, 2, 15), t(CMDJScope(E))
    {
    }

    // Inning carries the ju and the dun in one number: 10 and above is yin, below 10 is yang.
    bool Yin() const { return E.Inning[t] >= 10; }
    void V(TAlphaColor Color, const QString &Text, double X, double Y, double W, double H, double Ratio = 0.9)
    {
        DrawGridTextV(Grid, Canvas, Color, Text, X, Y, W, H, Ratio);
    }
    void Boxed(TAlphaColor Box, const QString &Text, double X, double Y, double Ratio = 0.9)
    {
        Grid.DrawBlockTextV(Canvas, X, Y, 1, 2, Text, Ratio, Box, White, 0.03);
    }

    void Draw();
    void DayChart();
    void Common();
    void Methods();
    void Standard();
    QString SolarTerm() const;
    void Lines();
};

void TInfoPanel::Draw()
{
    Canvas.Fill().Color = Black;
    if (E.IsDay()) {
        DayChart();
    } else {
        Common();
        if (E.SwitchMisc == 1)
            Methods();
        else
            Standard();
        Lines();
    }
    DrawGridFrame(Grid, Canvas);
}

void TInfoPanel::DayChart()
{
    V(Black, Misc(8), 0.5, 1, 1, 4);
    V(Yin() ? DarkRed : Blue, Misc(Yin() ? 9 : 10), 0.5, 6, 1, 2);
    DrawMarkImage(Soft, Canvas, Grid, 0, 12, 2, 3);
}

void TInfoPanel::Common()
{
    V(Black, Misc(4), 0, 3, 1, 2);
    // One cycle number yields both signs: 10 gives stem 0 and branch 10.
    const int xun = E.FGTu[t];
    const QString xunText = StemBranchText(CMDJMod(xun, 10), CMDJMod(xun, 12));
    // In these two hour modes the minute pillar takes the top of the column, so the xun moves down
    // to row 1.5 and shares its text with the label that otherwise has row 2 to itself.
    if (t == 3 && (O.InnMode == 6 || O.InnMode == 7)) {
        V(DarkOrange, xunText + Misc(6), 0, 1.5, 1, 1.5);
        const TPillar &minute = E.MyCMDJ().CMDJDate().P4[4];
        V(Blue, StemBranchText(minute.TG(), minute.DG()) + Misc(22), 0, 0, 1, 1.5);
    } else {
        V(DarkOrange, xunText, 0, 0, 1, 2);
        DrawGridText(Grid, Canvas, Black, Misc(6), 0, 2, 1, 1, 0.9);
    }
    V(Blue, TermAt(Term::Stem, E.FuTu[t]), 0, 5, 1, 1);
    V(Yin() ? DarkRed : Blue, CMDJInningText(E, t), 1, 3, 1, 3);
}

void TInfoPanel::Methods()
{
    const QStringList *lists[4] = {&Term::MpCMDJMiscYear, &Term::MpCMDJMiscMonth, &Term::MpCMDJMiscDay,
                                   &Term::MpCMDJMiscHour};
    // Names and modes are both listed in scope order, so t must pick from both. The lists are read
    // one entry further on: mode 0 shows entry 1.
    const int modes[4] = {O.YearInnMode, O.MonthInnMode, O.DayInnMode, O.InnMode};
    V(Black, TermAt(*lists[t], modes[t] + 1), 1, 0, 1, 3);
    V(Black, Misc(17), 0, 10, 1, 2);
    V(Black, Misc(5), 1, 10, 1, 2);
    V(Blue, TermAt(Term::MpCMDJMiscTP, O.TPMode), 1.5, 6, 0.5, 4);
    V(Purple, TermAt(Term::MpCMDJMiscDoor, O.DoorMode), 1, 6, 0.5, 4);
    V(DarkGreen, TermAt(Term::MpCMDJMiscStar9, O.CMDJStar9Mode), 0.5, 6, 0.5, 4);
    V(Red, TermAt(Term::MpCMDJMiscGod8, O.God8Mode), 0, 6, 0.5, 4);
    // The duty door stands in the duty palace: by palace in the flying
    // methods that enter the centre, by direction in the others.
    const int ges = E.GesGon[t];
    const bool byPalace = O.DoorMode == 1 || O.DoorMode == 3;
    const int slot = byPalace ? ges : CMDJPalaceDir(E, ges);
    // When the duty palace is the centre and it lodges nowhere, slot is -1 in the methods that go
    // by direction; the board is then not indexed and the door label is left out.
    const int door = slot >= 0 && slot < 9 ? CMDJDoorIndex(O.DoorMode, E.Door[t][slot]) : -1;
    if (door >= 0)
        V(Red, TermAt(Term::CMDJDoor, door) + Misc(18), 1, 12, 1, 2);
    V(Purple, CMDJGBNumeral(ges), 1, 14, 1, 1);
    const int geFu = E.GeFuGon[t];
    const int star = geFu >= 0 && geFu < 9 ? E.CMDJStar9[t][geFu] : -1;
    V(Red, TermAt(Term::CMDJStar9, star), 0, 12, 1, 2);
    V(DarkGreen, CMDJGBNumeral(geFu), 0, 14, 1, 1);
}

QString TInfoPanel::SolarTerm() const
{
    // With UseFG the term comes from the palace instead of the date. Palace 0 gives 3 * 4 = 12,
    // while palace 5 gives 3 * 8 = 24, which folds to 0, the term of palace 1.
    if (E.MyCMDJ().UseFG)
        return TermAt(Term::JH, (3 * PalaceSeasonTerm[size_t(CMDJMod(E.JHGon, 9))]) % 24);
    return TermAt(Term::JH, CMDJMod(E.MyCMDJ().CMDJDate().JHn, 24));
}

void TInfoPanel::Standard()
{
    QString kind = TermAt(Term::ProgCMDJMp, E.CMDJMpMode ? 4 : t);
    // A positive step lengthens the kind text, which then takes three rows instead of two.
    const int step = E.MyCMDJ().GonStep[size_t(t)];
    if (step > 0)
        kind += FormatWord(Misc(19), QString::number(step));
    V(Black, kind, 1, 0, 1, step > 0 ? 3 : 2);
    V(Black, Misc(5), 1, 10, 1, 2);
    // Scopes 2 and 3 share the label 16 and the void pair 3 in the right box. Scope 1 uses label
    // 14 and pair 1. The left box shows pair 2 in each case.
    const bool late = t >= 2;
    Boxed(DarkSeaGreen, Misc(15), 0, 6);
    Boxed(Grey, Misc(late ? 16 : 13 + t), 1, 6);
    Boxed(DarkSeaGreen, VoidPairText(E.Vacant[2]), 0, 8);
    Boxed(Grey, VoidPairText(E.Vacant[late ? 3 : t]), 1, 8, late ? 0.9 : 1.0);
    V(DarkGreen, SolarTerm(), 0, 10, 1, 2);
    V(Red, CMDJGBNumeral(E.JHGon) + Misc(7), 0, 12, 1, 2);
    // A duty palace without a direction falls back to entry 8, the centre's trigram.
    const int dir = CMDJPalaceDir(E, E.GesGon[t]);
    V(DarkGreen, TermAt(Term::Divin8, CMDJDirToDivin(dir < 0 ? 8 : dir)), 1, 12, 1, 1);
    V(Purple, TermAt(Term::Pos8, E.GesGon[t]), 1, 13, 1, 2);
}

void TInfoPanel::Lines()
{
    Canvas.Stroke().Color = LightGrey;
    Grid.DrawLine(Canvas, 1, 0, 1, 15);
    Grid.DrawLine(Canvas, 0, 3, 1, 3);
    for (const double row : {6.0, 10.0, 12.0})
        Grid.DrawLine(Canvas, 0, row, 2, row);
}

} // namespace

QString CMDJInningText(const TVojCMDJ &E, int Scope)
{
    const int inning = E.Inning[size_t(CMDJMod(Scope, 4))];
    const bool yin = inning >= 10, user = E.MyCMDJ().UserInning[size_t(CMDJMod(Scope, 4))] >= 0;
    // The four formats are ordered by two flags: 0 yin, 1 yang, 2 yin set by the user, 3 yang set
    // by the user.
    const int entry = (user ? 2 : 0) + (yin ? 0 : 1);
    // Dropping the tens removes the dun, and % 9 folds 9 to 0: 12 gives numeral index 2, while 9
    // and 19 both give 0.
    return FormatWord(Misc(entry), CMDJGBNumeral((inning % 10) % 9));
}

void DrawCMDJInfo(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    TInfoPanel(Soft, Canvas, Rect).Draw();
}
