// The information panels of the star chart's centre, by view.
#include "charts/star/VojMpGv.h"

#include "charts/bazi/VojMpShowBase.h"
#include "charts/bazi/VojMpShowNotes.h"
#include "charts/bazi/VojMpShowPerson.h"
#include "charts/bazi/VojMpShowPillars.h"
#include "charts/bazi/VojMpShowTables.h"
#include "charts/name/VojMpShowName.h"
#include "charts/star/FrmGvFlow.h"
#include "charts/star/VojMpShowGvCenter.h"
#include "charts/timeline/VojMpShowFlow.h"
#include "calendar/date/VojDate.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

#include <vector>

namespace {

// The blocks the three-in-one and five-pillar views lay out.
enum class TBlock {
    Pillars5,
    Bigs12,
    GvBgMisc,
    FivePercent,
    Pillars4,
    Bigs10,
    BgPalaces,
    SUS,
    Won,
    CenterColumns,
    Name
};

// Position and size in cells of the centre's text grid, which has 18 columns by 22 rows in
// portrait and 27 by 14 in landscape. Rows 0 to 2 are taken by the birth header wherever it
// reaches.
struct TBlockPlace
{
    TBlock Block;
    double X, Y, W, H;
};

// Five-pillar and three-in-one views, portrait and landscape.
const std::vector<TBlockPlace> Bg5Vert = {{TBlock::Pillars5, 0, 3, 18, 12},
                                          {TBlock::Bigs12, 0, 15, 18, 3},
                                          {TBlock::GvBgMisc, 0, 18, 11, 4},
                                          {TBlock::FivePercent, 11, 18, 7, 4}};
// The left column is 11 wide and fills rows 3 to 13 with heights 4 + 3 + 4, level with the pillars
// beside it; a change to one height must be balanced in the others.
const std::vector<TBlockPlace> Bg5Horz = {{TBlock::Pillars5, 11, 3, 16, 11},
                                          {TBlock::GvBgMisc, 0, 3, 11, 4},
                                          {TBlock::FivePercent, 0, 7, 11, 3},
                                          {TBlock::Bigs12, 0, 10, 11, 4}};
const std::vector<TBlockPlace> In1Vert = {{TBlock::Pillars4, 6, 3, 12, 8}, {TBlock::Bigs10, 6, 11, 12, 3},
                                          {TBlock::BgPalaces, 0, 3, 6, 7}, {TBlock::SUS, 0, 10, 6, 3},
                                          {TBlock::Won, 0, 13, 6, 3},      {TBlock::CenterColumns, 0, 16, 6, 6},
                                          {TBlock::Name, 6, 14, 12, 8}};
// The left column starts at row 0, beside the header instead of under it, and its heights 4 + 3 +
// 3 + 4 fill all 14 rows. DrawCombinedCenter moves the header five columns right to match.
const std::vector<TBlockPlace> In1Horz = {{TBlock::Pillars4, 15, 3, 12, 8}, {TBlock::Bigs10, 15, 11, 12, 3},
                                          {TBlock::BgPalaces, 0, 0, 5, 4},  {TBlock::SUS, 0, 4, 5, 3},
                                          {TBlock::Won, 0, 7, 5, 3},        {TBlock::CenterColumns, 0, 10, 5, 4},
                                          {TBlock::Name, 5, 3, 10, 11}};

constexpr TAlphaColor SUSGround = 0xFFFFF0F5;

void Ground(TCanvas &Canvas, const QRectF &R, TAlphaColor Color)
{
    Canvas.Fill() = TBrush{Color, TBrushKind::Solid};
    Canvas.FillRect(R, 0, 0, 1);
}

void DrawBlock(const TVojSoft &Soft, TCanvas &Canvas, TBlock Block, const QRectF &R)
{
    const TVojFate &fate = *Soft.VojFate;
    switch (Block) {
    case TBlock::Pillars5: DrawPillars5(Soft, Canvas, R); break;
    case TBlock::Pillars4: DrawPillars4(Soft, Canvas, R); break;
    case TBlock::Bigs12: DrawBigs(Soft, fate, Canvas, R, true, true); break;
    case TBlock::Bigs10: DrawBigs(Soft, fate, Canvas, R, false, true); break;
    case TBlock::GvBgMisc: DrawGvBgMisc(Soft, Canvas, R); break;
    case TBlock::FivePercent: DrawFivePercent(Soft, Canvas, R); break;
    case TBlock::BgPalaces: DrawBgPalaces(Soft, Canvas, R); break;
    case TBlock::SUS:
        Ground(Canvas, R, SUSGround);
        DrawSUS(Soft, Canvas, R, SUSGround);
        break;
    case TBlock::Won: DrawWon(Soft, Canvas, R); break;
    case TBlock::CenterColumns: DrawGvCenterColumns(Soft, Canvas, R); break;
    case TBlock::Name: DrawGvNameSummary(Soft, Canvas, R); break;
    }
}

} // namespace

void TVojMpGv::DrawCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal)
{
    // The combined views are tested first and so override the flow flag. An arrow source brings up
    // the strip even when Tag asks for the flow panels.
    if (GvMp3in1 || GvBg5) {
        DrawCombinedCenter(Canvas, C, CLocal);
    } else if ((GvMpFlow && Tag == 1) || CenterGon == CenterArrowSource) {
        DrawStripCenter(Canvas, C, CLocal);
        // Returns early because the hide at the end, meant for the painted panels, would remove
        // the strip just placed.
        return;
    } else if (GvMpFlow) {
        DrawFlowCenter(Canvas, C, CLocal);
    } else {
        DrawNatalCenter(Canvas, C, CLocal);
    }
    GvFlowFrame->hide();
}

void TVojMpGv::DrawStripCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal)
{
    // The last four rows hold the hint and the flow header, and the strip gets the rest: rows 0 to
    // 6 in landscape, 0 to 9 in portrait.
    const int cols = 10, rows = ShowVH == TShowVH::Horz ? 11 : 14;
    const TTextGrid grid(C, cols, rows);
    DrawGvCenterInfo(*VojSoft_, true, Canvas, grid.ToRect(0, rows - 4, cols, 1), GvMpType, TGvCenterMode::Hint);
    DrawFlowHeader(Canvas, grid.ToRect(0, rows - 3, cols, 3));
    const TTextGrid local(CLocal, cols, rows);
    SelGonRect[12] = local.ToRect(0, 0, cols, rows);
    // An empty rectangle contains no point, so no tap can select the header here; the whole centre
    // answers as 12.
    SelGonRect[13] = QRectF();
    PlaceFlowStrip(local.ToRect(0, 0, cols, rows - 4));
}

void TVojMpGv::PlaceFlowStrip(const QRectF &Area)
{
    // Must come before DesignSize is read, since the arrangement decides the size of the laid-out
    // controls.
    GvFlowFrame->SetShowVH(ShowVH);
    GvFlowFrame->SetChartBackground(BackgroundColor());
    QRectF r = Area;
    const QSize design = GvFlowFrame->DesignSize();
    // From 7 inches up the strip keeps its design proportions within the area; on smaller screens
    // it fills the area. An empty design size has no usable ratio and is passed over.
    if (GetScreenInches() >= 7.0f && !design.isEmpty())
        r = GetRatioRect(Area, float(design.width()), float(design.height()));
    // toAlignedRect rounds outwards, so edges at 10.4 and 50.6 become 10 and 51; the intersection
    // keeps the strip within the pixels of its area.
    GvFlowFrame->setGeometry(r.toAlignedRect().intersected(Area.toAlignedRect()));
    GvFlowFrame->show();
    GvFlowFrame->raise();
}

// Cols and Rows must be those the panel was drawn with, or the tap areas drift from the picture.
// With 27 columns, X = 5 and W = 22, columns 0 to 4 belong to neither area.
void TVojMpGv::SetCenterTapAreas(const QRectF &CLocal, int Cols, int Rows, int X, int W)
{
    const TTextGrid grid(CLocal, Cols, Rows);
    SelGonRect[13] = grid.ToRect(X, 0, W, 3);
    SelGonRect[12] = grid.ToRect(X, 3, W, Rows - 3);
}

void TVojMpGv::DrawBirthHeader(TCanvas &Canvas, const QRectF &R)
{
    const bool hide = SysOp().BirHide != 0;
    if (Fate().MyData->UseFG)
        DrawGvFGInputHeader(*VojSoft_, true, hide, Canvas, R);
    else
        DrawGvDateHeader(*VojSoft_, true, hide, Canvas, R, Fate().MyData->FateDate(), true, -1,
                         ShowVH == TShowVH::Horz);
}

void TVojMpGv::DrawFlowHeader(TCanvas &Canvas, const QRectF &R)
{
    const TVojFate &fate = Fate();
    // SmallNext counts just for the Small type: with Age 30 and SmallNext 1 the header gets 31
    // there and 30 for the other types.
    const int age = fate.Age + (GvMpType == TGvMpType::Small ? fate.SmallNext : 0);
    DrawGvDateHeader(*VojSoft_, false, false, Canvas, R, fate.FlowDate(), false, age, ShowVH == TShowVH::Horz);
}

void TVojMpGv::DrawCombinedCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal)
{
    const bool horz = ShowVH == TShowVH::Horz;
    const int cols = horz ? 27 : 18;
    const bool hint = !Fate().GvMpHint(GvMpType).isEmpty();
    // A hint adds one row at the bottom, so the block tables keep their row numbers with or
    // without it.
    const int rows = (horz ? 14 : 22) + (hint ? 1 : 0);
    // Columns kept free of the header for the blocks of In1Horz that begin at row 0; the other
    // layouts start below a header of full width.
    const int h = GvMp3in1 && horz ? 5 : 0;
    const TTextGrid grid(C, cols, rows);
    DrawBirthHeader(Canvas, grid.ToRect(h, 0, cols - h, 3));
    const std::vector<TBlockPlace> &blocks = GvBg5 ? (horz ? Bg5Horz : Bg5Vert) : (horz ? In1Horz : In1Vert);
    for (const TBlockPlace &b : blocks)
        DrawBlock(*VojSoft_, Canvas, b.Block, grid.ToRect(b.X, b.Y, b.W, b.H));
    if (hint)
        DrawGvCenterInfo(*VojSoft_, true, Canvas, grid.ToRect(0, rows - 1, cols, 1), GvMpType, TGvCenterMode::Hint);
    SetCenterTapAreas(CLocal, cols, rows, h, cols - h);
}

void TVojMpGv::DrawFlowCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal)
{
    // The 13 rows are 3 for the birth header, 6 for the information, 1 for the hint and 3 for the
    // flow header.
    const int cols = ShowVH == TShowVH::Horz ? 15 : 10, rows = 13;
    const TTextGrid grid(C, cols, rows);
    const bool hide = SysOp().BirHide != 0;
    DrawBirthHeader(Canvas, grid.ToRect(0, 0, cols, 3));
    DrawGvCenterInfo(*VojSoft_, hide, Canvas, grid.ToRect(0, 3, cols, 6), GvMpType, TGvCenterMode::Rows);
    DrawGvCenterInfo(*VojSoft_, hide, Canvas, grid.ToRect(0, 9, cols, 1), GvMpType, TGvCenterMode::Hint);
    DrawFlowHeader(Canvas, grid.ToRect(0, 10, cols, 3));
    // Just the birth header becomes area 13; a tap on the flow header at the bottom counts as a
    // tap on the centre.
    SetCenterTapAreas(CLocal, cols, rows, 0, cols);
}

void TVojMpGv::DrawNatalCenter(TCanvas &Canvas, const QRectF &C, const QRectF &CLocal)
{
    const bool horz = ShowVH == TShowVH::Horz;
    const int cols = horz ? 15 : 10, rows = horz ? 9 : 14;
    // In landscape the five right-hand columns are set aside for the two boxes, one above the
    // other; in portrait the boxes stand side by side below row 9.
    const int h = horz ? 5 : 0;
    const TTextGrid grid(C, cols, rows);
    DrawBirthHeader(Canvas, grid.ToRect(0, 0, cols - h, 3));
    DrawGvCenterInfo(*VojSoft_, SysOp().BirHide != 0, Canvas, grid.ToRect(0, 3, cols - h, 6), GvMpType,
                     TGvCenterMode::HintAndRows);
    const int boxes = Fate().VojFateOp->ShowCenterFG;
    const TVojDate &date = Fate().MyData->FateDate();
    // Worked out once and handed to both boxes, so they cannot disagree on whether the two sets of
    // pillars differ.
    const bool differ = date.NoJHP4[0].DG() != date.P4[0].DG();
    const auto box = [&](const TPillar4 &Pillars, int Word, TAlphaColor Color, const QRectF &R) {
        DrawFGTable(*VojSoft_, Fate(), Canvas, R, Pillars, TermAt(Term::MpGvMisc, Word), Color, true, differ, false,
                    0xFFFFFFFF);
    };
    // ShowCenterFG 1 draws both boxes, 2 this one, 3 the other, and other values none. Each box
    // keeps its place when drawn alone. The fractions leave about a third of a cell between them:
    // 0.33 + 4 ends at 4.33, and the next starts at 4.66.
    if (boxes == 1 || boxes == 2)
        box(date.NoJHP4, 12, 0xFFFF0000, horz ? grid.ToRect(10.33, 0.33, 4.33, 4) : grid.ToRect(0.33, 9.33, 4.5, 4.33));
    if (boxes == 1 || boxes == 3)
        box(date.P4, 11, 0xFF800080, horz ? grid.ToRect(10.33, 4.66, 4.33, 4) : grid.ToRect(5.16, 9.33, 4.5, 4.33));
    // In landscape the columns of the boxes stay outside both tap areas; in portrait the boxes lie
    // inside area 12.
    SetCenterTapAreas(CLocal, cols, rows, 0, cols - h);
}
