#pragma once
// The month table: the 42 days of six weeks around a month, each cell with
// its solar day, day pillar, lunar day or the solar term that begins that
// day, optionally the moon phase and optionally one Qi Men reading of that
// day. A tap selects a day.
#include "charts/calendar/VojCalendarCells.h"
#include "charts/calendar/VojMoonStrip.h"
#include "controls/paint/VojTouchPaint.h"

#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>

class TVojCMDJ;
class TVojDate;

// Which Qi Men reading the day cells show: 0 none, then per chart scope
// (year, month, day, hour) five values: the inning, and the palaces of the
// doors open, rest, life and view.
enum class TShowCMDJType : quint8 {
    None,
    Inn0,
    Door07,
    Door00,
    Door01,
    Door04,
    Inn1,
    Door17,
    Door10,
    Door11,
    Door14,
    Inn2,
    Door27,
    Door20,
    Door21,
    Door24,
    Inn3,
    Door37,
    Door30,
    Door31,
    Door34
};

class TVojCalendarMonth : public TVojTouchPaint
{
    Q_OBJECT
public:
    explicit TVojCalendarMonth(QWidget *AOwner = nullptr);
    ~TVojCalendarMonth() override;

    static constexpr TAlphaColor Background = 0xFFFFFFE0;

    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);
    TAlphaColor DayFontColor() const { return FDayFontColor; }
    void SetDayFontColor(TAlphaColor Value);
    TAlphaColor SatFontColor() const { return FSatFontColor; }
    void SetSatFontColor(TAlphaColor Value);
    TAlphaColor SunFontColor() const { return FSunFontColor; }
    void SetSunFontColor(TAlphaColor Value);
    bool ShowMoon() const { return FShowMoon; }
    void SetShowMoon(bool Value);
    // Without a Qi Men engine attached no reading is shown, whatever the type.
    TShowCMDJType ShowCMDJType() const { return FShowCMDJType; }
    void SetShowCMDJType(TShowCMDJType Value);

    double SelectDateTime() const { return FSelectDateTime; }
    // Selects a day (the time of day of VojDate stays) and fires
    // OnDateSelected; the owner redraws.
    void SetSelectDateTime(double Value);
    TNotifyEvent OnDateSelected;

    void Today();
    void IncYear();
    void DecYear();
    void IncMonth();
    void DecMonth();
    void IncHour();
    void DecHour();
    void SetYear(int Year1);

    // The cell rectangle of day i (0 to 41) at Scale (1: bitmap pixels,
    // ScreenScale: control coordinates); empty outside the grid.
    QRectF GetDayRect(int i, double Scale) const;

    // The selected and shown date; its year and month choose the grid, its
    // hour the hour of the reading. Owned.
    std::unique_ptr<TVojDate> VojDate;
    // The moon-phase strip (square frames, frame k the moon at k days); not
    // owned, may be null.
    const QImage *MoonBitmap_ = nullptr;
    // The Qi Men engine whose school the readings follow; not owned, may be
    // null (then no reading is shown). The readings are computed on the
    // table's own engine with that engine's options, so neither the
    // attached engine's cast nor its results move.
    TVojCMDJ *VojCMDJ_ = nullptr;
    // Set by an owner that changed the hour or the attached engine's
    // options: the readings are computed again at the next paint.
    bool ReAccCMDJ = false;

    // The cached readings of the grid that begins at CMDJFirstDateTime, per
    // scope (year, month, day, hour) and cell: the inning (below 10 yang,
    // from 10 yin), and per door its name followed by the trigram of its
    // palace. CMDJValid is false for a cell the engine could not compute.
    std::array<std::array<quint8, 42>, 4> CMDJInning{};
    std::array<std::array<std::array<QString, 42>, 9>, 4> ShowCMDJDoor;
    std::array<bool, 42> CMDJValid{};

    int DayIndex = -1;
    int StartDayIndex = 0;
    QRectF WeekRect;
    // The day grid (MonthRect) and the size of one cell.
    TDayCells Cells;
    double FirstDateTime = 0;
    double CMDJFirstDateTime = 0;
    double FontSize = 0;

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;

private:
    double AccFirstDateTime();
    void DrawWeekHeader(TCanvas &Canvas, const QRectF &ARect);
    void DrawGrid(TCanvas &Canvas);
    void DrawDay(TCanvas &Canvas, int i, int NowMonth);
    void DrawBottomLine(TCanvas &Canvas, const QRectF &Box, double Alpha);
    bool ShowsReading() const;
    void PrepareReadingEngine();
    void TakeEngineOptions();
    void AccReading(int i);
    void DrawReading(TCanvas &Canvas, int i, const QRectF &Box, double Alpha);

    int FStartOfWeek = 1;
    TAlphaColor FDayFontColor = 0xFF000000, FSatFontColor = 0xFF008000, FSunFontColor = 0xFFFF0000;
    bool FShowMoon = false;
    TShowCMDJType FShowCMDJType = TShowCMDJType::None;
    double FSelectDateTime = 0;
    // The date the paint walks over the 42 cells when no engine is attached.
    std::unique_ptr<TVojDate> CMDJDate;
    // The table's own engine for the readings (made when first needed) and
    // the date the paint walks: that engine's cast date, or CMDJDate.
    std::unique_ptr<TVojCMDJ> OwnCMDJ;
    TVojDate *CMDJDate_ = nullptr;
    TMoonFrames MoonFrames;
};
