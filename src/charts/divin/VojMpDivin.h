#pragma once
// The six-line chart (17 x 20 cells): the six-line table with the cast's
// date pillars and summary beside it, the element and spirit blocks below
// and, with ShowBg, the querent's birth pillars. Built on either hexagram
// engine of the core object (not owned); on the plum-blossom engine the
// element block starts on the plum trigram table. The owner sets
// VojMpDivinFG1->OnSelClick (a tap on the date pillars) and recomputes the
// engine before calling ShowUpdate.
#include "charts/divin/VojMpDivinBlocks.h"
#include "charts/timeline/VojMpBgComposite.h"

class TVojMpDivin : public TVojMpBgCompositeT<TVojTouchPaint>
{
public:
    TVojMpDivin(QWidget *AOwner, TVojSoft *VojSoft2, TCustomVojDivin *VojDivin1);
    ~TVojMpDivin() override;

    bool ShowBg() const { return FShowBg; }
    void SetShowBg(bool Value);

    TVojMpBgFGs *VojMpBgFGs1 = nullptr;
    TVojMpDivinFG *VojMpDivinFG1 = nullptr;
    TVojMpDivinFive *VojMpDivinFive1 = nullptr;
    TVojMpDivinGod *VojMpDivinGod1 = nullptr;
    TVojMpDivinMain *VojMpDivinMain1 = nullptr;

protected:
    void LayoutBlocks(const TTextGrid &Grid) override;

private:
    bool FShowBg = false;
};
