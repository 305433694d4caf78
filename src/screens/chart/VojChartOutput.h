#pragma once
// What the chart screens (the cast screen and the house screen) share on
// the way out of a chart: where a pop-up menu stands, the picture of the
// chart at print size, the title question before a new record is stored,
// the chart's picture laid over a photo, the memo columns written straight into the record database, and the list
// of option sections with the switch to the chosen one. Main thread only.
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class QWidget;
class TListViewFrame;
class TVojCompass;
class TVojCustomPaint;
class TVojSoft;

// Widget's rectangle in its window, where a menu callout points.
QRectF ChartMenuAnchor(const QWidget *Widget);
// The menu width factor of the settings (1 when unset).
float ChartMenuScale(const TVojSoft &Soft);

// The picture of Source as the chart screens save and print it: at 300 dpi
// for a chart, at screen size for a script page (IsPage), sized to the
// paper setting and framed by the picture margins on white. Null without a
// source.
QImage ChartPicture(const TVojSoft &Soft, QWidget *Source, bool IsPage);

// Asks for a record's title (dialog object "ItemTextQuery", pre-filled with
// Preset); on OK calls Done with the answer, which may be empty.
void AskChartItemText(QWidget *Parent, const QString &Preset, std::function<void(const QString &)> Done);

// Writes Text into Column of the row Key of Table, both values bound.
// Table and Column must be a chart-record table and one of its memo columns
// (tMemo, tUndergo, tNote); anything else, a missing database or a failed
// statement answers false.
bool WriteChartMemo(TVojSoft &Soft, const QString &Table, const QString &Column, const QString &Text, int Key);

// The picture of Chart laid over a photo or map: 600 x 600 at the drawing
// scale, on a transparent ground with a drop shadow. Luopan, when given, is
// Chart as a luopan: its face turns transparent too and it is drawn at
// Angle degrees (60.1 for exactly 60). Colours and angle are put back
// afterwards; laying the chart out again is the caller's.
QImage ChartOverlayPicture(TVojCustomPaint &Chart, TVojCompass *Luopan, double Angle);

// Picture with the soft black shadow a chart casts on the photo or map it
// is laid over, at the drawing scale Scale; the same size as Picture.
QImage WithDropShadow(const QImage &Picture, float Scale);

// Fills and shows the list of the six option sections in Frame, its
// heading in Colour.
void ShowOptionSections(TListViewFrame &Frame, const TVojSoft &Soft, quint32 Colour,
                        std::function<void(QObject *)> Done);
// After the section list closed with a choice: makes the chosen section the
// current one and reloads its settings and chart options. The toast that
// names the chosen section, or an empty text when a file of it is damaged
// (Error then holds the message that names the file; nothing changed).
QString ApplyOptionSection(TVojSoft &Soft, int Chosen, QString &Error);
