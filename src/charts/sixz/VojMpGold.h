#pragma once
// The gold-formula chart control: the shared cast frame, the side column on
// the right, and the four positions over the spirits table on a portrait
// control or beside it on a landscape one. The header is its one tap area;
// the picture is rebuilt after a tap.
#include "charts/sixz/VojMpRenBoard.h"

class TVojMpGold : public TVojMpRenBoard
{
public:
    TVojMpGold(QWidget *AOwner, TVojSoft *VojSoft2);

protected:
    bool ShowItemText() const override;
    const QString &ItemText() const override;
    bool UserValues() const override;
    const TVojDate &CastDate() const override;
    int UserWordEntry() const override { return 15; }

    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
};
