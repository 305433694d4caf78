#include "charts/bazi/VojMpShowPillars.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowColors.h"
#include "core/settings/VojSysOp.h"
#include "engines/base/VojMyData.h"
#include "core/soft/VojSoft.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/graphics/VojScreenScale.h"

#include <functional>

namespace {

constexpr TAlphaColor White = 0xFFFFFFFF;
constexpr double BoxCorner = 0.03;

template <typename TList>
QString ListAt(const TList &List, int Index)
{
    return Index >= 0 && Index < int(List.size()) ? QString(List[Index]) : QString();
}

// A pillar's drawing context: the grid, the engine and the day master.
struct TPillarPaint
{
    const TTextGrid &Grid;
    TCanvas &Canvas;
    const TVojFate &Fate;
    int DayMaster;

    bool Boxed(int Stem) const { return Fate.BgTG >= 0 && Stem == DayMaster; }
    QString TenStarText(int Stem) const { return ListAt(Fate.VojFateOp->TenStarShowStr, GetTenStar(DayMaster, Stem)); }
    void Fill(int Stem) const { SetElementFill(Fate, Canvas, GetStemFive(Stem), GetTenStar(DayMaster, Stem)); }
    void Text(const QString &S, double X, double Y, double W, double H, double Size) const
    {
        Grid.DrawText(Canvas, X, Y, W, H, S, Size, TTextAlign::Center, 1);
    }
    void Vert(const QString &S, double X, double Y, double W, double H, double Size) const
    {
        Grid.DrawTextV(Canvas, X, Y, W, H, S, Size, 1);
    }
    // A stem glyph in Color, or white on a grey box when it is the reference stem.
    void Stem(int Stem1, TAlphaColor Color, double X, double Y, double W, double H, double Size) const
    {
        if (Boxed(Stem1)) {
            Grid.DrawBlockText(Canvas, X, Y, W, H, TermAt(Term::Stem, Stem1), Size, MpColor::TextGrey, White,
                               BoxCorner);
            return;
        }
        Canvas.Fill().Color = Color;
        Text(TermAt(Term::Stem, Stem1), X, Y, W, H, Size);
    }
    TAlphaColor StemColor(int Stem1) const
    {
        return ElementColor(Fate, GetStemFive(Stem1), GetTenStar(DayMaster, Stem1), true, MpColor::Black);
    }
    TAlphaColor BranchColor(int Branch) const
    {
        return ElementColor(Fate, GetBranchFive(Branch), GetTenStar(DayMaster, GetHiddenStem(Branch, 0)), true,
                            MpColor::Black);
    }
};

void DrawBold(TCanvas &Canvas, const std::function<void()> &Draw)
{
    Canvas.Font().Style |= TFontStyle::Bold;
    Draw();
    Canvas.Font().Style &= ~TFontStyles(TFontStyle::Bold);
}

// Where the parts of a pillar stand (cell blocks), for the column and the
// row form.
struct TPillarLayout
{
    QRectF DayLabel, Stem, Branch;
    double GlyphSize;
    QRectF LeftFive, LeftSound;
    QRectF RightTG, RightDG, LDRLayout, LDRNum, DayCaption, Stage;
    bool DayExtras;
    // Hidden stem k (0 the main one) and its ten star.
    QRectF HiddenStem[3], HiddenStar[3];
};

TPillarLayout ColumnLayout(double B)
{
    TPillarLayout l{{1, B, 1, 2},
                    {0.75, B + 2, 1.5, 1.5},
                    {0.75, B + 3.5, 1.5, 1.5},
                    -0.85,
                    {0, B + 3, 1, 1},
                    {0, B + 2, 1, 3},
                    {2, B + 2, 1, 1.5},
                    {2, B + 3.5, 1, 1.5},
                    {2, B, 1, 2},
                    {0, B, 1, 2},
                    {2, B, 1, 2},
                    {2, B + 2, 1, 3},
                    true,
                    {},
                    {}};
    for (int k = 0; k < 3; ++k) {
        l.HiddenStem[k] = QRectF(2 - k, B + 5, 1, 1);
        l.HiddenStar[k] = QRectF(2 - k, B + 6, 1, 2);
    }
    return l;
}

TPillarLayout RowLayout(int Lead)
{
    const double t = Lead == 2 ? 1 : 0, L = Lead;
    TPillarLayout l{{t, 0, 1, 3},
                    {L + 1, 0, 4, 3},
                    {L + 5, 0, 4, 3},
                    -0.8,
                    {L + 1, 1, 1, 1},
                    {L + 1, 0, 1, 3},
                    {L + 4, 1.5, 1, 1.5},
                    {L + 8, 1.5, 1, 1.5},
                    {2, 0, 1, 2},
                    {0, 0, 1, 2},
                    {2, 1, 1, 2},
                    {L + 8, 0, 1, 3},
                    Lead > 0,
                    {},
                    {}};
    for (int k = 0; k < 3; ++k) {
        l.HiddenStem[k] = QRectF(L + 11 - k, 0, 1, 1);
        l.HiddenStar[k] = QRectF(L + 11 - k, 1, 1, 2);
    }
    return l;
}

void Text(const TPillarPaint &P, const QString &S, const QRectF &C, double Size)
{
    P.Text(S, C.x(), C.y(), C.width(), C.height(), Size);
}

void Vert(const TPillarPaint &P, const QString &S, const QRectF &C, double Size)
{
    P.Vert(S, C.x(), C.y(), C.width(), C.height(), Size);
}

void DrawDayLabel(const TPillarPaint &P, const QRectF &C)
{
    if (P.Fate.BgTG >= 0) {
        P.Grid.DrawBlockTextV(P.Canvas, C.x(), C.y(), C.width(), C.height(), TermAt(Term::MpBgMisc, 60), 0.9,
                              MpColor::TextGrey, White, BoxCorner);
        return;
    }
    P.Canvas.Fill().Color = MpColor::TextGrey;
    Vert(P, TermAt(Term::MpBgMisc, 4), C, 0.9);
}

void DrawLeftSide(const TPillarPaint &P, const TSysOp &Op, const TPillar &Pillar, const TPillarLayout &L)
{
    if (Op.LastFGRightShowType == 0)
        return;
    P.Canvas.Fill().Color = MpColor::TextGrey;
    if (Op.LastFGLeftShowType == 0)
        Text(P, TermAt(Term::Five, Pillar.Five()), L.LeftFive, 0.7);
    else if (Op.LastFGLeftShowType == 1)
        Vert(P, TermAt(Term::FiveSound, Pillar.Five60()), L.LeftSound, 0.7);
}

void DrawRightSide(const TPillarPaint &P, const TSysOp &Op, const TPillar &Pillar, bool IsDay, const TPillarLayout &L)
{
    const TVojFateOp &op = *P.Fate.VojFateOp;
    const bool dayExtras = IsDay && L.DayExtras;
    P.Canvas.Fill().Color = MpColor::TextGrey;
    switch (Op.LastFGRightShowType) {
    case 1:
        Text(P, TermAt(Term::Five, Pillar.FiveTG()), L.RightTG, 0.7);
        Text(P, TermAt(Term::Five, Pillar.FiveDG()), L.RightDG, 0.7);
        if (dayExtras && op.BgLayoutWonSUSMode == 3) {
            P.Canvas.Fill().Color = MpColor::Green;
            Vert(P, TermAt(Term::LDRLayout, P.Fate.LDRLayout), L.LDRLayout, 0.9);
            P.Canvas.Fill().Color = MpColor::Red;
            Vert(P, QString::number(P.Fate.LDRNum), L.LDRNum, 0.9);
        }
        break;
    case 2:
        Text(P, QString::number(Pillar.SKFive()), L.RightTG, 0.9);
        Text(P, TermAt(Term::BigNumC, Pillar.SKYun()), L.RightDG, 0.7);
        if (dayExtras)
            Vert(P, TermAt(Term::MpBgMisc, 53), L.DayCaption, 0.7);
        break;
    case 3:
        Text(P, QString::number(TaiXuanStem(Pillar.TG())), L.RightTG, 0.9);
        Text(P, QString::number(TaiXuanBranch(Pillar.DG())), L.RightDG, 0.9);
        if (dayExtras)
            Vert(P, TermAt(Term::MpBgMisc, 54), L.DayCaption, 0.7);
        break;
    case 4:
        Vert(P, ListAt(op.CSShowStr, GetLive12Stage(-1, P.DayMaster, Pillar.DG(), op.BgLive12Mode)), L.Stage, 0.7);
        break;
    case 5:
        Vert(P,
             QStringLiteral("自") + ListAt(op.CSShowStr, GetLive12Stage(-1, Pillar.TG(), Pillar.DG(), op.BgLive12Mode)),
             L.Stage, 0.7);
        break;
    default: break;
    }
}

void DrawHiddenStems(const TPillarPaint &P, int Branch, const TPillarLayout &L)
{
    for (int k = 0; k < 3; ++k) {
        const int h = GetHiddenStemShown(Branch, k);
        if (h < 0)
            continue;
        P.Fill(h);
        const TAlphaColor color = P.Canvas.Fill().Color;
        const QRectF &c = L.HiddenStem[k];
        P.Stem(h, color, c.x(), c.y(), c.width(), c.height(), 0.9);
        P.Canvas.Fill().Color = color;
        Vert(P, P.TenStarText(h), L.HiddenStar[k], 0.9);
    }
}

// Everything of a pillar but its lines and header.
void DrawPillarBody(const TPillarPaint &P, const TSysOp &Op, const TPillar &Pillar, bool IsDay, const TPillarLayout &L)
{
    if (IsDay) {
        DrawDayLabel(P, L.DayLabel);
    } else {
        P.Fill(Pillar.TG());
        Vert(P, P.TenStarText(Pillar.TG()), L.DayLabel, 0.9);
    }
    DrawBold(P.Canvas, [&] {
        P.Stem(Pillar.TG(), P.StemColor(Pillar.TG()), L.Stem.x(), L.Stem.y(), L.Stem.width(), L.Stem.height(),
               L.GlyphSize);
        P.Canvas.Fill().Color = P.BranchColor(Pillar.DG());
        Text(P, TermAt(Term::Bran, Pillar.DG()), L.Branch, L.GlyphSize);
    });
    const QRectF &b = L.Branch;
    DrawSpaceDieMark(P.Fate, P.Canvas, P.Grid.ToRect(b.x(), b.y(), b.width(), b.height()), Pillar.DG());
    DrawLeftSide(P, Op, Pillar, L);
    DrawRightSide(P, Op, Pillar, IsDay, L);
    DrawHiddenStems(P, Pillar.DG(), L);
}

void DrawColumnLines(const TTextGrid &Grid, TCanvas &Canvas, double Solid1, double Dashed, double Solid2)
{
    Canvas.Stroke().Color = MpColor::LineGrey;
    Canvas.Stroke().Thickness = ScreenScale();
    Grid.DrawLine(Canvas, Solid1, 0, Solid1, Grid.Y);
    Grid.DrawLine(Canvas, Solid2, 0, Solid2, Grid.Y);
    Canvas.Stroke().Dash = TStrokeDash::Dash;
    Grid.DrawLine(Canvas, Dashed, 0, Dashed, Grid.Y);
    Canvas.Stroke().Dash = TStrokeDash::Solid;
}

void DrawRowLines(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<double> Rows)
{
    Canvas.Stroke().Color = MpColor::LineGrey;
    Canvas.Stroke().Thickness = ScreenScale();
    for (double row : Rows)
        DrawGridRowLine(Grid, Canvas, row);
}

int Column(const TSysOp &Op, int Index, int Count)
{
    return Op.ShowFGOrder == 1 ? Index : Count - 1 - Index;
}

// The cells of a set, the hour placeholder when the birth hour is not used,
// the frame and the separators.
void DrawPillarSet(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int Count,
                   bool WithHeader)
{
    const TTextGrid grid(Rect, Count, 1);
    const TVojDate &date = Fate.MyData->FateDate();
    for (int i = 0; i < Count; ++i) {
        const QRectF cell = grid.ToRect(Column(*Soft.SysOp, i, Count), 0, 1, 1);
        if (i == 3 && Fate.MyData->HourGood)
            // The eight rows of a pillar column over the whole cell, also a ten-row one.
            DrawGoodHourPillar(Canvas, cell);
        else
            DrawPillar(Soft, Fate, Canvas, cell, date, i, i == 2, WithHeader);
    }
    DrawGridFrame(grid, Canvas);
    for (int c = 1; c < Count; ++c)
        grid.DrawLine(Canvas, c, 0, c, 1);
}

} // namespace

int TaiXuanStem(int Stem)
{
    static constexpr int numbers[10] = {5, 9, 8, 7, 6, 5, 9, 8, 7, 6}; // 癸 甲 乙 ... 壬
    return Stem >= 0 && Stem < 10 ? numbers[Stem] : 0;
}

int TaiXuanBranch(int Branch)
{
    static constexpr int numbers[12] = {4, 9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5}; // 亥 子 丑 ... 戌
    return Branch >= 0 && Branch < 12 ? numbers[Branch] : 0;
}

int EffectiveDayMaster(const TVojFate &Fate, const TVojDate &Date)
{
    if (Fate.DayMas >= 0)
        return Fate.DayMas;
    if (Fate.BgTG >= 0)
        return Fate.BgTG;
    return Date.P4[2].TG();
}

void DrawPillar(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date,
                int Index, bool IsDay, bool WithHeader)
{
    if (Index < 0 || Index >= int(Date.P4.size()))
        return;
    const TPillar &pillar = WithHeader ? Date.P5[Index] : Date.P4[Index];
    const int dayMaster = WithHeader ? Date.P5[2].TG() : EffectiveDayMaster(Fate, Date);
    const TTextGrid grid(Rect, 3, WithHeader ? 10 : 8);
    const double b = WithHeader ? 2 : 0;
    const TPillarPaint p{grid, Canvas, Fate, dayMaster};
    if (WithHeader) {
        Canvas.Fill().Color = MpColor::Black;
        p.Vert(TermAt(Term::Bg5, Index), 1, 0, 1, 1, 0.9);
        const int yang = GetYinYang(pillar.DG());
        Canvas.Fill().Color = yang ? MpColor::Red : MpColor::Blue;
        p.Vert(TermAt(Term::IYSymbol1, yang), 1, 1, 1, 1, 0.9);
    }
    DrawPillarBody(p, *Soft.SysOp, pillar, IsDay, ColumnLayout(b));
    if (WithHeader)
        DrawRowLines(grid, Canvas, {1, 2});
    DrawRowLines(grid, Canvas, {b + 2, b + 5, b + 6});
}

void DrawGoodHourPillar(TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 3, 8);
    Canvas.Fill().Color = MpColor::Black;
    DrawBold(Canvas, [&] {
        grid.DrawText(Canvas, 0.75, 2, 1.5, 1.5, TermAt(Term::GoodBad, 0), 0.9);
        grid.DrawText(Canvas, 0.75, 3.5, 1.5, 1.5, TermAt(Term::DateLabel, 3), 0.9);
    });
    DrawRowLines(grid, Canvas, {2, 5, 6});
}

void DrawPillarRow(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect,
                   const TVojDate &Date, int Index, bool IsDay, int Lead)
{
    if (Index < 0 || Index >= int(Date.P4.size()) || Lead < 0)
        return;
    const TTextGrid grid(Rect, Lead + 12, 3);
    const TPillarPaint p{grid, Canvas, Fate, EffectiveDayMaster(Fate, Date)};
    DrawPillarBody(p, *Soft.SysOp, Date.P4[Index], IsDay, RowLayout(Lead));
    DrawColumnLines(grid, Canvas, Lead + 1, Lead + 5, Lead + 9);
}

void DrawGoodHourRow(TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 14, 1);
    Canvas.Fill().Color = MpColor::Black;
    DrawBold(Canvas, [&] {
        grid.DrawText(Canvas, 3, 0, 4, 1, TermAt(Term::GoodBad, 0), -0.8);
        grid.DrawText(Canvas, 7, 0, 4, 1, TermAt(Term::DateLabel, 3), -0.8);
    });
    DrawColumnLines(grid, Canvas, 3, 7, 11);
}

void DrawPillarRows4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    const TTextGrid grid(Rect, 1, 4);
    const TVojDate &date = Fate.MyData->FateDate();
    for (int i = 0; i < 4; ++i) {
        const QRectF cell = grid.ToRect(0, i, 1, 1);
        if (i == 3 && Fate.MyData->HourGood)
            DrawGoodHourRow(Canvas, cell);
        else
            DrawPillarRow(Soft, Fate, Canvas, cell, date, i, i == 2, 2);
    }
    DrawGridFrame(grid, Canvas);
    for (int row = 1; row < 4; ++row)
        DrawGridRowLine(grid, Canvas, row);
}

void DrawPillars4(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    DrawPillarSet(Soft, Fate, Canvas, Rect, 4, false);
}

void DrawPillars5(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    DrawPillarSet(Soft, Fate, Canvas, Rect, 5, true);
}

void DrawPillars4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    DrawPillars4(Soft, *Soft.VojFate, Canvas, Rect);
}

void DrawPillars5(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    DrawPillars5(Soft, *Soft.VojFate, Canvas, Rect);
}

void DrawPillarRows4(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect)
{
    DrawPillarRows4(Soft, *Soft.VojFate, Canvas, Rect);
}

void DrawPersonFGTable(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect)
{
    // Under the short caption of module 1, the four-pillar chart.
    DrawFGTable(Soft, Fate, Canvas, Rect, Fate.MyData->FateDate().P4, TermAt(Term::ModuleShortNameList, 1),
                MpColor::Black, false, false, false, 0xFFFFFFFF);
}

void DrawFGTable(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect,
                 const TPillar4 &Pillars, const QString &Title, TAlphaColor TitleColor, bool ShowLabels,
                 bool ZodiacYearLabel, bool ShowNayin, TAlphaColor Background)
{
    const int titleRows = Title.isEmpty() ? 0 : 1, labelRow = titleRows, stemRow = titleRows + (ShowLabels ? 1 : 0);
    const TTextGrid grid(Rect, ShowNayin ? 5 : 4, stemRow + 2);
    Canvas.Fill().Color = Background;
    Canvas.FillRect(Rect, 0, 0, 1);
    if (titleRows)
        DrawGridText(grid, Canvas, TitleColor, Title, 0, 0, grid.X, 1, 0.9);
    const bool colored = Fate.VojFateOp->SyncFGColor == 1;
    const TPillarPaint p{grid, Canvas, Fate, Pillars[2].TG()};
    for (int i = 0; i < 4; ++i) {
        const int c = Column(*Soft.SysOp, i, 4);
        if (ShowLabels) {
            if (i == 0 && ZodiacYearLabel)
                DrawGridText(grid, Canvas, MpColor::Green, TermAt(Term::Bir12, Pillars[0].DG()), c, labelRow, 1, 1,
                             0.9);
            else
                DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::DateLabel, i), c, labelRow, 1, 1, 0.9);
        }
        if (i == 3 && Fate.MyData->HourGood) {
            Canvas.Fill().Color = MpColor::DarkBlue;
            grid.DrawTextV(Canvas, c, stemRow, 1, 2, TermAt(Term::GoodBad, 0) + TermAt(Term::DateLabel, 3), 0.9);
            continue;
        }
        const TPillar &pillar = Pillars[i];
        const TAlphaColor stemColor = colored ? p.StemColor(pillar.TG()) : (i == 2 ? MpColor::Red : MpColor::DarkBlue);
        const TAlphaColor branchColor = colored ? p.BranchColor(pillar.DG()) : MpColor::DarkBlue;
        if (i == 2)
            Canvas.Font().Style |= TFontStyle::Bold;
        DrawGridText(grid, Canvas, stemColor, TermAt(Term::Stem, pillar.TG()), c, stemRow, 1, 1, 0.9);
        Canvas.Font().Style &= ~TFontStyles(TFontStyle::Bold);
        DrawGridText(grid, Canvas, branchColor, TermAt(Term::Bran, pillar.DG()), c, stemRow + 1, 1, 1, 0.9);
    }
    if (ShowNayin) {
        if (ShowLabels)
            DrawGridText(grid, Canvas, MpColor::Black, TermAt(Term::MpBgMisc, 9), 4, labelRow, 1, 1, 0.9);
        Canvas.Fill().Color = MpColor::Red;
        grid.DrawTextV(Canvas, 4, stemRow, 1, 2, TermAt(Term::Five, Pillars[0].Five()), 0.9);
    }
    DrawGridFrame(grid, Canvas);
    for (int row = 1; row <= stemRow; ++row)
        DrawGridRowLine(grid, Canvas, row);
    for (int c = 1; c < grid.X; ++c)
        grid.DrawLine(Canvas, c, titleRows, c, grid.Y);
}
