#include "charts/bazi/VojMpShowNotes.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <initializer_list>

namespace {

constexpr TAlphaColor DarkOrange = 0xFFFF8C00;

// Directions of the eight stars per house trigram, in `Divin8` order.
constexpr int HouseStarTable[8][8] = {
    {8, 7, 6, 2, 3, 0, 4, 1}, // 坤
    {7, 8, 2, 6, 4, 1, 3, 0}, // 乾
    {6, 2, 8, 7, 1, 4, 0, 3}, // 兌
    {3, 4, 1, 0, 8, 2, 7, 6}, // 離
    {0, 1, 4, 3, 2, 8, 6, 7}, // 震
    {1, 0, 3, 4, 6, 7, 2, 8}, // 巽
    {4, 3, 0, 1, 7, 6, 8, 2}, // 坎
    {2, 6, 7, 8, 0, 3, 1, 4}, // 艮
};

// A cell of a sentence strip: a caption entry (Entry >= 0) in black, or a
// value in Color.
struct TStripCell
{
    double X, W;
    int Entry;
    QString Value;
    TAlphaColor Color;
};

// The person has a birth moment: the strips show their values.
bool HasBirthMoment(const TMyData &Person)
{
    return !Person.UseFG && !Person.HourGood;
}

void DrawStrip(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, std::initializer_list<TStripCell> Cells)
{
    const bool values = HasBirthMoment(*Soft.VojFate->MyData);
    const TTextGrid grid(Rect, 14, 1);
    for (const TStripCell &cell : Cells) {
        if (cell.Entry >= 0)
            DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, cell.Entry), cell.X, 0, cell.W, 1, 0.9);
        else if (values)
            DrawGridText(grid, Canvas, cell.Color, cell.Value, cell.X, 0, cell.W, 1, 0.9);
    }
    DrawGridFrame(grid, Canvas);
}

QString SixtyPillarText(int FG)
{
    return TermCycled(Term::Stem, FG, 10) + TermCycled(Term::Bran, FG, 12);
}

// Column 8 of both notes modes: house group, trigram figure, trigram name
// (vertical in the notes, horizontal beside the stars).
void DrawHouseColumn(const TVojFate &Fate, const TTextGrid &Grid, TCanvas &Canvas, bool NameVertical)
{
    const int house = Fate.HouseDivin;
    const QString group = TermAt(Term::Pos4, IsEastHouse(house) ? 1 : 3) + TermAt(Term::BigNumC, 4);
    DrawGridTextV(Grid, Canvas, MpColor::Blue, group, 8, 0, 1, 2, 0.9);
    Canvas.Fill().Color = MpColor::Black;
    if (house >= 0 && house < 8)
        Grid.DrawDivin8Symbol(Canvas, 8, 2, 1, 1, house, 0.9);
    if (NameVertical)
        DrawGridTextV(Grid, Canvas, MpColor::Red, TermAt(Term::Divin8, house), 8, 3, 1, 1, 0.9);
    else
        DrawGridText(Grid, Canvas, MpColor::Red, TermAt(Term::Divin8, house), 8, 3, 1, 1, 0.9);
}

void DrawColumnSeparators(const TTextGrid &Grid, TCanvas &Canvas, int Last)
{
    for (int c = 1; c <= Last; ++c)
        Grid.DrawLine(Canvas, c, 0, c, Grid.Y);
    Grid.DrawLine(Canvas, 0, 2, Grid.X, 2);
}

} // namespace

int HouseStarDirection(int Trigram, int Star)
{
    return Trigram >= 0 && Trigram < 8 && Star >= 0 && Star < 8 ? HouseStarTable[Trigram][Star] : -1;
}

bool IsEastHouse(int Trigram)
{
    return ((Trigram + 1) % 8 + 8) % 8 / 4 == 1;
}

void DrawBigStartAge(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    DrawStrip(Soft, Canvas, Rect,
              {{0, 3, 17, {}, 0},
               {3, 1, -1, QString::number(f.BigYear), MpColor::Blue},
               {4, 1, 18, {}, 0},
               {5, 1, -1, QString::number(f.BigMonth), MpColor::Blue},
               {6, 3, 19, {}, 0},
               {9, 1, -1, QString::number(f.BigDay), MpColor::Blue},
               {10, 4, 20, {}, 0}});
}

void DrawBigStartYear(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    DrawStrip(Soft, Canvas, Rect,
              {{0, 2, 21, {}, 0},
               {2, 1, -1, TermCycled(Term::Stem, f.BigTG, 10), MpColor::Green},
               {3, 1, 22, {}, 0},
               {4, 1, -1, TermCycled(Term::Stem, f.BigTG + 5, 10), MpColor::Green},
               {5, 1, 23, {}, 0},
               {6, 2, -1, TermAt(Term::JH, f.BigJH), MpColor::Purple},
               {8, 1, 24, {}, 0},
               {9, 1, -1, QString::number(f.BigJHDay), MpColor::Blue},
               {10, 4, 25, {}, 0}});
}

void DrawBirthTermDays(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    const int n = f.MyData->FateDate().JHn;
    // The sectional term at or before the birth: the even term.
    const int sectional = n % 2 != 0 ? n - 1 : n;
    DrawStrip(Soft, Canvas, Rect,
              {{2, 2, -1, TermCycled(Term::JH, sectional, 24), MpColor::Purple},
               {4, 2, 55, {}, 0},
               {6, 3, -1, QString::asprintf("%.2f", f.JHDays), MpColor::Blue},
               {9, 3, 56, {}, 0}});
}

void DrawBgPalaces(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    const TMyData &person = *f.MyData;
    const TVojDate &date = person.FateDate();
    const TTextGrid grid(Rect, 7, 4);
    const int headings[7] = {39, 38, 37, 36, person.MyBgLayout.isEmpty() ? 34 : 35, 61, 32};
    for (int c = 0; c < 7; ++c)
        DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, headings[c]), c, 0, 1, 2, 0.9);
    if (HasBirthMoment(person)) {
        DrawGridTextV(grid, Canvas, MpColor::Blue, StemBranchText(date.MainPP.TG(), date.MainPP.DG()), 6, 2, 1, 2, 0.9);
        DrawGridTextV(grid, Canvas, MpColor::Green, StemBranchText(date.BodyPP.TG(), date.BodyPP.DG()), 5, 2, 1, 2,
                      0.9);
    }
    const QString pattern = !person.MyBgLayout.isEmpty() ? person.MyBgLayout
                            : person.HourGood            ? QString()
                                                         : TermAt(Term::BgLayout, f.BgLayout);
    DrawGridTextV(grid, Canvas, MpColor::Purple, pattern, 4, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, DarkOrange, SixtyPillarText(f.TaiUan), 3, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, DarkOrange, SixtyPillarText(f.TaiSh), 2, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Purple, VoidPairText(f.YearSpaceDie), 1, 2, 1, 2, 0.9);
    DrawGridTextV(grid, Canvas, MpColor::Green, VoidPairText(f.DaySpaceDie), 0, 2, 1, 2, 0.9);
    DrawGridFrame(grid, Canvas);
    DrawColumnSeparators(grid, Canvas, 6);
}

void DrawBgMisc(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    const TMyData &person = *f.MyData;
    const TTextGrid grid(Rect, 9, 4);
    DrawGridTextV(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, person.MyBgPersonTG < 0 ? 40 : 41), 1, 0, 1, 4,
                  0.9);
    DrawBgPalaces(Soft, Canvas, grid.ToRect(2, 0, 6, 4));
    if (!person.UseFG || person.MyBgPersonTG >= 0) {
        const int dayMaster = EffectiveDayMaster(f, person.FateDate());
        const int star = GetTenStar(dayMaster, f.PersonTG);
        const auto &stars = f.VojFateOp->TenStarShowStr;
        const QString starText = star >= 0 && star < int(stars.size()) ? stars[star] : QString();
        DrawGridTextV(grid, Canvas, MpColor::Blue, TermAt(Term::Stem, f.PersonTG) + QStringLiteral(" ") + starText, 0,
                      0, 1, 4, 0.9);
    }
    if (!person.UseFG)
        DrawHouseColumn(f, grid, Canvas, true);
    DrawGridFrame(grid, Canvas);
}

void DrawBgHouseStars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TVojFate &f = *Soft.VojFate;
    const bool useFG = f.MyData->UseFG;
    const TTextGrid grid(Rect, 9, 4);
    for (int s = 0; s < 8; ++s) {
        const bool lucky = s < 4;
        DrawGridTextV(grid, Canvas, lucky ? MpColor::Green : MpColor::Red, TermAt(Term::BJBig, s), 7 - s, 0, 1, 2, 0.9);
        if (!useFG)
            DrawGridTextV(grid, Canvas, lucky ? MpColor::Purple : MpColor::Black,
                          TermAt(Term::Pos8, HouseStarDirection(f.HouseDivin, s)), 7 - s, 2, 1, 2, 0.9);
    }
    if (!useFG)
        DrawHouseColumn(f, grid, Canvas, false);
    DrawGridFrame(grid, Canvas);
    DrawColumnSeparators(grid, Canvas, 8);
}
