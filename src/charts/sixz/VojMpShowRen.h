#pragma once
// What the gold-formula and the six-ren blocks share: their fixed colours,
// the thin grid lines, and the side-column entries both casts show (the
// voids of the hour and the day, the day or night cast, the month general
// and the querent's year data).
#include "foundation/graphics/VojCanvas.h"

#include <QLineF>
#include <QList>
#include <QString>
#include <initializer_list>

class TMyRenCast;
class TTextGrid;
class TVojRenBase;
class TVojSoft;

namespace RenColor {
inline constexpr TAlphaColor DarkOrange = 0xFFFF8C00;    // hour voids, moving year
inline constexpr TAlphaColor DarkGreen = 0xFF006400;     // elements, relatives
inline constexpr TAlphaColor DarkRed = 0xFF8B0000;       // night cast
inline constexpr TAlphaColor DarkGoldenrod = 0xFFB8860B; // hidden stems, earth-king note
inline constexpr TAlphaColor Silver = 0xFFC0C0C0;        // inner grid lines
inline constexpr TAlphaColor Grey = 0xFF808080;
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor LightYellow = 0xFFFFFFE0;
} // namespace RenColor

// Silver lines one ScreenScale wide between the given cell points.
void DrawRenLines(const TTextGrid &Grid, TCanvas &Canvas, const QList<QLineF> &Lines);
// Silver lines across the grid at each of the rows First..Last and down it
// at the given columns.
void DrawRenGridLines(const TTextGrid &Grid, TCanvas &Canvas, int FirstRow, int LastRow,
                      std::initializer_list<double> Columns);

// A caption of the side columns: entry Entry of "MpSixzMisc", black and
// upright in (X, Y, 1, 2).
struct TRenCaption
{
    int Entry;
    double X, Y;
};
void DrawRenCaptions(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<TRenCaption> Captions);

// How the month general was found, its branch and 將: "雨水後亥將"; the lead
// is 依月建 (-2), 依月份 (-3), a solar term and 後 (0 or more), or nothing.
QString RenMonthGenText(int MonthGenJH, int MonthGen);
// Text upright in column X from row Y, one cell per character, at 0.9.
void DrawRenColumnText(const TTextGrid &Grid, TCanvas &Canvas, TAlphaColor Color, const QString &Text, double X,
                       double Y);
// The hour's voids in dark orange in (0, Row, 1, 2), the day's in green in
// (1, Row, 1, 2).
void DrawRenVoids(const TTextGrid &Grid, TCanvas &Canvas, const TVojRenBase &Engine, double Row);
// 夜占 in dark red for a night cast, else 晝占 in blue, upright in (X, Y, 1, 2).
void DrawRenCastKind(const TTextGrid &Grid, TCanvas &Canvas, const TMyRenCast &Cast, double X, double Y);
// Columns 0 and 1 from Row down (four rows): the moving year (a branch the
// user entered and 年, or the pillar with the age and 歲; nothing for entered
// values without a branch) and the querent's birth-year pillar; with Hide
// only the hidden-record word in both columns.
void DrawRenYearData(const TVojSoft &Soft, const TVojRenBase &Engine, const TMyRenCast &Cast, bool Hide,
                     const TTextGrid &Grid, TCanvas &Canvas, double Row);
