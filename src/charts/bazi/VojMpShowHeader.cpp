#include "charts/bazi/VojMpShowHeader.h"

#include "calendar/date/VojDate.h"
#include "calendar/zone/VojTimeZone.h"
#include "calendar/zone/VojTimeZoneDic.h"
#include "charts/bazi/VojMpShowBase.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextBox.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"

namespace {

bool IsCorrected(const TVojDate &Date)
{
    return Date.UseDateType() != TUseDateType::Input;
}

QString Number(int Value)
{
    return QString::number(Value);
}

// The year, month, day and hour labels; answers the size of the last one.
double DrawDateLabels(const TTextGrid &Grid, TCanvas &Canvas, bool ShowGBRow, bool ShowMinute)
{
    Canvas.Fill().Color = MpColor::Black;
    double size = 0;
    const int lastRow = ShowGBRow ? 3 : 2;
    for (int row = 1; row <= lastRow; ++row)
        for (int i = 0; i < 4; ++i) {
            if (i == 3 && row == 2 && !ShowMinute)
                continue;
            size = DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, i), DateLabelColumn[i], row, 1, 1, 0.9);
        }
    return size;
}

void DrawEraRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date)
{
    Canvas.Fill().Color = MpColor::Black;
    DrawGridText(Grid, Canvas, Op.DateTypeCLShowStr[1], 0, 0, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, Op.ShowDateType(Date.Year(), 0), 0, 1, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, Op.ShowDateType(Date.Year(), 1), 0, 2, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 0), 4, 0, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Red, Number(Date.Year()), 2, 0, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, MpColor::Green, TermAt(Term::MpBgMisc, 0) + TermAt(Term::Bir12, Date.Bir12), 5, 0, 2, 1,
                 0.9);
}

void DrawLunarRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, double Label,
                  bool HourUnknown)
{
    DrawLunarDate(Op, Grid, Canvas, Date, Label,
                  {{2, 1, 2, 1}, {5, 1, 2, 1}, {8, 1, 2, 1}, {5, 1, 1, 1}, {2, 1, 2, 1}, {6, 1, 1, 1}, {8, 1, 2, 1}});
    DrawGridText(Grid, Canvas, HourUnknown ? TermAt(Term::GoodBad, 0) : Date.ShowHour(), 11, 1, 2, 1, 0.9);
}

void DrawSolarHour(const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool HourUnknown, bool ShowMinute)
{
    if (HourUnknown) {
        DrawGridText(Grid, Canvas, TermAt(Term::GoodBad, 0), 11, 2, 2, 1, 0.9);
    } else if (IsCorrected(Date)) {
        Canvas.Font().Style |= TFontStyle::Underline;
        DrawGridText(Grid, Canvas, MpColor::Red, ClockText(Date.Hour(), Date.Minute()), 11, 2, 2, 1, -1);
        Canvas.Font().Style &= ~TFontStyles(TFontStyle::Underline);
    } else if (ShowMinute) {
        DrawGridText(Grid, Canvas, Number(Date.Hour()), 11, 2, 2, 1, 0.9);
    } else {
        // "15" takes the size of the numbers beside it; "15:43", twice as
        // long as its two cells at that size, is fitted to them instead of
        // running over the day's label and the next column.
        const QString clock = ClockText(Date.Hour(), Date.Minute());
        DrawGridText(Grid, Canvas, clock, 11, 2, 2, 1, clock.size() > 2 ? -0.9 : 0.9);
    }
}

void DrawSolarRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool HourUnknown,
                  bool ShowMinute)
{
    Canvas.Fill().Color = MpColor::Blue;
    DrawGridText(Grid, Canvas, Number(Op.ShowYear(Date.Year(), true)), 2, 2, 2, 1, 0.9);
    DrawGridText(Grid, Canvas, Number(Date.Month()), 6, 2, 1, 1, 0.9);
    DrawGridText(Grid, Canvas, Number(Date.Day()), 8, 2, 2, 1, 0.9);
    DrawSolarHour(Grid, Canvas, Date, HourUnknown, ShowMinute);
    if (!ShowMinute)
        return;
    // In the colour the hour cell left: red after a corrected clock, else blue.
    for (int row = 1; row <= 2; ++row) {
        DrawGridText(Grid, Canvas, TermAt(Term::DateLabel, 4), 16, row, 1, 1, 0.9);
        DrawGridText(Grid, Canvas, Number(Date.Minute()), 14, row, 2, 1, 0.9);
    }
}

// "<caption><zone name>　GMT：+8.00"
QString ZoneLine(const TVojDate &Date)
{
    const TVojTimeZone *zone = Date.VojTimeZone();
    if (!zone)
        return QString();
    const QString id = zone->ID();
    const QString name = ZoneDictionary ? ZoneDictionary->DisplayName(id) : id;
    const double bias = zone->Bias();
    return TermAt(Term::MpMisc, 28) + name + QStringLiteral("　GMT：") + (bias > 0 ? QStringLiteral("+") : QString()) +
           QString::asprintf("%0.2f", bias / 60);
}

// The zone line fills the last row's width, at most as large as lets its
// whole line (the tails of "Taipei" included) stand in the row inside the
// header's frame below (1.5 wide, centred on the edge, DrawGridFrame): a
// line as tall as the row's cells reached into the frame.
void DrawZoneRow(const TTextGrid &Grid, TCanvas &Canvas, const QString &Text, int Cols)
{
    constexpr double Probe = 100;
    Canvas.Font().Size = Probe;
    const double lineHeight = Canvas.TextSize(Text).height() / Probe;
    const double rowHeight = Grid.ToRect(0, 3, Cols, 1).height() - 1.5 * ScreenScale();
    // A maximum size is given as its negative, past -2 (see TTextGrid::DrawText).
    const double most = lineHeight > 0 ? rowHeight / lineHeight : 0;
    DrawGridText(Grid, Canvas, MpColor::Blue, Text, 0, 3, Cols, 1, most > 2 ? -most : -0.9);
}

void DrawFourthRow(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, bool ShowGBRow,
                   bool ShowZoneRow, int Cols)
{
    if (ShowGBRow) {
        DrawGridText(Grid, Canvas, MpColor::Black, TermAt(Term::DateType, 2), 0, 3, 2, 1, 0.9);
        for (int p = 0; p < 4; ++p)
            DrawGridText(Grid, Canvas, Op.GBColor[p], TermAt(Term::GB, Date.P4[p].GB()), 2 + 3 * p, 3, 2, 1, 0.9);
    } else if (ShowZoneRow && IsCorrected(Date)) {
        DrawZoneRow(Grid, Canvas, ZoneLine(Date), Cols);
    }
}

} // namespace

void DrawLunarDate(const TSysOp &Op, const TTextGrid &Grid, TCanvas &Canvas, const TVojDate &Date, double Label,
                   const TLunarDateCells &Cells)
{
    const auto draw = [&](const QString &Text, const QRectF &C, double Size) {
        DrawGridText(Grid, Canvas, Text, C.x(), C.y(), C.width(), C.height(), Size);
    };
    Canvas.Fill().Color = MpColor::Brown;
    const QString leap = TermAt(Term::EMonth, Date.EMonth());
    if (Op.ShowMpDate0 == 1) {
        draw(IntToChineseNum(Op.ShowYear(Date.Year_(), true), false), Cells.WordYear, -Label);
        draw(leap + TermAt(Term::LunarMonth, Date.Month_()), Cells.WordMonth, -Label);
        draw(TermAt(Term::LunarDay, Date.Day_()), Cells.WordDay, -Label);
    } else {
        draw(leap, Cells.Leap, 0.9);
        draw(Number(Op.ShowYear(Date.Year_(), true)), Cells.Year, 0.9);
        draw(Number(Date.Month_()), Cells.Month, 0.9);
        draw(Number(Date.Day_()), Cells.Day, 0.9);
    }
}

int BirHeaderRows(const TVojDate &Date, bool ShowGBRow, bool ShowZoneRow)
{
    return ShowGBRow || (ShowZoneRow && IsCorrected(Date)) ? 4 : 3;
}

void DrawBirHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                   bool ShowGBRow, bool ShowZoneRow, bool HourUnknown, int Cols, bool ShowMinute, bool DrawFrame)
{
    const int rows = BirHeaderRows(Date, ShowGBRow, ShowZoneRow);
    if (Hide) {
        const TTextGrid grid(Rect, Cols, 1);
        DrawHiddenCaption(grid, Canvas, Cols - 2);
        if (DrawFrame)
            DrawGridFrame(grid, Canvas);
        return;
    }
    const TSysOp &op = *Soft.SysOp;
    const TTextGrid grid(Rect, Cols, rows);
    const double label = DrawDateLabels(grid, Canvas, ShowGBRow, ShowMinute);
    DrawEraRow(op, grid, Canvas, Date);
    DrawLunarRow(op, grid, Canvas, Date, label, HourUnknown);
    DrawSolarRow(op, grid, Canvas, Date, HourUnknown, ShowMinute);
    DrawFourthRow(op, grid, Canvas, Date, ShowGBRow, ShowZoneRow, Cols);
    if (!DrawFrame)
        return;
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, 1);
    if (rows >= 4)
        DrawGridRowLine(grid, Canvas, 3);
}

void DrawDateHeader(const TVojSoft &Soft, bool Hide, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                    bool ShowGBRow, bool ShowZoneRow)
{
    constexpr int cols = 14;
    const TTextGrid grid(Rect, cols, BirHeaderRows(Date, ShowGBRow, ShowZoneRow));
    DrawBirHeader(Soft, Hide, Canvas, Rect, Date, ShowGBRow, ShowZoneRow, false, cols, false, true);
    DrawGridText(grid, Canvas, MpColor::Blue, TermAt(Term::WeekLabel, 0) + TermAt(Term::Week, Date.Week), 9, 0, 4, 1,
                 0.9);
    DrawMarkImage(Soft, Canvas, grid, 13, 0, 1, 1);
}

void DrawFGRow(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TPillar4 &Pillars, bool ShowGB)
{
    const TTextGrid grid(Rect, 4, ShowGB ? 5 : 4);
    const bool forward = Soft.SysOp->ShowFGOrder == 1;
    for (int p = 0; p < 4; ++p) {
        const TPillar &pillar = Pillars[p];
        const double column = forward ? p : 3 - p;
        const double stemRow = ShowGB ? 0 : 1;
        if (p == 2) {
            Canvas.Font().Style |= TFontStyle::Bold;
            DrawGridText(grid, Canvas, MpColor::Red, TermAt(Term::Stem, pillar.TG()), column, stemRow, 1, 1, 0.9);
            Canvas.Font().Style &= ~TFontStyles(TFontStyle::Bold);
        } else {
            DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::Stem, pillar.TG()), column, stemRow, 1, 1, 0.9);
        }
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::Bran, pillar.DG()), column, stemRow + 1, 1, 1, 0.9);
        Canvas.Fill().Color = PillarColor(p);
        const QString star = TermAt(Term::GB, pillar.GB()).left(1);
        const QString figure = IntToFullWidthDigits(pillar.SKFive());
        const QString yun = TermAt(Term::GB, pillar.SKYun()).left(1);
        if (ShowGB) {
            DrawGridText(grid, Canvas, star, column, 2, 1, 1, 0.9);
            grid.DrawTextV(Canvas, column, 3, 1, 2, figure + yun, 0.9);
        } else {
            grid.DrawTextV(Canvas, column, 0, 1, 1, figure, 0.9);
            grid.DrawTextV(Canvas, column, 3, 1, 1, yun, 0.9);
        }
    }
    DrawGridFrame(grid, Canvas);
    DrawGridRowLine(grid, Canvas, ShowGB ? 2 : 1);
    DrawGridRowLine(grid, Canvas, 3);
}

void DrawSubjectLine(TCanvas &Canvas, const QRectF &Rect, const QString &Text)
{
    const TTextGrid grid(Rect, 1, 1);
    DrawGridText(grid, Canvas, MpColor::Black,
                 QStringLiteral(" ") + TermAt(Term::MpDivinMisc, 27) + QStringLiteral(":") + Text, 0, 0, 1, 1, 0.9,
                 TTextAlign::Leading);
    DrawGridFrame(grid, Canvas);
}

void DrawWrapText(TCanvas &Canvas, const QRectF &Rect, const QString &Text, TAlphaColor Color, float Size)
{
    TTextBox box;
    box.Create(Rect, TShowVH::Horz, Size * 0.1, 0.05, true, 0.66);
    box.BeginUpdate();
    box.AddText(Text, TShowPosition::Center, Size * 0.05, 0, false, false, Size, Color);
    box.EndUpdate();
    box.ShowText(Canvas, 1);
}
