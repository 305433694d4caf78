#include "charts/timeline/VojMpBgBlocks.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowNotes.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "charts/timeline/VojMpShowGlyphs.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

namespace {
constexpr TAlphaColor Lavender = 0xFFFFF0F5, Azure = 0xFFF0FFFF, LightYellow = 0xFFFFFFE0;

TFontStyles ItalicWhen(bool On)
{
    return On ? TFontStyles(TFontStyle::Italic) : TFontStyles();
}
} // namespace

void TVojMpDateBir::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    const bool hide = SysOp().BirHide != 0, gb = SysOp().ShowDateGB != 0;
    DrawPersonHeader(*VojSoft_, hide, Canvas, ARect, gb);
}

void TVojMpBgFG::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    SelRectangle->SetBoundsRect(TapArea());
    DrawPillars(Canvas, ARect);
}

QRectF TVojMpBgFG::TapArea() const
{
    return TTextGrid(QRectF(rect()), 4, 8).ToRect(0, 2, 4, 3);
}

void TVojMpBgFG::DrawPillars(TCanvas &Canvas, const QRectF &ARect)
{
    DrawPillars4(*VojSoft_, Fate(), Canvas, ARect);
}

void TVojMpBgFG::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    if (SelRectangle->isHidden()) {
        TVojTouchPaint::MouseUp(Button, Shift, X, Y);
        return;
    }
    TSysOp &op = SysOp();
    op.LastFGRightShowType = (op.LastFGRightShowType + 1) % 6;
    if (op.LastFGRightShowType == 0)
        op.LastFGLeftShowType = (op.LastFGLeftShowType + 1) % 2;
    ShowUpdate();
    // The owner's handler sees the new modes.
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    SelRectangle->setVisible(false);
}

QRectF TVojMpBgFGV::TapArea() const
{
    return TTextGrid(QRectF(rect()), 14, 12).ToRect(3, 0, 8, 12);
}

void TVojMpBgFGV::DrawPillars(TCanvas &Canvas, const QRectF &ARect)
{
    DrawPillarRows4(*VojSoft_, Fate(), Canvas, ARect);
}

void TVojMpBgDayWon::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    WithFontStyle(Canvas, ItalicWhen(Fate().IsUserSUS), [&] { DrawDayWon(*VojSoft_, Canvas, ARect); });
}

void TVojMpBgBigs::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgTouch::DoPaintCanvas(Sender, Canvas, ARect);
    WithFontStyle(Canvas, ItalicWhen(Fate().MyData->MyBgDU >= 0),
                  [&] { DrawBigs(*VojSoft_, Fate(), Canvas, ARect, false, true); });
}

void TVojMpBgFGs::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgPaint::DoPaintCanvas(Sender, Canvas, ARect);
    const TTextGrid grid(ARect, 1, 2);
    const TVojFate &fate = Fate();
    DrawPersonFGTable(*VojSoft_, fate, Canvas, grid.ToRect(0, 0, 1, 1));
    DrawBigs(*VojSoft_, fate, Canvas, grid.ToRect(0, 1, 1, 1), false, true);
}

TVojMpBgSUS::TVojMpBgSUS(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgPaint(AOwner, VojSoft2)
{
    SetBackgroundColor(Lavender);
}

void TVojMpBgSUS::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgPaint::DoPaintCanvas(Sender, Canvas, ARect);
    WithFontStyle(Canvas, ItalicWhen(Fate().IsUserSUS), [&] { DrawSUS(*VojSoft_, Canvas, ARect, Lavender); });
}

TVojMpBgWon::TVojMpBgWon(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgPaint(AOwner, VojSoft2)
{
    SetBackgroundColor(Azure);
}

void TVojMpBgWon::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgPaint::DoPaintCanvas(Sender, Canvas, ARect);
    DrawWon(*VojSoft_, Canvas, ARect);
}

TVojMpBgModes::TVojMpBgModes(QWidget *AOwner, TVojSoft *VojSoft2, QList<TAlphaColor> ModeColors, int Start)
    : TVojMpBgTouch(AOwner, VojSoft2), ShowType(Start), FModeColors(std::move(ModeColors))
{
    SetBackgroundColor(FModeColors.value(ShowType));
}

void TVojMpBgModes::OnTapped()
{
    SetShowType((ShowType + 1) % int(FModeColors.size()));
}

void TVojMpBgModes::SetShowType(int Value)
{
    ShowType = Value;
    const TAlphaColor color = FModeColors.value(ShowType);
    if (color != BackgroundColor())
        SetBackgroundColor(color); // rebuilds
    else
        ShowUpdate();
}

TVojMpBgMisc::TVojMpBgMisc(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgModes(AOwner, VojSoft2, {Azure, Lavender}, 0)
{
}

void TVojMpBgMisc::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgModes::DoPaintCanvas(Sender, Canvas, ARect);
    if (ShowType == 0)
        DrawBgMisc(*VojSoft_, Canvas, ARect);
    else
        DrawBgHouseStars(*VojSoft_, Canvas, ARect);
}

TVojMpBgBigJoin::TVojMpBgBigJoin(QWidget *AOwner, TVojSoft *VojSoft2)
    : TVojMpBgModes(AOwner, VojSoft2, {LightYellow, Lavender, Azure}, 1)
{
}

void TVojMpBgBigJoin::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojMpBgModes::DoPaintCanvas(Sender, Canvas, ARect);
    if (ShowType == 0)
        DrawBigStartAge(*VojSoft_, Canvas, ARect);
    else if (ShowType == 1)
        DrawBigStartYear(*VojSoft_, Canvas, ARect);
    else
        DrawBirthTermDays(*VojSoft_, Canvas, ARect);
}
