/*
 * Turns positions counted in cells into canvas rectangles and draws lines, boxes, text and trigram
 * figures there. Create fixes the pixel size of one cell, and the drawing methods of the grid go
 * through ToRect or ToPoint, so it must run before them. Text is sized from its block first and
 * then painted. Colours, stroke thickness, font size and family are set on the caller's canvas and
 * not restored, so a call can affect what is drawn after it.
 */
#include "foundation/graphics/VojTextGrid.h"

#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojHtmlText.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncMath.h"

#include <algorithm>

namespace {

double ShorterSide(const QRectF &R)
{
    return std::min(R.width(), R.height());
}

// A negative D shrinks the rectangle, which is how margins and insets are made here.
QRectF Grown(const QRectF &R, double D)
{
    return R.adjusted(-D, -D, D, D);
}

void ApplyTextFamily(TCanvas &Canvas)
{
    if (UseTextFontFamily)
        Canvas.Font().Family = TextFontFamily;
}

// The lines of each trigram, top line first: 1 solid, 0 broken.
const char *const trigramLines[8] = {"000", "111", "011", "101", "001", "110", "010", "100"};

} // namespace

// The cell size comes from what the margin leaves: a 200 by 100 rectangle with a scaled margin of
// 0.05 loses 5 on each side, and 10 columns over the remaining 190 are 19 wide each.
void TTextGrid::Create(const QRectF &Rect1, int GridX, int GridY, double MarginSize, bool IsScale)
{
    Rect = Rect1;
    Margin = 0;
    if (MarginSize != 0) {
        Margin = IsScale ? MarginSize * ShorterSide(Rect1) : MarginSize * ScreenScale();
        Rect = Grown(Rect1, -Margin);
    }
    X = GridX;
    Y = GridY;
    OneW = Rect.width() / GridX;
    OneH = Rect.height() / GridY;
    // Goes back to centred on every call, so a different alignment has to be set after Create.
    VTextAlign = TTextAlign::Center;
}

QRectF TTextGrid::ToRect(double x1, double y1, double w1, double h1) const
{
    return QRectF(Rect.left() + x1 * OneW, Rect.top() + y1 * OneH, w1 * OneW, h1 * OneH);
}

QPointF TTextGrid::ToPoint(double x1, double y1) const
{
    return QPointF(Rect.left() + x1 * OneW, Rect.top() + y1 * OneH);
}

// Changes only the stroke colour; the lines take whatever thickness the canvas already has.
void TTextGrid::DrawGrid(TCanvas &Canvas1) const
{
    Canvas1.Stroke().Color = 0xFFDCDCDC;
    for (int row = 0; row < Y; ++row)
        for (int column = 0; column < X; ++column)
            Canvas1.DrawRect(ToRect(column, row, 1, 1), 0, 0, 1);
}

void TTextGrid::DrawBorder(TCanvas &Canvas1, double BoxLineSize1, double Radius1) const
{
    Canvas1.Stroke().Color = 0xFF808080;
    Canvas1.Stroke().Thickness = BoxLineSize1 * ScreenScale();
    const QRectF r = ToRect(0, 0, X, Y);
    const double radius = ShorterSide(r) * Radius1;
    Canvas1.DrawRect(r, radius, radius, 1);
}

void TTextGrid::DrawRect(TCanvas &Canvas1, double x1, double y1, double x2, double y2) const
{
    Canvas1.DrawRect(ToRect(x1, y1, x2, y2), 0, 0, 1);
}

void TTextGrid::FillRect(TCanvas &Canvas1, double x1, double y1, double x2, double y2, TAlphaColor Color1,
                         double Radius1) const
{
    Canvas1.Fill().Color = Color1;
    const QRectF r = ToRect(x1, y1, x2, y2);
    const double radius = ShorterSide(r) * Radius1;
    Canvas1.FillRect(r, radius, radius, 1);
}

void TTextGrid::DrawLine(TCanvas &Canvas1, double x1, double y1, double x2, double y2) const
{
    Canvas1.DrawLine(ToPoint(x1, y1), ToPoint(x2, y2), 1);
}

double TTextGrid::FontSizeFor(TCanvas &Canvas1, const QRectF &R, double w1, double h1, const QString &Str,
                              double FontScale1) const
{
    if (FontScale1 < 0) {
        // Fitted to the block, measured in the canvas's current family.
        double size = ShorterSide(R) * TextFontRatio;
        // A trial size for measuring only; DrawText sets the final size afterwards.
        Canvas1.Font().Size = size;
        const double width = Canvas1.TextWidth(Str);
        const double maximum = FontScale1 < -2 ? -FontScale1 : 0;
        const double factor = FontScale1 < -2 ? 0.9 : -FontScale1;
        // Text that is too wide shrinks in proportion: 200 measured at size 40 in a block 100 wide
        // gives 20 before the factor. With FontScale1 at -30 the factor 0.9 makes that 18, and
        // sizes above 30 are cut to 30.
        size = width > R.width() ? size * (R.width() / width) * factor : size * factor;
        return maximum > 0 ? std::min(size, maximum) : size;
    }
    // Cell-sized: the other side, or one cell along the long side.
    const bool wide = w1 >= h1;
    const double longPixels = wide ? R.width() : R.height();
    const double shortPixels = wide ? R.height() : R.width();
    double cells = wide ? w1 : h1;
    // In a square block a short text may use the whole width: two characters in 3 by 3 cells of 20
    // pixels get 60 / 2 = 30 instead of 20. DrawText returns early on an empty text, so this never
    // divides by a length of zero.
    if (w1 == h1)
        cells = std::min(cells, double(Str.size()));
    return std::min(shortPixels, longPixels / cells) * FontScale1 * TextFontRatio;
}

double TTextGrid::DrawText(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                           double FontScale1, TTextAlign TextAlign1, double Opacity1) const
{
    if (Str.isEmpty())
        return 0;
    QRectF r = ToRect(x1, y1, w1, h1);
    const double size = FontSizeFor(Canvas1, r, w1, h1, Str, FontScale1);
    Canvas1.Font().Size = size;
    // Centred text gets room on every side, so that it is never clipped.
    if (TextAlign1 == TTextAlign::Center)
        r = Grown(r, size / 2 * TextFontRatio);
    ApplyTextFamily(Canvas1);
    Canvas1.FillText(r, Str, TextAlign1, TTextAlign::Center, Opacity1);
    return size;
}

void TTextGrid::DrawTextV(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                          double FontScale1, double Opacity1) const
{
    if (Str.isEmpty())
        return;
    const QRectF block = ToRect(x1, y1, w1, h1);
    // At FontScale1 0.8 a 20 by 100 block loses 2 on each side and becomes 16 by 96.
    const QRectF r = Grown(block, -(1 - FontScale1) / 2 * ShorterSide(block));
    DrawVertText(Canvas1, r, Str, Opacity1, VTextAlign);
}

void TTextGrid::FillBlockBox(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                             TAlphaColor BackgroundColor1, TAlphaColor TextColor1, double RadiusScale) const
{
    const QRectF r = ToRect(x1, y1, w1, h1);
    const double radius = ShorterSide(r) * RadiusScale;
    // A single character gets a square box drawn in by the radius, longer text the whole block.
    // The length counts UTF-16 units, so a surrogate pair is treated as longer text.
    const QRectF box = Str.size() == 1 ? Grown(GetSquareRect(r, 0), -radius) : r;
    Canvas1.Fill().Color = BackgroundColor1;
    Canvas1.FillRect(box, 2 * radius, 2 * radius, 1);
    // Must follow the box fill, because the text drawn next relies on this colour.
    Canvas1.Fill().Color = TextColor1;
}

void TTextGrid::DrawBlockText(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                              double FontScale1, TAlphaColor BackgroundColor1, TAlphaColor TextColor1,
                              double RadiusScale) const
{
    FillBlockBox(Canvas1, x1, y1, w1, h1, Str, BackgroundColor1, TextColor1, RadiusScale);
    DrawText(Canvas1, x1, y1, w1, h1, Str, FontScale1, TTextAlign::Center, 1);
}

void TTextGrid::DrawBlockTextV(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                               double FontScale1, TAlphaColor BackgroundColor1, TAlphaColor TextColor1,
                               double RadiusScale) const
{
    FillBlockBox(Canvas1, x1, y1, w1, h1, Str, BackgroundColor1, TextColor1, RadiusScale);
    DrawTextV(Canvas1, x1, y1, w1, h1, Str, FontScale1, 1);
}

void TTextGrid::DrawDivin8Symbol(TCanvas &Canvas1, double x1, double y1, double w1, double h1, int Divin1,
                                 double FontScale1) const
{
    const QRectF square = GetSquareRect(ToRect(x1, y1, w1, h1), 0);
    // The inset is taken in full from each side, not halved as in DrawTextV: at 0.8 a square of 50
    // shrinks to 30, and at 0.5 nothing is left.
    DrawTrigram(Canvas1, Grown(square, -(1 - FontScale1) * square.width()), Divin1);
}

void TTextGrid::DrawTextHtml(TCanvas &Canvas1, double x1, double y1, double w1, double h1, const QString &Str,
                             double FontScale1, TTextAlign TextAlign1, TTextAlign VTextAlign1) const
{
    if (Str.isEmpty())
        return;
    // Without markup VTextAlign1 has no effect, since DrawText centres vertically.
    if (!Str.contains(u'<')) {
        DrawText(Canvas1, x1, y1, w1, h1, Str, FontScale1, TextAlign1, 1);
        return;
    }
    DrawHtmlText(Canvas1, ToRect(x1, y1, w1, h1), Str, TextAlign1, VTextAlign1, FontScale1, 1);
}

void DrawVertText(TCanvas &Canvas, const QRectF &R, const QString &Str, double Opacity, TTextAlign VTextAlign)
{
    const TCharCodes codes = StrToCharCodes(Str);
    const int n = int(codes.size());
    if (n == 0)
        return;
    const double h = R.height(), w = R.width();
    // Square cells as wide as R when the column fits, otherwise H / n.
    const double cell = (h > w && n * w < h) ? w : h / n;
    Canvas.Font().Size = cell * TextFontRatio;
    ApplyTextFamily(Canvas);
    const double left = R.left() + (w - cell) / 2;
    // Any alignment other than Center starts at the top; when the cells are H / n the column fills
    // the height and both agree.
    double top = VTextAlign == TTextAlign::Center ? R.top() + (h - n * cell) / 2 : R.top();
    for (const TCharCode code : codes) {
        const QRectF box(left, top, cell, cell);
        // The box grows evenly around its centre, so a glyph larger than its cell has room without
        // moving.
        Canvas.FillText(Grown(box, cell / 2), CharCodeToStr(code), TTextAlign::Center, TTextAlign::Center, Opacity);
        top += cell;
    }
}

void DrawTrigram(TCanvas &Canvas, const QRectF &R, int Divin)
{
    // Keeps the index inside the table; any other number draws nothing.
    if (Divin < 0 || Divin > 7)
        return;
    // Seven columns make a broken line of 3 cells, a gap of 1 and 3 cells; five rows put the lines
    // in rows 0, 2 and 4 with an empty row between.
    const TTextGrid grid(R, 7, 5);
    for (int k = 0; k < 3; ++k) {
        const int row = 2 * k;
        if (trigramLines[Divin][k] == '1') {
            Canvas.FillRect(grid.ToRect(0, row, 7, 1), 0, 0, 1);
        } else {
            Canvas.FillRect(grid.ToRect(0, row, 3, 1), 0, 0, 1);
            Canvas.FillRect(grid.ToRect(4, row, 3, 1), 0, 0, 1);
        }
    }
}
