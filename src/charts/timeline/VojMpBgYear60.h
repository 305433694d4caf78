#pragma once
// The two whole-life charts of the natal module: the sixty-year table with
// the Tai Sui strip laid over its rows 15 and 16, and the twelve-branch
// table with the Tai Sui strip in branch form and the branch spirits laid
// over it. The owner recomputes the natal engine, then calls ShowUpdate.
#include "charts/timeline/VojMpBgComposite.h"
#include "charts/timeline/VojMpBgHiBlocks.h"

class TVojMpBgYear60 : public TVojMpBgCompositeT<TVojTouchPaint>
{
public:
    TVojMpBgYear60(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgYear60s *VojMpBgYear60s1 = nullptr;
    TVojMpBgTS *VojMpBgTS1 = nullptr;

protected:
    void LayoutBlocks(const TTextGrid &Grid) override;
};

class TVojMpBgSS12 : public TVojMpBgComposite
{
public:
    TVojMpBgSS12(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgTS *VojMpBgTS1 = nullptr;
    TVojMpBgSSTS *VojMpBgSSTS1 = nullptr;

protected:
    // The table itself lies under the blocks.
    void BeforeBlocks(TCanvas &Canvas, const QRectF &ARect) override;
    void LayoutBlocks(const TTextGrid &Grid) override;
};
