#pragma once
// The sentence strips under the natal chart (when the luck periods begin,
// when they change, how long after a sectional term the person was born)
// and the notes blocks beside the luck periods: derived pillars, pattern,
// voids and governing stem, or the eight-mansion stars of the house
// trigram. They read the core object's natal engine and person record.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojSoft;

// The eight-mansion direction (a `Pos8` entry) of star Star (0 生氣 .. 7 絕命)
// for the house trigram Trigram (`Divin8` order); -1 outside the table.
int HouseStarDirection(int Trigram, int Star);
// True for the east group (離, 震, 巽, 坎), false for the west group.
bool IsEastHouse(int Trigram);

// "出生後 y 年 m 個月又 d 天上大運".
void DrawBigStartAge(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// "每逢 A 或 B 年 <term> 後 d 天交大運".
void DrawBigStartYear(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// "<sectional term> 節後 d.dd 天出生".
void DrawBirthTermDays(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Life and body palace, pattern, conception pillars and voids, right to left.
void DrawBgPalaces(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The governing stem, the palaces block and the house trigram.
void DrawBgMisc(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The eight-mansion stars with their directions and the house trigram.
void DrawBgHouseStars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
