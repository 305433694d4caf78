#pragma once
// The smaller blocks around a six-line table: the cast's year, month and
// day pillars; the summary column (cast date, the hexagrams with their
// names and marks, the question); the five elements with their strength,
// relation and stages; the spirit branches of the cast; and the fixed
// table of the elements by season. Plain routines; they keep no state.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TCustomVojDivin;
class TVojDate;
class TVojSoft;

// 3 x 3: year, month and day pillar under their labels, the year on the
// right unless ShowDivinFGOrder is 1.
void DrawDivinDatePillars(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TVojDate &Date);
// 3 x 13: the cast date (or the word for entered pillars), the changed,
// primary, palace-head and mutual hexagrams with their marks, the question.
void DrawDivinSummary(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin);
// 7 x 6: the elements from the month's element on, with strength,
// relation to the palace, the use mark, stage by the day and the stages
// of the moving lines of that relation.
void DrawDivinFiveTable(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin);
// 6 x 7: day clash, month break, peach blossom, robbery, travelling horse,
// hexagram body; the void pair, sheep blade, stem prosperity, 往亡,
// heavenly joy and the two nobles.
void DrawDivinGods(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TCustomVojDivin &Divin);
// 6 x 6: the state of each element in the four seasons and the earth
// months; the same for every cast.
void DrawSeasonFiveTable(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
