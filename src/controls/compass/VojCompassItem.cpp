#include "controls/compass/VojCompassItem.h"

#include "controls/compass/VojCompassFileValues.h"
#include "foundation/xml/VojXMLItem.h"

using namespace compassfile;

namespace {

// Older files carry the font in a six-field text whose sizes were a
// different unit: 3.7 of today's per old point.
constexpr double OldFontSizeFactor = 3.7;

} // namespace

void TCompassItem::LoadFromXML(const TVojXMLItem &X)
{
    FText = X.Prop(QStringLiteral("Text"));
    FTextReverse = ReadBool(X, QStringLiteral("TextReverse"), false);
    if (X.PropExists(QStringLiteral("Font"))) {
        StrToFont(X.Prop(QStringLiteral("Font")), FFont, 0);
        FColor = ReadColor(X, QStringLiteral("Color"), 0xFF000000);
    } else if (X.PropExists(QStringLiteral("ShowFont"))) {
        FColor = OldStrToFont(X.Prop(QStringLiteral("ShowFont")), FFont, OldFontSizeFactor);
    }
    FShowPos = ReadEnum(X, QStringLiteral("ShowPos"), TShowPosition::Center, int(TShowPosition::RightBottom) + 1);
    FShowIO = ReadEnum(X, QStringLiteral("ShowIO"), TShowIO::ShowOut, 2);
    FShowVH = ReadEnum(X, QStringLiteral("ShowVH"), TShowVH::Horz, 2);
    FShowRotate = ReadBool(X, QStringLiteral("ShowRotate"), true);
    FWordSpace = ReadFloat(X, QStringLiteral("WordSpace"), 0);
    FLineSpace = ReadFloat(X, QStringLiteral("LineSpace"), 0);
    FFontScale.setX(ReadFloat(X, QStringLiteral("FontScaleX"), ReadFloat(X, QStringLiteral("FontWidthScale"), 1)));
    FFontScale.setY(ReadFloat(X, QStringLiteral("FontScaleY"), ReadFloat(X, QStringLiteral("FontHeightScale"), 1)));
    FAdjAngle = ReadFloat(X, QStringLiteral("AdjAngle"), 0);
    FAdjRect = ReadFloat(X, QStringLiteral("AdjRect"), 0);
    FShowTextO = ReadBool(X, QStringLiteral("ShowTextO"), false);
    FTextOSize = ReadFloat(X, QStringLiteral("TextOSize"), 0.6);
    ReadStroke(X, QStringLiteral("TextOStroke"), QStringLiteral("TextOPen"), FTextOStroke);
    ReadFill(X, QStringLiteral("TextOFill"), QStringLiteral("TextOBrush"), FTextOFill);
}

void TCompassItem::SaveToXML(TVojXMLItem &X) const
{
    X.SetProp(QStringLiteral("Text"), FText);
    X.SetPropBoolean(QStringLiteral("TextReverse"), FTextReverse);
    X.SetProp(QStringLiteral("Font"), FontToStr(FFont));
    WriteColor(X, QStringLiteral("Color"), FColor);
    X.SetPropInteger(QStringLiteral("ShowPos"), int(FShowPos));
    X.SetPropInteger(QStringLiteral("ShowIO"), int(FShowIO));
    X.SetPropInteger(QStringLiteral("ShowVH"), int(FShowVH));
    X.SetPropBoolean(QStringLiteral("ShowRotate"), FShowRotate);
    X.SetPropFloat(QStringLiteral("WordSpace"), FWordSpace);
    X.SetPropFloat(QStringLiteral("LineSpace"), FLineSpace);
    X.SetPropFloat(QStringLiteral("FontScaleX"), FFontScale.x());
    X.SetPropFloat(QStringLiteral("FontScaleY"), FFontScale.y());
    X.SetPropFloat(QStringLiteral("AdjAngle"), FAdjAngle);
    X.SetPropFloat(QStringLiteral("AdjRect"), FAdjRect);
    X.SetPropBoolean(QStringLiteral("ShowTextO"), FShowTextO);
    X.SetPropFloat(QStringLiteral("TextOSize"), FTextOSize);
    WriteStroke(X, QStringLiteral("TextOStroke"), FTextOStroke);
    WriteFill(X, QStringLiteral("TextOFill"), FTextOFill);
}
