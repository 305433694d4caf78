#include "controls/compass/VojCompassGrid.h"

#include <algorithm>
#include <stdexcept>

TCustomCompassGrid::~TCustomCompassGrid() = default;

std::unique_ptr<TCustomCompassGrid> TCustomCompassGrid::Create(int Kind)
{
    switch (Kind) {
    case int(TCompassGridKind::Text): return std::make_unique<TCompassGrid>();
    case int(TCompassGridKind::Divin): return std::make_unique<TCompassGridDivin>();
    case int(TCompassGridKind::LS): return std::make_unique<TCompassGridLS>();
    case int(TCompassGridKind::Shape): return std::make_unique<TCompassGridShape>();
    default: return nullptr;
    }
}

void TCustomCompassGrid::Add(std::unique_ptr<TCompassItem> Item1)
{
    if (Item1)
        FItems.push_back(std::move(Item1));
}

TCompassItem *TCustomCompassGrid::GetItem(int i) const
{
    if (i < 0 || i >= ItemCount())
        throw std::out_of_range("compass cell index out of range");
    return FItems[size_t(i)].get();
}

bool TCustomCompassGrid::DelItem(const TCompassItem *Item1)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [Item1](const auto &p) { return p.get() == Item1; });
    if (it == FItems.end())
        return false;
    FItems.erase(it);
    return true;
}

int TCompassGridLS::LoShuNumber(int Direction)
{
    static constexpr int numbers[8] = {1, 8, 3, 4, 9, 2, 7, 6};
    return Direction >= 0 && Direction < 8 ? numbers[Direction] : 0;
}
