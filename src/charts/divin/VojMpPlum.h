#pragma once
// The plum-blossom chart (18 x 20 cells) of the core object's plum engine:
// the cast's date header (tap area) and pillars, the changed, mutual and
// primary hexagrams side by side, their texts and the trigram table. A
// cast entered as pillars shows the word for it and the chart mark in
// place of the date header. Without a plum engine only the background is
// painted. The owner sets OnSelClick (a tap on the header).
#include "charts/divin/VojMpTapArea.h"

class TVojMpPlum : public TVojMpTapArea
{
public:
    TVojMpPlum(QWidget *AOwner, TVojSoft *VojSoft2) : TVojMpTapArea(AOwner, VojSoft2) {}

protected:
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;

private:
    void DrawHeader(TCanvas &Canvas, const QRectF &Header);
};
