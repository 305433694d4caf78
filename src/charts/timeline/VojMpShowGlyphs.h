#pragma once
// The stem and branch glyphs of the timeline cells and tables: coloured by
// element against a day master, the reference stem white on a grey box, the
// branch with its void rings; hidden stems and one-character ten stars.
// A pillar's own stem and branch take the element colour only while the
// natal option of coloured pillars is on, as the natal chart's columns do;
// hidden stems, ten stars and the table glyphs always take it.
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojTextGrid.h"

#include <QString>

class TVojFate;

struct TGlyphPaint
{
    const TTextGrid &Grid;
    TCanvas &Canvas;
    const TVojFate &Fate;
    int DayMaster;

    // The stem glyph (boxed when it is the reference stem).
    void Stem(int Stem1, double X, double Y, double W, double H, double Size) const;
    // The branch glyph coloured by its main hidden stem, then its void rings.
    void Branch(int Branch1, double X, double Y, double W, double H, double Size) const;
    // The same glyphs as a pillar's own stem and branch: black unless the
    // pillars are coloured.
    void PillarStem(int Stem1, double X, double Y, double W, double H, double Size) const;
    void PillarBranch(int Branch1, double X, double Y, double W, double H, double Size) const;
    // The one-character ten star of a stem, coloured by its element.
    void TenStar(int Stem1, double X, double Y, double W, double H, double Size) const;
    // Hidden stem K (0 the main one) of a branch: its ten star or the stem
    // itself; false when the branch holds no such stem.
    bool Hidden(int Branch1, int K, bool AsStem, double X, double Y, double W, double H, double Size) const;
    // Colours of a stem and a branch; with SyncTest black unless the
    // pillars are coloured.
    TAlphaColor StemColor(int Stem1, bool SyncTest) const;
    TAlphaColor BranchColor(int Branch1, bool SyncTest) const;

private:
    void DrawStem(int Stem1, TAlphaColor Color, double X, double Y, double W, double H, double Size) const;
    void DrawBranch(int Branch1, TAlphaColor Color, double X, double Y, double W, double H, double Size) const;
};

// The twelve-stage caption of Stem at Branch under the natal options.
QString StageText(const TVojFate &Fate, int Stem, int Branch);

// Runs Draw with Styles added to the canvas font, then puts the style back.
template <typename TDraw>
void WithFontStyle(TCanvas &Canvas, TFontStyles Styles, TDraw Draw)
{
    const TFontStyles kept = Canvas.Font().Style;
    Canvas.Font().Style |= Styles;
    Draw();
    Canvas.Font().Style = kept;
}
