#pragma once
// A sector of a compass ring: the band between the ring's two circles from
// DegStart to DegEnd (clockwise, relative to the ring), with its insets,
// fill and radial divisions. The kinds hold text cells (TCompassGrid), a
// trigram figure (TCompassGridDivin), a Lo Shu number drawn as dots
// (TCompassGridLS) or a geometric figure (TCompassGridShape). A ring owns
// its sectors; a sector owns its cells.
#include "controls/compass/VojCompassItem.h"

#include <QMarginsF>
#include <QRectF>

#include <array>
#include <memory>
#include <vector>

class TCanvas;

// The sector kinds in the numbering of the compass files.
enum class TCompassGridKind { Text = 0, Divin = 1, LS = 2, Shape = 3 };

class TCustomCompassGrid
{
public:
    TCustomCompassGrid() = default;
    virtual ~TCustomCompassGrid();
    TCustomCompassGrid(const TCustomCompassGrid &) = delete;
    TCustomCompassGrid &operator=(const TCustomCompassGrid &) = delete;

    virtual TCompassGridKind Kind() const = 0;
    // A fresh sector of a kind; null for a number outside the kinds.
    static std::unique_ptr<TCustomCompassGrid> Create(int Kind);

    // Cells: Add takes ownership; GetItem throws std::out_of_range outside
    // 0 .. ItemCount - 1.
    void Add(std::unique_ptr<TCompassItem> Item1);
    TCompassItem *GetItem(int i) const;
    int ItemCount() const { return int(FItems.size()); }
    // Removes and frees Item1 when this sector holds it.
    bool DelItem(const TCompassItem *Item1);
    void ClearItems() { FItems.clear(); }

    double DegStart() const { return FDegStart; }
    void SetDegStart(double Value) { FDegStart = Value; }
    double DegEnd() const { return FDegEnd; }
    void SetDegEnd(double Value) { FDegEnd = Value; }
    // Insets of the anchors: left at the start side and right at the end
    // side (arc lengths), top from the outer and bottom from the inner edge.
    const QMarginsF &Padding() const { return FPadding; }
    void SetPadding(const QMarginsF &Value) { FPadding = Value; }
    // Added to all four insets.
    double BorderSpace() const { return FBorderSpace; }
    void SetBorderSpace(double Value) { FBorderSpace = Value; }
    // Inset of the fill band from the ring's edges and from both sides.
    double FullBorderSpace() const { return FFullBorderSpace; }
    void SetFullBorderSpace(double Value) { FFullBorderSpace = Value; }
    // Drawn only when its kind is not None.
    const TBrush &Fill() const { return FFill; }
    TBrush &Fill() { return FFill; }
    void SetFill(const TBrush &Value) { FFill = Value; }
    // Radial divisions; from 2 on, GridV - 1 division arcs are drawn.
    int GridV() const { return FGridV; }
    void SetGridV(int Value) { FGridV = Value; }
    // Radial text columns that overflow continue in the opposite corner.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }

    // Draws the sector from Angle1 + DegStart to Angle1 + DegEnd between
    // the circles inscribed in InRect1 and OutRect1 (drawing scale). Nothing
    // when Show1 is false. Every kind draws the common band first.
    virtual void ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                          double Opacity1, double Scale1, bool ShowTextBorder);
    // Computes SrcDeg and SrcRect for a sector drawn from StartAngle to
    // EndAngle between the circles of InRect1 and OutRect1.
    void InitGrid(double StartAngle, double EndAngle, const QRectF &InRect1, const QRectF &OutRect1, double Scale1);

    // The sector's element of a compass file; the kinds add their own
    // attributes after the common ones.
    virtual void LoadFromXML(const TVojXMLItem &XMLItem1);
    virtual void SaveToXML(TVojXMLItem &XMLItem1) const;

    // Working values of one drawing: the nine anchors (angle and the square
    // around the anchor's circle), and their running state while texts are
    // laid out. Indices: row (0 outer, 1 middle, 2 inner) x 3 + column
    // (0 start side, 1 middle, 2 end side).
    std::array<double, 9> SrcDeg{};
    std::array<QRectF, 9> SrcRect{};
    std::array<double, 9> NowDeg{};
    std::array<QRectF, 9> NowRect{};
    // Set by the ring before drawing: what every text of the sector is
    // scaled by so that the ring's lines along the arc fit their sectors.
    double FontFit = 1;

    // The factor (at most 1) the sector's texts need for their lines along
    // the arc to fit the sector drawn as ShowGrid would draw it; 1 for
    // sectors without texts.
    virtual double LineFit(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                           double Scale1);

protected:
    std::vector<std::unique_ptr<TCompassItem>> FItems;

private:
    double FDegStart = 0;
    double FDegEnd = 0;
    QMarginsF FPadding;
    double FBorderSpace = 0;
    double FFullBorderSpace = 0;
    TBrush FFill{0, TBrushKind::Solid};
    int FGridV = 1;
    bool FWrap = false;
};

// Text sector: its cells are written into the band.
class TCompassGrid : public TCustomCompassGrid
{
public:
    TCompassGridKind Kind() const override { return TCompassGridKind::Text; }
    void ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                  double Opacity1, double Scale1, bool ShowTextBorder) override;
    double LineFit(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1,
                   double Scale1) override;
    void LoadFromXML(const TVojXMLItem &XMLItem1) override;
    void SaveToXML(TVojXMLItem &XMLItem1) const override;
};

// Trigram sector.
class TCompassGridDivin : public TCustomCompassGrid
{
public:
    TCompassGridKind Kind() const override { return TCompassGridKind::Divin; }
    void ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                  double Opacity1, double Scale1, bool ShowTextBorder) override;

    // Trigram number: 0 Kun, 1 Qian, 2 Dui, 3 Li, 4 Zhen, 5 Xun, 6 Kan, 7 Gen.
    int Divin() const { return FDivin; }
    void SetDivin(int Value) { FDivin = Value; }
    // Radial thickness of each line.
    double DivinSize() const { return FDivinSize; }
    void SetDivinSize(double Value) { FDivinSize = Value; }
    // Degrees left free at both ends of each line.
    double DivinLRAngle() const { return FDivinLRAngle; }
    void SetDivinLRAngle(double Value) { FDivinLRAngle = Value; }
    // Degrees of the gap in a broken line.
    double DivinSpaceAngle() const { return FDivinSpaceAngle; }
    void SetDivinSpaceAngle(double Value) { FDivinSpaceAngle = Value; }
    // Stored and written to files; the drawing does not use it.
    int DivinType() const { return FDivinType; }
    void SetDivinType(int Value) { FDivinType = Value; }
    const TStrokeBrush &DivinStroke() const { return FDivinStroke; }
    TStrokeBrush &DivinStroke() { return FDivinStroke; }
    void SetDivinStroke(const TStrokeBrush &Value) { FDivinStroke = Value; }
    const TBrush &DivinFill() const { return FDivinFill; }
    TBrush &DivinFill() { return FDivinFill; }
    void SetDivinFill(const TBrush &Value) { FDivinFill = Value; }

    void LoadFromXML(const TVojXMLItem &XMLItem1) override;
    void SaveToXML(TVojXMLItem &XMLItem1) const override;

private:
    int FDivin = 0;
    double FDivinSize = 0.5;
    double FDivinLRAngle = 3;
    double FDivinSpaceAngle = 3;
    int FDivinType = 0;
    TStrokeBrush FDivinStroke;
    TBrush FDivinFill{0, TBrushKind::Solid};
};

// Lo Shu sector: the number of a direction drawn as dots.
class TCompassGridLS : public TCustomCompassGrid
{
public:
    TCompassGridKind Kind() const override { return TCompassGridKind::LS; }
    void ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                  double Opacity1, double Scale1, bool ShowTextBorder) override;

    // Direction 0 north, then clockwise in steps of 45 degrees; its Lo Shu
    // number (LoShuNumber) is drawn.
    int LS() const { return FLS; }
    void SetLS(int Value) { FLS = Value; }
    // 1, 8, 3, 4, 9, 2, 7, 6 for the directions 0 .. 7; 0 outside them.
    static int LoShuNumber(int Direction);
    // Dot diameter.
    double LSDotSize() const { return FLSDotSize; }
    void SetLSDotSize(double Value) { FLSDotSize = Value; }
    const TBrush &LSDotFill() const { return FLSDotFill; }
    TBrush &LSDotFill() { return FLSDotFill; }
    void SetLSDotFill(const TBrush &Value) { FLSDotFill = Value; }
    // The lines joining the dots.
    const TStrokeBrush &LSLLineStroke() const { return FLSLLineStroke; }
    TStrokeBrush &LSLLineStroke() { return FLSLLineStroke; }
    void SetLSLLineStroke(const TStrokeBrush &Value) { FLSLLineStroke = Value; }

    void LoadFromXML(const TVojXMLItem &XMLItem1) override;
    void SaveToXML(TVojXMLItem &XMLItem1) const override;

private:
    int FLS = 0;
    double FLSDotSize = 3;
    TBrush FLSDotFill;
    TStrokeBrush FLSLLineStroke;
};

// Geometric figure sector.
class TCompassGridShape : public TCustomCompassGrid
{
public:
    TCompassGridKind Kind() const override { return TCompassGridKind::Shape; }
    void ShowGrid(TCanvas &Canvas1, double Angle1, const QRectF &InRect1, const QRectF &OutRect1, bool Show1,
                  double Opacity1, double Scale1, bool ShowTextBorder) override;

    TShapeType ShapeType() const { return FShapeType; }
    void SetShapeType(TShapeType Value) { FShapeType = Value; }
    const TBrush &ShapeFill() const { return FShapeFill; }
    TBrush &ShapeFill() { return FShapeFill; }
    void SetShapeFill(const TBrush &Value) { FShapeFill = Value; }
    const TStrokeBrush &ShapeStroke() const { return FShapeStroke; }
    TStrokeBrush &ShapeStroke() { return FShapeStroke; }
    void SetShapeStroke(const TStrokeBrush &Value) { FShapeStroke = Value; }

    void LoadFromXML(const TVojXMLItem &XMLItem1) override;
    void SaveToXML(TVojXMLItem &XMLItem1) const override;

private:
    TShapeType FShapeType = TShapeType::None;
    TBrush FShapeFill;
    TStrokeBrush FShapeStroke;
};
