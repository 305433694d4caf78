#pragma once
// One text cell of a text sector of a compass ring: its text, font, colour,
// anchor in the sector and the way its characters follow the circle. The
// sector that holds the cell owns it.
#include "controls/compass/VojCompassTypes.h"

class TVojXMLItem;

class TCompassItem
{
public:
    TCompassItem() = default;

    // A text containing "<" is read as marked-up text when drawn.
    const QString &Text() const { return FText; }
    void SetText(const QString &Value) { FText = Value; }
    // The characters are drawn in reverse order.
    bool TextReverse() const { return FTextReverse; }
    void SetTextReverse(bool Value) { FTextReverse = Value; }
    // Size in compass units.
    const TCanvasFont &Font() const { return FFont; }
    TCanvasFont &Font() { return FFont; }
    void SetFont(const TCanvasFont &Value) { FFont = Value; }
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value) { FColor = Value; }
    // Anchor of the cell among the sector's nine.
    TShowPosition ShowPos() const { return FShowPos; }
    void SetShowPos(TShowPosition Value) { FShowPos = Value; }
    // Turned characters: ShowIn runs clockwise with the tops towards the
    // outer edge, ShowOut counter-clockwise with the tops towards the centre.
    TShowIO ShowIO() const { return FShowIO; }
    void SetShowIO(TShowIO Value) { FShowIO = Value; }
    // Horz: the characters follow the arc; Vert: a radial column.
    TShowVH ShowVH() const { return FShowVH; }
    void SetShowVH(TShowVH Value) { FShowVH = Value; }
    // Characters turned to follow the circle, or upright on the drawing.
    bool ShowRotate() const { return FShowRotate; }
    void SetShowRotate(bool Value) { FShowRotate = Value; }
    // Extra space between neighbouring characters along the arc.
    double WordSpace() const { return FWordSpace; }
    void SetWordSpace(double Value) { FWordSpace = Value; }
    // Extra space between lines and between the characters of a column.
    double LineSpace() const { return FLineSpace; }
    void SetLineSpace(double Value) { FLineSpace = Value; }
    const TFontScale &FontScale() const { return FFontScale; }
    void SetFontScale(const TFontScale &Value) { FFontScale = Value; }
    // Angular shift of the text (degrees) and radial shift away from its
    // anchor circle.
    double AdjAngle() const { return FAdjAngle; }
    void SetAdjAngle(double Value) { FAdjAngle = Value; }
    double AdjRect() const { return FAdjRect; }
    void SetAdjRect(double Value) { FAdjRect = Value; }
    // A circle behind every character, of radius TextOSize x line height.
    bool ShowTextO() const { return FShowTextO; }
    void SetShowTextO(bool Value) { FShowTextO = Value; }
    double TextOSize() const { return FTextOSize; }
    void SetTextOSize(double Value) { FTextOSize = Value; }
    const TStrokeBrush &TextOStroke() const { return FTextOStroke; }
    TStrokeBrush &TextOStroke() { return FTextOStroke; }
    void SetTextOStroke(const TStrokeBrush &Value) { FTextOStroke = Value; }
    const TBrush &TextOFill() const { return FTextOFill; }
    TBrush &TextOFill() { return FTextOFill; }
    void SetTextOFill(const TBrush &Value) { FTextOFill = Value; }

    // The cell's element of a compass file (attributes only).
    void LoadFromXML(const TVojXMLItem &XMLItem1);
    void SaveToXML(TVojXMLItem &XMLItem1) const;

private:
    QString FText;
    bool FTextReverse = false;
    TCanvasFont FFont;
    TAlphaColor FColor = 0xFF000000;
    TShowPosition FShowPos = TShowPosition::Center;
    TShowIO FShowIO = TShowIO::ShowOut;
    TShowVH FShowVH = TShowVH::Horz;
    bool FShowRotate = true;
    double FWordSpace = 0;
    double FLineSpace = 0;
    TFontScale FFontScale{1, 1};
    double FAdjAngle = 0;
    double FAdjRect = 0;
    bool FShowTextO = false;
    double FTextOSize = 0.6;
    TStrokeBrush FTextOStroke;
    TBrush FTextOFill{0, TBrushKind::Solid};
};
