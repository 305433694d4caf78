#pragma once
// What every chart block routine shares: safe term-list entries, the fixed
// header colours, the pillar colours, the block outline and separators, and
// the chart mark drawn into a cell block.
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QString>
#include <QStringList>

class TVojSoft;

namespace MpColor {
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor Red = 0xFFFF0000;      // solar year, corrected clock, female
inline constexpr TAlphaColor Brown = 0xFFA52A2A;    // lunar date row
inline constexpr TAlphaColor Blue = 0xFF0000FF;     // solar date row, weekday, male
inline constexpr TAlphaColor Green = 0xFF008000;    // zodiac animal
inline constexpr TAlphaColor DarkBlue = 0xFF00008B; // a person's name, a cast's subject
inline constexpr TAlphaColor HiddenGrey = 0xFFF5F5F5;
inline constexpr TAlphaColor LineGrey = 0xFF808080; // lines and frames
// Grey words on the white paper, and the ground of white words in a grey box:
// the darkest grey that still reads as grey, at 4.5:1 either way.
inline constexpr TAlphaColor TextGrey = 0xFF767676;
inline constexpr TAlphaColor Purple = 0xFF800080; // year-void ring
} // namespace MpColor

// The colours of the year, month, day and hour pillars.
TAlphaColor PillarColor(int Pillar);

// Entry Index of a term list; empty outside the list (a user's term table
// may hold fewer entries than the engines count on).
QString TermAt(const QStringList &List, int Index);

// Entry Index of a term list wrapped into the list's cycle of Cycle entries
// (a branch or stem reached by counting on: (11 + 1) mod 12 is 0).
QString TermCycled(const QStringList &List, int Index, int Cycle);

// Pattern (a translatable word) with its %s, %d and %0.1f marks replaced by
// Args in order; never handed to a printf.
QString FillWordMarks(QString Pattern, const QStringList &Args);

// A stem and a branch as one two-character pillar text.
QString StemBranchText(int Stem, int Branch);
// The two void branches that begin at FirstBranch ("戌亥" for 11).
QString VoidPairText(int FirstBranch);

// The caption of a hidden record, light grey and fitted, in (0, 0, W, 1).
void DrawHiddenCaption(const TTextGrid &Grid, TCanvas &Canvas, double W);
// "hh:mm", or "hh" on the hour.
QString ClockText(int Hour, int Minute);

// The outline of the whole grid (grey, 1.5 x ScreenScale), then the stroke
// thinned to ScreenScale for the separators that follow.
void DrawGridFrame(const TTextGrid &Grid, TCanvas &Canvas);
// A separator line across the grid at row Row.
void DrawGridRowLine(const TTextGrid &Grid, TCanvas &Canvas, double Row);

// The chart mark (ShowMark) in the largest rectangle of its proportions in
// the cell block, less 6 % on every side, at Opacity (a faint watermark
// below 1); nothing without a mark.
void DrawMarkImage(const TVojSoft &Soft, TCanvas &Canvas, const TTextGrid &Grid, double X, double Y, double W, double H,
                   double Opacity = 1);

// Text in the fill colour, sized by Size (see TTextGrid::DrawText); answers
// the font size used.
double DrawGridText(const TTextGrid &Grid, TCanvas &Canvas, const QString &Text, double X, double Y, double W, double H,
                    double Size, TTextAlign HAlign = TTextAlign::Center);
// The same in the colour Color.
double DrawGridText(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X, double Y,
                    double W, double H, double Size, TTextAlign HAlign = TTextAlign::Center);
// A column of upright characters in the colour Color.
void DrawGridTextV(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X, double Y,
                   double W, double H, double Size);
