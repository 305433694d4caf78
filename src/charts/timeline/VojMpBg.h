#pragma once
// The natal four-pillar chart, in its horizontal (TVojMpBg, 14 x 22 cells)
// and vertical (TVojMpBgV, 14 x 25 cells) forms: the person's header, the
// four pillars, the day-master strength, the luck periods, the use/avoid
// and strength tables, the notes and the luck-start strip. Taps on the
// header, the pillars, the day master and the luck periods reach the
// owner through the four events, with the tapped block as sender.
//
// The owner recomputes the natal engine, then calls ShowUpdate.
#include "charts/timeline/VojMpBgBlocks.h"
#include "charts/timeline/VojMpBgComposite.h"

class TVojMpBg : public TVojMpBgComposite
{
public:
    TVojMpBg(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpBg() override;

    TVojMpDateBir *VojMpDateBir1 = nullptr;
    TVojMpBgFG *VojMpBgFG1 = nullptr; // a TVojMpBgFGV in the vertical form
    TVojMpBgDayWon *VojMpBgDayWon1 = nullptr;
    TVojMpBgBigs *VojMpBgBigs1 = nullptr;
    TVojMpBgSUS *VojMpBgSUS1 = nullptr;
    TVojMpBgWon *VojMpBgWon1 = nullptr;
    TVojMpBgMisc *VojMpBgMisc1 = nullptr;
    TVojMpBgBigJoin *VojMpBgBigJoin1 = nullptr;

    const TNotifyEvent &OnVojMpDateBirClick() const { return FOnVojMpDateBirClick; }
    void SetOnVojMpDateBirClick(TNotifyEvent Value);
    const TNotifyEvent &OnVojMpBgFGClick() const { return FOnVojMpBgFGClick; }
    void SetOnVojMpBgFGClick(TNotifyEvent Value);
    const TNotifyEvent &OnVojMpBgDayWonClick() const { return FOnVojMpBgDayWonClick; }
    void SetOnVojMpBgDayWonClick(TNotifyEvent Value);
    const TNotifyEvent &OnVojMpBgBigsClick() const { return FOnVojMpBgBigsClick; }
    void SetOnVojMpBgBigsClick(TNotifyEvent Value);

protected:
    // For the vertical form: its pillar block instead of the horizontal one.
    struct TVertical
    {};
    TVojMpBg(QWidget *AOwner, TVojSoft *VojSoft2, TVertical);
    void LayoutBlocks(const TTextGrid &Grid) override;

private:
    void CreateBlocks(bool Vertical);

    TNotifyEvent FOnVojMpDateBirClick, FOnVojMpBgFGClick, FOnVojMpBgDayWonClick, FOnVojMpBgBigsClick;
};

class TVojMpBgV : public TVojMpBg
{
public:
    TVojMpBgV(QWidget *AOwner, TVojSoft *VojSoft2);

    TVojMpBgFGV *VojMpBgFGV1 = nullptr;

protected:
    void LayoutBlocks(const TTextGrid &Grid) override;
};
