#include "controls/compass/VojGuideLine.h"

#include "controls/compass/VojCompass.h"

#include <stdexcept>

TGuideLineItem::TGuideLineItem(TVojCompass *Owner) : FOwner(Owner) {}

void TGuideLineItem::Assign(const TGuideLineItem &Source)
{
    FShow = Source.FShow;
    FCross = Source.FCross;
    FAngle = Source.FAngle;
    FArrowAdjPos = Source.FArrowAdjPos;
    FStroke = Source.FStroke;
    GuideLineType = Source.GuideLineType;
    GuideLineArrowType = Source.GuideLineArrowType;
}

void TGuideLineItem::Changed()
{
    if (FOwner)
        FOwner->update();
}

void TGuideLineItem::SetShow(bool Value)
{
    if (FShow == Value)
        return;
    FShow = Value;
    Changed();
}

void TGuideLineItem::SetCross(bool Value)
{
    if (FCross == Value)
        return;
    FCross = Value;
    Changed();
}

void TGuideLineItem::SetAngle(double Value)
{
    if (FAngle == Value)
        return;
    FAngle = Value;
    Changed();
}

void TGuideLineItem::SetArrowAdjPos(double Value)
{
    if (FArrowAdjPos == Value)
        return;
    FArrowAdjPos = Value;
    Changed();
}

void TGuideLineItem::SetStroke(const TStrokeBrush &Value)
{
    FStroke = Value;
    Changed();
}

TGuideLineItem *TGuideLineItems::Add()
{
    FItems.push_back(std::make_unique<TGuideLineItem>(FOwner));
    if (FOwner)
        FOwner->update();
    return FItems.back().get();
}

TGuideLineItem *TGuideLineItems::Insert(int Index)
{
    if (Index < 0 || Index > Count())
        throw std::out_of_range("guide line index out of range");
    auto it = FItems.insert(FItems.begin() + Index, std::make_unique<TGuideLineItem>(FOwner));
    if (FOwner)
        FOwner->update();
    return it->get();
}

TGuideLineItem *TGuideLineItems::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw std::out_of_range("guide line index out of range");
    return FItems[size_t(Index)].get();
}

void TGuideLineItems::Assign(const TGuideLineItems &Source)
{
    if (&Source == this)
        return;
    FItems.clear();
    for (const auto &line : Source.FItems) {
        FItems.push_back(std::make_unique<TGuideLineItem>(FOwner));
        FItems.back()->Assign(*line);
    }
}
