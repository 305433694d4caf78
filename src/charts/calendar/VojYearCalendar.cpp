#include "charts/calendar/VojYearCalendar.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <cmath>

namespace {

constexpr TAlphaColor TitleColor = 0xFFFF0000, TodayColor = 0x33FF0000;

// The month pictures and what they were drawn with: a picture of another
// size, start of the week or day colours would show the wrong days in the
// weekend colours, so a change of those empties the cache.
struct TMonthPictures
{
    std::array<std::array<QImage, 7>, 4> Images;
    QSize Size;
    int StartOfWeek = -1;
    std::array<TAlphaColor, 3> Colors{};

    void Clear()
    {
        for (auto &Row : Images)
            for (QImage &Image : Row)
                Image = QImage();
    }
};

TMonthPictures &Pictures()
{
    static TMonthPictures Cache;
    return Cache;
}

QRectF Shrunk(const QRectF &R, double Part)
{
    const double D = Part * std::min(R.width(), R.height());
    return R.adjusted(D, D, -D, -D);
}

} // namespace

const QImage &MonthBitmap(int Days, int Column)
{
    return Pictures().Images.at(Days - 28).at(Column);
}

void ClearMonthBitmaps()
{
    Pictures().Clear();
}

TVojYearCalendar::TVojYearCalendar(QWidget *AOwner) : TVojCustomCalendar(AOwner) {}

TVojYearCalendar::~TVojYearCalendar() = default;

void TVojYearCalendar::IncYear()
{
    TVojCustomCalendar::IncYear();
    if (!NowEdit)
        ShowUpdate();
}

void TVojYearCalendar::DecYear()
{
    TVojCustomCalendar::DecYear();
    if (!NowEdit)
        ShowUpdate();
}

void TVojYearCalendar::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojCustomCalendar::DoPaintCanvas(Sender, Canvas, ARect);
    const bool Wide = ARect.width() > ARect.height();
    const int Columns = Wide ? 4 : 3, Rows = Wide ? 3 : 4;
    const TTextGrid G(QRectF(rect()), Columns, Rows);
    const TTextGrid P(ARect, Columns, Rows);
    const int Year = VojDate->Year();
    LeapYear = IsCalendarLeapYear(Year);
    if (!LeapYear)
        DayData[2][29].SelRect = QRectF();
    const QRectF First = P.ToRect(0, 0, 1, 1);
    BaseMonthRect = QRectF(QPointF(0, 0), First.size());
    for (int M = 1; M <= 12; ++M) {
        const int Column = (M - 1) % Columns, Row = (M - 1) / Columns;
        const double JD = DayNumberToJulianDay(EncodeDayNumber(Year, M, 1));
        if (OnDrawMonth)
            OnDrawMonth(Sender, Canvas, P, Column, Row, JD, Year, M);
        SelMonthRect[M] = G.ToRect(Column, Row, 1, 1);
        DrawMonth(Sender, Canvas, M, Shrunk(P.ToRect(Column, Row, 1, 1), 0.01), Shrunk(SelMonthRect[M], 0.01));
    }
}

// One month: its cached day numbers, the title, today's disc and the hit
// rectangles of its days (K in bitmap pixels, L in control coordinates).
void TVojYearCalendar::DrawMonth(QObject *Sender, TCanvas &Canvas, int Month, const QRectF &K, const QRectF &L)
{
    const TTextGrid Draw(K, 7, 7, 0.03, true);
    const TTextGrid Hit(L, 7, 7, 0.03, true);
    const int Year = VojDate->Year();
    const int C = FirstDayCell(GetDayNumberWeek(EncodeDayNumber(Year, Month, 1)), StartOfWeek());
    const int N = MonthDays[LeapYear ? 1 : 0][Month - 1];
    // Drawn at the block's own size, the picture is copied, not scaled.
    const QImage &Picture = MonthPicture(N, C, K.size().toSize());
    const QPointF At(std::round(K.left()), std::round(K.top()));
    Canvas.DrawImage(Picture, QRectF(Picture.rect()), QRectF(At, QSizeF(Picture.size())), 1);

    Canvas.Fill().Color = TitleColor;
    Draw.DrawText(Canvas, 0.1, 0, 7, 1, QString::number(Month) + Term::DateLabel.value(1), 0.9, TTextAlign::Leading);

    const double Today = std::trunc(GetNowDayNumber());
    double JD = DayNumberToJulianDay(EncodeDayNumber(Year, Month, 1));
    for (int D = 1; D <= N; ++D, JD += 1) {
        const int Cell = C + D - 1, Column = Cell % 7, Row = Cell / 7 + 1;
        if (ShowToday() && EncodeDayNumber(Year, Month, D) == Today) {
            const QRectF Disc = CentredSquare(Shrunk(Draw.ToRect(Column, Row, 1, 1), -0.1));
            Canvas.Fill().Color = TodayColor;
            Canvas.FillRect(Disc, Disc.width() / 2, Disc.height() / 2, 1);
        }
        if (OnDrawDay)
            OnDrawDay(Sender, Canvas, Draw, Column, Row, JD, Year, Month, D);
        DayData[Month][D] = {JD, Hit.ToRect(Column, Row, 1, 1)};
    }
}

const QImage &TVojYearCalendar::MonthPicture(int Days, int Column, const QSize &Size)
{
    TMonthPictures &Cache = Pictures();
    const std::array<TAlphaColor, 3> Colors{DayFontColor(), SatFontColor(), SunFontColor()};
    if (Cache.Size != Size || Cache.StartOfWeek != StartOfWeek() || Cache.Colors != Colors) {
        Cache.Clear();
        Cache.Size = Size;
        Cache.StartOfWeek = StartOfWeek();
        Cache.Colors = Colors;
    }
    QImage &Picture = Cache.Images[Days - 28][Column];
    if (!Picture.isNull() || Size.isEmpty())
        return Picture;
    Picture = QImage(Size, QImage::Format_ARGB32_Premultiplied);
    Picture.fill(Qt::transparent);
    TPainterCanvas Canvas(Picture);
    const TTextGrid Grid(QRectF(QPointF(0, 0), QSizeF(Size)), 7, 7, 0.03, true);
    for (int D = 1; D <= Days; ++D) {
        const int Cell = Column + D - 1, X = Cell % 7;
        const int Week = (StartOfWeek() + X) % 7 + 1; // 1 Sunday .. 7 Saturday
        Canvas.Fill().Color = Week == 7 ? SatFontColor() : Week == 1 ? SunFontColor() : DayFontColor();
        Grid.DrawText(Canvas, X, Cell / 7 + 1, 1, 1, QString::number(D), -0.86);
    }
    return Picture;
}

void TVojYearCalendar::SelectAtPoint(float X, float Y)
{
    MonthIndex = DayIndex = -1;
    const QPointF Point(X, Y);
    for (int M = 1; CanSelect && M <= 12 && MonthIndex < 0; ++M)
        if (SelMonthRect[M].contains(Point))
            MonthIndex = M;
    for (int D = 1; MonthIndex > 0 && OnDaySelected && D <= 31 && DayIndex < 0; ++D)
        if (DayData[MonthIndex][D].SelRect.contains(Point))
            DayIndex = D;
    RepaintSelRectangle();
}

void TVojYearCalendar::RepaintSelRectangle()
{
    SelRectangle->setVisible(false);
    QRectF R;
    double Radius = 0;
    if (MonthIndex > 0 && OnDaySelected && DayIndex > 0) {
        R = Shrunk(DayData[MonthIndex][DayIndex].SelRect, -0.06);
        Radius = 0.2 * std::min(R.width(), R.height());
    } else if (MonthIndex > 0 && OnMonthSelected) {
        R = SelMonthRect[MonthIndex];
    }
    if (!R.isEmpty()) {
        SelRectangle->SetBoundsRect(R);
        SelRectangle->SetCorners(Radius, Radius);
        SelRectangle->setVisible(true);
    }
    TVojCustomCalendar::RepaintSelRectangle();
}

// The hit rectangles keep Julian days; the selection takes the day number.
void TVojYearCalendar::AfterTap()
{
    if (MonthIndex > 0)
        SetSelectDateTime(JulianDayToDayNumber(DayData[MonthIndex][DayIndex > 0 ? DayIndex : 1].Date));
    ClearSelection();
}

void TVojYearCalendar::DoMouseLeave()
{
    TVojCustomCalendar::DoMouseLeave();
    ClearSelection();
}

void TVojYearCalendar::ClearSelection()
{
    MonthIndex = DayIndex = -1;
    update();
}

void TVojYearCalendar::SetSelectDateTime(double Value)
{
    FSelectDateTime = std::trunc(Value);
    VojDate->SetInputDateTime(FSelectDateTime);
    if (MonthIndex <= 0)
        return;
    const TNotifyEvent &Event = DayIndex > 0 ? OnDaySelected : OnMonthSelected;
    if (Event)
        Event(this);
}
