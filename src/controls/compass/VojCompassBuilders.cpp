// The ring builders of the compass: one general builder per ring kind and
// the sample builders that give rings their usual look. No builder repaints
// or lays out; the caller updates the compass afterwards.
#include "controls/compass/VojCompass.h"

#include "foundation/graphics/VojColorText.h"
#include "foundation/text/VojFunc.h"

namespace {

// Entry i of a list the caller was to fill for every sector; empty where
// the list is shorter.
QString EntryAt(const QStringList &List, int i)
{
    // Callers count i up from zero, so just the upper end is tested. This lets a colour or font
    // list be left empty or short without breaking the sector loops.
    return i < List.size() ? List[i] : QString();
}

// n equal sectors, the first starting at 180: the bottom of the plate,
// where its north lies.
void EqualSpans(int n, QList<double> &Start, QList<double> &End)
{
    // Angles run on past 360 instead of wrapping, so an end stays greater than its start: n = 4
    // gives 180-270, 270-360, 360-450 and 450-540. The end of one sector and the start of the next
    // are the same stored value, so rounding cannot open a gap between them. With n = 0 both lists
    // come back empty.
    Start.clear();
    End.clear();
    double s = 180;
    for (int i = 0; i < n; ++i) {
        Start << s;
        s += 360.0 / n;
        End << s;
    }
}

// Shape colours that cannot be read fall back to a fixed colour.
TAlphaColor ColorOr(const QString &Text, TAlphaColor Fallback)
{
    // Just the conversion error is absorbed here; other exceptions pass through. AddLayerShape
    // relies on this to finish its ring when a colour text is bad, while the other builders call
    // TextToAlphaColor directly and let the error reach their caller.
    try {
        return TextToAlphaColor(Text);
    } catch (const EColorConvertError &) {
        return Fallback;
    }
}

// A colour of 0 has no opacity, so SolidStroke(0) is how the sample rings get a line that is set
// but not visible. An unset stroke in the ring arguments means something else: the layer keeps its
// own.
TStrokeBrush SolidStroke(TAlphaColor Color)
{
    return TStrokeBrush{TBrushKind::Solid, Color};
}

} // namespace

// Takes ownership of the ring in both branches. With three rings, 0 to 2 insert at that place,
// while -1, 3 or anything larger appends, so callers can ask for "at the end" without knowing the
// count.
TCustomCompassLayer *TVojCompass::PlaceLayer(int Index1, std::unique_ptr<TCustomCompassLayer> Layer1)
{
    if (Index1 < 0 || Index1 >= LayerCount())
        return Add(std::move(Layer1));
    return Insert(Index1, std::move(Layer1));
}

// The part of ring set-up shared by the general builders, run on the new ring before it is placed.
// Strokes are optional: one that is not given leaves the layer's own stroke alone. AddLayer is the
// caller that passes true for WithCursor; the other ring kinds ignore Ring.Cursor1.
void TVojCompass::ApplyRingArgs(TCustomCompassLayer &Layer1, const TCompassRingArgs &Ring, bool WithCursor)
{
    Layer1.SetLayerName(Ring.LayerName1);
    Layer1.SetLayerDoc(Ring.LayerDoc1);
    Layer1.SetAngleAdj(Ring.AngleAdj1);
    Layer1.SetSize(Ring.Size1);
    if (Ring.InStroke1)
        Layer1.SetInStroke(*Ring.InStroke1);
    if (Ring.OutStroke1)
        Layer1.SetOutStroke(*Ring.OutStroke1);
    if (Ring.LineStroke1)
        Layer1.SetLineStroke(*Ring.LineStroke1);
    Layer1.SetDragShow(Ring.DragShow1);
    Layer1.SetCanRotate(Ring.CanRotate1);
    Layer1.SetCanDrag(Ring.CanDrag1);
    Layer1.SetFocusShow(Ring.FocusShow1);
    Layer1.FocusFill().Color = Ring.FocusColor1;
    if (WithCursor)
        Layer1.SetCursor(Ring.Cursor1);
}

// The cells of one label: the parts between commas (quotes kept), or the
// whole label. Nine parts fill the nine anchors, in reading order for
// ShowIn and reversed for ShowOut.
void TVojCompass::AddLabelItems(TCustomCompassGrid &Grid1, int i, const TCompassTextArgs &Text)
{
    // Text1 is indexed without a range test because AddLayer keeps i below its size. The other
    // lists go through EntryAt and may be shorter.
    const QString label = Text.Text1[i];
    QStringList parts = label.contains(QLatin1Char(',')) ? SplitCommaList(label, false) : QStringList();
    // An empty label also ends up here and yields one cell with empty text, so a blank sector
    // still has a cell carrying the font, position and outline settings.
    if (parts.isEmpty())
        parts << label;
    const QString font = EntryAt(Text.Font1, i);
    const QString color = EntryAt(Text.Color1, i);
    for (int j = 0; j < parts.size(); ++j) {
        auto item = std::make_unique<TCompassItem>();
        StrToFont(font, item->Font(), 0);
        item->SetText(parts[j]);
        item->SetTextReverse(Text.TextReverse1);
        // No colour text means the cell keeps the colour it was created with.
        if (!color.isEmpty())
            item->SetColor(TextToAlphaColor(color));
        TShowPosition pos = Text.ShowPos1;
        // For ShowIn, j = 0 gives anchor 1 and j = 8 gives anchor 9; for ShowOut, j = 0 gives 9
        // and j = 8 gives 1. With a count other than nine, the cells of the label all share
        // ShowPos1.
        if (parts.size() == 9)
            pos = TShowPosition(Text.ShowIO1 == TShowIO::ShowIn ? j + 1 : 9 - j);
        item->SetShowPos(pos);
        item->SetShowIO(Text.ShowIO1);
        item->SetShowVH(Text.ShowVH1);
        item->SetShowRotate(Text.ShowRotate1);
        item->SetShowTextO(Text.ShowTextO1);
        item->SetTextOSize(Text.TextOSize1);
        if (Text.TextOStroke1)
            item->SetTextOStroke(*Text.TextOStroke1);
        if (Text.TextOFill1)
            item->SetTextOFill(*Text.TextOFill1);
        item->SetWordSpace(Text.WordSpace1);
        item->SetLineSpace(Text.LineSpace1);
        item->SetFontScale(TFontScale(Text.FontScale1, Text.FontScale1));
        Grid1.Add(std::move(item));
    }
}

// Works in two ways. Without Layer1 it builds a ring with one sector per label, fills it and
// places it. With Layer1 it just adds cells to the sectors already there, and Ring as well as the
// sector settings in Text (degrees, borders, wrap, background) are ignored. No labels at all gives
// null and changes nothing.
TCompassLayer *TVojCompass::AddLayer(TCompassLayer *Layer1, const TCompassRingArgs &Ring, const TCompassTextArgs &Text)
{
    const int n = int(Text.Text1.size());
    if (n == 0)
        return nullptr;
    // The new ring is owned here until it is complete. If a colour text throws midway, the
    // half-built ring is freed and the compass has not been touched. The plain pointer serves both
    // cases and stays valid after ownership moves.
    std::unique_ptr<TCompassLayer> created;
    TCompassLayer *layer = Layer1;
    if (!layer) {
        created = std::make_unique<TCompassLayer>();
        layer = created.get();
        layer->SetLayerType(TCompassLayerType::Normal);
        ApplyRingArgs(*layer, Ring, true);
        QList<double> start = Text.StarDeg1, end = Text.EndDeg1;
        // Start and end are used only as a pair: if either list is empty, both are replaced by
        // equal sectors.
        if (start.isEmpty() || end.isEmpty())
            EqualSpans(n, start, end);
        for (int i = 0; i < n; ++i) {
            auto grid = std::make_unique<TCompassGrid>();
            // value() yields 0 past the end of a list, so a degree list shorter than the labels
            // does not read out of range.
            grid->SetDegStart(start.value(i));
            grid->SetDegEnd(end.value(i));
            grid->SetBorderSpace(Text.BorderSpace1);
            grid->SetFullBorderSpace(Text.FullBorderSpace1);
            grid->SetGridV(Text.GridV1);
            grid->SetWrap(Text.Wrap1);
            const QString back = EntryAt(Text.BackColor1, i);
            // An empty entry leaves the sector's own fill colour, which is why the sample builders
            // pass an explicit "Null" for each sector.
            if (!back.isEmpty())
                grid->Fill().Color = TextToAlphaColor(back);
            layer->Add(std::move(grid));
        }
    }
    // A given ring brings its own sectors; labels beyond them have no place.
    for (int i = 0; i < n && i < layer->GridCount(); ++i)
        AddLabelItems(*layer->GetItem(i), i, Text);
    // Placed last, so the ring joins the compass with its sectors and cells in it. A ring passed
    // in by the caller already has its place and is not moved.
    if (created)
        PlaceLayer(Ring.Index1, std::move(created));
    return layer;
}

// Builds a ring of eight fixed sectors, one trigram each. DivinType1 does double duty: 0 selects
// the early-heaven order and any other value the later-heaven one, and the same number is handed
// on to each sector. Size, angles, stroke and fill are common to the ring; just the background
// varies, through Color1.
TCompassLayer *TVojCompass::AddLayerDivin(const TCompassRingArgs &Ring, int DivinType1, double DivinSize1,
                                          double DivinLRAngle1, double DivinSpaceAngle1, double DivinBorderSpace1,
                                          const TStrokeBrush &DivinStroke1, const TBrush &DivinFill1,
                                          const QStringList &Color1)
{
    // Trigrams of the eight sectors from the north clockwise: the early-
    // heaven order (坤 north, 乾 south), or the later-heaven order (坎 north,
    // 離 south).
    static constexpr int EarlyHeaven[8] = {0, 4, 3, 2, 1, 5, 6, 7};
    // Both tables hold each number from 0 to 7 once, so a change must swap entries; overwriting
    // one would show a trigram twice and lose another.
    static constexpr int LaterHeaven[8] = {6, 7, 4, 5, 3, 0, 2, 1};
    auto layer = std::make_unique<TCompassLayer>();
    layer->SetLayerType(TCompassLayerType::Divin);
    ApplyRingArgs(*layer, Ring, false);
    for (int i = 0; i < 8; ++i) {
        auto grid = std::make_unique<TCompassGridDivin>();
        // Half a sector is taken off so that sectors are centred on the compass points instead of
        // starting there: i = 0 covers 157.5 to 202.5 around north at 180, and i = 4 covers 337.5
        // to 382.5 around south at 360. EqualSpans would put the borders on those points.
        grid->SetDegStart(157.5 + 45 * i);
        grid->SetDegEnd(202.5 + 45 * i);
        grid->SetBorderSpace(DivinBorderSpace1);
        // At i = 4, the south, this gives 1 for type 0 and 3 for other types.
        grid->SetDivin(DivinType1 == 0 ? EarlyHeaven[i] : LaterHeaven[i]);
        grid->SetDivinSize(DivinSize1);
        grid->SetDivinLRAngle(DivinLRAngle1);
        grid->SetDivinSpaceAngle(DivinSpaceAngle1);
        grid->SetDivinType(DivinType1);
        grid->SetDivinStroke(DivinStroke1);
        grid->SetDivinFill(DivinFill1);
        grid->Fill().Color = TextToAlphaColor(EntryAt(Color1, i));
        layer->Add(std::move(grid));
    }
    // The cast relies on PlaceLayer handing back the ring created above, which it returns under
    // its base type.
    return static_cast<TCompassLayer *>(PlaceLayer(Ring.Index1, std::move(layer)));
}

// Uses the same eight centred sectors as AddLayerDivin, but no order table: a sector is told its
// own position. LSColor1 colours the dots and the lines alike, so the two cannot differ in one
// ring; Color1 gives the backgrounds.
TCompassLayer *TVojCompass::AddLayerLS(const TCompassRingArgs &Ring, double LSDotSize1, double LSLLineStrokeWidth1,
                                       double LSDivinBorderSpace1, TAlphaColor LSColor1, const QStringList &Color1)
{
    auto layer = std::make_unique<TCompassLayer>();
    layer->SetLayerType(TCompassLayerType::LS);
    ApplyRingArgs(*layer, Ring, false);
    for (int i = 0; i < 8; ++i) {
        auto grid = std::make_unique<TCompassGridLS>();
        grid->SetDegStart(157.5 + 45 * i);
        grid->SetDegEnd(202.5 + 45 * i);
        grid->SetBorderSpace(LSDivinBorderSpace1);
        // The number is the place counted clockwise from the north, so it must stay in step with
        // the angles set above.
        grid->SetLS(i);
        grid->SetLSDotSize(LSDotSize1);
        grid->LSDotFill().Color = LSColor1;
        grid->LSLLineStroke().Color = LSColor1;
        grid->LSLLineStroke().Thickness = LSLLineStrokeWidth1;
        grid->Fill().Color = TextToAlphaColor(EntryAt(Color1, i));
        layer->Add(std::move(grid));
    }
    return static_cast<TCompassLayer *>(PlaceLayer(Ring.Index1, std::move(layer)));
}

// The number of shapes decides the number of sectors; colour and degree lists may be shorter. An
// empty Shape1 still places a ring, one without sectors, where AddLayer would return null.
TCompassLayer *TVojCompass::AddLayerShape(const TCompassRingArgs &Ring, const QList<int> &Shape1,
                                          const QStringList &LineColor1, const QStringList &Color1,
                                          const QStringList &BackColor1, const QList<double> &StarDeg1,
                                          const QList<double> &EndDeg1, const QMarginsF &Padding1, double BorderSpace1,
                                          double FullBorderSpace1)
{
    auto layer = std::make_unique<TCompassLayer>();
    layer->SetLayerType(TCompassLayerType::Shape);
    ApplyRingArgs(*layer, Ring, false);
    const int n = int(Shape1.size());
    QList<double> start = StarDeg1, end = EndDeg1;
    if (start.isEmpty() || end.isEmpty())
        EqualSpans(n, start, end);
    for (int i = 0; i < n; ++i) {
        auto grid = std::make_unique<TCompassGridShape>();
        const int shape = Shape1[i];
        // A number outside the known shapes becomes None instead of being cast to an invalid enum
        // value. The sector is kept, so the shapes after it do not move up.
        grid->SetShapeType(shape >= 0 && shape < ShapeTypeCount ? TShapeType(shape) : TShapeType::None);
        grid->SetDegStart(start.value(i));
        grid->SetDegEnd(end.value(i));
        grid->SetPadding(Padding1);
        grid->SetBorderSpace(BorderSpace1);
        grid->SetFullBorderSpace(FullBorderSpace1);
        // Line and shape fall back to opaque black and the background to opaque white, so a shape
        // with unreadable colours still stands out from its sector.
        grid->ShapeStroke().Color = ColorOr(EntryAt(LineColor1, i), 0xFF000000);
        grid->ShapeFill().Color = ColorOr(EntryAt(Color1, i), 0xFF000000);
        grid->Fill().Color = ColorOr(EntryAt(BackColor1, i), 0xFFFFFFFF);
        layer->Add(std::move(grid));
    }
    return static_cast<TCompassLayer *>(PlaceLayer(Ring.Index1, std::move(layer)));
}

// This ring kind gets no sectors here: its look comes from five tick lengths and the five strokes
// of matching suffix. The arguments are copied in unchanged, so relations between the lengths are
// up to the caller, as in AddSampleDegree.
TCompassLayerDeg *TVojCompass::AddLayerDegree(const TCompassRingArgs &Ring, const TCompassTicks &Ticks,
                                              const QString &LineAdd_, TShowIO ShowIO1)
{
    auto layer = std::make_unique<TCompassLayerDeg>();
    layer->SetLayerType(TCompassLayerType::Degree);
    ApplyRingArgs(*layer, Ring, false);
    layer->SetDegLength05(Ticks.Length05);
    layer->SetDegLength1(Ticks.Length1);
    layer->SetDegLength5(Ticks.Length5);
    layer->SetDegLength10(Ticks.Length10);
    layer->SetDegLengthAdd(Ticks.LengthAdd);
    layer->SetStroke05(Ticks.Stroke05);
    layer->SetStroke1(Ticks.Stroke1);
    layer->SetStroke5(Ticks.Stroke5);
    layer->SetStroke10(Ticks.Stroke10);
    layer->SetStrokeAdd(Ticks.StrokeAdd);
    layer->SetLineAdd(LineAdd_);
    layer->SetShowIO(ShowIO1);
    return static_cast<TCompassLayerDeg *>(PlaceLayer(Ring.Index1, std::move(layer)));
}

// --- sample rings ---

TCompassRingArgs TVojCompass::SampleRing(const QString &Name, double AngleAdj1, double Size1) const
{
    // The common starting point of the sample builders, which then override single fields. Inner
    // and dividing lines take the simple line colour as it is at the time of the call, and the
    // outer line is clear. Index1 keeps its default from TCompassRingArgs.
    TCompassRingArgs ring;
    ring.LayerName1 = Name;
    ring.LayerDoc1 = Name;
    ring.AngleAdj1 = AngleAdj1;
    ring.Size1 = Size1;
    ring.InStroke1 = SolidStroke(FSimpleLineColor);
    ring.OutStroke1 = SolidStroke(0);
    ring.LineStroke1 = SolidStroke(FSimpleLineColor);
    return ring;
}

// Makes a ring of blank sectors to be filled later, for example by passing it to AddLayer or
// AddSampleStrAry. A GridCount of zero or less leaves the label list empty, so AddLayer returns
// null and no ring is added.
TCompassLayer *TVojCompass::AddSampleGrid(double Size1, int GridCount, bool CanDrag1, TCursor Cursor1,
                                          const QString &LayerName1, double AngleAdj1)
{
    // As in the other sample builders, a negative size asks for the default, here 80. Zero is
    // taken literally.
    TCompassRingArgs ring = SampleRing(LayerName1, AngleAdj1, Size1 < 0 ? 80 : Size1);
    ring.LayerDoc1.clear();
    ring.CanDrag1 = CanDrag1;
    ring.Cursor1 = Cursor1;
    TCompassTextArgs text;
    for (int i = 0; i < GridCount; ++i) {
        // The count of these empty labels is what sets the number of sectors.
        text.Text1 << QString();
        text.Font1 << QString();
        text.Color1 << QString();
        text.BackColor1 << QStringLiteral("Null");
    }
    text.ShowPos1 = TShowPosition::LeftTop;
    text.ShowVH1 = TShowVH::Vert;
    text.TextOStroke1 = SolidStroke(FSimpleLineColor);
    text.TextOFill1 = TBrush{0xFFFFFF00, TBrushKind::Solid};
    return AddLayer(nullptr, ring, text);
}

void TVojCompass::AddSampleLS(double Size1)
{
    const QStringList fills(8, QStringLiteral("Null"));
    // After the ring come the dot size 5, the line width 1 and the border space 1.
    AddLayerLS(SampleRing(QStringLiteral("洛書"), 0, Size1 < 0 ? 20 : Size1), 5, 1, 1, FSimpleLineColor, fills);
}

TCompassLayer *TVojCompass::AddSampleDivin(double Size1, int DivinType1, double DivinLRAngle1, double DivinBorderSpace1,
                                           double DivinSize1, double DivinSpaceAngle1)
{
    const QStringList fills(8, QStringLiteral("Null"));
    // The brush kind None switches the outline off, so the symbols show by their fill alone, in
    // the simple line colour.
    const TStrokeBrush stroke{TBrushKind::None, 0xFFFF0000};
    return AddLayerDivin(SampleRing(QStringLiteral("卦符"), 0, Size1 < 0 ? 30 : Size1), DivinType1, DivinSize1,
                         DivinLRAngle1, DivinSpaceAngle1, DivinBorderSpace1, stroke,
                         TBrush{FSimpleLineColor, TBrushKind::Solid}, fills);
}

void TVojCompass::AddSampleDegree(double Size1, TShowIO ShowIO1, bool ShowOutLine)
{
    // Tick lengths in single precision, as the scale was always drawn.
    const float s = Size1 < 0 ? 32.0f : float(Size1);
    // The lengths form a chain from the ring size. At the default 32, l10 is 14.4, l5 is 10.8, l1
    // is 7.56 and l05 is 5.4, so a new ring size or first factor rescales the whole set.
    const float l10 = 0.45f * s;
    const float l5 = 0.75f * l10;
    const float l1 = 0.7f * l5;
    const float l05 = l5 / 2;
    const bool out = ShowIO1 == TShowIO::ShowOut;
    const TStrokeBrush line = SolidStroke(FSimpleLineColor);
    const TStrokeBrush clear = SolidStroke(0);

    TCompassRingArgs scale = SampleRing(QStringLiteral("刻度"), 0, s);
    // The closing outer line appears only when the scale faces outwards and the caller asks for
    // it.
    scale.OutStroke1 = out && ShowOutLine ? line : clear;
    // Positional: five lengths, then five strokes in the same order. The first and last strokes
    // are clear, so those ticks have a length but show no line.
    const TCompassTicks ticks{l05, l1, l5, l10, s, clear, line, line, line, clear};
    AddLayerDegree(scale, ticks, QString(), ShowIO1);

    // The numbers form a second ring of size 0, which adds nothing to the plate radius. Its 36
    // sectors are 10 degrees wide and the first is centred on 185; the adjustment of -5 brings
    // that middle back to 180, so each number sits on its tick and not between two.
    TCompassRingArgs numbers = SampleRing(QStringLiteral("度數"), -5, 0);
    numbers.InStroke1 = clear;
    numbers.OutStroke1 = clear;
    numbers.LineStroke1 = clear;
    TCompassTextArgs text;
    // The type grows with the scale: size 17.6 at the default ring size of 32.
    const QString font = FontToStr(TCanvasFont{QStringLiteral("Arial"), 0.55 * s, {}});
    for (int i = 0; i < 36; ++i) {
        text.Text1 << QString::number(10 * i);
        text.Font1 << font;
        text.Color1 << AlphaColorToText(FSimpleFontColor);
        text.BackColor1 << QStringLiteral("Null");
    }
    text.ShowPos1 = out ? TShowPosition::Bottom : TShowPosition::Top;
    text.TextOStroke1 = line;
    text.TextOFill1 = TBrush{0xFFFFFF00, TBrushKind::Solid};
    AddLayer(nullptr, numbers, text);
}

void TVojCompass::AddSampleShapeTest(double Size1)
{
    QList<int> shapes;
    for (int i = 0; i < 24; ++i)
        shapes << i;
    const QStringList lines(24, QStringLiteral("Black")), colors(24, QStringLiteral("Red")),
        fills(24, QStringLiteral("Null"));
    // The empty degree lists make AddLayerShape divide the circle evenly, 15 degrees for each of
    // the 24 shapes. Numbers beyond the known shapes give sectors with shape None.
    AddLayerShape(SampleRing(QStringLiteral("造形"), 0, Size1 < 0 ? 20 : Size1), shapes, lines, colors, fills, {}, {},
                  QMarginsF(), 3, 3);
}

// Builds or fills a ring from one comma list: name, angle adjustment, then the labels.
// "Ring,7.5,A,B" gives a ring named Ring, adjusted by 7.5, with two sectors of 180 degrees. If
// Layer1 is given, the name, angle, size and line colours of the ring are not used and the labels
// go into its existing sectors.
TCompassLayer *TVojCompass::AddSampleStrAry(TCompassLayer *Layer1, double Size1, const QString &FontName,
                                            double FontSize, TFontStyles FontStyle, const QString &TextAryStr,
                                            const QString &ColorAryStr, const QString &BackColorAryStr,
                                            TShowPosition ShowPos1, TShowVH ShowVH1, double LineSpace1,
                                            double BorderSpace1, TAlphaColor LineColor1, TAlphaColor InLineColor1)
{
    const QStringList fields = SplitCommaList(TextAryStr, true);
    // Fewer than three fields means there is no label, so nothing is built.
    if (fields.size() < 3)
        return nullptr;
    const QStringList colors = ColorAryStr.isEmpty() ? QStringList() : SplitCommaList(ColorAryStr, false);
    const QStringList backs = BackColorAryStr.isEmpty() ? QStringList() : SplitCommaList(BackColorAryStr, false);
    const QString font = FontToStr(TCanvasFont{FontName, FontSize < 0 ? 30 : FontSize, FontStyle});
    const QString defaultColor = AlphaColorToText(FSimpleFontColor);

    TCompassTextArgs text;
    for (int i = 0; i + 2 < fields.size(); ++i) {
        text.Text1 << fields[i + 2];
        text.Font1 << font;
        // Colours are turned back into text because AddLayer takes its lists as text. Labels
        // beyond the end of the colour list get the simple font colour, and backgrounds beyond
        // theirs get "Null".
        text.Color1 << (i < colors.size() ? AlphaColorToText(MakeColor(TextToAlphaColor(colors[i]), 1)) : defaultColor);
        text.BackColor1 << (i < backs.size() ? backs[i] : QStringLiteral("Null"));
    }
    double angleAdj = 0;
    // The result is not tested: the ring is built whether or not the second field is a number.
    TryReadDecimal(fields[1], angleAdj);
    TCompassRingArgs ring = SampleRing(fields[0], angleAdj, Size1 < 0 ? 50 : Size1);
    ring.InStroke1 = SolidStroke(InLineColor1);
    ring.LineStroke1 = SolidStroke(LineColor1);
    text.LineSpace1 = LineSpace1;
    text.BorderSpace1 = BorderSpace1;
    text.ShowPos1 = ShowPos1;
    text.ShowVH1 = ShowVH1;
    text.TextOStroke1 = SolidStroke(LineColor1);
    text.TextOFill1 = TBrush{0xFFFFFF00, TBrushKind::Solid};
    return AddLayer(Layer1, ring, text);
}
