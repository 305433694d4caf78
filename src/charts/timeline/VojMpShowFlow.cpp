#include "charts/timeline/VojMpShowFlow.h"

#include "calendar/date/VojDate.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/timeline/VojMpShowGlyphs.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>

namespace {

constexpr int CaptionBig = 29, CaptionFlowYear = 51, CaptionLifeMaster = 4, CaptionTaiJi = 60;

// One row above a timeline pillar.
enum class TFlowRow { Big, FlowYear, Number, Text1, Text2, Age };

struct TFlowCell
{
    const TVojSoft &Soft;
    const TVojFate &Fate;
    TGlyphPaint Paint;
    const TPillar &Pillar;
    int Top; // first row of the pillar

    const TTextGrid &Grid() const { return Paint.Grid; }
    TCanvas &Canvas() const { return Paint.Canvas; }
    int SideType() const { return Soft.SysOp->LastTGStarShowType; }
};

void DrawRowText(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, int Row,
                 TFontStyles Style = {})
{
    WithFontStyle(Canvas, Style, [&] { DrawGridText(Grid, Canvas, Color, Text, 0, Row, 3, 1, -0.9); });
}

void DrawDayLabel(const TFlowCell &C, int DayLabel)
{
    const QString caption = TermAt(Term::MpBgMisc, CaptionLifeMaster);
    if (C.Fate.BgTG >= 0) {
        C.Grid().DrawBlockTextV(C.Canvas(), 2, C.Top, 1, 2, TermAt(Term::MpBgMisc, CaptionTaiJi), 0.9,
                                MpColor::TextGrey, 0xFFFFFFFF, 0.03);
        return;
    }
    const QString text = DayLabel == 1 ? caption : TermAt(Term::DateLabel, 2) + caption.mid(1, 1);
    C.Canvas().Fill().Color = MpColor::TextGrey;
    C.Grid().DrawTextV(C.Canvas(), 2, C.Top, 1, 2, text, 0.9, 1);
}

void DrawSideBottom(const TFlowCell &C)
{
    const int type = C.SideType(), p = C.Top, branch = C.Pillar.DG();
    switch (type) {
    case 1:
    case 2:
        for (int k = 0; k < 3; ++k)
            C.Paint.Hidden(branch, k, type == 2, 2, p + 2 + k, 1, 1, -1);
        break;
    case 3:
        C.Canvas().Fill().Color = MpColor::TextGrey;
        C.Grid().DrawTextV(C.Canvas(), 2, p + 2, 1, 3, TermAt(Term::FiveSound, C.Pillar.Five60()), 1, 1);
        break;
    case 4:
        C.Canvas().Fill().Color = MpColor::Purple;
        C.Grid().DrawTextV(C.Canvas(), 2, p + 2, 1, 3, StageText(C.Fate, C.Paint.DayMaster, branch), 1, 1);
        break;
    case 5:
        C.Canvas().Fill().Color = MpColor::Green;
        C.Grid().DrawTextV(C.Canvas(), 2, p + 2, 1, 3, QStringLiteral("自") + StageText(C.Fate, C.Pillar.TG(), branch),
                           1, 1);
        break;
    default: break;
    }
}

QList<TFlowRow> FlowRows(int BigMode, bool FlowYearLabel, int Age, int Number, const QString &Text1,
                         const QString &Text2)
{
    QList<TFlowRow> rows;
    if (BigMode == 2)
        rows.append(TFlowRow::Big);
    if (FlowYearLabel)
        rows.append(TFlowRow::FlowYear);
    if (Number >= 0)
        rows.append(TFlowRow::Number);
    if (!Text1.isEmpty())
        rows.append(TFlowRow::Text1);
    if (!Text2.isEmpty())
        rows.append(TFlowRow::Text2);
    if (Age >= 0)
        rows.append(TFlowRow::Age);
    return rows;
}

int Column(const TSysOp &Op, int Index, int Count)
{
    return Op.ShowFGOrder == 1 ? Index : Count - 1 - Index;
}

void DrawColumnLines(const TTextGrid &Grid, TCanvas &Canvas)
{
    for (int c = 1; c < Grid.X; ++c)
        Grid.DrawLine(Canvas, c, 0, c, Grid.Y);
}

} // namespace

TAlphaColor AlternateAgeColor(int I)
{
    return I % 2 != 0 ? MpFlowColor::Tomato : MpFlowColor::Brown;
}

QString LuckAgeText(int Age)
{
    // Whole, past 100 as well: the cell fits its words to its width.
    return QString::number(Age);
}

int FlowPillarExtraRows(int BigMode, bool FlowYearLabel, int Age, int Number, const QString &Text1,
                        const QString &Text2)
{
    return int(FlowRows(BigMode, FlowYearLabel, Age, Number, Text1, Text2).size());
}

void DrawBigCell(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster, int Age, int TG, int DG,
                 TAlphaColor AgeColor)
{
    const TTextGrid grid(Rect, 1, 3);
    const TGlyphPaint paint{grid, Canvas, Fate, DayMaster};
    DrawGridText(grid, Canvas, AgeColor, LuckAgeText(Age), 0, 0, 1, 1, -0.9);
    paint.Stem(TG, 0, 1, 1, 1, 0.9);
    paint.Branch(DG, 0, 2, 1, 1, 0.9);
    Canvas.Stroke().Color = MpColor::LineGrey;
    DrawGridRowLine(grid, Canvas, 1);
}

void DrawBigs(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, bool UseFlowBig,
              bool Fixed)
{
    int first, last;
    if (Fixed) {
        first = UseFlowBig ? 0 : 1;
        last = UseFlowBig ? 11 : 10;
    } else {
        first = std::clamp(Fate.NowFlowBig - 1, 1, 16);
        last = first + 3;
    }
    const int n = last - first + 1;
    const TTextGrid grid(Rect, n, 1);
    const int dayMaster = EffectiveDayMaster(Fate, Fate.MyData->FateDate());
    for (int i = first; i <= last; ++i) {
        const int column = Soft.SysOp->ShowFlowOrder != 0 ? i - first : first + n - i - 1;
        if (i == Fate.NowFlowBig)
            grid.FillRect(Canvas, column, 0, 1, 1, MpFlowColor::NowPeriod, 0);
        const QRectF cell = grid.ToRect(column, 0, 1, 1);
        if (UseFlowBig)
            DrawBigCell(Fate, Canvas, cell, dayMaster, Fate.FlowBig_Num[i], Fate.FlowBig_TG[i], Fate.FlowBig_DG[i],
                        AlternateAgeColor(i));
        else
            DrawBigCell(Fate, Canvas, cell, dayMaster, Fate.BgBigPP[i].Age(), Fate.BgBigPP[i].TG(),
                        Fate.BgBigPP[i].DG(), AlternateAgeColor(i));
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    DrawColumnLines(grid, Canvas);
}

void DrawFlowPillar(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster,
                    const TPillar &Pillar, int DayLabel, int BigMode, bool FlowYearLabel, int Age, int Number,
                    const QString &Text1, const QString &Text2, TFontStyles PillarStyle, TFontStyles AgeStyle,
                    TAlphaColor NumberColor)
{
    const QList<TFlowRow> rows = FlowRows(BigMode, FlowYearLabel, Age, Number, Text1, Text2);
    const int p = int(rows.size());
    const TTextGrid grid(Rect, 3, 5 + p);
    const TFlowCell cell{Soft, Fate, TGlyphPaint{grid, Canvas, Fate, DayMaster}, Pillar, p};
    const bool flow = BigMode == 0;
    const QString ageText = QString::number(Age) + TermAt(Term::Age, 1);
    for (int row = 0; row < p; ++row) {
        switch (rows[row]) {
        case TFlowRow::Big: DrawRowText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, CaptionBig), row); break;
        case TFlowRow::FlowYear:
            if (flow)
                DrawRowText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, CaptionFlowYear), row);
            break;
        case TFlowRow::Number:
            if (flow)
                DrawRowText(grid, Canvas, NumberColor, QString::number(Number), row);
            break;
        case TFlowRow::Text1: DrawRowText(grid, Canvas, MpColor::Green, Text1, row); break;
        case TFlowRow::Text2: DrawRowText(grid, Canvas, MpColor::Blue, Text2, row); break;
        case TFlowRow::Age:
            DrawRowText(grid, Canvas, flow ? MpColor::Purple : MpColor::Brown, ageText, row, AgeStyle);
            break;
        }
    }
    WithFontStyle(Canvas, PillarStyle, [&] {
        cell.Paint.PillarStem(Pillar.TG(), 0, p, 2, 2, 0.9);
        cell.Paint.PillarBranch(Pillar.DG(), 0, p + 2, 2, 2, 0.9);
    });
    if (DayLabel != 0)
        DrawDayLabel(cell, DayLabel);
    else if (cell.SideType() == 1 || cell.SideType() == 2)
        cell.Paint.TenStar(Pillar.TG(), 2, p + 0.5, 1, 1, -1);
    DrawSideBottom(cell);
    Canvas.Stroke().Color = MpColor::LineGrey;
    Canvas.Stroke().Thickness = ScreenScale();
    for (int row = 1; row <= p; ++row)
        DrawGridRowLine(grid, Canvas, row);
}

void DrawFlowPillarRow(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int DayMaster,
                       const TPillar &Pillar, int Number, const QString &Text1, TFontStyles PillarStyle,
                       TAlphaColor NumberColor)
{
    const TTextGrid grid(Rect, 10, 2);
    const TGlyphPaint paint{grid, Canvas, Fate, DayMaster};
    const int type = Soft.SysOp->LastTGStarShowType;
    if (Number >= 0)
        DrawGridText(grid, Canvas, NumberColor, QString::number(Number), 0, 0, 2, 2, -0.9);
    if (!Text1.isEmpty()) {
        // Cell-sized as the number, but a longer label ("10立冬") shrinks to
        // its two columns instead of running past the block's edge.
        const QRectF label = grid.ToRect(0, 0, 2, 2);
        const double cellSize = std::min(label.height(), label.width() / 2) * 0.9 * TextFontRatio;
        DrawGridText(grid, Canvas, MpColor::Green, Text1, 0, 0, 2, 2, -std::max(cellSize, 2.01));
    }
    if (type == 1 || type == 2)
        paint.TenStar(Pillar.TG(), 2, 0, 1, 1, -0.9);
    WithFontStyle(Canvas, PillarStyle, [&] {
        paint.PillarStem(Pillar.TG(), 3, 0, 2, 2, 0.9);
        paint.PillarBranch(Pillar.DG(), 5, 0, 2, 2, 0.9);
    });
    switch (type) {
    case 1:
    case 2:
        for (int k = 0; k < 3; ++k)
            paint.Hidden(Pillar.DG(), k, type == 2, 7 + k, 0, 1, 1, -0.9);
        break;
    case 3:
        DrawGridText(grid, Canvas, MpColor::TextGrey, TermAt(Term::FiveSound, Pillar.Five60()), 7, 0, 3, 1, -0.9);
        break;
    case 4:
        DrawGridText(grid, Canvas, MpColor::Purple, StageText(Fate, DayMaster, Pillar.DG()), 7, 0, 3, 1, -0.9);
        break;
    case 5:
        DrawGridText(grid, Canvas, MpColor::Green, QStringLiteral("自") + StageText(Fate, Pillar.TG(), Pillar.DG()), 7,
                     0, 3, 1, -0.9);
        break;
    default: break;
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    grid.DrawLine(Canvas, 2, 0, 2, grid.Y);
}

void DrawGoodHourCell(TCanvas &Canvas, const QRectF &Rect, TFontStyles Style)
{
    const TTextGrid grid(Rect, 3, 5);
    WithFontStyle(Canvas, Style, [&] {
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::GoodBad, 0), 0, 0, 2, 2, 0.9);
        DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::DateLabel, 3), 0, 2, 2, 2, 0.9);
    });
}

void DrawFlowPillars4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 4, 1);
    const TVojDate &date = Fate.MyData->FateDate();
    const int dayMaster = EffectiveDayMaster(Fate, date);
    for (int i = 0; i < 4; ++i) {
        const QRectF cell = grid.ToRect(Column(*Soft.SysOp, i, 4), 0, 1, 1);
        if (i == 3 && Fate.MyData->HourGood)
            DrawGoodHourCell(Canvas, cell, TFontStyle::Bold);
        else
            DrawFlowPillar(Soft, Fate, Canvas, cell, dayMaster, date.P4[i], i == 2 ? 1 : 0, 0, false, -1, -1, QString(),
                           QString(), TFontStyle::Bold, {}, MpColor::Red);
    }
    DrawGridFrame(grid, Canvas);
    Canvas.Stroke().Color = MpColor::LineGrey;
    DrawColumnLines(grid, Canvas);
}
