#pragma once
// What the six-line and plum-blossom blocks share: the cast record and the
// display options of whichever hexagram engine a block is given, element
// colours of the natal options, faded colours and the grey void box.
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QString>
#include <initializer_list>

class TCustomMyDivin;
class TCustomVojDivin;
class TVojDate;
class TVojHexagramOp;
class TVojSoft;

namespace DivinColor {
inline constexpr TAlphaColor Silver = 0xFFC0C0C0;
inline constexpr TAlphaColor Azure = 0xFFF0FFFF;
inline constexpr TAlphaColor LavenderBlush = 0xFFFFF0F5;
inline constexpr TAlphaColor Honeydew = 0xFFF0FFF0;
inline constexpr TAlphaColor Seashell = 0xFFFFF5EE;
inline constexpr TAlphaColor LightYellow = 0xFFFFFFE0;
inline constexpr TAlphaColor DarkOrange = 0xFFFF8C00;
inline constexpr TAlphaColor MediumPurple = 0xFF9370DB;
inline constexpr TAlphaColor LightCoral = 0xFFF08080;
inline constexpr TAlphaColor DarkRed = 0xFF8B0000;
inline constexpr TAlphaColor MediumSeaGreen = 0xFF3CB371;
inline constexpr TAlphaColor Sienna = 0xFFA0522D;
inline constexpr TAlphaColor RoyalBlue = 0xFF4169E1;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
} // namespace DivinColor

// The plum-blossom options for the plum engine; the six-line options for
// any other engine (the core object's six-line engine stands in for one
// that carries no options of its own).
const TVojHexagramOp &DivinOptions(const TVojSoft &Soft, const TCustomVojDivin &Divin);
// The cast record of the engine, chosen the same way.
const TCustomMyDivin &DivinRecord(const TVojSoft &Soft, const TCustomVojDivin &Divin);
bool IsPlumEngine(const TCustomVojDivin &Divin);
// The moment a time cast's hexagram was made for, when it is not the cast
// date (whose pillars the chart shows) to the minute; null for a cast of
// any other kind or one given by pillars.
const TVojDate *TimeCastMomentApart(const TVojSoft &Soft, const TCustomVojDivin &Divin);

// FiveColor of the natal options for element Five; black outside 0..4.
TAlphaColor FiveColorOf(const TVojSoft &Soft, int Five);
// Color at 30 % of its opacity.
TAlphaColor Faded(TAlphaColor Color);
// Whether Branch is one of the two void branches that begin at FirstVoid.
bool IsVoidBranch(int Branch, int FirstVoid);

// 空 white on a grey rounded box in the cell (X, Y), when Branch is void.
void DrawVoidBox(const TTextGrid &Grid, TCanvas &Canvas, int Branch, int FirstVoid, double X, double Y);
// Character Index of Text, empty past its end.
QString CharOf(const QString &Text, int Index);
// Silver lines down the grid at each column and across it at each row.
void DrawSilverLines(const TTextGrid &Grid, TCanvas &Canvas, std::initializer_list<double> Columns,
                     std::initializer_list<double> Rows);
