/*
 * Keeps a single tap area: a press inside it sets SelTag to 0, leaving the block resets it to -1,
 * and the selection rectangle follows.
 */
#include "charts/divin/VojMpTapArea.h"

TVojMpTapArea::TVojMpTapArea(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpBgTouch(AOwner, VojSoft2)
{
    TapRebuilds = true;
}

void TVojMpTapArea::RepaintSelRectangle()
{
    if (SelTag >= 0)
        SelRectangle->SetBoundsRect(SelRect);
    SelRectangle->setVisible(SelTag >= 0);
    TVojMpBgTouch::RepaintSelRectangle();
}

void TVojMpTapArea::SelectAtPoint(float X, float Y)
{
    // A press outside the area leaves SelTag unchanged.
    if (HasContent() && SelRect.contains(QPointF(X, Y)))
        SelTag = 0;
    RepaintSelRectangle();
}

void TVojMpTapArea::DoMouseLeave()
{
    // A press that leaves the block is no tap.
    SelTag = -1;
    TVojMpBgTouch::DoMouseLeave();
}
