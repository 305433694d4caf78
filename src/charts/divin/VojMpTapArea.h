#pragma once
// A block with one tap area: a press inside it selects the area (and it
// stays selected while the press lasts, until the pointer leaves the
// block); a release while it is selected reports the tap, clears the
// selection and rebuilds. Descendants set SelRect in every paint.
#include "charts/timeline/VojMpBgBlock.h"

class TVojMpTapArea : public TVojMpBgTouch
{
public:
    TVojMpTapArea(QWidget *AOwner, TVojSoft *VojSoft2);

    // The selected area (0), -1 none.
    int SelTag = -1;
    // The tap area in control units.
    QRectF SelRect;

protected:
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;
    void DoMouseLeave() override;
    void OnTapped() override { SelTag = -1; }
    // Whether the block can be tapped at all.
    virtual bool HasContent() const { return true; }
};
