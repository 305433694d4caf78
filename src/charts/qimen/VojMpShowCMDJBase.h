#pragma once
// What the Qi Men board drawing shares: its fixed colours, the trigram and
// direction tables of the nine palaces, the auspicious flag and element of
// every star, door and spirit, the door names of the door encodings, the
// symbol colour rule and the chart scope of the engine being drawn.
#include "foundation/graphics/VojCanvas.h"

#include <QString>

class TVojCMDJ;
class TVojSoft;

namespace CMDJColor {
inline constexpr TAlphaColor Olive = 0xFF808000;
inline constexpr TAlphaColor Grey = 0xFF808080;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor DarkSeaGreen = 0xFF8FBC8F;
inline constexpr TAlphaColor Green = 0xFF008000;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Blue = 0xFF0000FF;
inline constexpr TAlphaColor Purple = 0xFF800080;
inline constexpr TAlphaColor Brown = 0xFFA52A2A;
inline constexpr TAlphaColor DarkOrange = 0xFFFF8C00;
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor PaleGrey = 0xFFEBEBEB;
inline constexpr TAlphaColor BoxOutline = 0xFFD7D7D7;
inline constexpr TAlphaColor DarkRed = 0xFF8B0000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor DarkGreen = 0xFF006400;
inline constexpr TAlphaColor LightGrey = 0xFFC0C0C0;
inline constexpr TAlphaColor Moccasin = 0xFFFFE4B5;
} // namespace CMDJColor

// The box fill, box outline and text colour of the chart kind of scope t
// (year, month, day, hour).
struct TCMDJKindColors
{
    TAlphaColor Fill, Outline, Text;
};
TCMDJKindColors CMDJKindColors(int Scope);

// The trigram (index of the trigram term list) of direction 0..7 and of
// the centre (8), and the trigram whose palace holds branch b (亥 first).
int CMDJDirToDivin(int Dir);
int CMDJBranToDivin(int Branch);

// Scope t of the chart the engine shows (0 year .. 3 hour).
int CMDJScope(const TVojCMDJ &E);
// The direction the centre lodges in (0..7), -1 when none.
int CMDJLodgingDir(const TVojCMDJ &E);
// The palace the centre lodges in, -1 when none.
int CMDJLodgingPalace(const TVojCMDJ &E);
// The direction of palace p (the centre: its lodging direction, -1 none).
int CMDJPalaceDir(const TVojCMDJ &E, int Palace);
// The palace of direction Dir 0..7.
int CMDJDirPalace(int Dir);

// Auspicious flag and element (wood 0 .. water 4) of a symbol; Good -1 for
// a value outside its table.
struct TCMDJTraits
{
    int Good = -1, Five = -1;
};
TCMDJTraits CMDJStarTraits(int Star);
TCMDJTraits CMDJDoorTraits(int Door); // in the order of the door term list
TCMDJTraits CMDJGod9Traits(int God, bool YinPeriod);
TCMDJTraits CMDJGod8Traits(int God, bool DGCM);

// The door term-list index that Value names under DoorMode: the flying
// methods encode doors by their home palace, with or without the centre;
// the rotating methods store the index itself. -1 when it names none.
int CMDJDoorIndex(int DoorMode, int Value);

// The symbol colour: the natal element colour of Five when ColorMode is 1,
// otherwise GoodColor for an auspicious symbol and NormalColor for the rest.
TAlphaColor GoodFiveColor(const TVojSoft &Soft, int ColorMode, int Good, int Five, TAlphaColor NormalColor,
                          TAlphaColor GoodColor);
// The same with the board's blue and red.
TAlphaColor CMDJSymbolColor(const TVojSoft &Soft, int ColorMode, const TCMDJTraits &Traits);

// The first character of a nine-star name (its numeral).
QString CMDJGBNumeral(int GB);
// A remainder that keeps the sign of the divisor.
int CMDJMod(int A, int B);
