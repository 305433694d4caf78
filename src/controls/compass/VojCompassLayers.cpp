// The compass's ring list: adding, inserting, finding, selecting and
// removing rings.
#include "controls/compass/VojCompass.h"

#include <algorithm>
#include <stdexcept>

TCustomCompassLayer *TVojCompass::GetItem(int i) const
{
    if (i < 0 || i >= LayerCount())
        throw std::out_of_range("compass ring index out of range");
    return FLayer[size_t(i)].get();
}

TCustomCompassLayer *TVojCompass::GetItemByName(const QString &Str) const
{
    for (const auto &layer : FLayer)
        if (layer->LayerName() == Str)
            return layer.get();
    return nullptr;
}

TCustomCompassLayer *TVojCompass::Add(std::unique_ptr<TCustomCompassLayer> Layer1)
{
    if (!Layer1)
        return nullptr;
    FLayer.push_back(std::move(Layer1));
    return FLayer.back().get();
}

TCustomCompassLayer *TVojCompass::Insert(int Index1, std::unique_ptr<TCustomCompassLayer> Layer1)
{
    if (Index1 < 0 || Index1 > LayerCount())
        throw std::out_of_range("compass ring index out of range");
    if (!Layer1)
        return nullptr;
    return FLayer.insert(FLayer.begin() + Index1, std::move(Layer1))->get();
}

void TVojCompass::ClearLayer()
{
    while (!FLayer.empty())
        ClearLayer(0);
}

void TVojCompass::ClearLayer(int i)
{
    TCustomCompassLayer *layer = GetItem(i);
    // The pointer may rest on the ring; its pointers must not outlive it.
    if (MouseDownLayer == layer)
        MouseDownLayer = nullptr;
    if (MouseMoveLayer == layer)
        MouseMoveLayer = nullptr;
    layer->ClearGrids();
    FLayer.erase(FLayer.begin() + i);
    LayerShowAll = std::min(LayerShowAll, LayerCount() - 1);
}

void TVojCompass::DelLayer(const TCustomCompassLayer *Layer1)
{
    const auto it = std::find_if(FLayer.begin(), FLayer.end(), [Layer1](const auto &p) { return p.get() == Layer1; });
    if (it != FLayer.end())
        ClearLayer(int(it - FLayer.begin()));
}

void TVojCompass::DelItem(const TCompassItem *Item1)
{
    for (const auto &layer : FLayer)
        layer->DelItem(Item1);
}

void TVojCompass::DelSel()
{
    const auto it = std::find_if(FLayer.begin(), FLayer.end(), [](const auto &p) { return p->Selected; });
    if (it != FLayer.end())
        ClearLayer(int(it - FLayer.begin()));
    UpdateCompass(true, -1, false);
}

void TVojCompass::UnSelectAll()
{
    for (const auto &layer : FLayer)
        layer->Selected = false;
    update();
}

void TVojCompass::GetLayerAB(const TCustomCompassLayer *Layer1, int &A, int &B) const
{
    A = -1;
    B = -1;
    const auto it = std::find_if(FLayer.begin(), FLayer.end(), [Layer1](const auto &p) { return p.get() == Layer1; });
    if (!Layer1 || it == FLayer.end())
        return;
    const int index = int(it - FLayer.begin());
    if (Layer1->Size() != 0) {
        A = index;
    } else {
        for (int i = index - 1; i >= 0 && A < 0; --i)
            if (FLayer[size_t(i)]->Size() > 0)
                A = i;
    }
    B = LayerCount() - 1;
    for (int i = std::max(A, index) + 1; i < LayerCount(); ++i)
        if (FLayer[size_t(i)]->Size() > 0) {
            B = i - 1;
            break;
        }
}

void TVojCompass::SelLayer(const TCustomCompassLayer *Layer1)
{
    int a = -1, b = -1;
    GetLayerAB(Layer1, a, b);
    if (a < 0 || b < 0 || b < a)
        return;
    for (int i = a; i <= b; ++i)
        FLayer[size_t(i)]->Selected = true;
}

void TVojCompass::SetShowAll(bool Show1, bool ReShow)
{
    for (const auto &layer : FLayer)
        layer->SetShow(Show1);
    if (ReShow)
        update();
}

void TVojCompass::SetGridOpacity(double Opacity1)
{
    const quint32 alpha = quint32(std::clamp(qRound(Opacity1 * 255), 0, 255));
    const int last = std::min(LayerShowAll, LayerCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        for (int j = 0; j < layer.GridCount(); ++j) {
            TBrush &fill = layer.GetItem(j)->Fill();
            if ((fill.Color >> 24) != 0)
                fill.Color = (fill.Color & 0x00FFFFFF) | (alpha << 24);
        }
    }
}
