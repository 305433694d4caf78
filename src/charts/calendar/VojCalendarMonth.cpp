#include "charts/calendar/VojCalendarMonth.h"
#include "charts/calendar/VojMoonStrip.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "controls/paint/VojRectangle.h"
#include "engines/cmdj/VojCMDJ.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <cmath>

namespace {

constexpr TAlphaColor GridColor = 0xFFC0C0C0;
constexpr TAlphaColor PillarColor = 0xFF808080, PillarOutColor = 0xFFD3D3D3;
constexpr TAlphaColor EvenTermColor = 0xFF9400D3, OddTermColor = 0xFF008000;
constexpr TAlphaColor LunarFirstColor = 0xFFFF0000, LunarDayColor = 0xFF800000;
constexpr TAlphaColor YangColor = 0xFF1E90FF, YinColor = 0xFFD2691E;

// The trigram (its Divin8 entry) of each door position, 0..7 clockwise from
// the north, 8 the centre.
constexpr int PalaceTrigram[9] = {6, 7, 4, 5, 3, 0, 2, 1, 8};

// The door each reading type of a scope shows, by its place in the group of
// five (the first is the inning), and the door's colour.
constexpr int TypeDoor[5] = {-1, 7, 0, 1, 4};
TAlphaColor DoorColor(int Door)
{
    switch (Door) {
    case 0: return 0xFFA52A2A;
    case 1: return 0xFF008000;
    case 4: return 0xFF800080;
    default: return 0xFF0000FF;
    }
}

QRectF Grown(const QRectF &R)
{
    const double H = std::min(R.width(), R.height()) / 2;
    return R.adjusted(-H, -H, H, H);
}

} // namespace

TVojCalendarMonth::TVojCalendarMonth(QWidget *AOwner)
    : TVojTouchPaint(AOwner), VojDate(std::make_unique<TVojDate>(false)), CMDJDate(std::make_unique<TVojDate>(false)),
      CMDJDate_(CMDJDate.get())
{
    SetBackgroundColor(Background);
    FSelectDateTime = std::trunc(VojDate->DateTime());
    SelRectangle->SetFillColor(0xFFFF0000);
}

TVojCalendarMonth::~TVojCalendarMonth()
{
    MoonBitmap_ = nullptr;
    VojCMDJ_ = nullptr;
    CMDJDate_ = nullptr;
}

void TVojCalendarMonth::SetStartOfWeek(int Value)
{
    ChangeAndShow(*this, FStartOfWeek, Value);
}
void TVojCalendarMonth::SetDayFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FDayFontColor, Value);
}
void TVojCalendarMonth::SetSatFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FSatFontColor, Value);
}
void TVojCalendarMonth::SetSunFontColor(TAlphaColor Value)
{
    ChangeAndShow(*this, FSunFontColor, Value);
}
void TVojCalendarMonth::SetShowMoon(bool Value)
{
    ChangeAndShow(*this, FShowMoon, Value);
}

void TVojCalendarMonth::SetShowCMDJType(TShowCMDJType Value)
{
    if (FShowCMDJType == Value)
        return;
    FShowCMDJType = Value;
    CMDJFirstDateTime = 0;
    ShowUpdate();
}

void TVojCalendarMonth::SetSelectDateTime(double Value)
{
    FSelectDateTime = std::trunc(Value);
    const double Time = VojDate->InputDateTime() - std::floor(VojDate->InputDateTime());
    VojDate->SetInputDateTime(FSelectDateTime + Time);
    if (OnDateSelected)
        OnDateSelected(this);
}

void TVojCalendarMonth::Today()
{
    if (FShowCMDJType != TShowCMDJType::None)
        ReAccCMDJ = true;
    VojDate->Today();
    FSelectDateTime = std::trunc(VojDate->DateTime());
    ShowUpdate();
}

void TVojCalendarMonth::IncYear()
{
    VojDate->SetYear(VojDate->Year() + 1);
    ShowUpdate();
}
void TVojCalendarMonth::DecYear()
{
    VojDate->SetYear(VojDate->Year() - 1);
    ShowUpdate();
}
void TVojCalendarMonth::IncMonth()
{
    VojDate->IncMonth();
    ShowUpdate();
}
void TVojCalendarMonth::DecMonth()
{
    VojDate->DecMonth();
    ShowUpdate();
}
void TVojCalendarMonth::IncHour()
{
    VojDate->IncHour(2);
    ShowUpdate();
}
void TVojCalendarMonth::DecHour()
{
    VojDate->DecHour(2);
    ShowUpdate();
}
void TVojCalendarMonth::SetYear(int Year1)
{
    VojDate->SetYear(Year1);
    ShowUpdate();
}

double TVojCalendarMonth::AccFirstDateTime()
{
    PrepareReadingEngine();
    // The first of the shown month at 06:00.
    CMDJDate_->SetInputDateTime(VojDate->InputDateTime());
    CMDJDate_->SetDay(1);
    CMDJDate_->SetHour(6);
    const int W = GetDayNumberWeek(EncodeDayNumber(CMDJDate_->Year(), CMDJDate_->Month(), 1));
    StartDayIndex = FirstDayCell(W, FStartOfWeek);
    return std::trunc(CMDJDate_->DateTime()) - StartDayIndex;
}

QRectF TVojCalendarMonth::GetDayRect(int i, double Scale) const
{
    return Cells.DayRect(i, Scale);
}

void TVojCalendarMonth::DrawWeekHeader(TCanvas &Canvas, const QRectF &ARect)
{
    for (int C = 0; C < 7; ++C) {
        const int T = (FStartOfWeek + C) % 7 + 1; // 1 Sunday .. 7 Saturday
        Canvas.Fill().Color = T == 7 ? FSatFontColor : T == 1 ? FSunFontColor : 0xFF000000;
        Canvas.FillText(QRectF(C * Cells.DayWidth, ARect.top(), Cells.DayWidth, WeekRect.height()), WeekdayHead(T),
                        TTextAlign::Center, TTextAlign::Center, 1);
    }
}

void TVojCalendarMonth::DrawGrid(TCanvas &Canvas)
{
    Canvas.Stroke().Color = GridColor;
    Canvas.Stroke().Thickness = ScreenScale();
    const QRectF &M = Cells.MonthRect;
    for (int C = 0; C <= 7; ++C) {
        const double X = M.left() + C * Cells.DayWidth;
        Canvas.DrawLine(QPointF(X, M.top()), QPointF(X, M.bottom()), 1);
    }
    for (int R = 0; R <= 6; ++R) {
        const double Y = M.top() + R * Cells.DayHeight;
        Canvas.DrawLine(QPointF(M.left(), Y), QPointF(M.width(), Y), 1);
    }
    Canvas.DrawRect(WeekRect, 0, 0, 1);
}

void TVojCalendarMonth::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    FontSize = std::trunc(ARect.height() * 0.04);
    WeekRect = QRectF(ARect.left(), ARect.top(), ARect.width(), 1.5 * FontSize);
    Cells.Layout(QRectF(QPointF(ARect.left(), 1.5 * FontSize), ARect.bottomRight()));
    FirstDateTime = AccFirstDateTime();
    FontSize = std::min(FontSize, Cells.DayWidth);
    // The weekday header in the chart font of the settings, as every chart text.
    if (UseTextFontFamily)
        Canvas.Font().Family = TextFontFamily;
    Canvas.Font().Size = FontSize;
    Canvas.Font().Style = TFontStyle::Bold;
    DrawWeekHeader(Canvas, ARect);
    Canvas.Font().Style = {};
    DrawGrid(Canvas);
    if (FirstDateTime != CMDJFirstDateTime) {
        CMDJFirstDateTime = FirstDateTime;
        ReAccCMDJ = true;
    }
    if (ReAccCMDJ && ShowsReading())
        TakeEngineOptions();
    const int NowMonth = VojDate->Month();
    for (int I = 0; I < 42; ++I) {
        CMDJDate_->SetInputDateTime(FirstDateTime + I);
        DrawDay(Canvas, I, NowMonth);
    }
    ReAccCMDJ = false;
    if (!IsMouseDown)
        DayIndex = StartDayIndex + VojDate->Day() - 1;
}

void TVojCalendarMonth::DrawDay(TCanvas &Canvas, int i, int NowMonth)
{
    const TVojDate &D = *CMDJDate_;
    const bool InMonth = D.Month() == NowMonth;
    const double A = InMonth ? 1 : 0.3;
    const QRectF Cell = GetDayRect(i, 1).adjusted(1, 1, -1, -1);
    const double L = Cell.left(), T = Cell.top(), R = Cell.right(), B = Cell.bottom();
    const double W = Cell.width(), H = Cell.height();
    const bool Reading = ShowsReading();
    // With a reading the day number, moon, reading and pillar share the top
    // two thirds in three columns; without it the pillar takes the right 40 %.
    const double Split = Reading ? L + W / 3 : R - 0.4 * W;
    QRectF DayBox(QPointF(L, T), QPointF(Split, T + H / 3));
    const QRectF MoonBox = CentredSquare(QRectF(QPointF(L, T + H / 3), QPointF(Split, B - H / 3)));
    const QRectF PillarBox(QPointF(Reading ? R - W / 3 : L + 0.6 * W, T), QPointF(R, B - H / 3));
    QRectF BottomBox(QPointF(L, B - H / 3), QPointF(R, B));
    const double DaySize = std::min(DayBox.width(), DayBox.height());
    const double BottomSize = 0.9 * std::min(BottomBox.height(), BottomBox.width() / 2);
    DayBox = Grown(DayBox);
    BottomBox = Grown(BottomBox);

    const TPillar &Day = D.P4[PillarDay];
    Canvas.Fill().Color = InMonth ? PillarColor : PillarOutColor;
    DrawVertText(Canvas, PillarBox, Term::Stem.value(Day.TG()) + Term::Bran.value(Day.DG()), 1, TTextAlign::Center);
    if (Reading) {
        if (ReAccCMDJ)
            AccReading(i);
        DrawReading(Canvas, i, QRectF(QPointF(L + W / 3, T), QPointF(R - W / 3, B - H / 3)), A);
    }

    Canvas.Font().Size = DaySize;
    const TAlphaColor DayColor = D.Week == 7 ? FSatFontColor : D.Week == 1 ? FSunFontColor : FDayFontColor;
    Canvas.Fill().Color = FadeColor(DayColor, A);
    Canvas.Font().Style = TFontStyle::Bold;
    Canvas.FillText(DayBox, QString::number(D.Day()), TTextAlign::Center, TTextAlign::Center, 1);
    Canvas.Font().Style = {};

    Canvas.Font().Size = BottomSize;
    DrawBottomLine(Canvas, BottomBox, A);

    if (InMonth && FShowMoon && MoonBitmap_ && !MoonBitmap_->isNull()) {
        MoonFrames.Draw(Canvas, *MoonBitmap_, GetMoonAge(D.Year(), D.Month(), D.Day(), D.Hour()), MoonBox);
    }
}

void TVojCalendarMonth::DrawBottomLine(TCanvas &Canvas, const QRectF &Box, double Alpha)
{
    const TVojDate &D = *CMDJDate_;
    QString Text;
    if (D.JHnToday >= 0) {
        Canvas.Fill().Color = FadeColor(D.JHnToday % 2 == 0 ? EvenTermColor : OddTermColor, Alpha);
        Text = Term::JH.value(D.JHnToday % 24);
    } else {
        Canvas.Fill().Color = FadeColor(D.Day_() == 1 ? LunarFirstColor : LunarDayColor, Alpha);
        Text = LunarDayText(D);
    }
    Canvas.FillText(Box, Text, TTextAlign::Center, TTextAlign::Center, 1);
}

bool TVojCalendarMonth::ShowsReading() const
{
    return FShowCMDJType != TShowCMDJType::None && VojCMDJ_;
}

// The walk date is the reading engine's cast date while an engine is
// attached, so the cells show that engine's calendar (its hour rule and
// zone). The own engine's cast is never the attached engine's.
void TVojCalendarMonth::PrepareReadingEngine()
{
    if (!VojCMDJ_) {
        CMDJDate_ = CMDJDate.get();
        return;
    }
    if (!OwnCMDJ)
        OwnCMDJ = std::make_unique<TVojCMDJ>(nullptr);
    TVojDate &Own = OwnCMDJ->MyCMDJ().CMDJDate();
    if (CMDJDate_ != &Own) {
        TakeEngineOptions();
        ReAccCMDJ = true;
    }
    CMDJDate_ = &Own;
}

// The attached engine's date options, options and scope, taken at every
// refill: readings filled after the user changed them follow the change.
void TVojCalendarMonth::TakeEngineOptions()
{
    TVojDate &Own = OwnCMDJ->MyCMDJ().CMDJDate();
    Own.Assign(VojCMDJ_->MyCMDJ().CMDJDate());
    Own.SetAccEphemeris(false);
    static_cast<TCMDJOpValues &>(OwnCMDJ->VojCMDJOp()) = VojCMDJ_->VojCMDJOp();
    OwnCMDJ->VojMpCMDJType = VojCMDJ_->VojMpCMDJType;
}

// The boards of cell i's day at the selected hour, from the day's date
// alone: the own engine's record never takes the entered pillars, ju or
// turns of the attached engine's cast, which belong to that one cast.
void TVojCalendarMonth::AccReading(int i)
{
    OwnCMDJ->MyCMDJ().CMDJDate().SetHour(VojDate->Hour());
    CMDJValid[i] = false;
    try {
        OwnCMDJ->AccCMDJ();
    } catch (const ECMDJRangeError &) {
        return; // a day beyond the engine's years shows no reading
    }
    CMDJValid[i] = true;
    for (int S = 0; S < 4; ++S) {
        CMDJInning[S][i] = quint8(OwnCMDJ->Inning[S]);
        for (int D = 0; D < 9; ++D) {
            const int Pos = OwnCMDJ->DoorPos[S][D];
            ShowCMDJDoor[S][D][i] = Term::CMDJDoor.value(D) +
                                    Term::Divin8.value(Pos >= 0 && Pos <= 8 ? PalaceTrigram[Pos] : 8);
        }
    }
}

void TVojCalendarMonth::DrawReading(TCanvas &Canvas, int i, const QRectF &Box, double Alpha)
{
    if (!CMDJValid[i])
        return;
    const int V = int(FShowCMDJType) - 1;
    const int S = V / 5, Door = TypeDoor[V % 5];
    QString Text;
    if (Door < 0) {
        const int N = CMDJInning[S][i];
        const bool Yin = N > 9;
        Canvas.Fill().Color = FadeColor(Yin ? YinColor : YangColor, Alpha);
        Text = Term::IY.value(Yin ? 0 : 1) + Term::GB.value((N % 10) % 9).left(1);
    } else {
        Canvas.Fill().Color = FadeColor(DoorColor(Door), Alpha);
        Text = ShowCMDJDoor[S][Door][i];
    }
    DrawVertText(Canvas, Box, Text, 1, TTextAlign::Center);
}

void TVojCalendarMonth::SelectAtPoint(float X, float Y)
{
    // A press on the weekday row keeps the selection where it is.
    if (const auto Cell = Cells.CellAt(X, Y, ScreenScale())) {
        DayIndex = *Cell;
        RepaintSelRectangle();
    }
}

void TVojCalendarMonth::RepaintSelRectangle()
{
    const QRectF R = GetDayRect(DayIndex, ScreenScale());
    if (DayIndex >= 0 && DayIndex <= 41) {
        SelRectangle->SetBoundsRect(R);
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojCalendarMonth::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    if (DayIndex >= 0)
        SetSelectDateTime(FirstDateTime + DayIndex);
}
