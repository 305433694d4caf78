/*
 * Paints a twelve-palace chart into a cached picture in two depths and turns taps into what the
 * centre shows. While FirstShow is set, a paint measures the fonts, records the palace rectangles
 * in bitmap pixels and control units, draws the rim and ends with the centre; afterwards the
 * centre can be redrawn alone from those stored rectangles. The display flags from SetMainShow or
 * SetFlowShow must be in place before a full paint, because they decide how many text rows a cell
 * holds. A tap goes from SelectAtPoint through SelTag to MouseUp, which sets CenterGon for the
 * next paint.
 */
#include "charts/star/VojMpGv.h"

#include "charts/star/FrmGvFlow.h"
#include "charts/star/VojMpShowGvPalace.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "engines/gv/VojFateGvStars.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"

namespace {

// Fills of the palace p and of the palaces eight, four and six on from it.
constexpr TAlphaColor HighlightFill[4] = {0xFFFFF0F5, 0xFFFFFFE0, 0xFFF0FFFF, 0xFFF0FFF0};
// Shares its index with HighlightFill. For p = 10 the filled palaces are 10, 6, 2 and 4, each sum
// taken modulo 12.
constexpr int HighlightStep[4] = {0, 8, 4, 6};

QRectF Shrunk(const QRectF &R, double By)
{
    return R.adjusted(By, By, -By, -By);
}

} // namespace

TVojMpGv::TVojMpGv(QWidget *AOwner, TVojSoft *VojSoft2) : TVojTouchPaint(AOwner), TMpBgSoftRef(VojSoft2)
{
    GvFlowFrame = new TGvFlowFrame(this, VojSoft2);
    GvFlowFrame->OnChanged = [this](QObject *) { FlowChanged(); };
    GvFlowFrame->hide();
    SetMainShow();
}

// The flags are reloaded first, and the whole chart is rebuilt rather than the centre alone,
// because a changed count of shown levels alters the text rows and so the fonts of the rim
// palaces.
void TVojMpGv::FlowChanged()
{
    SetFlowShow();
    ShowUpdate();
}

TVojMpGv::~TVojMpGv() = default;

void TVojMpGv::SetMainShow()
{
    const TVojFateOp &O = *Fate().VojFateOp;
    C4ShowAll = 1;
    GvMpType = TGvMpType::Main;
    GvMpC4Type = O.GvMpC4TypeSrc;
    for (int l = 0; l < GvMpTypeCount; ++l)
        C4Show[l] = C4SectShow[l] = FlowStarShow[l] = l == 0;
    // Counts one more row for the self types; just level 0 was set above, so C4ShowAll ends at 2
    // instead of 1.
    if (GvMpC4Type == TGvMpC4Type::SelfGonIn || GvMpC4Type == TGvMpC4Type::SelfGonInLine)
        for (bool shown : C4SectShow)
            C4ShowAll += shown ? 1 : 0;
}

void TVojMpGv::SetFlowShow()
{
    const TVojFateOp &O = *Fate().VojFateOp;
    C4ShowAll = 0;
    GvMpType = O.GvMpTypeSrc;
    GvMpC4Type = O.GvMpC4TypeSrc;
    const bool self = GvMpC4Type == TGvMpC4Type::SelfGonIn || GvMpC4Type == TGvMpC4Type::SelfGonInLine;
    for (int l = 0; l < GvMpTypeCount; ++l) {
        C4Show[l] = O.C4ShowSrc[l];
        C4SectShow[l] = O.C4SectShowSrc[l];
        FlowStarShow[l] = O.FlowStarShowSrc[l];
        // With three levels set in C4Show and two in C4SectShow the sum is 5 for a self type and 3
        // otherwise. A sum of 0 also drops the row that ComputeFontScales adds for full detail.
        C4ShowAll += (C4Show[l] ? 1 : 0) + (self && C4SectShow[l] ? 1 : 0);
    }
}

int TVojMpGv::NowMas() const
{
    // A palace tapped as arrow source takes precedence over the engine's palace until MouseUp puts
    // SelTag back to -1.
    if (CenterGon == CenterArrowSource && SelTag >= 0 && SelTag < 12)
        return SelTag;
    return Fate().MainOf(GvMpType);
}

void TVojMpGv::ShowUpdate()
{
    FirstShow = true;
    TVojTouchPaint::ShowUpdate();
}

void TVojMpGv::ShowCenterUpdate()
{
    // The centre can be drawn alone only over a finished full paint, whose rectangles and fonts it
    // reuses, and only if there is a cached picture to draw into.
    if (FirstShow || !UseBitmap() || ShowBitmap.isNull()) {
        ShowUpdate();
        return;
    }
    {
        TPainterCanvas canvas(ShowBitmap);
        DoPaintCanvas(this, canvas, SrcShowRect);
    }
    update();
}

bool TVojMpGv::FullMode() const
{
    const int full = Fate().VojFateOp->ShowFull;
    return full == 1 || (full == 2 && GetScreenInches() >= 7.0f);
}

bool TVojMpGv::MarksShown() const
{
    return Fate().VojFateOp->Change4Symbol.size() >= 4;
}

void TVojMpGv::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    if (FirstShow) {
        PaintAll(Canvas, ARect);
        return;
    }
    Canvas.Fill() = TBrush{BackgroundColor(), TBrushKind::Solid};
    // Clears the whole centre cell, not just ShowGonRect12, so that the margin outside the inner
    // box is wiped too.
    Canvas.FillRect(ShowGonRect[12], 0, 0, 1);
    PaintCenter(Canvas);
    (void)Sender;
}

void TVojMpGv::PaintGoodHour(TCanvas &Canvas, const QRectF &R)
{
    Canvas.Fill().Color = 0xFFFF0000;
    Canvas.Font().Size = 25 * ScreenScale();
    Canvas.FillText(R, Translate(QStringLiteral("GvHourGood")), TTextAlign::Center, TTextAlign::Center, 1);
}

void TVojMpGv::ComputeFontScales(const QRectF &R, bool Full)
{
    const TVojFateOp &O = *Fate().VojFateOp;
    // Text rows per cell. With one transformation row, a ProSymbol and full detail this gives 5 +
    // 1 + 1 + 1 = 8; without full detail it gives 7, and the rim cells are then measured for 6.
    const int a = 5 + C4ShowAll + (O.ProSymbol.isEmpty() ? 0 : 1) + (C4ShowAll > 0 && Full ? 1 : 0);
    const int b = Full ? a : a - 1;
    ShowVH = R.width() > R.height() ? TShowVH::Horz : TShowVH::Vert;
    TGonRects cells;
    GetGonRect(R, cells, 1.0, 1.0);
    const double w0 = cells[0].width(), h0 = cells[0].height();
    // Portrait with full detail fits eight columns to the width and lets the height follow; the
    // other cases take the smaller of the row and column fits, so the text stays within both
    // sides.
    if (ShowVH == TShowVH::Vert && Full)
        EasyFontScale = CellFontScale(w0, 8);
    else if (ShowVH == TShowVH::Vert)
        EasyFontScale = std::min(CellFontScale(h0, b), CellFontScale(w0, 5));
    else
        EasyFontScale = std::min(CellFontScale(h0, b), CellFontScale(w0, 8));
    // The enlarged palace uses the same count of rows.
    FullFontRows = a;
}

void TVojMpGv::PaintAll(TCanvas &Canvas, const QRectF &ARect)
{
    SrcShowRect = ARect;
    const double scale = width() > 0 ? ARect.width() / width() : 1;
    if (Fate().MyData->HourGood) {
        TVojTouchPaint::DoPaintCanvas(this, Canvas, ARect);
        PaintGoodHour(Canvas, ARect);
        // Returns with FirstShow still set, so a later centre-only request falls back to a full
        // paint instead of using rectangles that this paint did not compute.
        return;
    }
    TVojTouchPaint::DoPaintCanvas(this, Canvas, ARect);
    const TVojFateOp &O = *Fate().VojFateOp;
    AccAddC4(Fate(), O);
    const bool full = FullMode();
    // Comes before the outer margin is cut, because that margin is itself 21 times EasyFontScale;
    // the cells are therefore measured on the uncut area.
    ComputeFontScales(ARect, full);
    QRectF r = ARect;
    if (MarksShown() && GvMpC4Type == TGvMpC4Type::OutIn)
        r = Shrunk(r, 21 * EasyFontScale);
    Show34Rect = DrawGonFrame(Canvas, r, 0xFF000000, 0xFF808080, 1.0, 1.0, 0);
    GetGonRect(r, ShowGonRect, 1.0, 1.0);
    // Taps arrive in control units. With a bitmap twice as wide as the control, a palace at x =
    // 200 is stored at x = 100. Entry 13 is left to the centre panels.
    for (int i = 0; i < 13; ++i)
        SelGonRect[i] = QRectF(ShowGonRect[i].topLeft() / scale, ShowGonRect[i].size() / scale);
    if (O.ShowGonColorMode != 0)
        DrawHighlights(Canvas);
    ShowGonRect12 = ShowGonRect[12];
    SelGonRect12 = SelGonRect[12];
    // Makes room between the cell edge and the inner box. The control-unit copy needs the same
    // margin divided by scale: at EasyFontScale 1 and scale 2 that is 21 pixels and 10.5 units.
    if (O.ShowBoxC4Center && MarksShown() &&
        (GvMpC4Type == TGvMpC4Type::OutIn || GvMpC4Type == TGvMpC4Type::SelfGonIn)) {
        ShowGonRect12 = Shrunk(ShowGonRect12, 21 * EasyFontScale);
        SelGonRect12 = Shrunk(SelGonRect12, 21 * EasyFontScale / scale);
    }
    FullFontScale = ShowVH == TShowVH::Vert ? CellFontScale(ShowGonRect12.width(), 8)
                                            : CellFontScale(ShowGonRect12.height(), FullFontRows);
    // Set again on each full paint, because PaintCenter leaves this entry at the value for an
    // enlarged palace.
    TextOverflowPos[int(TShowPosition::RightTop)] = full ? TShowPosition::RightCenter : TShowPosition::None;
    const TGvPalaceShow show = PalaceShow(EasyFontScale, full);
    for (int i = 0; i < 12; ++i)
        DrawGvPalace(*VojSoft_, Canvas, i, ShowGonRect[i], GonTextBox[i], show);
    DrawAddGvArrows(Canvas);
    PaintCenter(Canvas);
}

void TVojMpGv::DrawHighlights(TCanvas &Canvas)
{
    const int p = NowMas();
    if (p < 0 || p >= 12)
        return;
    for (int k = 0; k < 4; ++k) {
        Canvas.Fill() = TBrush{HighlightFill[k], TBrushKind::Solid};
        Canvas.FillRect(ShowGonRect[(p + HighlightStep[k]) % 12], 0, 0, 1);
    }
}

TGvPalaceShow TVojMpGv::PalaceShow(double FontUnit, bool Full) const
{
    TGvPalaceShow show;
    show.C4Show = C4Show;
    show.C4SectShow = C4SectShow;
    show.FlowStarShow = FlowStarShow;
    show.FontUnit = FontUnit;
    show.Full = Full;
    show.GvMpType = GvMpType;
    show.GvMpFlow = GvMpFlow;
    return show;
}

void TVojMpGv::PaintCenter(TCanvas &Canvas)
{
    const TVojFateOp &O = *Fate().VojFateOp;
    TextOverflowPos[int(TShowPosition::RightTop)] = TShowPosition::RightCenter;
    int p = NowMas();
    if (CenterGon >= 0 && CenterGon < 12) {
        // The lines now centre on the enlarged palace, while the highlights stay on NowMas, as
        // they belong to the full paint.
        p = CenterGon;
        DrawGvPalace(*VojSoft_, Canvas, CenterGon, ShowGonRect12, GonTextBox[12], PalaceShow(FullFontScale, true));
        SelGonRect[12] = SelGonRect12;
        if (GvMpFlow)
            GvFlowFrame->hide();
    } else {
        DrawCenter(Canvas, ShowGonRect12, SelGonRect12);
    }
    if (MarksShown()) {
        if (O.ShowBoxC4Center && GvMpC4Type != TGvMpC4Type::None) {
            Canvas.Stroke().Color = 0xFF808080;
            Canvas.Stroke().Thickness = ScreenScale();
            Canvas.Stroke().Dash = TStrokeDash::Solid;
            Canvas.DrawRect(ShowGonRect12, 0, 0, 1);
            DrawCenterC4(Canvas);
        }
        if (GvMpC4Type == TGvMpC4Type::OutIn)
            DrawOuterC4(Canvas);
    }
    DrawLinks(Canvas, p);
    // From here on the stored rectangles and fonts are valid, so ShowCenterUpdate may redraw the
    // centre alone.
    FirstShow = false;
}

void TVojMpGv::DrawLinks(TCanvas &Canvas, int Palace)
{
    Canvas.Stroke().Dash = TStrokeDash::Dash;
    DrawGonLinks(Canvas, Show34Rect, Palace, Fate().VojFateOp->Show34Mode, 0xFFFF0000, 3, 1.0, 0.3);
    Canvas.Stroke().Dash = TStrokeDash::Solid;
}

void TVojMpGv::SelectAtPoint(float X, float Y)
{
    // The first hit wins, so a point on a shared edge goes to the lower index. A point outside all
    // the rectangles leaves SelTag unchanged.
    for (int i = 0; i < int(SelGonRect.size()); ++i)
        if (SelGonRect[i].contains(QPointF(X, Y))) {
            SelTag = i;
            break;
        }
    RepaintSelRectangle();
}

void TVojMpGv::RepaintSelRectangle()
{
    if (SelTag >= 0 && SelTag < int(SelGonRect.size())) {
        SelRectangle->SetBoundsRect(SelGonRect[SelTag]);
        SelRectangle->setVisible(true);
    } else {
        SelRectangle->setVisible(false);
    }
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojMpGv::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    TVojTouchPaint::MouseDown(Button, Shift, X, Y);
    GvFlowFrame->GonTGLayout->hide();
}

void TVojMpGv::MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y)
{
    // Must be tested before the comparison with CenterGon: CenterPanels is also 12, so a tap on
    // the panels would otherwise count as a second tap on an enlarged palace.
    if (SelTag == 12) {
        CenterGon = CenterTapped;
    } else if (SelTag == CenterGon) {
        CenterGon = CenterPanels;
    } else if (SelTag >= 0 && SelTag < 12) {
        switch (Fate().VojFateOp->ShowGon12Mode) {
        case 0: CenterGon = CenterSelected; break;
        case 1:
            CenterGon = SelTag;
            GvFlowFrame->HideGonTG();
            break;
        case 2:
            // In the flow view the palace's stem becomes the source of the
            // palace-stem arrows (the strip's choice redraws the chart
            // around it, with the strip in the centre); elsewhere the
            // palace is enlarged.
            if (GvMpFlow) {
                // Set before the strip is called, because the redraw that the strip sets off reads
                // CenterGon to choose both the palace and the centre's contents.
                CenterGon = CenterArrowSource;
                GvFlowFrame->GonTGSB0Click(SelTag);
            } else {
                CenterGon = SelTag;
                GvFlowFrame->HideGonTG();
            }
            break;
        default: break;
        }
    }
    // CenterGon is settled before the base call and SelTag is cleared after it, so code run by
    // that call finds both values of this tap.
    TVojTouchPaint::MouseUp(Button, Shift, X, Y);
    if (!SelRectangle->isHidden()) {
        SelTag = -1;
        SelRectangle->setVisible(false);
    }
}
