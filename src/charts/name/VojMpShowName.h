#pragma once
// The blocks of the name-analysis chart: the flow year and age, the name
// hexagram, the five grids of a personal name and the three of a company
// name, and the column of the name's characters. They keep no state and read
// the natal engine after its name or company analysis has run.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>
#include <QString>

class TVojSoft;
struct TVojWord;

// The flow year and the person's age ("--" for a chart cast from pillars).
void DrawNameFlowAge(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Caption, the upper and lower trigram with their figures, the hexagram.
void DrawNameHexagram(TCanvas &Canvas, const QRectF &Rect, const QString &Caption, int Up, int Down, int Divin);
// The combinations, meetings, clashes, punishments, destructions and harms
// of the person's year branch, each partner with its zodiac animal.
void DrawYearBranchRelations(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Grid Index (0 heaven .. 4 outer) of the personal name; in the ten-star
// view also its ten star (not for the person grid) and its pillar. A grid
// without a number draws only its frame (when WithFrame).
void DrawNameGridCell(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool TenStarView, int Index,
                      bool WithFrame);
// The number, element and judgement of a grid, for the name summary.
void DrawNameGridMini(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Index);
// The name summary of the star-palace centre: the name hexagram, the
// characters, the five grids in small and the chart mark.
void DrawGvNameSummary(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The name's characters top down, with the extra one the heaven grid adds
// for a single or missing surname and the earth grid for a one-character
// given name.
void DrawNameColumn(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, bool Detail);
// One character: its forms by ShowWord, strokes, radical (Detail), element.
void DrawNameChar(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, const TVojWord &Word, TAlphaColor Color,
                  bool Detail);
// The circled one of an added stroke, in the stroke column.
void DrawNameExtraOne(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// The character as ShowWord shows it.
QString GetNameCharText(const TVojSoft &Soft, const TVojWord &Word);
// The surname, the first and the last given character beside the two
// readings of the heaven, person and earth grids.
void DrawNameThreeParts(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
// Grid Index (0 main, 1 base, 2 total) of the company name.
void DrawCompGridCell(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, int Index);
// The company name's characters, the main name in blue.
void DrawCompColumn(const TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect);
