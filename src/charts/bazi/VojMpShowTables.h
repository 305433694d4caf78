#pragma once
// The small tables that sum up the balance of a natal chart: the day
// master's strength, the favour table, the season strength of the
// elements, the elements' shares, and the notes of the star-palace chart.
// They read the core object's natal engine and set only the bold bit of
// the font, so an italic set by the caller stays in force.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <array>

class TVojFate;
class TVojSoft;

// The ten elements counted by the share table (the stems and branches of
// the four pillars and of the star chart's life palace), per element.
std::array<int, 5> FivePercentCounts(const TVojFate &Fate);

// "日主旺度" over the two strength sums.
void DrawDayWon(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Use, joy, idle, foe and avoid over their elements, on Background.
void DrawSUS(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, TAlphaColor Background);
// The five season states over the element in each, from the prosperous one.
void DrawWon(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Each element's share in per cent, water on the left.
void DrawFivePercent(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Void branches, body and life master stars, age, flow year, element board.
void DrawGvBgMisc(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
