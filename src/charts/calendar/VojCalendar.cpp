#include "charts/calendar/VojCalendar.h"
#include "charts/calendar/VojMoonStrip.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <cmath>

namespace {

constexpr TAlphaColor FrameColor = 0xFF808080, LineColor = 0xFFC0C0C0;
constexpr TAlphaColor PillarColor = 0xFF228B22;
constexpr TAlphaColor OddTermColor = 0xFFDA70D6, EvenTermColor = 0xFF8A2BE2;
constexpr TAlphaColor LunarFirstColor = 0xFFFF0000, LunarDayColor = 0xFFD2691E;
constexpr TAlphaColor TodayColor = 0xFFFF0000;

} // namespace

TVojCalendar::TVojCalendar(QWidget *AOwner) : TVojCustomCalendar(AOwner), VojDate1(std::make_unique<TVojDate>(false))
{
    TrackMouseShowSel = false;
}

TVojCalendar::~TVojCalendar()
{
    MoonBitmap_ = nullptr;
}

void TVojCalendar::SetShowFG(bool Value)
{
    ChangeAndShow(*this, FShowFG, Value);
}
void TVojCalendar::SetShowMoon(bool Value)
{
    ChangeAndShow(*this, FShowMoon, Value);
}
void TVojCalendar::SetShowCMDJType(TShowCMDJType Value)
{
    ChangeAndShow(*this, FShowCMDJType, Value);
}

void TVojCalendar::UpdateFirstDateTime()
{
    VojDate1->Assign(*VojDate);
    VojDate1->SetDay(1);
    VojDate1->SetHour(6);
    const int W = GetDayNumberWeek(EncodeDayNumber(VojDate1->Year(), VojDate1->Month(), 1));
    StartDayIndex = FirstDayCell(W, StartOfWeek());
    FirstDateTime = std::trunc(VojDate1->DateTime()) - StartDayIndex;
    if (!IsMouseDown)
        DayIndex = StartDayIndex + VojDate->Day() - 1;
    LastYear = VojDate->Year();
    LastMonth = VojDate->Month();
    LastDay = VojDate->Day();
}

void TVojCalendar::RefreshSelection()
{
    UpdateFirstDateTime();
    RepaintSelRectangle();
    update();
}

void TVojCalendar::SetSelectDateTime(double Value)
{
    FSelectDateTime = std::trunc(Value);
    const double Old = VojDate->InputDateTime();
    VojDate->SetInputDateTime(FSelectDateTime);
    if (NowEdit || (VojDate->Year() == LastYear && VojDate->Month() == LastMonth)) {
        if (std::trunc(Old) != FSelectDateTime)
            RefreshSelection();
    } else if (OnOutDaySelected) {
        OnOutDaySelected(this, Old, FSelectDateTime);
        return;
    } else {
        ShowUpdate();
    }
    if (!NowEdit && CanSelect && OnDaySelected)
        OnDaySelected(this);
}

void TVojCalendar::AfterStep()
{
    if (!NowEdit)
        ShowUpdate();
}

void TVojCalendar::AfterDayStep()
{
    if (NowEdit || VojDate->Month() == LastMonth)
        RefreshSelection();
    else
        ShowUpdate();
}

void TVojCalendar::Today()
{
    TVojCustomCalendar::Today();
    AfterStep();
}
void TVojCalendar::IncYear()
{
    TVojCustomCalendar::IncYear();
    AfterStep();
}
void TVojCalendar::DecYear()
{
    TVojCustomCalendar::DecYear();
    AfterStep();
}
void TVojCalendar::IncMonth()
{
    TVojCustomCalendar::IncMonth();
    AfterStep();
}
void TVojCalendar::DecMonth()
{
    TVojCustomCalendar::DecMonth();
    AfterStep();
}
void TVojCalendar::IncDay()
{
    TVojCustomCalendar::IncDay();
    AfterDayStep();
}
void TVojCalendar::DecDay()
{
    TVojCustomCalendar::DecDay();
    AfterDayStep();
}
void TVojCalendar::IncHour()
{
    TVojCustomCalendar::IncHour();
    AfterDayStep();
}
void TVojCalendar::DecHour()
{
    TVojCustomCalendar::DecHour();
    AfterDayStep();
}

void TVojCalendar::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojCustomCalendar::DoPaintCanvas(Sender, Canvas, ARect);
    UpdateFirstDateTime();
    const double H = 0.07 * ARect.height();
    WeekRect = QRectF(QPointF(ARect.left(), ARect.top()), QPointF(ARect.right(), H));
    Cells.Layout(QRectF(QPointF(ARect.left(), H), ARect.bottomRight()));
    DrawHeader(Canvas);
    DrawFrame(Canvas, ARect);
    NowMonth = VojDate1->Month();
    for (int I = 0; I < 42; ++I) {
        VojDate1->SetInputDateTime(FirstDateTime + I);
        DrawCell(Sender, Canvas, I);
    }
}

void TVojCalendar::DrawHeader(TCanvas &Canvas)
{
    const TTextGrid Grid(WeekRect, 7, 1, 0.1, true);
    for (int C = 0; C < 7; ++C) {
        const int T = (StartOfWeek() + C) % 7 + 1; // 1 Sunday .. 7 Saturday
        Canvas.Fill().Color = T == 7 ? SatFontColor() : T == 1 ? SunFontColor() : 0xFF000000;
        Grid.DrawText(Canvas, C, 0, 1, 1, WeekdayHead(T), 0.9);
    }
}

// An outline round the whole calendar and a line under every week; no
// lines between the days of a week.
void TVojCalendar::DrawFrame(TCanvas &Canvas, const QRectF &ARect)
{
    Canvas.Stroke().Color = FrameColor;
    Canvas.Stroke().Thickness = ScreenScale() * 1.5;
    Canvas.DrawRect(ARect, 0, 0, 1);
    Canvas.Stroke().Thickness = 1;
    Canvas.Stroke().Color = LineColor;
    const QRectF &M = Cells.MonthRect;
    for (int R = 0; R <= 6; ++R) {
        const double Y = M.top() + R * Cells.DayHeight;
        Canvas.DrawLine(QPointF(M.left(), Y), QPointF(M.width(), Y), 1);
    }
    Canvas.DrawRect(WeekRect, 0, 0, 1);
}

void TVojCalendar::DrawCell(QObject *Sender, TCanvas &Canvas, int i)
{
    const TVojDate &D = *VojDate1;
    const bool InMonth = D.Month() == NowMonth;
    const double A = InMonth ? 1 : 0.25;
    const QRectF Rect = Cells.DayRect(i, 1);
    if (OnDrawDate) {
        OnDrawDate(Sender, Canvas, Rect, D, A);
        return;
    }
    const double Cut = 0.01 * std::min(Rect.width(), Rect.height());
    const TTextGrid Grid(Rect.adjusted(Cut, Cut, -Cut, -Cut), FShowFG || FShowMoon ? 3 : 2, 3, 0.03, true);
    if (ShowToday() && D.IsToday()) {
        const QRectF Mark = CentredSquare(Grid.ToRect(0, 0, 2, 2));
        Canvas.Fill().Color = FadeColor(TodayColor, 0.2 * A);
        Canvas.FillRect(Mark, 0.3 * Mark.width(), 0.3 * Mark.width(), 1);
    }
    const TAlphaColor DayColor = D.Week == 7 ? SatFontColor() : D.Week == 1 ? SunFontColor() : DayFontColor();
    Canvas.Fill().Color = FadeColor(DayColor, A);
    Grid.DrawText(Canvas, 0, 0, 2, 2, QString::number(D.Day()), -0.8);
    if (FShowFG) {
        const TPillar &Day = D.P4[PillarDay];
        Canvas.Fill().Color = FadeColor(PillarColor, A);
        Grid.DrawTextV(Canvas, 2, 0, 1, 2, Term::Stem.value(Day.TG()) + Term::Bran.value(Day.DG()), 1.15);
    }
    DrawBottomLine(Canvas, Grid, A);
    if (InMonth && FShowMoon && MoonBitmap_ && !MoonBitmap_->isNull()) {
        const int Age = GetMoonAge(D.Year(), D.Month(), D.Day(), D.Hour());
        MoonFrames.Draw(Canvas, *MoonBitmap_, Age, CentredSquare(Grid.ToRect(2, 2, 1, 1)));
    }
    if (OnDrawDateEx)
        OnDrawDateEx(Sender, Canvas, Grid, D, A);
}

void TVojCalendar::DrawBottomLine(TCanvas &Canvas, const TTextGrid &Grid, double Alpha)
{
    const TVojDate &D = *VojDate1;
    QString Text;
    bool Bold = true;
    if (D.JHnToday >= 0) {
        Canvas.Fill().Color = FadeColor(D.JHnToday % 2 ? OddTermColor : EvenTermColor, Alpha);
        Text = Term::JH.value(D.JHnToday % 24);
    } else {
        Bold = D.Day_() == 1;
        Canvas.Fill().Color = FadeColor(Bold ? LunarFirstColor : LunarDayColor, Alpha);
        Text = LunarDayText(D);
    }
    Canvas.Font().Style = Bold ? TFontStyle::Bold : TFontStyle{};
    Grid.DrawText(Canvas, 0, 2, 2, 1, Text, 1);
    Canvas.Font().Style = {};
}

void TVojCalendar::SelectAtPoint(float X, float Y)
{
    if (!CanSelect)
        return;
    if (const auto Cell = Cells.CellAt(X, Y, ScreenScale()))
        DayIndex = *Cell;
    RepaintSelRectangle();
}

void TVojCalendar::RepaintSelRectangle()
{
    if (DayIndex >= 0 && DayIndex <= 41) {
        SelRectangle->SetBoundsRect(Cells.DayRect(DayIndex, ScreenScale()));
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojCustomCalendar::RepaintSelRectangle();
}

void TVojCalendar::AfterTap()
{
    if (DayIndex >= 0)
        SetSelectDateTime(FirstDateTime + DayIndex);
    update();
}

void TVojCalendar::DoMouseLeave()
{
    TVojCustomCalendar::DoMouseLeave();
    update();
}
