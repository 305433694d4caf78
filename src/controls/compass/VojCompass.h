#pragma once
// The luopan compass control: a stack of concentric rings (the ring model)
// around a centre disc, an optional square base plate, a fixed cross hair
// and nine guide lines, the last of which is the needle. The ring plate
// turns by Angle; cross hair, needle and plate stay fixed on the screen.
// In bitmap mode the rings are rendered once into CompassImage at the
// screen's pixel density and the picture is turned when painted, so a new
// Angle needs no new rendering. The same class is the core object's
// invisible compass model that scripts fill, load, save and draw.
#include "controls/compass/VojCompassLayer.h"
#include "controls/compass/VojCompassRingArgs.h"
#include "controls/compass/VojGuideLine.h"
#include "controls/paint/VojCustomPaint.h"
#include "core/soft/VojSoftCompass.h"

#include <QMarginsF>

class QIODevice;
class TCompassPlateCache;
struct TCompassCentre;
class QLabel;
class TVojXMLDocument;

// Sender, the ring index and ring under the pointer, the sector index and
// sector (-1 and null where nothing was hit).
using TOnClickLayerEvent = std::function<void(QObject *Sender, int LayerIndex, TCustomCompassLayer *Layer1,
                                              int GridIndex, TCustomCompassGrid *Grid1)>;

class TVojCompass : public TVojCustomPaint, public TSoftCompass
{
    Q_OBJECT

public:
    explicit TVojCompass(QWidget *AOwner = nullptr);
    ~TVojCompass() override;

    // The settings (not the rings, the selection stroke, the opacities, the
    // simple colours, TagRect or the events); nothing is repainted.
    void Assign(const TVojCompass &Source);
    // Every setting at its start value; no rings are added.
    void InitCompass();
    // Adds guide lines up to nine and gives each its colour and kind; with
    // Init1 also hidden, angle 0, thickness 3. Lines 0 .. 7 take StrokeDash1
    // unless it is Custom (their dash then stays).
    void InitGuideLine(bool Init1, TStrokeDash StrokeDash1);
    // Removes every ring; ClearInit also puts the settings back.
    void Clear();
    void ClearInit();

    // --- settings; setters of a changed value repaint ---
    void SetUseBitmap(bool Value) override;
    const QString &CompassName() const { return FCompassName; }
    void SetCompassName(const QString &Value) { FCompassName = Value; }
    const QString &Memo() const { return FMemo; }
    void SetMemo(const QString &Value) { FMemo = Value; }
    int Tag = 0;
    // Turn of the ring plate, kept in 0 .. 360 (as given while an owner
    // animates it, NowRotateAnimation).
    double Angle() const override { return FAngle; }
    void SetAngle(double Value) override;
    // Radius of the centre disc (not below 0).
    double CenterSize() const { return FCenterSize; }
    void SetCenterSize(double Value);
    // A press in the centre disc's square counts as a press on ring 0.
    bool CenterCanRotate = true;
    // Pointer input turns or drags at all.
    bool CanRotate = true;
    // Margin of the face disc beyond the outermost ring.
    double OutLayerSize() const { return FOutLayerSize; }
    void SetOutLayerSize(double Value);
    // Margin of the square base plate around the rings; 0 or less: none.
    double BoardSize() const { return FBoardSize; }
    void SetBoardSize(double Value);
    TAlphaColor BoardColor() const { return FBoardColor; }
    void SetBoardColor(TAlphaColor Value);
    // Face disc and background of the rendered picture.
    TAlphaColor Color() const { return FColor; }
    void SetColor(TAlphaColor Value);
    bool ShowCross() const { return FShowCross; }
    void SetShowCross(bool Value);
    // Screen angle of the cross hair, kept in 0 .. 360.
    double CrossAngle() const { return FCrossAngle; }
    void SetCrossAngle(double Value);
    TCenterMode CenterMode() const { return FCenterMode; }
    void SetCenterMode(TCenterMode Value);
    const TStrokeBrush &CenterPointStroke() const { return FCenterPointStroke; }
    void SetCenterPointStroke(const TStrokeBrush &Value);
    const TStrokeBrush &CenterTGStroke() const { return FCenterTGStroke; }
    void SetCenterTGStroke(const TStrokeBrush &Value);
    const TStrokeBrush &CenterStitchStroke() const { return FCenterStitchStroke; }
    void SetCenterStitchStroke(const TStrokeBrush &Value);
    const TStrokeBrush &CenterStitchDotStroke() const { return FCenterStitchDotStroke; }
    void SetCenterStitchDotStroke(const TStrokeBrush &Value);
    double CenterStitchDotAdj() const { return FCenterStitchDotAdj; }
    void SetCenterStitchDotAdj(double Value);
    double CenterStitchAngleAdj() const { return FCenterStitchAngleAdj; }
    void SetCenterStitchAngleAdj(double Value);
    double CenterAngleAdj() const { return FCenterAngleAdj; }
    void SetCenterAngleAdj(double Value);
    const TStrokeBrush &CrossStroke() const { return FCrossStroke; }
    void SetCrossStroke(const TStrokeBrush &Value);
    double CrossArrowSize() const { return FCrossArrowSize; }
    void SetCrossArrowSize(double Value);
    double CrossArrowAdjPos() const { return FCrossArrowAdjPos; }
    void SetCrossArrowAdjPos(double Value);
    const TStrokeBrush &SelectStroke() const { return FSelectStroke; }
    void SetSelectStroke(const TStrokeBrush &Value);
    bool GuideVisible() const { return FGuideVisible; }
    void SetGuideVisible(bool Value);
    TGuideLineItems &GuideLines() { return FGuideLines; }
    const TGuideLineItems &GuideLines() const { return FGuideLines; }
    // Guide-line arrow head length.
    double ArrowSize() const { return FArrowSize; }
    void SetArrowSize(double Value);
    // Opacities kept in 0 .. 1.
    double LayerOpacity() const { return FLayerOpacity; }
    void SetLayerOpacity(double Value);
    double BackgroundOpacity() const { return FBackgroundOpacity; }
    void SetBackgroundOpacity(double Value);
    // Recolour the lines, or the texts, of the rings taking part in the
    // layout and render again.
    TAlphaColor SimpleLineColor() const { return FSimpleLineColor; }
    void SetSimpleLineColor(TAlphaColor Value);
    TAlphaColor SimpleFontColor() const { return FSimpleFontColor; }
    void SetSimpleFontColor(TAlphaColor Value);
    TCompassDragType CompassDragType = TCompassDragType::Compass;
    QMarginsF TagRect;

    // A drag turned the plate or moved the cross hair.
    TNotifyEvent OnChange;
    // A drag moved a guide line.
    TNotifyEvent OnGuideChange;
    // A drag ended while guide lines are visible.
    TNotifyEvent OnGuideChanged;
    // Every left press while CanRotate is on, hit or not.
    TOnClickLayerEvent OnClickLayer;
    // Draws the centre in the Custom centre mode.
    TOnPaintEvent OnCenterDraw;

    // --- ring list ---
    int LayerCount() const { return int(FLayer.size()); }
    const std::vector<std::unique_ptr<TCustomCompassLayer>> &Layers() const { return FLayer; }
    // Ring i; throws std::out_of_range outside 0 .. LayerCount - 1.
    TCustomCompassLayer *GetItem(int i) const;
    TCustomCompassLayer *Layer(int i) const { return GetItem(i); }
    // The first ring of that exact name; null when none.
    TCustomCompassLayer *GetItemByName(const QString &Str) const;
    TCustomCompassLayer *Layer(const QString &Str) const { return GetItemByName(Str); }
    // The compass takes ownership. Insert throws std::out_of_range for an
    // index outside 0 .. LayerCount.
    TCustomCompassLayer *Add(std::unique_ptr<TCustomCompassLayer> Layer1);
    TCustomCompassLayer *Insert(int Index1, std::unique_ptr<TCustomCompassLayer> Layer1);
    // Removes every ring, or ring i (std::out_of_range outside the list).
    void ClearLayer();
    void ClearLayer(int i);
    // Removes Layer1 when the compass holds it.
    void DelLayer(const TCustomCompassLayer *Layer1);
    // Removes and frees the text cell wherever a sector holds it.
    void DelItem(const TCompassItem *Item1);
    // Removes the first selected ring and renders again.
    void DelSel();
    void UnSelectAll();
    // The stacked group of a ring: A the ring of positive size it lies on
    // (itself when its size is not 0), B the last ring of size 0 after A;
    // -1 where there is none.
    void GetLayerAB(const TCustomCompassLayer *Layer1, int &A, int &B) const;
    // Marks the group of Layer1 selected (no repaint).
    void SelLayer(const TCustomCompassLayer *Layer1);
    void SetShowAll(bool Show1, bool ReShow);
    // Gives every sector fill that is not transparent the alpha of Opacity1.
    void SetGridOpacity(double Opacity1);
    // Vertical text sizes of the luopan house chart.
    static double FixVertSize(double Size1) { return Size1 * 0.1; }

    // --- ring builders; the caller updates the compass afterwards ---
    // A text ring: one sector per label (equal sectors from 180 unless the
    // spans are given), each label split into cells at its commas. With
    // Layer1 the labels go into that ring's own sectors and its settings
    // stay. Null without labels. An unreadable colour text throws
    // EColorConvertError and adds no ring.
    TCompassLayer *AddLayer(TCompassLayer *Layer1, const TCompassRingArgs &Ring, const TCompassTextArgs &Text);
    // Eight trigram sectors of 45 degrees, the first centred on the north
    // and then clockwise: early-heaven order for DivinType1 0, later-heaven
    // otherwise. Color1: the eight fill colour texts. Sectors counted from
    // 180 put the north at the bottom of the plate, south up as on a luopan.
    TCompassLayer *AddLayerDivin(const TCompassRingArgs &Ring, int DivinType1, double DivinSize1, double DivinLRAngle1,
                                 double DivinSpaceAngle1, double DivinBorderSpace1, const TStrokeBrush &DivinStroke1,
                                 const TBrush &DivinFill1, const QStringList &Color1);
    // Eight Lo Shu sectors placed like the trigrams.
    TCompassLayer *AddLayerLS(const TCompassRingArgs &Ring, double LSDotSize1, double LSLLineStrokeWidth1,
                              double LSDivinBorderSpace1, TAlphaColor LSColor1, const QStringList &Color1);
    // One figure sector per shape number; unreadable colours become black
    // (figure) and white (fill).
    TCompassLayer *AddLayerShape(const TCompassRingArgs &Ring, const QList<int> &Shape1, const QStringList &LineColor1,
                                 const QStringList &Color1, const QStringList &BackColor1,
                                 const QList<double> &StarDeg1, const QList<double> &EndDeg1, const QMarginsF &Padding1,
                                 double BorderSpace1, double FullBorderSpace1);
    TCompassLayerDeg *AddLayerDegree(const TCompassRingArgs &Ring, const TCompassTicks &Ticks, const QString &LineAdd_,
                                     TShowIO ShowIO1);
    // Sample rings in the simple line and font colours; a negative size
    // takes the ring kind's usual size.
    TCompassLayer *AddSampleGrid(double Size1, int GridCount, bool CanDrag1, TCursor Cursor1, const QString &LayerName1,
                                 double AngleAdj1);
    void AddSampleLS(double Size1);
    TCompassLayer *AddSampleDivin(double Size1, int DivinType1, double DivinLRAngle1, double DivinBorderSpace1,
                                  double DivinSize1, double DivinSpaceAngle1);
    // The degree scale and, lying on it, the degree numbers every ten degrees.
    void AddSampleDegree(double Size1, TShowIO ShowIO1, bool ShowOutLine);
    void AddSampleShapeTest(double Size1);
    // A text ring from a definition "name,turn,label,label,...", with the
    // label colours and the sector fills as comma lists. Null with fewer
    // than one label.
    TCompassLayer *AddSampleStrAry(TCompassLayer *Layer1, double Size1, const QString &FontName, double FontSize,
                                   TFontStyles FontStyle, const QString &TextAryStr, const QString &ColorAryStr,
                                   const QString &BackColorAryStr, TShowPosition ShowPos1, TShowVH ShowVH1,
                                   double LineSpace1, double BorderSpace1, TAlphaColor LineColor1,
                                   TAlphaColor InLineColor1);
    // The built-in 24-mountain luopan; with Update1 rendered at once.
    void InitCompass_Seat24(bool Update1);
    // The definition of its 24-mountain ring in the current Chinese script.
    static QString Seat24Text();

    // --- layout and rendering ---
    // Ring radii and LayerShowAll from the ring sizes.
    void InitRadius();
    // CompassScale and every ring's squares for a target rectangle.
    void InitLayer(const QRectF &Rect1);
    // Sizes the control to the compass and, with Render1, renders the ring
    // picture at Size1 (the control's size when negative).
    void UpdateCompass(bool Render1, double Size1, bool KeepCompassImage);
    // Draws the compass turned by Angle1 onto any canvas, laid out in Rect1.
    void UpdateCompass(TCanvas &Canvas1, const QRectF &Rect1, double Angle1);
    // Renders the unturned ring plate into CompassImage (bitmap mode only).
    void RenderCompass(const QRectF &Rect1, bool KeepCompassImage);
    void ShowUpdate() override;
    bool PictureFailed() const override { return FRenderFailed; }

    // Draws the centre figure and the rings, the plate turned by Angle1.
    void DrawCompass(TCanvas &Canvas1, double Angle1);
    // The overlays above the ring plate: outlines of the selected rings, the
    // tint of a draggable ring under the pointer, and the guide lines, the
    // needle and the cross hair (the plate turned by Angle1).
    void DrawSelected(TCanvas &Canvas1);
    void DrawCanDragLayout(TCanvas &Canvas1);
    void DrawCrossGuide(TCanvas &Canvas1, const QRectF &CompassRect1, double Angle1);

    // The ring and sector under a local point; -1 and null where none. The
    // centre disc's square counts as ring 0 (no sector) while
    // CenterCanRotate is on.
    void InLayer(float X, float Y, int &LayerIndex, TCustomCompassLayer *&Layer1, int &GridIndex,
                 TCustomCompassGrid *&Grid1) const;

    // --- compass files ---
    // Reads a compass file; with New1 the compass is reset first and takes
    // the file's settings, else the file's rings are appended. Malformed XML,
    // an unreadable colour, a number that is not finite and rings beyond the
    // largest plate drawn throw EVojXMLError, as does an unreadable file; a
    // file that throws leaves the compass as it was.
    void LoadFromStream(QIODevice &Stream, bool New1);
    void LoadFromFile(const QString &FileName, bool New1);
    void LoadFromStrings(const QStringList &List, bool New1);
    void LoadFromString(const QString &Str, bool New1);
    // Writes all rings (Layer1 null) or the stacked group of Layer1. The
    // whole file is written or nothing: false, with the reason in Error.
    bool SaveToFile(const QString &FileName, const TCustomCompassLayer *Layer1 = nullptr,
                    QString *Error = nullptr) const;
    // The same file's bytes, for a caller that writes them itself; empty
    // when they cannot be made.
    QByteArray SaveToBytes(const TCustomCompassLayer *Layer1 = nullptr) const;

    // --- run-time state ---
    // Index of the outermost ring taking part in layout and drawing; -1:
    // nothing to draw.
    int LayerShowAll = -1;
    // Outer radius of the outermost ring, compass units.
    double MaxRadius = 0;
    // Pixels (or local units) per compass unit, set by InitLayer.
    double CompassScale = 1;
    // The rendered ring plate, unturned.
    QImage CompassImage;
    // Bytes of the pictures of ring groups kept for the next rendering (at
    // most five plates' worth).
    qsizetype KeptPlateBytes() const;
    // Optional photo drawn under the compass instead of the face disc; not owned.
    const QImage *BackgroundBitmap = nullptr;
    // Shown over the centre disc in the Text centre mode; its owner sets the
    // text and font. CenterTextTag grows (or shrinks, negative) its square by
    // that fraction of the disc's width on every side.
    QLabel *CenterText = nullptr;
    double CenterTextTag = 0;
    // Focus angle every ring receives when drawn.
    double FocusAngle = 0;
    // Set by an owner while it animates Angle.
    bool NowRotateAnimation = false;
    bool Draging = false;
    double DragAngle = 0;
    TCustomCompassLayer *MouseDownLayer = nullptr;
    TCustomCompassLayer *MouseMoveLayer = nullptr;

protected:
    // The control's paint: face, plate, the turned picture (or the rings
    // live), the centre and the overlays, in local units.
    void DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    // The rings' squares back in local coordinates (outside update brackets).
    void Resize();

    // Pointer handling in local units.
    virtual void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    virtual void MouseMove(Qt::KeyboardModifiers Shift, float X, float Y);
    virtual void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    virtual void DoMouseLeave();
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void leaveEvent(QEvent *Event) override;

private:
    void Changed();
    // The compass file's tree: all rings, or the stacked group of Layer1.
    void SaveToDocument(TVojXMLDocument &doc, const TCustomCompassLayer *Layer1) const;
    void SetStroke(TStrokeBrush &Field, const TStrokeBrush &Value);
    template <typename T>
    void SetChanged(T &Field, T Value);
    void RecolourLines(TAlphaColor C);
    void RecolourFonts(TAlphaColor C);
    TCustomCompassLayer *PlaceLayer(int Index1, std::unique_ptr<TCustomCompassLayer> Layer1);
    static void ApplyRingArgs(TCustomCompassLayer &Layer1, const TCompassRingArgs &Ring, bool WithCursor);
    static void AddLabelItems(TCustomCompassGrid &Grid1, int i, const TCompassTextArgs &Text);
    TCompassRingArgs SampleRing(const QString &Name, double AngleAdj1, double Size1) const;
    void ReadRootSettings(const TVojXMLItem &X);
    void WriteRootSettings(TVojXMLItem &X) const;
    static std::vector<std::unique_ptr<TCustomCompassLayer>> ReadRings(const TVojXMLItem &Root);
    // Radius of the plate of the rings, with More added, and the margin.
    double PlateRadius(const std::vector<std::unique_ptr<TCustomCompassLayer>> &More) const;
    void LoadFromDocument(TVojXMLDocument &Doc, bool New1);
    // The ring plate drawn into a new picture; false when it could not be had.
    bool RenderPicture(const QRectF &R, bool KeepCompassImage);
    void DrawPicture(TCanvas &Canvas, const QRectF &ARect, double Turn);
    // The centre figure and the circles of the rings, under every ring.
    void DrawPlateBase(TCanvas &Canvas1, double Plate);
    TCompassCentre PlateCentre(double Plate) const;
    // Ring i as the plate turned to Plate shows it.
    void DrawRing(TCanvas &Canvas1, int i, double Plate);
    bool RingShown(int i) const;
    double RingTurn(int i, double Plate) const;
    // The unturned plate of Size pixels as DrawCompass draws it, from
    // pictures kept while they draw what they drew before: the centre
    // figure with the circles (a picture of the plate's size, null without
    // memory), then each group of rings (a ring and the rings lying over
    // its band) laid over it.
    QImage PlateBasePicture(const QSize &Size);
    void DrawRingGroups(TCanvas &Canvas1, const QSize &Size);
    TCompassPlateCache &PlateCache(const QSize &Size);
    // All the plate base, or a group, draws at its place; empty when that
    // cannot be told (a ring with its own drawing event).
    QString PlateBaseKey(const QSize &Size) const;
    QString RingGroupKey(int First, int Last, const QRect &Crop) const;
    QRect RingGroupCrop(int First, int Last, const QSize &Size) const;
    void PlaceCentre(TCanvas &Canvas);
    void DrawGuideLine(TCanvas &Canvas, const TGuideLineItem &Line, double Plate);
    void DrawCross(TCanvas &Canvas);
    QPointF LocalCentre() const;
    // Direction of a local point from the centre: 0 to the right, 90 down.
    double PointerAngle(float X, float Y) const;

    QString FCompassName;
    QString FMemo;
    std::vector<std::unique_ptr<TCustomCompassLayer>> FLayer;
    double FAngle = 0;
    double FCenterSize = 100;
    double FOutLayerSize = 5;
    double FBoardSize = 50;
    TAlphaColor FBoardColor = 0xFFC80000;
    TAlphaColor FColor = 0;
    bool FShowCross = true;
    double FCrossAngle = 0;
    TCenterMode FCenterMode = TCenterMode::None;
    TStrokeBrush FCenterPointStroke;
    TStrokeBrush FCenterTGStroke;
    TStrokeBrush FCenterStitchStroke;
    TStrokeBrush FCenterStitchDotStroke;
    double FCenterStitchDotAdj = 20;
    double FCenterStitchAngleAdj = 0;
    double FCenterAngleAdj = 0;
    TStrokeBrush FCrossStroke;
    double FCrossArrowSize = 0;
    double FCrossArrowAdjPos = 0;
    TStrokeBrush FSelectStroke{TBrushKind::Solid, 0xFFFF0000, 7};
    bool FGuideVisible = true;
    TGuideLineItems FGuideLines{this};
    double FArrowSize = 30;
    double FLayerOpacity = 1;
    double FBackgroundOpacity = 1;
    TAlphaColor FSimpleLineColor = 0xFF000000;
    TAlphaColor FSimpleFontColor = 0xFF000000;
    bool FRenderFailed = false;
    std::unique_ptr<TCompassPlateCache> FPlateCache;
};
