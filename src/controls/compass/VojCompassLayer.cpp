#include "controls/compass/VojCompassLayer.h"

#include "foundation/text/VojFuncMath.h"

TCustomCompassLayer::~TCustomCompassLayer() = default;

std::unique_ptr<TCustomCompassLayer> TCustomCompassLayer::Create(int Kind)
{
    switch (Kind) {
    case int(TCompassLayerKind::Layer): return std::make_unique<TCompassLayer>();
    case int(TCompassLayerKind::Degree): return std::make_unique<TCompassLayerDeg>();
    default: return nullptr;
    }
}

void TCustomCompassLayer::Add(std::unique_ptr<TCustomCompassGrid> Grid1)
{
    if (Grid1)
        FGrids.push_back(std::move(Grid1));
}

TCustomCompassGrid *TCustomCompassLayer::GetItem(int i) const
{
    return i >= 0 && i < GridCount() ? FGrids[size_t(i)].get() : nullptr;
}

void TCustomCompassLayer::DelItem(const TCompassItem *Item1)
{
    for (const auto &grid : FGrids)
        grid->DelItem(Item1);
}

void TCustomCompassLayer::SetAngleAdj(double Value)
{
    FAngleAdj = FloatMod(Value, 360);
}

void TCustomCompassLayer::InGrid(double ClickAngle, double, int &GridIndex, TCustomCompassGrid *&Grid1) const
{
    GridIndex = -1;
    Grid1 = nullptr;
    for (int i = 0; i < GridCount(); ++i) {
        const TCustomCompassGrid *grid = FGrids[size_t(i)].get();
        const double s = FloatMod(FAngleAdj + 180 + grid->DegStart(), 360);
        const double e = FloatMod(FAngleAdj + 180 + grid->DegEnd(), 360);
        // A span that passes through 0 is two pieces, up to 360 and from 0.
        const bool inside = s > e ? (s < ClickAngle && ClickAngle < 360) || (0 < ClickAngle && ClickAngle < e)
                                  : e > s && s < ClickAngle && ClickAngle < e;
        if (inside) {
            GridIndex = i;
            Grid1 = FGrids[size_t(i)].get();
            return;
        }
    }
}

void TCustomCompassLayer::ShowLayer(TCanvas &Canvas1, double, double, bool, double, double, bool)
{
    if (OnLayerDraw)
        OnLayerDraw(this, Canvas1, OutRect);
}
