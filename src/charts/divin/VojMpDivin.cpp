/*
 * Assembles the six-line chart from five blocks, four of which draw from the one engine passed in.
 * The birth pillar block is always created, and ShowBg decides whether it is shown and how the
 * lower row is shared out.
 */
#include "charts/divin/VojMpDivin.h"

#include "charts/divin/VojMpShowDivinBase.h"

TVojMpDivin::TVojMpDivin(QWidget *AOwner, TVojSoft *VojSoft2, TCustomVojDivin *VojDivin1)
    : TVojMpBgCompositeT<TVojTouchPaint>(AOwner, VojSoft2)
{
    GridX = 17;
    GridY = 20;
    VojMpBgFGs1 = AddBlock<TVojMpBgFGs>();
    VojMpDivinFG1 = AddBlock<TVojMpDivinFG>();
    VojMpDivinFive1 = AddBlock<TVojMpDivinFive>();
    VojMpDivinGod1 = AddBlock<TVojMpDivinGod>();
    VojMpDivinMain1 = AddBlock<TVojMpDivinMain>();
    VojMpDivinFG1->VojDivin_ = VojDivin1;
    VojMpDivinFive1->VojDivin_ = VojDivin1;
    VojMpDivinGod1->VojDivin_ = VojDivin1;
    VojMpDivinMain1->VojDivin_ = VojDivin1;
    // Matches FShowBg, which starts false.
    VojMpBgFGs1->setVisible(false);
    // The engine may be null, and IsPlumEngine takes a reference, so the pointer is tested first.
    if (VojDivin1 && IsPlumEngine(*VojDivin1))
        VojMpDivinFive1->SetShowType(1);
}

TVojMpDivin::~TVojMpDivin() = default;

void TVojMpDivin::SetShowBg(bool Value)
{
    if (FShowBg == Value)
        return;
    FShowBg = Value;
    ShowUpdate();
}

void TVojMpDivin::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpDivinMain1, Grid, 0, 0, 14, 14);
    PlaceBlock(VojMpDivinFG1, Grid, 14, 0, 3, 14);
    // The lower row always fills 17 columns: 7 + 6 + 4 with the birth pillars, 8.5 + 8.5 without.
    if (FShowBg) {
        PlaceBlock(VojMpDivinFive1, Grid, 0, 14, 7, 6);
        PlaceBlock(VojMpDivinGod1, Grid, 7, 14, 6, 6);
    } else {
        PlaceBlock(VojMpDivinFive1, Grid, 0, 14, 8.5, 6);
        PlaceBlock(VojMpDivinGod1, Grid, 8.5, 14, 8.5, 6);
    }
    PlaceBlock(VojMpBgFGs1, Grid, 13, 14, 4, 6);
    // Equal values mean the block's state is the opposite of the one wanted. isHidden is asked
    // because isVisible would also be false while the parent is not yet shown.
    if (VojMpBgFGs1->isHidden() == FShowBg)
        VojMpBgFGs1->setVisible(FShowBg);
}
