// The compass control's life cycle and settings.
#include "controls/compass/VojCompass.h"

#include "controls/compass/CompassPlateCache.h"

#include "foundation/text/VojFuncMath.h"

#include <QLabel>
#include <algorithm>

namespace {

// Colours of the nine guide lines, the last being the needle.
constexpr TAlphaColor GuideLineColors[9] = {0xFFFF0000, 0xFF0000FF, 0xFF008000, 0xFF800080, 0xFF8B0000,
                                            0xFFD2691E, 0xFFFF1493, 0xFF000000, 0xFFFF0000};
// Has to match the length of GuideLineColors, which InitGuideLine indexes with it; the last index,
// 8, is the needle, so a new colour goes before the final entry and both numbers change together.
constexpr int GuideLineCount = 9;

// Opacity setters clamp before they compare with the stored value, so 1.5 is stored as 1 and a
// following 2 changes nothing and asks for no repaint.
double Clamp01(double V)
{
    return std::clamp(V, 0.0, 1.0);
}

} // namespace

TVojCompass::TVojCompass(QWidget *AOwner) : TVojCustomPaint(AOwner)
{
    resize(360, 360);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held, and a ring under an idle
    // pointer could not be noticed.
    setMouseTracking(true);
    // The compass is the label's Qt parent and deletes it, so the destructor leaves it alone.
    CenterText = new QLabel(this);
    CenterText->setAlignment(Qt::AlignCenter);
    // Presses on the label must reach the compass beneath it, or the text would block turning by
    // the centre disc.
    CenterText->setAttribute(Qt::WA_TransparentForMouseEvents);
    CenterText->hide();
    FCrossStroke = TStrokeBrush{};
    // InitCompass does not touch the guide-line list, so the nine lines are created and given
    // their start values here.
    InitGuideLine(true, TStrokeDash::Dot);
    InitCompass();
}

TVojCompass::~TVojCompass()
{
    Clear();
    BackgroundBitmap = nullptr;
}

// Writes the fields directly instead of through their setters, so one update at the end serves
// them all. For the centre strokes only thickness and colour are set; their other attributes stay
// as they are.
void TVojCompass::InitCompass()
{
    SetUseBitmap(true);
    FCompassName = QStringLiteral("Compass");
    FMemo.clear();
    FCenterSize = 100;
    CenterCanRotate = true;
    CanRotate = true;
    FOutLayerSize = 5;
    FBoardSize = 50;
    FBoardColor = 0xFFC80000;
    FCenterMode = TCenterMode::None;
    FCenterPointStroke.Thickness = 5;
    FCenterPointStroke.Color = 0xFF000000;
    FCenterTGStroke.Thickness = 1;
    FCenterTGStroke.Color = 0xFF000000;
    FCenterStitchStroke.Thickness = 1;
    FCenterStitchStroke.Color = 0xFFFF0000;
    FCenterStitchDotStroke.Thickness = 5;
    FCenterStitchDotStroke.Color = 0xFFFF0000;
    FCenterStitchDotAdj = 20;
    FCenterStitchAngleAdj = 0;
    FCenterAngleAdj = 0;
    FCrossStroke.Color = MakeColor(0xFFFF0000, 0.6);
    FCrossArrowSize = 0;
    FCrossArrowAdjPos = 0;
    FGuideVisible = true;
    FArrowSize = 30;
    FLayerOpacity = 1;
    FBackgroundOpacity = 1;
    // Assigned without the setter, so no ring is recoloured and no rendering is started from here.
    FSimpleLineColor = 0xFF000000;
    FSimpleFontColor = 0xFF000000;
    CompassDragType = TCompassDragType::Compass;
    update();
}

void TVojCompass::InitGuideLine(bool Init1, TStrokeDash StrokeDash1)
{
    // Only tops the list up: lines already present are kept, and with Init1 false they also keep
    // their visibility, angle and thickness.
    while (FGuideLines.Count() < GuideLineCount)
        FGuideLines.Add();
    for (int i = 0; i < GuideLineCount; ++i) {
        TGuideLineItem &line = *FGuideLines[i];
        if (Init1) {
            line.SetShow(false);
            line.SetCross(false);
            line.SetAngle(0);
            line.Stroke().Thickness = 3;
        }
        // Colour and kind are set again on each call, whatever Init1 says, so a line colour chosen
        // by the user does not survive a call.
        line.Stroke().Color = MakeColor(GuideLineColors[i], 0.7);
        const bool needle = i == GuideLineCount - 1;
        line.GuideLineType = needle ? TGuideLineType::Needle : TGuideLineType::Normal;
        if (needle)
            line.Stroke().Dash = TStrokeDash::Solid;
        else if (StrokeDash1 != TStrokeDash::Custom)
            line.Stroke().Dash = StrokeDash1;
    }
}

void TVojCompass::Assign(const TVojCompass &Source)
{
    if (&Source == this)
        return;
    SetUseBitmap(Source.UseBitmap());
    FCompassName = Source.FCompassName;
    FMemo = Source.FMemo;
    // Copied as it stands, without the wrapping SetAngle does, so a raw angle from a running
    // animation arrives raw.
    FAngle = Source.FAngle;
    FCenterSize = Source.FCenterSize;
    CenterCanRotate = Source.CenterCanRotate;
    CanRotate = Source.CanRotate;
    FOutLayerSize = Source.FOutLayerSize;
    FBoardSize = Source.FBoardSize;
    FBoardColor = Source.FBoardColor;
    FColor = Source.FColor;
    FShowCross = Source.FShowCross;
    FCrossAngle = Source.FCrossAngle;
    FCenterMode = Source.FCenterMode;
    FCenterPointStroke = Source.FCenterPointStroke;
    FCenterTGStroke = Source.FCenterTGStroke;
    FCenterStitchStroke = Source.FCenterStitchStroke;
    FCenterStitchDotStroke = Source.FCenterStitchDotStroke;
    FCenterStitchDotAdj = Source.FCenterStitchDotAdj;
    FCenterStitchAngleAdj = Source.FCenterStitchAngleAdj;
    FCenterAngleAdj = Source.FCenterAngleAdj;
    FCrossStroke = Source.FCrossStroke;
    FCrossArrowSize = Source.FCrossArrowSize;
    FCrossArrowAdjPos = Source.FCrossArrowAdjPos;
    CompassDragType = Source.CompassDragType;
    FGuideVisible = Source.FGuideVisible;
    FArrowSize = Source.FArrowSize;
    FGuideLines.Assign(Source.FGuideLines);
}

// The two mouse pointers refer to rings the compass owns. Once the rings are freed they would
// dangle, so they are nulled together with the list.
void TVojCompass::Clear()
{
    ClearLayer();
    MouseDownLayer = nullptr;
    MouseMoveLayer = nullptr;
}

void TVojCompass::ClearInit()
{
    Clear();
    InitCompass();
}

// --- setters ---

void TVojCompass::Changed()
{
    // Only schedules a repaint. Unlike the simple-colour setters, which call UpdateCompass,
    // nothing here lays out the rings or renders CompassImage.
    update();
}

// Callers pass the value already wrapped or clamped, so the comparison is with what would really
// be stored: a centre size of -5 on a stored 0 counts as unchanged.
template <typename T>
void TVojCompass::SetChanged(T &Field, T Value)
{
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

// Strokes are stored without a comparison, so setting an equal stroke still repaints.
void TVojCompass::SetStroke(TStrokeBrush &Field, const TStrokeBrush &Value)
{
    Field = Value;
    Changed();
}

void TVojCompass::SetUseBitmap(bool Value)
{
    if (UseBitmap() == Value)
        return;
    TVojCustomPaint::SetUseBitmap(Value);
    Changed();
}

void TVojCompass::SetAngle(double Value)
{
    // Adding 360 first lifts small negative turns above zero: -30 becomes 330, and 370 becomes 730
    // and then 10. During an animation the value stays raw, so a run from 350 to 370 does not jump
    // back to 10.
    SetChanged(FAngle, NowRotateAnimation ? Value : FloatMod(Value + 360, 360));
}

void TVojCompass::SetCenterSize(double Value)
{
    SetChanged(FCenterSize, std::max(Value, 0.0));
}
void TVojCompass::SetOutLayerSize(double Value)
{
    SetChanged(FOutLayerSize, Value);
}
void TVojCompass::SetBoardSize(double Value)
{
    SetChanged(FBoardSize, Value);
}
void TVojCompass::SetBoardColor(TAlphaColor Value)
{
    SetChanged(FBoardColor, Value);
}
void TVojCompass::SetColor(TAlphaColor Value)
{
    SetChanged(FColor, Value);
}
void TVojCompass::SetShowCross(bool Value)
{
    SetChanged(FShowCross, Value);
}
void TVojCompass::SetCrossAngle(double Value)
{
    SetChanged(FCrossAngle, FloatMod(Value + 360, 360));
}
void TVojCompass::SetCenterMode(TCenterMode Value)
{
    SetChanged(FCenterMode, Value);
}
void TVojCompass::SetCenterPointStroke(const TStrokeBrush &Value)
{
    SetStroke(FCenterPointStroke, Value);
}
void TVojCompass::SetCenterTGStroke(const TStrokeBrush &Value)
{
    SetStroke(FCenterTGStroke, Value);
}
void TVojCompass::SetCenterStitchStroke(const TStrokeBrush &Value)
{
    SetStroke(FCenterStitchStroke, Value);
}
void TVojCompass::SetCenterStitchDotStroke(const TStrokeBrush &Value)
{
    SetStroke(FCenterStitchDotStroke, Value);
}
void TVojCompass::SetCenterStitchDotAdj(double Value)
{
    SetChanged(FCenterStitchDotAdj, Value);
}
void TVojCompass::SetCenterStitchAngleAdj(double Value)
{
    SetChanged(FCenterStitchAngleAdj, Value);
}
void TVojCompass::SetCenterAngleAdj(double Value)
{
    SetChanged(FCenterAngleAdj, Value);
}
void TVojCompass::SetCrossStroke(const TStrokeBrush &Value)
{
    SetStroke(FCrossStroke, Value);
}
void TVojCompass::SetCrossArrowSize(double Value)
{
    SetChanged(FCrossArrowSize, Value);
}
void TVojCompass::SetCrossArrowAdjPos(double Value)
{
    SetChanged(FCrossArrowAdjPos, Value);
}
void TVojCompass::SetSelectStroke(const TStrokeBrush &Value)
{
    SetStroke(FSelectStroke, Value);
}
void TVojCompass::SetGuideVisible(bool Value)
{
    SetChanged(FGuideVisible, Value);
}
void TVojCompass::SetArrowSize(double Value)
{
    SetChanged(FArrowSize, Value);
}
void TVojCompass::SetLayerOpacity(double Value)
{
    SetChanged(FLayerOpacity, Clamp01(Value));
}
void TVojCompass::SetBackgroundOpacity(double Value)
{
    SetChanged(FBackgroundOpacity, Clamp01(Value));
}

// The order matters: InitRadius sets LayerShowAll, RecolourLines reads it, and UpdateCompass then
// renders the new colours at the control's own size (-1). Setting the same colour again returns
// early, so rings added since are not recoloured by it.
void TVojCompass::SetSimpleLineColor(TAlphaColor Value)
{
    if (FSimpleLineColor == Value)
        return;
    FSimpleLineColor = Value;
    // The rings taking part follow the ring list as it is now, not as it
    // was at the last rendering.
    InitRadius();
    RecolourLines(Value);
    UpdateCompass(true, -1, false);
}

void TVojCompass::SetSimpleFontColor(TAlphaColor Value)
{
    if (FSimpleFontColor == Value)
        return;
    FSimpleFontColor = Value;
    // RecolourFonts also stops at LayerShowAll, so that has to be current before the cells are
    // visited.
    InitRadius();
    RecolourFonts(Value);
    UpdateCompass(true, -1, false);
}

void TVojCompass::RecolourLines(TAlphaColor C)
{
    // LayerShowAll may be older than the ring list, so the smaller bound wins: 6 with four rings
    // gives 3. With no rings, or LayerShowAll at -1, last is -1 and the loop does not run.
    const int last = std::min(LayerShowAll, LayerCount() - 1);
    for (int i = 0; i <= last; ++i) {
        TCustomCompassLayer &layer = *FLayer[size_t(i)];
        layer.InStroke().Color = C;
        // Colour 0 is fully transparent and marks a line that does not show; it is left so, since
        // C would make it appear. The inner stroke above has no such exception.
        if (layer.LineStroke().Color != 0)
            layer.LineStroke().Color = C;
        // A degree ring carries its colours in its own tick strokes, so its sectors are skipped.
        if (auto *deg = dynamic_cast<TCompassLayerDeg *>(&layer)) {
            if (deg->OutStroke().Color != 0)
                deg->OutStroke().Color = C;
            deg->Stroke1().Color = C;
            deg->Stroke5().Color = C;
            deg->Stroke10().Color = C;
            continue;
        }
        for (int j = 0; j < layer.GridCount(); ++j) {
            TCustomCompassGrid *grid = layer.GetItem(j);
            // Lo Shu sectors have dots and connecting lines to recolour, trigram sectors one fill;
            // other sector kinds keep their colours.
            if (auto *ls = dynamic_cast<TCompassGridLS *>(grid)) {
                ls->LSDotFill().Color = C;
                ls->LSLLineStroke().Color = C;
            } else if (auto *divin = dynamic_cast<TCompassGridDivin *>(grid)) {
                divin->DivinFill().Color = C;
            }
        }
    }
}

// Overwrites the colour of each text cell in the rings up to LayerShowAll, so labels that had
// individual colours lose them.
void TVojCompass::RecolourFonts(TAlphaColor C)
{
    const int last = std::min(LayerShowAll, LayerCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const TCustomCompassLayer &layer = *FLayer[size_t(i)];
        for (int j = 0; j < layer.GridCount(); ++j) {
            TCustomCompassGrid *grid = layer.GetItem(j);
            for (int k = 0; k < grid->ItemCount(); ++k)
                grid->GetItem(k)->SetColor(C);
        }
    }
}
