#pragma once
// The nine guide lines of the compass: lines across the plate at a compass
// angle (turning with the plate) with an arrow head at one end, and the
// needle (the last line), fixed on the screen across the centre disc.
#include "controls/compass/VojCompassTypes.h"

#include <memory>
#include <vector>

class TVojCompass;

class TGuideLineItem
{
public:
    explicit TGuideLineItem(TVojCompass *Owner);

    // Copies the seven settings; nothing is repainted.
    void Assign(const TGuideLineItem &Source);

    // Setters of a changed value repaint the owning compass.
    bool Show() const { return FShow; }
    void SetShow(bool Value);
    // A second line at right angles.
    bool Cross() const { return FCross; }
    void SetCross(bool Value);
    // Compass angle of the line's first end, stored as given.
    double Angle() const { return FAngle; }
    void SetAngle(double Value);
    // Reach beyond the outermost ring, as a fraction of its diameter.
    double ArrowAdjPos() const { return FArrowAdjPos; }
    void SetArrowAdjPos(double Value);
    // Pen of the line and of its arrow head.
    const TStrokeBrush &Stroke() const { return FStroke; }
    TStrokeBrush &Stroke() { return FStroke; }
    void SetStroke(const TStrokeBrush &Value);
    TGuideLineType GuideLineType = TGuideLineType::Normal;
    TGuideLineArrowType GuideLineArrowType = TGuideLineArrowType::OutSide;

private:
    void Changed();

    TVojCompass *FOwner;
    bool FShow = false;
    bool FCross = false;
    double FAngle = 0;
    double FArrowAdjPos = 0;
    // Red at alpha 153.
    TStrokeBrush FStroke{TBrushKind::Solid, 0x99FF0000};
};

class TGuideLineItems
{
public:
    explicit TGuideLineItems(TVojCompass *Owner) : FOwner(Owner) {}

    TGuideLineItem *Add();
    TGuideLineItem *Insert(int Index);
    int Count() const { return int(FItems.size()); }
    // Throws std::out_of_range outside 0 .. Count - 1.
    TGuideLineItem *Items(int Index) const;
    TGuideLineItem *operator[](int Index) const { return Items(Index); }
    // Afterwards the collection holds copies of Source's lines.
    void Assign(const TGuideLineItems &Source);
    TVojCompass *Owner() const { return FOwner; }

private:
    TVojCompass *FOwner;
    std::vector<std::unique_ptr<TGuideLineItem>> FItems;
};
