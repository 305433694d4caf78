#pragma once
// One palace of the twelve-palace star chart as a text box: the palace's
// name and its names at the flow levels shown, its stem and branch, the
// period ages, the stars with their brightness and transformations, the
// flow stars and the three rings of twelve spirits. A plain routine without
// state: the text box is refilled and drawn on every call, and the caller
// keeps it to find a text's rectangle by its tag afterwards.
//
// Tags (for those look-ups): palace name p + 2000 (body mark 2012), flow
// palace names p + 100 L + 2000, stem p + 100 L + 1000, branch p + 500,
// nayin p + 520, bureau number p + 540, fixed stems p, period ages a + 300
// and years a + 400, small-limit ages FlowSmall[p] + 100, stars and
// brightness s + 600, transformations A + 10 L + 800, palace-stem
// transformations A + 10 L + 900, transformations of the added pillars
// A + 10 L + 700, 博士 and 將前 rings g + 100 L + 10000, 歲前 ring
// g + 100 L + 11000, flow stars g + 100 L + 12000; blanks 0.
#include "engines/fate/VojFateOp.h"
#include "foundation/graphics/VojCanvas.h"

#include <QRectF>

class TTextBox;
class TVojSoft;

// Indices of the natal options' item positions (GvItemShowPos).
enum TGvItemPos : int {
    gpName,
    gpBranch,
    gpStem,
    gpFlowNameFull,
    gpFlowName,
    gpSmall,
    gpBig,
    gpGonFix,
    gpMainStar,
    gpFirstStar,
    gpOtherStar,
    gpStage,
    gpDoctor,
    gpJC,
    gpSC,
    gpFlowStar,
    gpLaiYin,
    gpNayin,
    gpBureau
};

// The painter's switches for one palace.
struct TGvPalaceShow
{
    TGvLevelFlags C4Show{};               // transformations (and flow palace names) of each level
    TGvLevelFlags C4SectShow{};           // palace-stem transformations of each level
    TGvLevelFlags FlowStarShow{};         // flow stars of each level
    double FontUnit = 1;                  // one unit of the text sizes, in canvas units
    bool Full = false;                    // full detail
    TGvMpType GvMpType = TGvMpType::Main; // the level drawn
    bool GvMpFlow = false;                // the flow strip is open: the added pillars' marks show
};

// Palace Gon (0 亥 .. 11 戌) of the natal engine's last chart into TextBox
// over Rect, laid out and drawn on Canvas. Reads the engine and its options
// only (the period years move the engine's scratch flow date and put it back).
void DrawGvPalace(const TVojSoft &Soft, TCanvas &Canvas, int Gon, const QRectF &Rect, TTextBox &TextBox,
                  const TGvPalaceShow &Show);
