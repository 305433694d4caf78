#pragma once
// A chart picture laid over a background picture (a photo or a map): the
// page has the background's size (1000 x 1000 without one), the chart sits
// on it with its own bounds, turn and opacity. The chart is drawn upright
// at BaseAngle; placing it at seat angle A turns it by BaseAngle - A. The
// arrangement, the background and the angle go into the record's stored
// drawing; the chart picture itself is not stored, as it is drawn afresh
// from the record on every showing.
#include "core/records/VojDrawPage.h"

#include <QImage>
#include <QRectF>

class QPainter;

struct TVojHouseDrawChart
{
    QRectF Bounds;
    double Rotation = 0; // degrees, clockwise on screen
    double Opacity = 1;
};

class TVojHouseDrawPage
{
public:
    static constexpr double EmptySide = 1000;

    QImage Background;
    double BackOpacity = 1;
    TVojHouseDrawChart Chart;
    double BaseAngle = 0;
    double NowAngle = 0;

    QSizeF PageSize() const;
    // The smallest side the chart may be scaled to: a fifth of the page's
    // smaller side.
    double MinSize() const;
    // A new background (a null picture clears it); the chart goes back to
    // the top left quarter.
    void SetBackground(const QImage &Picture);
    void ResetChart();
    // Places the chart at seat angle A (any real number).
    void SetAngle(double A);
    // Grows (or shrinks) both sides by Delta around the centre, never below
    // MinSize.
    void ScaleChart(double Delta);
    void MoveChart(const QPointF &Delta);
    void SetChartOpacity(double Opacity);
    bool ChartContains(const QPointF &PagePoint) const;

    // The page in page units: background at BackOpacity, then the chart.
    void Paint(QPainter &Painter, const QImage &ChartPicture) const;
    QImage Render(const QImage &ChartPicture) const;

    TVojDrawPage ToStored() const;
    // The arrangement of a stored page; BaseAngle stays. A stored page
    // without a chart shape keeps the chart in the top left quarter; a
    // background that is not a picture is refused (EVojDrawFormatError).
    void FromStored(const TVojDrawPage &Page);
};
