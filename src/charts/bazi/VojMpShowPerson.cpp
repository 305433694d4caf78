#include "charts/bazi/VojMpShowPerson.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowHeader.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/divin/VojBgDivin.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

namespace {

QString Number(int Value)
{
    return QString::number(Value);
}

QString PillarText(const TPillar &Pillar)
{
    return StemBranchText(Pillar.TG(), Pillar.DG());
}

QString ZodiacText(int Branch)
{
    return TermAt(Term::MpBgMisc, 0) + TermAt(Term::Bir12, Branch);
}

TAlphaColor SexColor(const TMyData &Person)
{
    return Person.Sex == 1 ? MpColor::Blue : MpColor::Red;
}

bool IsCorrected(const TVojDate &Date)
{
    return Date.UseDateType() != TUseDateType::Input;
}

// Zodiac, sex and name in the row at Top of a pillar-input header; the name
// from column NameX (NameW wide), or the mark there when no name is shown.
struct TInputTopRow
{
    double SexX, NameX, NameW, MarkX;
};

void DrawInputTopRow(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, int Yin, bool ShowName,
                     const TInputTopRow &Row)
{
    const TVojFate &fate = *Soft.VojFate;
    const TMyData &person = *fate.MyData;
    constexpr double top = 0.33;
    DrawGridText(Grid, Canvas, MpColor::Green, ZodiacText(fate.YearPP.DG()), 0, top, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, SexColor(person), PersonIYSexText(fate, TermAt(Term::IY, Yin)), Row.SexX, top, 2, 1,
                 0.9);
    if (ShowName)
        DrawGridText(Grid, Canvas, MpColor::DarkBlue, person.NameSrc, Row.NameX, top, Row.NameW, 1, -0.9);
    else
        DrawMarkImage(Soft, Canvas, Grid, Row.MarkX, top, 1, 1);
}

// The black labels year .. hour at the given columns of the pillar row.
void DrawInputLabels(const TTextGrid &Grid, TCanvas &Canvas, const double (&Columns)[4])
{
    Canvas.Fill().Color = MpColor::Black;
    for (int i = 0; i < 4; ++i)
        DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, i), Columns[i], 1.66, 1, 1, 0.9);
}

// Star-palace header, row 0: era caption, year labels, the solar year;
// rows 1 and 2: their captions and the month and day labels. Answers the
// label size.
double DrawGvLabels(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool Wide)
{
    Canvas.Fill().Color = MpColor::Black;
    DrawGridText(Grid, Canvas, Op.DateTypeCLShowStr[1].left(1), 0, 0, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, Op.ShowDateType(Date.Year(), 0).left(1), 0, 1, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, Op.ShowDateType(Date.Year(), 1).left(1), 0, 2, 1, 1, 0.9);
    for (int row = 0; row < 3; ++row)
        DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 0), 3, row, 1, 1, 0.9);
    double label = 0;
    for (int row = 1; row < 3; ++row) {
        DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 1), 6, row, 1, 1, 0.9);
        label = DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 2), 8, row, 1, 1, 0.9);
    }
    if (Wide)
        DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 3), 10, 1, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Red, Number(Date.Year()), 1, 0, 2, 1, 0.9);
    return label;
}

// Row 0 of the flow form: the flow year's pillar, the age, the mark.
void DrawGvFlowRow(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, int Age)
{
    const bool byTerms = Soft.VojFate->VojFateOp->FlowMPJHMode == 1;
    DrawGridText(Grid, Canvas, MpColor::Green, PillarText(byTerms ? Date.P4[0] : Date.NoJHP4[0]), 4.5, 0, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Red, Number(Age), Grid.X - 3, 0, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Black, TermAt(Term::Age, 1), Grid.X - 1, 0, 1, 1, 0.9);
    DrawMarkImage(Soft, Canvas, Grid, Grid.X - 4, 0, 1, 1);
}

// Row 0 of the birth form: zodiac, yin-yang and sex (with the four-pillar
// yin-yang beside the star chart's when they differ and ShowIYDiff), and
// the name or the mark.
void DrawGvBirthRow(const TVojSoft &Soft, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool ShowName,
                    bool ShowIYDiff)
{
    const TVojFate &fate = *Soft.VojFate;
    const TMyData &person = *fate.MyData;
    const bool diff = ShowIYDiff && fate.IY != fate.GvIY;
    if (diff)
        DrawGridText(Grid, Canvas, MpColor::Green, ZodiacText(Date.Bir12), 3.8, 0, 1.5, 1, -0.9);
    else
        DrawGridText(Grid, Canvas, MpColor::Green, ZodiacText(Date.Bir12), 4, 0, 2, 1, 0.9);
    Canvas.Fill().Color = SexColor(person);
    if (diff) {
        const QString iy = TermAt(Term::IY, fate.IY) + QStringLiteral("(") + TermAt(Term::Star, 0) +
                           TermAt(Term::IY, fate.GvIY) + QStringLiteral(")");
        DrawGridText(Grid, Canvas, PersonIYSexText(fate, iy), 5, 0, 3.5, 1, -0.9);
    } else {
        DrawGridText(Grid, Canvas, PersonIYSexText(fate, TermAt(Term::IY, fate.GvIY)), 6, 0, 2, 1, 0.9);
    }
    if (ShowName)
        DrawGridText(Grid, Canvas, MpColor::DarkBlue, person.NameSrc, 8, 0, Grid.X - 8, 1, -0.9);
    else
        DrawMarkImage(Soft, Canvas, Grid, 9, 0, 1, 1);
}

// Block (column, width) of the lunar month in words: wider for a leap month
// and for the two-character months after the ninth.
QRectF GvLunarMonthBlock(const TVojDate &Date)
{
    const bool leap = Date.EMonth() == 1, late = Date.Month_() > 9;
    if (leap && late)
        return QRectF(3.9, 1, 2.3, 1);
    if (leap || late)
        return QRectF(4.3, 1, 1.5, 1);
    return QRectF(5, 1, 0.8, 1);
}

void DrawGvLunarRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, double Label,
                    bool Wide)
{
    DrawLunarDate(Op, Grid, Canvas, Date, Label,
                  {{1, 1, 2, 1},
                   GvLunarMonthBlock(Date),
                   {6.8, 1, 1.5, 1},
                   {4, 1, 1, 1},
                   {1, 1, 2, 1},
                   {5, 1, 1, 1},
                   {7, 1, 1, 1}});
    if (Wide)
        DrawGridText(Grid, Canvas, GetHourCBText(Date.Hour(), 1), 9, 1, 1, 1, 0.9);
}

void DrawGvSolarRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool Wide)
{
    Canvas.Fill().Color = MpColor::Blue;
    DrawGridText(Grid, Canvas, Number(Op.ShowYear(Date.Year(), true)), 1, 2, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, Number(Date.Month()), 5, 2, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, Number(Date.Day()), 7, 2, 1, 1, 0.9);
    if (!Wide)
        return;
    const bool corrected = IsCorrected(Date);
    if (corrected) {
        Canvas.Fill().Color = MpColor::Red;
        Canvas.Font().Style |= TFontStyle::Underline;
    }
    DrawGridText(Grid, Canvas, ClockText(Date.Hour(), Date.Minute()), 9, 2, Date.Minute() != 0 ? 2 : 1, 1, 0.9);
    if (corrected)
        Canvas.Font().Style &= ~TFontStyles(TFontStyle::Underline);
}

} // namespace

int PersonHeaderRows(bool ShowGBRow)
{
    return ShowGBRow ? 4 : 3;
}

QString PersonIYSexText(const TVojFate &Fate, const QString &YinYang)
{
    const QString prefix = Fate.VojFateOp->IYMode == 1 ? TermAt(Term::DateLabel, 2) : QString();
    return prefix + YinYang + TermAt(Term::Sex, Fate.MyData->Sex);
}

void DrawPersonHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, bool ShowGBRow)
{
    const TVojFate &fate = *Soft.VojFate;
    const TMyData &person = *fate.MyData;
    constexpr int cols = 16;
    const TTextGrid grid(Rect, cols, PersonHeaderRows(ShowGBRow));
    if (person.UseFG) {
        DrawFGInputHeader(Soft, Hide, Canvas, grid.ToRect(1, 0, 12, 3));
        DrawGridFrame(grid, Canvas);
    } else {
        DrawBirHeader(Soft, Hide, Canvas, Rect, person.FateDate(), ShowGBRow, false, person.HourGood, cols, false,
                      true);
        if (!Hide) {
            DrawGridText(grid, Canvas, SexColor(person), PersonIYSexText(fate, TermAt(Term::IY, fate.IY)), 7, 0, 2, 1,
                         0.9);
            DrawGridText(grid, Canvas, MpColor::DarkBlue, person.NameSrc, 9, 0, 7, 1, -0.9);
        }
    }
    DrawMarkImage(Soft, Canvas, grid, 14, 1, 2, 2);
}

void DrawFGInputHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect)
{
    if (Hide) {
        DrawHiddenCaption(TTextGrid(Rect, 12, 1), Canvas, 10);
        return;
    }
    const TVojFate &fate = *Soft.VojFate;
    const TTextGrid grid(Rect, 12, 3);
    DrawInputLabels(grid, Canvas, {2, 5, 8, 11});
    Canvas.Fill().Color = MpColor::Brown;
    for (int i = 0; i < 4; ++i)
        DrawGridText(grid, Canvas, PillarText(fate.MyData->MyP4[i]), 3 * i, 1.66, 2, 1, 0.9);
    DrawInputTopRow(Soft, grid, Canvas, fate.IY, true, {2.5, 5, 7, 0});
}

void DrawGvDateHeader(const TVojSoft &Soft, bool ShowName, bool Hide, TCanvas &Canvas, const QRectF &Rect,
                      const TVojDate &Date, bool ShowIYDiff, int Age, bool Wide)
{
    const int cols = Wide ? 11 : 10;
    if (Hide) {
        const TTextGrid grid(Rect, cols, 1);
        DrawHiddenCaption(grid, Canvas, cols - 1);
        DrawMarkImage(Soft, Canvas, grid, cols - 1, 0, 1, 1);
        return;
    }
    const TSysOp &op = *Soft.SysOp;
    const TTextGrid grid(Rect, cols, 3);
    const double label = DrawGvLabels(op, grid, Canvas, Date, Wide);
    if (Age >= 0)
        DrawGvFlowRow(Soft, grid, Canvas, Date, Age);
    else
        DrawGvBirthRow(Soft, grid, Canvas, Date, ShowName, ShowIYDiff);
    DrawGvLunarRow(op, grid, Canvas, Date, label, Wide);
    DrawGvSolarRow(op, grid, Canvas, Date, Wide);
}

void DrawGvFGInputHeader(const TVojSoft &Soft, bool ShowName, bool Hide, TCanvas &Canvas, const QRectF &Rect)
{
    if (Hide) {
        const TTextGrid grid(Rect, 9, 1);
        DrawHiddenCaption(grid, Canvas, 8);
        DrawMarkImage(Soft, Canvas, grid, 8, 0, 1, 1);
        return;
    }
    const TVojFate &fate = *Soft.VojFate;
    const TTextGrid grid(Rect, 9, 3);
    DrawInputLabels(grid, Canvas, {2, 4, 6, 8});
    Canvas.Fill().Color = MpColor::Blue;
    DrawGridText(grid, Canvas, PillarText(fate.YearPP), 0, 1.66, 2, 1, 0.9);
    DrawGridText(grid, Canvas, Number(fate.MyData->MonthGv), 3, 1.66, 1, 1, 0.9);
    DrawGridText(grid, Canvas, Number(fate.MyData->DayGv), 5, 1.66, 1, 1, 0.9);
    DrawGridText(grid, Canvas, TermAt(Term::Bran, fate.HourPP.DG()), 7, 1.66, 1, 1, 0.9);
    DrawInputTopRow(Soft, grid, Canvas, fate.GvIY, ShowName, {2, 4, 5, 5});
}

void DrawBgDivinHeader(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    const TMyBgDivin &cast = Soft.VojBgDivin->MyBgDivin();
    const TVojDate &date = cast.BgDivinDate();
    const int rows = IsCorrected(date) ? 4 : 3;
    const TTextGrid grid(Rect, 17, rows);
    DrawBirHeader(Soft, false, Canvas, grid.ToRect(0, 0, 15, rows), date, false, true, false, 17, true, false);
    DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpDivinMisc, 27) + QStringLiteral(":"), 6.2, 0, 2, 1, 0.9,
                 TTextAlign::Trailing);
    DrawGridText(grid, Canvas, MpColor::Blue, cast.ItemText, 8.2, 0, 9, 1, 0.9, TTextAlign::Leading);
    DrawMarkImage(Soft, Canvas, grid, 15, 1, 2, 2);
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
}
