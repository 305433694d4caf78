#pragma once
// The square plan of the current dwelling: the ring of the 24 mountains
// around the nine palaces of one of the house engine's grids. A tap selects
// a mountain or a palace and reports it through OnSelClick, whose handler
// reads Seat24Sel and Gon9Sel; the selection ends with the tap. The owner
// recomputes the house engine, then calls ShowUpdate.
#include "charts/house/VojMpShowHouse.h"
#include "controls/paint/VojTouchPaint.h"

#include <array>
#include <cstdint>

class TVojSoft;

enum class THouseViewType : std::uint8_t { BJ, GB, GBFull, SK, SKFull };

class TVojMpHouse : public TVojTouchPaint
{
    Q_OBJECT

public:
    TVojMpHouse(QWidget *AOwner, TVojSoft *VojSoft2);
    ~TVojMpHouse() override;

    bool Transparent() const { return FTransparent; }
    // Transparent: no fills at all, so a picture under the control shows.
    void SetTransparent(bool Value);
    THouseViewType HouseViewType() const { return FHouseViewType; }
    void SetHouseViewType(THouseViewType Value);

    // Tap boxes in local units: the mountains in list order, then the two
    // mark places; the palaces by direction (0..7 N..NW, 8 the centre).
    THouseSeat24Rects Seat24SelRect{};
    std::array<QRectF, 9> Gon9SelRect{};
    // The selected mountain or palace, -1 for none; at most one is set.
    int Seat24Sel = -1;
    int Gon9Sel = -1;

protected:
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y) override;
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void RepaintSelRectangle() override;
    void SelectAtPoint(float X, float Y) override;

private:
    void LayoutTapBoxes();
    void DrawPlan(TCanvas &Canvas, const QRectF &Rect) const;

    TVojSoft *VojSoft_ = nullptr;
    bool FTransparent = false;
    THouseViewType FHouseViewType = THouseViewType::BJ;
};
