#pragma once
// A ring of the compass: a band of sectors (TCompassLayer) or the degree
// scale (TCompassLayerDeg), with the strokes of its circles and lines and the
// switches the compass reads when it lays out, draws and drags. The compass
// owns its rings; a ring owns its sectors.
#include "controls/compass/VojCompassGrid.h"

#include <functional>

class TCustomCompassLayer;

// Called after a ring has drawn itself: the ring, the canvas and the ring's
// outer square.
using TOnLayerDrawEvent = std::function<void(TCustomCompassLayer *Sender, TCanvas &Canvas, const QRectF &ARect)>;

// The ring kinds in the numbering of the compass files.
enum class TCompassLayerKind { Layer = 0, Degree = 1 };

class TCustomCompassLayer
{
public:
    TCustomCompassLayer() = default;
    virtual ~TCustomCompassLayer();
    TCustomCompassLayer(const TCustomCompassLayer &) = delete;
    TCustomCompassLayer &operator=(const TCustomCompassLayer &) = delete;

    virtual TCompassLayerKind Kind() const = 0;
    // A fresh ring of a kind; null for a number outside the kinds.
    static std::unique_ptr<TCustomCompassLayer> Create(int Kind);

    // Sectors, drawn in list order. Add takes ownership; GetItem answers
    // null outside 0 .. GridCount - 1.
    void Add(std::unique_ptr<TCustomCompassGrid> Grid1);
    TCustomCompassGrid *GetItem(int i) const;
    int GridCount() const { return int(FGrids.size()); }
    void ClearGrids() { FGrids.clear(); }
    // Removes and frees the text cell from every sector holding it.
    void DelItem(const TCompassItem *Item1);

    // The sector whose span contains ClickAngle, measured as the hit test
    // measures it (the ring's turn plus 180 degrees); -1 and null when none.
    // Boundaries belong to no sector.
    void InGrid(double ClickAngle, double Angle1, int &GridIndex, TCustomCompassGrid *&Grid1) const;

    // Name (file attribute "Name") and description.
    const QString &LayerName() const { return FLayerName; }
    void SetLayerName(const QString &Value) { FLayerName = Value; }
    const QString &LayerDoc() const { return FLayerDoc; }
    void SetLayerDoc(const QString &Value) { FLayerDoc = Value; }
    // Turn of the whole ring relative to the compass, kept as the remainder
    // of a division by 360 (the sign of the value: -30 stays -30).
    double AngleAdj() const { return FAngleAdj; }
    void SetAngleAdj(double Value);
    // Radial thickness; 0 lays the ring over the band of the ring before it.
    double Size() const { return FSize; }
    void SetSize(double Value) { FSize = Value; }
    // Inner and outer circle (drawn by the compass).
    const TStrokeBrush &InStroke() const { return FInStroke; }
    TStrokeBrush &InStroke() { return FInStroke; }
    void SetInStroke(const TStrokeBrush &Value) { FInStroke = Value; }
    const TStrokeBrush &OutStroke() const { return FOutStroke; }
    TStrokeBrush &OutStroke() { return FOutStroke; }
    void SetOutStroke(const TStrokeBrush &Value) { FOutStroke = Value; }
    // The canvas pen while the ring draws: boundaries and division arcs.
    const TStrokeBrush &LineStroke() const { return FLineStroke; }
    TStrokeBrush &LineStroke() { return FLineStroke; }
    void SetLineStroke(const TStrokeBrush &Value) { FLineStroke = Value; }
    bool Show() const { return FShow; }
    void SetShow(bool Value) { FShow = Value; }
    // Drawn while the compass is dragged.
    bool DragShow() const { return FDragShow; }
    void SetDragShow(bool Value) { FDragShow = Value; }
    // Turns with the compass.
    bool CanRotate() const { return FCanRotate; }
    void SetCanRotate(bool Value) { FCanRotate = Value; }
    // A press on the ring starts the compass's drag.
    bool CanDrag() const { return FCanDrag; }
    void SetCanDrag(bool Value) { FCanDrag = Value; }
    // Sectors under the four arms of the focus angle are highlighted with
    // FocusFill.
    bool FocusShow() const { return FFocusShow; }
    void SetFocusShow(bool Value) { FFocusShow = Value; }
    const TBrush &FocusFill() const { return FFocusFill; }
    TBrush &FocusFill() { return FFocusFill; }
    void SetFocusFill(const TBrush &Value) { FFocusFill = Value; }
    // Pointer shape over the ring.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }
    TCompassLayerType LayerType() const { return FLayerType; }
    void SetLayerType(TCompassLayerType Value) { FLayerType = Value; }

    TOnLayerDrawEvent OnLayerDraw;

    // Radii in compass units and the squares around the two circles at
    // drawing scale, set by the compass's layout.
    double InRadius = 0;
    double OutRadius = 0;
    QRectF InRect;
    QRectF OutRect;
    // Selection mark of the compass.
    bool Selected = false;

    // Draws the ring; the base fires OnLayerDraw (the kinds call it last,
    // and only when Show1 is true).
    virtual void ShowLayer(TCanvas &Canvas1, double ShowAngle, double FocusAngle, bool Show1, double Opacity1,
                           double Scale1, bool ShowTextBorder);

    // The ring's element of a compass file, with its sectors below it.
    virtual void LoadFromXML(const TVojXMLItem &XMLItem1);
    virtual void SaveToXML(TVojXMLItem &XMLItem1) const;

protected:
    std::vector<std::unique_ptr<TCustomCompassGrid>> FGrids;

private:
    QString FLayerName;
    QString FLayerDoc;
    double FAngleAdj = 0;
    double FSize = 0;
    TStrokeBrush FInStroke;
    TStrokeBrush FOutStroke;
    TStrokeBrush FLineStroke;
    bool FShow = true;
    bool FDragShow = true;
    bool FCanRotate = true;
    bool FCanDrag = true;
    bool FFocusShow = false;
    TBrush FFocusFill{0x33FFFF00, TBrushKind::Solid};
    TCursor FCursor = crDefault;
    TCompassLayerType FLayerType = TCompassLayerType::Normal;
};

// A ring of sectors.
class TCompassLayer : public TCustomCompassLayer
{
public:
    TCompassLayerKind Kind() const override { return TCompassLayerKind::Layer; }
    // Whether the sector is drawn highlighted for that focus angle.
    bool Focused(const TCustomCompassGrid &Grid, double FocusAngle) const;
    void ShowLayer(TCanvas &Canvas1, double ShowAngle, double FocusAngle, bool Show1, double Opacity1, double Scale1,
                   bool ShowTextBorder) override;
};

// The degree scale: ticks every half, one, five and ten degrees and extra
// lines at listed angles. It keeps no sectors.
class TCompassLayerDeg : public TCustomCompassLayer
{
public:
    TCompassLayerKind Kind() const override { return TCompassLayerKind::Degree; }
    void ShowLayer(TCanvas &Canvas1, double ShowAngle, double FocusAngle, bool Show1, double Opacity1, double Scale1,
                   bool ShowTextBorder) override;

    // Tick lengths; 0 switches that kind of tick off.
    double DegLength05() const { return FDegLength05; }
    void SetDegLength05(double Value) { FDegLength05 = Value; }
    double DegLength1() const { return FDegLength1; }
    void SetDegLength1(double Value) { FDegLength1 = Value; }
    double DegLength5() const { return FDegLength5; }
    void SetDegLength5(double Value) { FDegLength5 = Value; }
    double DegLength10() const { return FDegLength10; }
    void SetDegLength10(double Value) { FDegLength10 = Value; }
    double DegLengthAdd() const { return FDegLengthAdd; }
    void SetDegLengthAdd(double Value) { FDegLengthAdd = Value; }
    TStrokeBrush &Stroke05() { return FStroke05; }
    const TStrokeBrush &Stroke05() const { return FStroke05; }
    void SetStroke05(const TStrokeBrush &Value) { FStroke05 = Value; }
    TStrokeBrush &Stroke1() { return FStroke1; }
    const TStrokeBrush &Stroke1() const { return FStroke1; }
    void SetStroke1(const TStrokeBrush &Value) { FStroke1 = Value; }
    TStrokeBrush &Stroke5() { return FStroke5; }
    const TStrokeBrush &Stroke5() const { return FStroke5; }
    void SetStroke5(const TStrokeBrush &Value) { FStroke5 = Value; }
    TStrokeBrush &Stroke10() { return FStroke10; }
    const TStrokeBrush &Stroke10() const { return FStroke10; }
    void SetStroke10(const TStrokeBrush &Value) { FStroke10 = Value; }
    TStrokeBrush &StrokeAdd() { return FStrokeAdd; }
    const TStrokeBrush &StrokeAdd() const { return FStrokeAdd; }
    void SetStrokeAdd(const TStrokeBrush &Value) { FStrokeAdd = Value; }
    // Comma-separated angles of the extra lines.
    const QString &LineAdd() const { return FLineAdd; }
    void SetLineAdd(const QString &Value) { FLineAdd = Value; }
    // ShowOut: ticks hang inward from the outer circle; ShowIn: they stand
    // outward on the inner circle.
    TShowIO ShowIO() const { return FShowIO; }
    void SetShowIO(TShowIO Value) { FShowIO = Value; }

    void LoadFromXML(const TVojXMLItem &XMLItem1) override;
    void SaveToXML(TVojXMLItem &XMLItem1) const override;

private:
    double FDegLength05 = 0;
    double FDegLength1 = 0;
    double FDegLength5 = 0;
    double FDegLength10 = 0;
    double FDegLengthAdd = 0;
    TStrokeBrush FStroke05;
    TStrokeBrush FStroke1;
    TStrokeBrush FStroke5;
    TStrokeBrush FStroke10;
    TStrokeBrush FStrokeAdd;
    QString FLineAdd;
    TShowIO FShowIO = TShowIO::ShowOut;
};
