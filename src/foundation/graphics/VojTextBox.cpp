/*
 * Lays out texts character by character at nine positions of a rectangle, then draws or searches
 * them. The order is Create, BeginUpdate, AddText, EndUpdate, then ShowText, PtInText or FindTag,
 * as AddText gives characters only a size and EndUpdate their places. TextAry and TextLine run in
 * parallel: the same indexes give a line's characters and its measurements. Laying out one
 * position can shrink Rect or DesRect, or move columns to another position, so the order of
 * positions matters.
 */
#include "foundation/graphics/VojTextBox.h"

#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/text/VojFunc.h"

#include <algorithm>

TPositionArray<TShowPosition> TextOverflowPos{};

namespace {

using P = TShowPosition;

bool IsBottomRow(int p)
{
    return p == int(P::LeftBottom) || p == int(P::Bottom) || p == int(P::RightBottom);
}

bool IsRightColumn(int p)
{
    return p == int(P::RightTop) || p == int(P::RightCenter) || p == int(P::RightBottom);
}

bool IsMiddleColumn(int p)
{
    return p == int(P::Top) || p == int(P::Center) || p == int(P::Bottom);
}

bool IsMiddleRow(int p)
{
    return p == int(P::LeftCenter) || p == int(P::Center) || p == int(P::RightCenter);
}

void MoveLine(QList<TTextBase> &Line, double dx, double dy)
{
    for (TTextBase &base : Line)
        base.Rect.translate(dx, dy);
}

bool Holds(const QRectF &R, const QPointF &Point)
{
    // The right and bottom edges lie outside, so a point on the border of two touching boxes
    // belongs to one of them only.
    return Point.x() >= R.left() && Point.x() < R.right() && Point.y() >= R.top() && Point.y() < R.bottom();
}

} // namespace

TTextBase TTextBase::Create(const QRectF &Rect1, int Tag1)
{
    TTextBase base;
    base.Rect = Rect1;
    base.Tag = Tag1;
    return base;
}

void TTextBox::Create(const QRectF &Rect1, TShowVH ShowVH1, double LineSpaces1, double MarginScale1, bool Wrap1,
                      double SpaceScale1)
{
    Rect = Rect1;
    if (MarginScale1 != 0) {
        // The shorter side sets the margin for all four edges: 100 by 40 with a scale of 0.1 loses
        // 4 at each, leaving 92 by 32.
        const double margin = std::min(Rect1.width(), Rect1.height()) * MarginScale1;
        Rect = Rect1.adjusted(margin, margin, -margin, -margin);
    }
    LineSpaces = LineSpaces1;
    Wrap = Wrap1;
    SpaceScale = SpaceScale1;
    PosShowVH.fill(ShowVH1);
    HaveFixPos.fill(false);
}

void TTextBox::BeginUpdate()
{
    // Characters and line records are dropped together, as both lists must stay equally long.
    for (int p = 0; p < 10; ++p) {
        PosCount[p] = QPoint(0, 0);
        TextAry[p].clear();
        TextLine[p].clear();
    }
}

void TTextBox::AddText(const QString &Str, TShowPosition ShowPosition1, double WordSpaces1, int Tag1, bool NewLine1,
                       bool Fix1, double FontSize1, TAlphaColor FontColor1, TFontStyles FontStyle1,
                       TAlphaColor BackgroundColor1, TAlphaColor BorderColor1)
{
    if (Str.isEmpty() || ShowPosition1 == P::None)
        return;
    const int p = int(ShowPosition1);
    TCharCodes codes = StrToCharCodes(Str);
    const int n = int(codes.size());
    // The first text of a position opens a line even without NewLine1, so last() below has an
    // element. PosCount holds the current line's characters in x and the number of lines in y.
    if (NewLine1 || TextAry[p].isEmpty()) {
        PosCount[p] = QPoint(0, PosCount[p].y() + 1);
        TextAry[p].append(QList<TTextBase>());
        TextLine[p].append(TTextLine());
    }
    const bool vertical = PosShowVH[p] == TShowVH::Vert;
    // Vertical bottom columns stack upwards: stored last character first.
    if (vertical && IsBottomRow(p))
        std::reverse(codes.begin(), codes.end());
    QList<TTextBase> &line = TextAry[p].last();
    TTextLine &info = TextLine[p].last();
    // Text joining a line needs one more gap, before its first character. At size 10 and spacing
    // 2, "AB" adds 2 + 20 = 22 and a following "C" adds 2 + 10, giving 34 for three characters and
    // two gaps.
    const int gaps = line.isEmpty() ? n - 1 : n;
    for (const TCharCode code : codes) {
        TTextBase base = TTextBase::Create(QRectF(0, 0, FontSize1, FontSize1), Tag1);
        base.SrcText = Str;
        base.Text = CharCodeToStr(code);
        base.FontSize = FontSize1;
        base.FontColor = FontColor1;
        base.FontStyle = FontStyle1;
        base.BackgroundColor = BackgroundColor1;
        base.BorderColor = BorderColor1;
        line.append(base);
    }
    // A line has one spacing and one Fix, set by the last text added to it.
    info.WordSpaces = WordSpaces1;
    info.Fix = Fix1;
    if (Fix1)
        HaveFixPos[p] = true;
    const double along = gaps * WordSpaces1 + n * FontSize1;
    if (vertical) {
        info.Size.rheight() += along;
        info.Size.setWidth(std::max(info.Size.width(), FontSize1));
    } else {
        info.Size.rwidth() += along;
        info.Size.setHeight(std::max(info.Size.height(), FontSize1));
    }
    PosCount[p].rx() += n;
}

double TTextBox::Advance(const TTextBase &Base, TShowVH ShowVH) const
{
    // Only the step to the next character changes; the box stays a FontSize square. At size 20 and
    // SpaceScale 0.5 a space steps by 10.
    if (ShowVH == TShowVH::Horz && Base.Text == u" ")
        return Base.FontSize * SpaceScale;
    return Base.FontSize;
}

// Lines starting at the left edge: from the top down, or (BottomUp) from
// the bottom up. Visual lines are counted.
void TTextBox::LayoutHorzLeft(int p, bool BottomUp, QList<double> &Lengths, double &y)
{
    y = BottomUp ? Rect.bottom() : Rect.top();
    for (int i = 0; i < TextAry[p].size(); ++i) {
        const TTextLine &info = TextLine[p][i];
        const double cy = info.Size.height(), ws = info.WordSpaces;
        const double step = BottomUp ? -(cy + LineSpaces) : cy + LineSpaces;
        double x = Rect.left();
        Lengths.append(0);
        QList<TTextBase> &line = TextAry[p][i];
        for (int j = 0; j < line.size(); ++j) {
            TTextBase &base = line[j];
            const double fs = base.FontSize;
            // The first character is placed even when it does not fit, so no row stays empty. Each
            // row gets its own entry in Lengths, and Line tells Centre which one to use.
            if (j > 0 && Wrap && x + fs + ws > Rect.right()) {
                y += step;
                x = Rect.left();
                Lengths.append(0);
            }
            // Smaller characters are centred in the line's height. With y 100, a height of 20 and
            // a size of 10, the bottom-up top is 85, midway in 80 to 100.
            const double top = BottomUp ? y - (cy + fs) / 2 : y + (cy - fs) / 2;
            base.Rect.moveTo(x, top);
            base.Line = int(Lengths.size()) - 1;
            const double advance = Advance(base, TShowVH::Horz);
            Lengths.last() += advance + ws;
            x += advance + ws;
        }
        y += step;
        if (BottomUp && info.Fix)
            Rect.setBottom(y); // later lines and positions stand above a fixed line
    }
}

// Right-aligned lines, last character first; a wrap puts the end of the
// line on the upper row.
void TTextBox::LayoutHorzRight(int p, bool BottomUp, double &y)
{
    y = BottomUp ? Rect.bottom() : Rect.top();
    for (int i = 0; i < TextAry[p].size(); ++i) {
        const TTextLine &info = TextLine[p][i];
        const double cy = info.Size.height(), ws = info.WordSpaces;
        const double step = BottomUp ? -(cy + LineSpaces) : cy + LineSpaces;
        double x = Rect.right();
        QList<TTextBase> &line = TextAry[p][i];
        for (int j = int(line.size()) - 1; j >= 0; --j) {
            TTextBase &base = line[j];
            const double fs = base.FontSize;
            // A box is placed by its left edge, so x moves back by the advance first. Row lengths
            // are not gathered, as right-hand positions are not centred across.
            x -= Advance(base, TShowVH::Horz);
            if (Wrap && j != line.size() - 1 && x - fs - ws < Rect.left()) {
                y += step;
                x = Rect.right() - fs;
            }
            base.Rect.moveTo(x, BottomUp ? y - (cy + fs) / 2 : y + (cy - fs) / 2);
            x -= ws;
        }
        y += step;
    }
}

// Columns of the top and middle rows, from the left (or from the right),
// each starting at t0. Columns beyond the position's area go to its
// overflow target. Visual columns are counted.
void TTextBox::LayoutVertTop(int p, bool RightToLeft, QList<double> &Lengths, double &x)
{
    // The middle row starts at half height, and Centre later lifts each column by half its length.
    // Wrapping may therefore use the full height: a column 80 long in 100 ends up 10 below the
    // top.
    const double t0 = IsMiddleRow(p) ? Rect.top() + Rect.height() / 2 : Rect.top();
    x = RightToLeft ? Rect.right() : Rect.left();
    for (int i = 0; i < TextAry[p].size(); ++i) {
        const TTextLine &info = TextLine[p][i];
        const double cx = info.Size.width(), ws = info.WordSpaces;
        if (RightToLeft) {
            x -= cx;
            // The first column that does not fit takes all later ones with it, which keeps their
            // order. The loop must end here, as MoveTextAry has removed this line and info with
            // it.
            if (x < DesRect[p].left()) {
                MoveTextAry(TShowPosition(p), i);
                break;
            }
        } else if (x + cx + LineSpaces > DesRect[p].right()) {
            MoveTextAry(TShowPosition(p), i);
            break;
        }
        double y = t0;
        Lengths.append(0);
        QList<TTextBase> &line = TextAry[p][i];
        for (int j = 0; j < line.size(); ++j) {
            TTextBase &base = line[j];
            const double fs = base.FontSize;
            if (j > 0 && Wrap && (y - t0) + fs + ws > Rect.height()) {
                y = t0;
                x += RightToLeft ? -(cx + LineSpaces) : cx + LineSpaces;
                Lengths.append(0);
            }
            base.Rect.moveTo(x + (cx - fs) / 2, y);
            base.Line = int(Lengths.size()) - 1;
            Lengths.last() += fs + ws;
            y += fs + ws;
        }
        if (RightToLeft) {
            x -= LineSpaces;
            // Narrows LeftTop in case it is laid out later. With this column at 80 and LineSpaces
            // 4, x is 76 and the limit 84, so LeftTop's test x + cx + 4 > 84 lets its columns
            // reach 80 at most.
            if (p == int(P::RightTop))
                DesRect[int(P::LeftTop)].setRight(x + 2 * LineSpaces);
        } else {
            x += cx + LineSpaces;
            if (p == int(P::LeftTop))
                DesRect[int(P::RightTop)].setLeft(x - 2 * LineSpaces);
        }
    }
}

// Columns of the bottom row, characters stacked from the bottom up.
void TTextBox::LayoutVertBottom(int p, bool RightToLeft, double &x)
{
    x = RightToLeft ? Rect.right() : Rect.left();
    for (int i = 0; i < TextAry[p].size(); ++i) {
        const TTextLine &info = TextLine[p][i];
        const double cx = info.Size.width(), ws = info.WordSpaces;
        if (RightToLeft)
            x -= cx;
        double y = Rect.bottom();
        QList<TTextBase> &line = TextAry[p][i];
        for (int j = 0; j < line.size(); ++j) {
            TTextBase &base = line[j];
            const double fs = base.FontSize;
            // y rises before the character is placed, so the spacing lies below each one, the
            // lowest included.
            y -= fs + ws;
            if (Wrap && j > 0 && y < Rect.top()) {
                y = Rect.bottom() - fs - ws;
                x += RightToLeft ? -(cx + LineSpaces) : cx + LineSpaces;
            }
            base.Rect.moveTo(x + (cx - fs) / 2, y);
        }
        x += RightToLeft ? -LineSpaces : cx + LineSpaces;
    }
}

void TTextBox::Centre(int p, const QList<double> &Lengths, double Run)
{
    const bool vertical = PosShowVH[p] == TShowVH::Vert;
    const bool across = IsMiddleColumn(p), down = IsMiddleRow(p);
    if (!across && !down)
        return;
    for (int i = 0; i < TextAry[p].size(); ++i) {
        const double ws = TextLine[p][i].WordSpaces;
        for (TTextBase &base : TextAry[p][i]) {
            // Lengths includes a spacing after the last character, which is taken off here. The
            // layouts that gather no lengths serve positions centred by Run alone, or not at all.
            const double length = base.Line < Lengths.size() ? Lengths[base.Line] - ws : 0;
            double dx = 0, dy = 0;
            if (vertical) {
                // Run is a coordinate, not a width. With Rect from 0 to 100, two columns of 20 and
                // LineSpaces 4, it is 48; the last spacing off leaves 44, and half the free 56
                // moves the block by 28.
                if (across)
                    dx = (Rect.right() - (Run - LineSpaces)) / 2;
                if (down)
                    dy = -length / 2;
            } else {
                if (across)
                    dx = (Rect.width() - length) / 2;
                if (down)
                    dy = (Rect.top() + Rect.height() - Run) / 2;
            }
            base.Rect.translate(dx, dy);
        }
    }
}

void TTextBox::AccTextAry(TShowPosition Position)
{
    const int p = int(Position);
    if (p <= 0 || p > 9)
        return;
    QList<double> lengths;
    double run = 0;
    const bool right = IsRightColumn(p), bottom = IsBottomRow(p);
    if (PosShowVH[p] == TShowVH::Horz) {
        if (right)
            LayoutHorzRight(p, bottom, run);
        else
            LayoutHorzLeft(p, bottom, lengths, run);
    } else {
        if (bottom)
            LayoutVertBottom(p, right, run);
        else
            LayoutVertTop(p, right, lengths, run);
    }
    Centre(p, lengths, run);
    // From now on MoveTextAry will not add lines to this position.
    laidOut[p] = true;
}

void TTextBox::MoveTextAry(TShowPosition Position, int y)
{
    const int p = int(Position);
    const int q = int(TextOverflowPos[p]);
    if (y < 0 || y >= TextAry[p].size())
        return;
    // A target already laid out would leave the moved lines unplaced: they
    // are dropped as if there were no target.
    if (q != int(P::None) && q != p && !laidOut[q]) {
        TextAry[q].append(TextAry[p].mid(y));
        TextLine[q].append(TextLine[p].mid(y));
    }
    // Both lists are cut alike, whether the lines were moved or dropped.
    TextAry[p].resize(y);
    TextLine[p].resize(y);
}

double TTextBox::LineBottom(int p) const
{
    // An empty position gives 0, which EndUpdate takes as nothing to keep clear of.
    double result = 0;
    for (int i = 0; i < TextAry[p].size(); ++i)
        if (!TextAry[p][i].isEmpty())
            result = std::max(result, TextAry[p][i].first().Rect.top() + TextLine[p][i].Size.height());
    return result;
}

void TTextBox::PushBelow(int p, double y)
{
    for (int i = 0; i < TextAry[p].size(); ++i) {
        QList<TTextBase> &line = TextAry[p][i];
        if (line.isEmpty())
            continue;
        // Lines already low enough stay. With a top of 10, a spacing of 2 and y 20, d is -8 and
        // the line moves down 8 to 18, so that top plus spacing meets y.
        const double d = line.first().Rect.top() + TextLine[p][i].WordSpaces - y;
        if (d < 0)
            MoveLine(line, 0, -d);
    }
}

void TTextBox::EndUpdate()
{
    // Fixed positions go first, because a fixed bottom line laid out from the left raises Rect's
    // bottom for those after it. The flags are cleared beforehand, otherwise overflow would be
    // dropped as if its target were done.
    DesRect.fill(Rect);
    laidOut.fill(false);
    for (int p = 1; p < 10; ++p)
        if (HaveFixPos[p])
            AccTextAry(TShowPosition(p));
    for (int p = 1; p < 10; ++p)
        if (!HaveFixPos[p])
            AccTextAry(TShowPosition(p));
    // Keep the middle row clear of the top row.
    const double top =
        std::max({0.0, LineBottom(int(P::LeftTop)), LineBottom(int(P::Top)), LineBottom(int(P::RightTop))});
    // Only in boxes taller than wide does the centre give way to the top row.
    if (Rect.height() > Rect.width() && top > 0)
        PushBelow(int(P::Center), top);
    const double centre = LineBottom(int(P::Center));
    // The centre has its final place by now, so the side positions can be pushed below it. Without
    // centre text each side only clears the top corner above it.
    if (centre > 0) {
        PushBelow(int(P::LeftCenter), centre);
        PushBelow(int(P::RightCenter), centre);
    } else {
        PushBelow(int(P::LeftCenter), LineBottom(int(P::LeftTop)));
        PushBelow(int(P::RightCenter), LineBottom(int(P::RightTop)));
    }
}

void TTextBox::ShowText(TCanvas &Canvas1, double Opacity1) const
{
    // Every character sets its own size, style and colour, so the caller's font and fill are kept
    // and put back at the end.
    const TCanvasFont savedFont = Canvas1.Font();
    const TBrush savedFill = Canvas1.Fill();
    if (UseTextFontFamily)
        Canvas1.Font().Family = TextFontFamily;
    for (const auto &lines : TextAry) {
        for (const auto &line : lines) {
            for (const TTextBase &base : line) {
                const double grow = Canvas1.Font().Size / 2 * TextFontRatio;
                const QRectF textRect = base.Rect.adjusted(-grow, -grow, grow, grow);
                // A colour value of 0 stands for none. The box is 6% of the width larger on each
                // side: for a width of 20, g is 1.2 and the corner radius 2.4.
                if (base.BackgroundColor != 0 || base.BorderColor != 0) {
                    const double g = 0.06 * base.Rect.width();
                    const QRectF box = base.Rect.adjusted(-g, -g, g, g);
                    if (base.BackgroundColor != 0) {
                        Canvas1.Fill().Color = base.BackgroundColor;
                        Canvas1.FillRect(box, 2 * g, 2 * g, Opacity1);
                    }
                    if (base.BorderColor != 0) {
                        Canvas1.Stroke().Color = base.BorderColor;
                        Canvas1.Stroke().Thickness = 2 * g * 0.2 * ScreenScale();
                        Canvas1.DrawRect(box, 2 * g, 2 * g, Opacity1);
                    }
                }
                Canvas1.Font().Size = base.FontSize * TextFontRatio;
                Canvas1.Font().Style = base.FontStyle;
                Canvas1.Fill().Color = base.FontColor;
                Canvas1.FillText(textRect, base.Text, TTextAlign::Center, TTextAlign::Center, Opacity1);
            }
        }
    }
    Canvas1.Font() = savedFont;
    Canvas1.Fill() = savedFill;
}

TTextBase TTextBox::PtInText(const QPointF &Point1) const
{
    // Where boxes overlap, the first in position and line order wins. The result is a copy, and a
    // default TTextBase when nothing is hit.
    for (const auto &lines : TextAry)
        for (const auto &line : lines)
            for (const TTextBase &base : line)
                if (Holds(base.Rect, Point1))
                    return base;
    return TTextBase();
}

TTextBase TTextBox::FindTag(int Tag1) const
{
    // The characters of one AddText share its tag, so this gives the first one stored, which for
    // vertical bottom positions is the text's last character. Without a match the result is a
    // default TTextBase.
    for (const auto &lines : TextAry)
        for (const auto &line : lines)
            for (const TTextBase &base : line)
                if (base.Tag == Tag1)
                    return base;
    return TTextBase();
}
