// Sector elements of compass files: the common attributes, then those of
// the kind; a text sector holds its cells as child elements.
#include "controls/compass/VojCompassFileValues.h"
#include "controls/compass/VojCompassGrid.h"
#include "foundation/xml/VojXMLItem.h"

#include <limits>

using namespace compassfile;

void TCustomCompassGrid::LoadFromXML(const TVojXMLItem &X)
{
    FDegStart = ReadFloat(X, QStringLiteral("DegStart"), 0);
    FDegEnd = ReadFloat(X, QStringLiteral("DegEnd"), 0);
    FPadding = QMarginsF(ReadFloat(X, QStringLiteral("PaddingLeft"), 0), ReadFloat(X, QStringLiteral("PaddingTop"), 0),
                         ReadFloat(X, QStringLiteral("PaddingRight"), 0),
                         ReadFloat(X, QStringLiteral("PaddingBottom"), 0));
    FBorderSpace = ReadFloat(X, QStringLiteral("BorderSpace"), 0);
    FFullBorderSpace = ReadFloat(X, QStringLiteral("FullBorderSpace"), 0);
    ReadFill(X, QStringLiteral("Fill"), QStringLiteral("Brush"), FFill);
    FGridV = ReadBoundedInt(X, QStringLiteral("GridV"), 1, std::numeric_limits<int>::min(), MaxGridV);
    FWrap = ReadBool(X, QStringLiteral("Wrap"), false);
}

void TCustomCompassGrid::SaveToXML(TVojXMLItem &X) const
{
    X.SetPropFloat(QStringLiteral("DegStart"), FDegStart);
    X.SetPropFloat(QStringLiteral("DegEnd"), FDegEnd);
    X.SetPropFloat(QStringLiteral("PaddingLeft"), FPadding.left());
    X.SetPropFloat(QStringLiteral("PaddingTop"), FPadding.top());
    X.SetPropFloat(QStringLiteral("PaddingRight"), FPadding.right());
    X.SetPropFloat(QStringLiteral("PaddingBottom"), FPadding.bottom());
    X.SetPropFloat(QStringLiteral("BorderSpace"), FBorderSpace);
    X.SetPropFloat(QStringLiteral("FullBorderSpace"), FFullBorderSpace);
    WriteFill(X, QStringLiteral("Fill"), FFill);
    X.SetPropInteger(QStringLiteral("GridV"), FGridV);
    X.SetPropBoolean(QStringLiteral("Wrap"), FWrap);
}

void TCompassGrid::LoadFromXML(const TVojXMLItem &X)
{
    TCustomCompassGrid::LoadFromXML(X);
    if (!X.HasChildren())
        return;
    for (const TVojXMLItem *element :
         NumberedChildren(X, QStringLiteral("Item"), ReadInt(X, QStringLiteral("ItemCount"), 0))) {
        auto item = std::make_unique<TCompassItem>();
        item->LoadFromXML(*element);
        Add(std::move(item));
    }
}

void TCompassGrid::SaveToXML(TVojXMLItem &X) const
{
    TCustomCompassGrid::SaveToXML(X);
    X.SetPropInteger(QStringLiteral("ItemCount"), ItemCount());
    for (int k = 0; k < ItemCount(); ++k) {
        TVojXMLItem *child = X.Add();
        child->SetName(QStringLiteral("Item") + QString::number(k));
        FItems[size_t(k)]->SaveToXML(*child);
    }
}

void TCompassGridDivin::LoadFromXML(const TVojXMLItem &X)
{
    TCustomCompassGrid::LoadFromXML(X);
    FDivin = ReadInt(X, QStringLiteral("Divin"), 0);
    FDivinSize = ReadFloat(X, QStringLiteral("DivinSize"), 0);
    FDivinLRAngle = ReadFloat(X, QStringLiteral("DivinLRAngle"), 0);
    FDivinSpaceAngle = ReadFloat(X, QStringLiteral("DivinSpaceAngle"), 0);
    FDivinType = ReadInt(X, QStringLiteral("DivinType"), 0);
    ReadStroke(X, QStringLiteral("DivinStroke"), QStringLiteral("DivinPen"), FDivinStroke);
    // The older brush carried no colour of its own: the figure was filled
    // in its line colour.
    if (ReadFill(X, QStringLiteral("DivinFill"), QStringLiteral("DivinBrush"), FDivinFill))
        FDivinFill.Color = FDivinStroke.Color;
}

void TCompassGridDivin::SaveToXML(TVojXMLItem &X) const
{
    TCustomCompassGrid::SaveToXML(X);
    X.SetPropInteger(QStringLiteral("Divin"), FDivin);
    X.SetPropFloat(QStringLiteral("DivinSize"), FDivinSize);
    X.SetPropFloat(QStringLiteral("DivinLRAngle"), FDivinLRAngle);
    X.SetPropFloat(QStringLiteral("DivinSpaceAngle"), FDivinSpaceAngle);
    X.SetPropInteger(QStringLiteral("DivinType"), FDivinType);
    WriteStroke(X, QStringLiteral("DivinStroke"), FDivinStroke);
    WriteFill(X, QStringLiteral("DivinFill"), FDivinFill);
}

void TCompassGridLS::LoadFromXML(const TVojXMLItem &X)
{
    TCustomCompassGrid::LoadFromXML(X);
    FLS = ReadInt(X, QStringLiteral("LS"), 0);
    FLSDotSize = ReadFloat(X, QStringLiteral("LSDotSize"), 0);
    ReadStroke(X, QStringLiteral("LSLLineStroke"), QStringLiteral("LSLLinePen"), FLSLLineStroke);
    ReadFill(X, QStringLiteral("LSDotFill"), QStringLiteral("LSDotBrush"), FLSDotFill);
}

void TCompassGridLS::SaveToXML(TVojXMLItem &X) const
{
    TCustomCompassGrid::SaveToXML(X);
    X.SetPropInteger(QStringLiteral("LS"), FLS);
    X.SetPropFloat(QStringLiteral("LSDotSize"), FLSDotSize);
    WriteStroke(X, QStringLiteral("LSLLineStroke"), FLSLLineStroke);
    WriteFill(X, QStringLiteral("LSDotFill"), FLSDotFill);
}

void TCompassGridShape::LoadFromXML(const TVojXMLItem &X)
{
    TCustomCompassGrid::LoadFromXML(X);
    FShapeType = ReadEnum(X, QStringLiteral("ShapeType"), TShapeType::None, ShapeTypeCount);
    ReadStroke(X, QStringLiteral("ShapeStroke"), QStringLiteral("ShapePen"), FShapeStroke);
    ReadFill(X, QStringLiteral("ShapeFill"), QStringLiteral("ShapeBrush"), FShapeFill);
}

void TCompassGridShape::SaveToXML(TVojXMLItem &X) const
{
    TCustomCompassGrid::SaveToXML(X);
    X.SetPropInteger(QStringLiteral("ShapeType"), int(FShapeType));
    WriteStroke(X, QStringLiteral("ShapeStroke"), FShapeStroke);
    WriteFill(X, QStringLiteral("ShapeFill"), FShapeFill);
}
