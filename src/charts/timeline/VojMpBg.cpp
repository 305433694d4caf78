#include "charts/timeline/VojMpBg.h"

TVojMpBg::TVojMpBg(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgComposite(AOwner, VojSoft2)
{
    CreateBlocks(false);
}

TVojMpBg::TVojMpBg(QWidget *AOwner, TVojSoft *VojSoft2, TVertical) : TVojMpBgComposite(AOwner, VojSoft2)
{
    GridY = 25;
    CreateBlocks(true);
}

TVojMpBg::~TVojMpBg() = default;

void TVojMpBg::CreateBlocks(bool Vertical)
{
    VojMpDateBir1 = AddBlock<TVojMpDateBir>();
    if (Vertical)
        VojMpBgFG1 = AddBlock<TVojMpBgFGV>();
    else
        VojMpBgFG1 = AddBlock<TVojMpBgFG>();
    VojMpBgDayWon1 = AddBlock<TVojMpBgDayWon>();
    VojMpBgBigs1 = AddBlock<TVojMpBgBigs>();
    VojMpBgSUS1 = AddBlock<TVojMpBgSUS>();
    VojMpBgWon1 = AddBlock<TVojMpBgWon>();
    VojMpBgMisc1 = AddBlock<TVojMpBgMisc>();
    VojMpBgBigJoin1 = AddBlock<TVojMpBgBigJoin>();
}

void TVojMpBg::SetOnVojMpDateBirClick(TNotifyEvent Value)
{
    ForwardClick(FOnVojMpDateBirClick, VojMpDateBir1, std::move(Value));
}

void TVojMpBg::SetOnVojMpBgFGClick(TNotifyEvent Value)
{
    ForwardClick(FOnVojMpBgFGClick, VojMpBgFG1, std::move(Value));
}

void TVojMpBg::SetOnVojMpBgDayWonClick(TNotifyEvent Value)
{
    ForwardClick(FOnVojMpBgDayWonClick, VojMpBgDayWon1, std::move(Value));
}

void TVojMpBg::SetOnVojMpBgBigsClick(TNotifyEvent Value)
{
    ForwardClick(FOnVojMpBgBigsClick, VojMpBgBigs1, std::move(Value));
}

void TVojMpBg::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpDateBir1, Grid, 0, 0, 14, 3);
    PlaceBlock(VojMpBgFG1, Grid, 0, 3, 14, 10);
    const TTextGrid lower(Grid.ToRect(0, 13, 14, 9), 14, 8);
    PlaceBlock(VojMpBgDayWon1, lower, 0, 0, 3.5, 3);
    PlaceBlock(VojMpBgBigs1, lower, 3.5, 0, 10.5, 3);
    PlaceBlock(VojMpBgSUS1, lower, 0, 3, 5, 2);
    PlaceBlock(VojMpBgWon1, lower, 0, 5, 5, 2);
    PlaceBlock(VojMpBgMisc1, lower, 5, 3, 9, 4);
    PlaceBlock(VojMpBgBigJoin1, lower, 0, 7, 14, 1);
}

TVojMpBgV::TVojMpBgV(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBg(AOwner, VojSoft2, TVertical{})
{
    VojMpBgFGV1 = static_cast<TVojMpBgFGV *>(VojMpBgFG1);
}

void TVojMpBgV::LayoutBlocks(const TTextGrid &Grid)
{
    PlaceBlock(VojMpDateBir1, Grid, 0, 0, 14, 3);
    PlaceBlock(VojMpBgFGV1, Grid, 0, 3, 14, 12);
    PlaceBlock(VojMpBgDayWon1, Grid, 0, 15, 3.5, 3);
    PlaceBlock(VojMpBgBigs1, Grid, 3.5, 15, 10.5, 3);
    PlaceBlock(VojMpBgMisc1, Grid, 0, 18, 14, 4);
    PlaceBlock(VojMpBgSUS1, Grid, 0, 22, 7, 2);
    PlaceBlock(VojMpBgWon1, Grid, 7, 22, 7, 2);
    PlaceBlock(VojMpBgBigJoin1, Grid, 0, 24, 14, 1);
}
