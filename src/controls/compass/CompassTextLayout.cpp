/*
 * Lays out and draws the text cells of one sector, either upright, along an arc or as a column
 * towards the centre. A cell hangs on an anchor whose index divided by 3 gives the row (outer,
 * middle, inner) and whose remainder gives the column (start, middle, end). The anchors in src
 * stay fixed, while those in now move as cells are placed, so that cells sharing an anchor follow
 * one another in call order. Show prepares a cell, lets a layout method set the start and a step
 * function, runs that step for each character and then moves the anchor on. LineFit goes through
 * the same measuring without drawing, to tell how far the font must shrink.
 */
#include "controls/compass/CompassTextLayout.h"

#include "controls/compass/VojCompassItem.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojHtmlText.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/text/VojHtmlParser.h"

#include <algorithm>

TCompassTextLayout::TCompassTextLayout(TCanvas &Canvas, const TCompassAnchors &Src, TCompassAnchors &Now, bool Wrap,
                                       double Opacity, double Scale)
    : canvas(Canvas), src(Src), now(Now), wrap(Wrap), opacity(Opacity), scale(Scale)
{
    // StartArc recognises the first line at an anchor by its rectangle still being equal to the
    // one in src, so both sets must start out the same.
    now = src;
}

// Must run before any other step for a cell, since the measuring and drawing methods read the
// fields set here. For markup, plain becomes the text of the runs joined without their tags, which
// is what the layout measures. The font is set before the line height is taken because TextSize
// measures with the canvas's current font.
bool TCompassTextLayout::Prepare(TCompassItem &Item, THtmlParser &Parser)
{
    item = &Item;
    const bool markup = Item.Text().contains(u'<');
    plain.clear();
    if (markup) {
        Parser.SetText(Item.Text());
        Parser.Execute();
        for (const auto &token : Parser.Parse())
            if (const auto *run = dynamic_cast<const THtmlText *>(token.get()))
                plain += run->FLine;
    } else {
        plain = Item.Text();
    }
    count = GetCharCount(plain);
    SetCanvasFont(Item);
    lineH = canvas.TextSize(plain).height() * Item.FontScale().y();
    adjRect = Item.AdjRect() * scale;
    anchor = ShowPositionToIndex(Item.ShowPos());
    return markup;
}

void TCompassTextLayout::Show(TCompassItem &Item)
{
    THtmlParser parser;
    const bool markup = Prepare(Item, parser);
    TCharStep step;
    double column = 0, width = 0;
    if (!Item.ShowRotate())
        LayoutUpright(step);
    else if (Item.ShowVH() == TShowVH::Horz)
        LayoutArc(step);
    else
        LayoutColumn(step, column, width);
    DrawCharacters(markup ? &parser : nullptr, step);
    if (Item.ShowRotate() && Item.ShowVH() == TShowVH::Horz)
        FinishArc();
    else if (Item.ShowRotate())
        FinishColumn(column, width);
}

// The result is above 0 and at most 1, where 1 means that the cell needs no shrinking. Upright
// text is not measured at all.
double TCompassTextLayout::LineFit(TCompassItem &Item)
{
    if (!Item.ShowRotate())
        return 1;
    THtmlParser parser;
    Prepare(Item, parser);
    if (Item.ShowVH() != TShowVH::Horz)
        return ColumnFit();
    // The arc is measured between StartArc and FinishArc because an angle depends on the radius
    // the line will really have, and because the next cell at this anchor must be measured one
    // line further on.
    StartArc();
    const double angle = LineAngle(Arc(Item.WordSpace() * scale));
    const double deep = BandFit();
    FinishArc();
    // A sector all round the circle has no neighbours to keep apart from.
    const double span = FloatMod(src.Deg[2] - src.Deg[0], 360);
    // With a LineShare of 0.9, say, a sector of 15 degrees gives 13.5 degrees of room, and a line
    // of 18 degrees gets the factor 13.5 / 18 = 0.75. The smaller of this and the depth factor
    // wins.
    const double room = LineShare * span;
    return std::min(count > 0 && span > 0 && angle > room ? room / angle : 1, deep);
}

double TCompassTextLayout::BandFit() const
{
    // The characters hang from their circle outward when written to be read
    // from outside, inward otherwise. Lines stacked at an anchor grow away
    // from the anchor's own circle, so the stack shrinks about it.
    if (count == 0)
        return 1;
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    const double r = now.Rect[anchor].width() / 2;
    const double low = in ? r - lineH : r, high = in ? r : r + lineH;
    const double origin = src.Rect[anchor].width() / 2;
    const double outer = src.Rect[0].width() / 2, inner = src.Rect[6].width() / 2;
    double fit = 1;
    // With the anchor's circle at radius 90, the band's outer edge at 100 and the text reaching
    // 110, the factor is (100 - 90) / (110 - 90) = 0.5. The comparison with origin keeps the
    // divisor above 0.
    if (high > outer && high > origin)
        fit = std::min(fit, (outer - origin) / (high - origin));
    if (low < inner && low < origin)
        fit = std::min(fit, (origin - inner) / (origin - low));
    return fit > 0 ? fit : 1;
}

double TCompassTextLayout::ColumnFit() const
{
    // The column is count lines with a line space between each two (or,
    // circled, count - 1 circle steps and a line) and the cell's inset: the
    // lines shrink with the font, the spaces and the inset do not.
    const double room = (src.Rect[0].width() - src.Rect[6].width()) / 2 - adjRect;
    if (count == 0 || lineH <= 0)
        return 1;
    // A band 50 deep with an inset of 2 leaves 48; four lines of 12 with three spaces of 4 give
    // (48 - 12) / 48 = 0.75. ColumnStep takes the larger of the plain and the circle step, so both
    // limits have to hold and the smaller factor counts.
    double fit = (room - (count - 1) * item->LineSpace() * scale) / (count * lineH);
    if (item->ShowTextO())
        fit = std::min(fit, room / (lineH * ((count - 1) * 2 * item->TextOSize() + 1)));
    // A band too thin for any size keeps the size it was built with rather
    // than write nothing.
    return fit > 0 && fit < 1 ? fit : 1;
}

void TCompassTextLayout::SetCanvasFont(TCompassItem &Item)
{
    Item.Font().Family = TextFontFamily;
    canvas.Font() = Item.Font();
    // Only the canvas's copy of the size is scaled; scaling the item's own would compound with
    // each drawing.
    canvas.Font().Size *= scale * TextFontRatio * fontFit;
    canvas.Fill() = TBrush{Item.Color(), TBrushKind::Solid};
}

// The same length spans a larger angle on a smaller circle, so this must be called after the
// anchor's rectangle has been moved to where the text goes.
double TCompassTextLayout::Arc(double Length) const
{
    return GetArcAngle(now.Rect[anchor], Length);
}

QPointF TCompassTextLayout::Point(double Angle) const
{
    return GetCirclePoint(now.Rect[anchor], Angle);
}

double TCompassTextLayout::CharArc(const QString &Char)
{
    return Arc(canvas.TextWidth(Char)) * item->FontScale().x();
}

double TCompassTextLayout::CircleDiameter(double H) const
{
    return item->ShowTextO() ? 2 * H * item->TextOSize() : 0;
}

QRectF TCompassTextLayout::CircleTrack() const
{
    // Turned characters' circles stand in the middle of the line, half a
    // line off the circle the characters' top edges are on.
    if (!item->ShowRotate())
        return now.Rect[anchor];
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    return GetInflatedRect(now.Rect[anchor], float(in ? -lineH / 2 : lineH / 2));
}

double TCompassTextLayout::ArcStep(double A, double F) const
{
    if (!item->ShowTextO())
        return A + F;
    // A circled character advances by at least the diameter of its circle, measured on the track
    // where the circles' centres lie.
    return std::max(A + F, GetArcAngle(CircleTrack(), CircleDiameter(lineH)));
}

double TCompassTextLayout::ColumnStep(double H) const
{
    return std::max(item->LineSpace() * scale + H, CircleDiameter(H));
}

namespace {

QStringList Characters(const QString &Text, bool Reverse)
{
    TCharCodes codes = StrToCharCodes(Text);
    if (Reverse)
        codes = ReverseCharCodes(codes);
    QStringList chars;
    for (TCharCode code : codes)
        chars.append(CharCodeToStr(code));
    return chars;
}

} // namespace

void TCompassTextLayout::LayoutUpright(TCharStep &Step)
{
    const double f = Arc(item->WordSpace() * scale);
    const QStringList chars = Characters(plain, false);
    // Characters are placed by their centres, so only the steps between them count. Three
    // characters with steps of 4 degrees give 8, and a middle column at 90 puts them at 86, 90 and
    // 94 if AdjAngle is 0.
    double g = 0;
    for (int i = 0; i + 1 < chars.size(); ++i)
        g += ArcStep(CharArc(chars[i]), f);
    // Start and end columns put the first character on the column's angle;
    // the middle column centres the whole text on it.
    if (anchor % 3 == 1)
        now.Deg[anchor] = now.Deg[anchor] - g / 2 + item->AdjAngle();
    // The step runs after this method has returned, hence f is captured by value.
    Step = [this, f](const QString &c) {
        const QSizeF size = canvas.TextSize(c);
        const double a = Arc(size.width() * item->FontScale().x());
        const QPointF pt = Point(now.Deg[anchor]);
        if (item->ShowTextO())
            DrawCircle(pt, lineH);
        DrawRotatedText(canvas, pt, QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                        item->FontScale().x(), item->FontScale().y(), 0, c, opacity, false);
        now.Deg[anchor] += ArcStep(a, f);
    };
}

// H is the depth of the text including its inset. With an outer radius of 100, a line of 10 and an
// inset of 2, text hanging inward starts on radius 98, and text standing outward starts on 100 -
// 12 = 88 and reaches 98, so both fill the same band.
void TCompassTextLayout::ResizeAnchor(double H)
{
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    double d = 0;
    switch (anchor / 3) {
    case 0: d = in ? -adjRect : -H; break;
    case 1: d = in ? H / 2 : -H / 2; break;
    default: d = in ? H : adjRect; break;
    }
    now.Rect[anchor] = GetInflatedRect(now.Rect[anchor], float(d));
}

void TCompassTextLayout::StartArc()
{
    // The first line at an anchor moves off the anchor circle by its own
    // height; later lines were already moved on by the cell before them.
    ResizeAnchor(now.Rect[anchor] == src.Rect[anchor] ? lineH + adjRect : -adjRect);
}

double TCompassTextLayout::LineAngle(double F)
{
    const QStringList chars = Characters(plain, false);
    double g = 0;
    for (int i = 0; i < chars.size(); ++i) {
        const double a = CharArc(chars[i]);
        // The last character adds only its own width: three of 4 degrees with a word space of 1
        // make 14.
        g += i + 1 < chars.size() ? ArcStep(a, F) : a;
    }
    return FloatMod(g, 360);
}

void TCompassTextLayout::LayoutArc(TCharStep &Step)
{
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    StartArc();
    const double f = Arc(item->WordSpace() * scale);
    const double g = LineAngle(f);
    double s = now.Deg[anchor];
    // Inward text runs towards growing angles and outward text towards falling ones, so the latter
    // starts at the far end. For a line of 14 degrees in a start column at 30, inward text runs
    // from 30 to 44 and outward text from 44 back to 30.
    switch (anchor % 3) {
    case 0: s += in ? 0 : g; break;
    case 1: s += in ? -g / 2 : g / 2; break;
    default: s -= in ? g : 0; break;
    }
    now.Deg[anchor] = s + item->AdjAngle();
    Step = [this, f, in](const QString &c) {
        const double a = CharArc(c);
        DrawTurned(c, now.Deg[anchor], a);
        now.Deg[anchor] += in ? ArcStep(a, f) : -ArcStep(a, f);
    };
}

// Puts the angle back on the column and moves the circle by one line and its space: inward from
// the outer row, outward from the inner row, and in the hanging direction from the middle row.
void TCompassTextLayout::FinishArc()
{
    now.Deg[anchor] = src.Deg[anchor];
    const double k = lineH + item->LineSpace() * scale;
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    const int row = anchor / 3;
    const double d = row == 0 ? -k : row == 2 ? k : in ? -k : k;
    now.Rect[anchor] = GetInflatedRect(now.Rect[anchor], float(d));
}

void TCompassTextLayout::LayoutColumn(TCharStep &Step, double &Column, double &Width)
{
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    const QStringList chars = Characters(plain, false);
    // With wrapping off, the first pass is already the last. The width is measured after
    // ResizeAnchor, as it is an angle on the resized circle.
    for (bool wrapped = !wrap;; wrapped = true) {
        ResizeAnchor((count - 1) * ColumnStep(lineH) + lineH + adjRect);
        Width = 0;
        for (const QString &c : chars)
            Width = std::max(Width, CharArc(c));
        const int col = anchor % 3;
        Column = now.Deg[anchor] + (col == 0 ? Width / 2 : col == 2 ? -Width / 2 : 0);
        // A column that no longer fits at a top corner continues in the
        // opposite bottom corner; it never wraps twice.
        const bool overflows = (anchor == 0 && Column > now.Deg[2]) || (anchor == 2 && now.Deg[0] > Column);
        if (wrapped || !overflows)
            break;
        // Undoes the resizing of the top corner before leaving it, so that a later cell there
        // finds it unmoved.
        now.Rect[anchor] = src.Rect[anchor];
        anchor = anchor == 0 ? 8 : 6;
    }
    const double column = Column;
    Step = [this, in, column](const QString &c) {
        const QSizeF size = canvas.TextSize(c);
        // Measured anew for each character, since a markup tag may have changed the font in
        // between.
        lineH = size.height() * item->FontScale().y();
        const double a = CharArc(c);
        const double deg = item->AdjAngle() + column + (in ? -a / 2 : a / 2);
        now.Deg[anchor] = deg;
        DrawTurned(c, deg, a);
        const double d = ColumnStep(lineH);
        now.Rect[anchor] = GetInflatedRect(now.Rect[anchor], float(in ? -d : d));
    };
}

void TCompassTextLayout::FinishColumn(double Column, double Width)
{
    // The space is taken on the circle where the last character left the anchor, thus before the
    // rectangle is put back.
    const double f = Arc(item->WordSpace() * scale);
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    now.Rect[anchor] = src.Rect[anchor];
    // Column is the middle line of the column just drawn. In a start column at 30 with a width of
    // 6 and a space of 1, it is 33 and the next column starts at 33 + 1 + 3 = 37.
    switch (anchor % 3) {
    case 0: now.Deg[anchor] = Column + f + Width / 2; break;
    case 1: now.Deg[anchor] = in ? Column + f + Width : Column - f - Width; break;
    default: now.Deg[anchor] = Column - f - Width / 2; break;
    }
}

// Reversal works within each run of markup; the runs themselves keep their order. The font and
// fill left by the last tag do no harm, because SetCanvasFont sets both afresh for the next cell.
void TCompassTextLayout::DrawCharacters(const THtmlParser *Parser, const TCharStep &Step)
{
    const bool reverse = item->TextReverse();
    if (!Parser) {
        for (const QString &c : Characters(plain, reverse))
            Step(c);
        return;
    }
    const TCanvasFont baseFont = canvas.Font();
    const TBrush baseFill = canvas.Fill();
    const auto &tokens = Parser->Parse();
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (ApplyMarkupTag(canvas, baseFont, baseFill, *Parser, i, scale))
            continue;
        if (const auto *run = dynamic_cast<const THtmlText *>(tokens[i].get()))
            for (const QString &c : Characters(run->FLine, reverse))
                Step(c);
    }
}

// Step is the character's own arc without word space. The circle goes first so that the character
// lies on top of its fill.
void TCompassTextLayout::DrawTurned(const QString &Char, double Angle, double Step)
{
    const bool in = item->ShowIO() == TShowIO::ShowIn;
    const QSizeF size = canvas.TextSize(Char);
    if (item->ShowTextO())
        DrawCircle(GetCirclePoint(CircleTrack(), in ? Angle + Step / 2 : Angle - Step / 2), lineH);
    const QPointF p0 = Point(Angle);
    const QPointF p1 = Point(in ? Angle + Step : Angle - Step);
    // The character's top-left corner sits on the circle and its top edge
    // follows the chord towards the next character.
    DrawRotatedText(canvas, p0, QRectF(QPointF(0, 0), size), item->FontScale().x(), item->FontScale().y(),
                    GetVectorAngle(p1.x() - p0.x(), p1.y() - p0.y()), Char, opacity, false);
}

void TCompassTextLayout::DrawCircle(const QPointF &Centre, double Height)
{
    const double r = Height * item->TextOSize();
    QPainterPath circle;
    circle.addEllipse(Centre, r, r);
    // Saving and restoring keeps the text's own fill, with which the character is drawn next.
    canvas.Save();
    canvas.Fill() = item->TextOFill();
    if (IsVisible(canvas.Fill()))
        canvas.FillPath(circle, opacity);
    canvas.Stroke() = item->TextOStroke();
    canvas.Stroke().Thickness *= scale;
    if (IsVisible(canvas.Stroke()))
        canvas.DrawPath(circle, opacity);
    canvas.Restore();
}
