#include "charts/timeline/VojMpBgYear60.h"

#include "charts/timeline/VojMpShowLifeTables.h"
#include "core/soft/VojSoft.h"

TVojMpBgYear60::TVojMpBgYear60(QWidget *AOwner, TVojSoft *VojSoft2)
    : TVojMpBgCompositeT<TVojTouchPaint>(AOwner, VojSoft2)
{
    GridX = 13;
    GridY = 20;
    VojMpBgYear60s1 = AddBlock<TVojMpBgYear60s>();
    VojMpBgTS1 = AddBlock<TVojMpBgTS>();
}

void TVojMpBgYear60::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpBgYear60s1, Grid, 0, 0, 13, 20);
    PlaceBlock(VojMpBgTS1, Grid, 0, 15, 13, 2);
}

TVojMpBgSS12::TVojMpBgSS12(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgComposite(AOwner, VojSoft2)
{
    GridX = 13;
    GridY = 25;
    GridMargin = 0;
    VojMpBgTS1 = AddBlock<TVojMpBgTS>();
    VojMpBgTS1->TSStartType = 1;
    VojMpBgSSTS1 = AddBlock<TVojMpBgSSTS>();
}

void TVojMpBgSS12::BeforeBlocks(TCanvas &Canvas, const QRectF &ARect)
{
    DrawBranch12Table(*VojSoft_->VojFate, Canvas, ARect);
}

void TVojMpBgSS12::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpBgTS1, Grid, 0, 5, 13, 2);
    PlaceBlock(VojMpBgSSTS1, Grid, 0, 7, 13, 16);
}
