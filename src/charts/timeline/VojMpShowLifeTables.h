#pragma once
// The whole-life tables of the natal module: sixty years of age with their
// pillars, the twelve branches as they relate to the person, the Tai Sui
// strip laid into both, and the spirits or explanations of each branch.
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TVojFate;
class TVojSoft;

// Column 12 holds the captions. Year offset S stands in column S, or 11 - S
// when the flow order runs from the right.
int YearColumn(const TVojSoft &Soft, int S);
// The branch of column E of the twelve-branch forms: 子 in 11, 亥 in 0.
int BranchOfColumn(int E);
// The Tai Sui index (1: the birth year's own branch) of branch B.
int TaisaIndexOf(const TVojFate &Fate, int B);

void DrawYear60Table(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int StartAge);
// BranchForm 0 counts by year offset, 1 by the branches; Second picks the
// second Tai Sui system.
void DrawTaisaStrip(const TVojSoft &Soft, const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int BranchForm,
                    int Second);
// Explain 0 the spirits of each branch, 1 the Tai Sui explanations.
void DrawBranchGods(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect, int Explain);
void DrawBranch12Table(const TVojFate &Fate, TCanvas &Canvas, const QRectF &Rect);
