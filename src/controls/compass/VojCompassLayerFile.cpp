// Ring elements of compass files: the ring's attributes, then one child
// element per sector ("Grid" and the sector's index).
#include "controls/compass/VojCompassFileValues.h"
#include "controls/compass/VojCompassLayer.h"
#include "foundation/xml/VojXMLItem.h"

using namespace compassfile;

void TCustomCompassLayer::LoadFromXML(const TVojXMLItem &X)
{
    FLayerType = ReadEnum(X, QStringLiteral("LayerType"), TCompassLayerType::Normal, int(TCompassLayerType::Shape) + 1);
    FLayerName = X.Prop(QStringLiteral("Name"));
    FLayerDoc = X.Prop(QStringLiteral("LayerDoc"));
    FSize = ReadBoundedFloat(X, QStringLiteral("Size"), 0, -MaxCompassRadius, MaxCompassRadius);
    FAngleAdj = ReadFloat(X, QStringLiteral("AngleAdj"), 0);
    ReadStroke(X, QStringLiteral("InStroke"), QStringLiteral("InPen"), FInStroke);
    ReadStroke(X, QStringLiteral("OutStroke"), QStringLiteral("OutPen"), FOutStroke);
    ReadStroke(X, QStringLiteral("LineStroke"), QStringLiteral("LinePen"), FLineStroke);
    FShow = ReadBool(X, QStringLiteral("Show"), true);
    FDragShow = ReadBool(X, QStringLiteral("DragShow"), true);
    FCanRotate = ReadBool(X, QStringLiteral("CanRotate"), true);
    FCanDrag = ReadBool(X, QStringLiteral("CanDrag"), true);
    FFocusShow = ReadBool(X, QStringLiteral("FocusShow"), false);
    ReadFill(X, QStringLiteral("FocusFill"), QStringLiteral("FocusBrush"), FFocusFill);
    FCursor = ReadInt(X, QStringLiteral("Cursor"), crDefault);
    for (const TVojXMLItem *element :
         NumberedChildren(X, QStringLiteral("Grid"), ReadInt(X, QStringLiteral("GridCount"), 0))) {
        auto grid = TCustomCompassGrid::Create(ReadInt(*element, QStringLiteral("Type"), 0));
        if (!grid)
            continue;
        grid->LoadFromXML(*element);
        Add(std::move(grid));
    }
}

void TCustomCompassLayer::SaveToXML(TVojXMLItem &X) const
{
    X.SetPropInteger(QStringLiteral("LayerType"), int(FLayerType));
    X.SetProp(QStringLiteral("Name"), FLayerName);
    X.SetProp(QStringLiteral("LayerDoc"), FLayerDoc);
    X.SetPropFloat(QStringLiteral("Size"), FSize);
    X.SetPropFloat(QStringLiteral("AngleAdj"), FAngleAdj);
    WriteStroke(X, QStringLiteral("InStroke"), FInStroke);
    WriteStroke(X, QStringLiteral("OutStroke"), FOutStroke);
    WriteStroke(X, QStringLiteral("LineStroke"), FLineStroke);
    X.SetPropBoolean(QStringLiteral("Show"), FShow);
    X.SetPropBoolean(QStringLiteral("DragShow"), FDragShow);
    X.SetPropBoolean(QStringLiteral("CanRotate"), FCanRotate);
    X.SetPropBoolean(QStringLiteral("CanDrag"), FCanDrag);
    X.SetPropBoolean(QStringLiteral("FocusShow"), FFocusShow);
    WriteFill(X, QStringLiteral("FocusFill"), FFocusFill);
    X.SetPropInteger(QStringLiteral("Cursor"), FCursor);
    X.SetPropInteger(QStringLiteral("GridCount"), GridCount());
    for (int j = 0; j < GridCount(); ++j) {
        TVojXMLItem *child = X.Add();
        child->SetName(QStringLiteral("Grid") + QString::number(j));
        child->SetPropInteger(QStringLiteral("Type"), int(FGrids[size_t(j)]->Kind()));
        FGrids[size_t(j)]->SaveToXML(*child);
    }
}

void TCompassLayerDeg::LoadFromXML(const TVojXMLItem &X)
{
    TCustomCompassLayer::LoadFromXML(X);
    FDegLength05 = ReadFloat(X, QStringLiteral("DegLength05"), 0);
    FDegLength1 = ReadFloat(X, QStringLiteral("DegLength1"), 0);
    FDegLength5 = ReadFloat(X, QStringLiteral("DegLength5"), 0);
    FDegLength10 = ReadFloat(X, QStringLiteral("DegLength10"), 0);
    FDegLengthAdd = ReadFloat(X, QStringLiteral("DegLengthAdd"), 0);
    ReadStroke(X, QStringLiteral("Stroke05"), QStringLiteral("Pen05"), FStroke05);
    ReadStroke(X, QStringLiteral("Stroke1"), QStringLiteral("Pen1"), FStroke1);
    ReadStroke(X, QStringLiteral("Stroke5"), QStringLiteral("Pen5"), FStroke5);
    ReadStroke(X, QStringLiteral("Stroke10"), QStringLiteral("Pen10"), FStroke10);
    ReadStroke(X, QStringLiteral("StrokeAdd"), QStringLiteral("PenAdd"), FStrokeAdd);
    FLineAdd = X.Prop(QStringLiteral("LineAdd"));
    // Files written before the scale could face outward have no key and
    // meant inward.
    FShowIO = ReadEnum(X, QStringLiteral("ShowIO"), TShowIO::ShowIn, 2);
}

void TCompassLayerDeg::SaveToXML(TVojXMLItem &X) const
{
    TCustomCompassLayer::SaveToXML(X);
    X.SetPropFloat(QStringLiteral("DegLength05"), FDegLength05);
    X.SetPropFloat(QStringLiteral("DegLength1"), FDegLength1);
    X.SetPropFloat(QStringLiteral("DegLength5"), FDegLength5);
    X.SetPropFloat(QStringLiteral("DegLength10"), FDegLength10);
    X.SetPropFloat(QStringLiteral("DegLengthAdd"), FDegLengthAdd);
    WriteStroke(X, QStringLiteral("Stroke05"), FStroke05);
    WriteStroke(X, QStringLiteral("Stroke1"), FStroke1);
    WriteStroke(X, QStringLiteral("Stroke5"), FStroke5);
    WriteStroke(X, QStringLiteral("Stroke10"), FStroke10);
    WriteStroke(X, QStringLiteral("StrokeAdd"), FStrokeAdd);
    X.SetProp(QStringLiteral("LineAdd"), FLineAdd);
    X.SetPropInteger(QStringLiteral("ShowIO"), int(FShowIO));
}
