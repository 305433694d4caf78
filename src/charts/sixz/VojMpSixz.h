#pragma once
// The six-ren chart control: the shared cast frame, the spirits of one
// question kind in the left column, the main block in the middle and the
// side panel on the right. The header and the spirits column are its tap
// areas (0 and 1).
#include "charts/sixz/VojMpRenBoard.h"

class TVojMpSixz : public TVojMpRenBoard
{
public:
    TVojMpSixz(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpRenBoard(AOwner, VojSoft2) {}

    // The question kind whose spirits the column lists ("SixzSSItem"); a
    // value outside the list selects 0. The owner rebuilds the picture.
    int SixzSSItem() const { return FSixzSSItem; }
    void SetSixzSSItem(int Value);

protected:
    bool ShowItemText() const override;
    const QString &ItemText() const override;
    bool UserValues() const override;
    const TVojDate &CastDate() const override;
    int UserWordEntry() const override { return 14; }

    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;

private:
    int FSixzSSItem = 0;
};
