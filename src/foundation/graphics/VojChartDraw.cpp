/*
 * Draws arrows, rotated text and a twelve-entry board with its links on a canvas, and loads
 * built-in pictures. The board routines share one grid: four columns and four rows parted by three
 * borders, a cell being a quarter of what the borders leave. DrawGonFrame, GetGonRect and
 * DrawGonLinks therefore line up only when given matching rectangles and border widths. The
 * rectangle DrawGonFrame returns is the one the other two fit, GetGonRect with margin 0.
 */
#include "foundation/graphics/VojChartDraw.h"

#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"

#include <QFile>
#include <cmath>
#include <numbers>

namespace {

// Column and row of each board entry; entry 12 is the centre block.
constexpr int gonColumn[13] = {3, 2, 1, 0, 0, 0, 0, 1, 2, 3, 3, 3, 1};
constexpr int gonRow[13] = {3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 1, 2, 1};

// Anchors of the relation lines in cells, and the inward direction of mode 1.
constexpr double linkXInner[12] = {3, 2.5, 1.5, 1, 1, 1, 1, 1.5, 2.5, 3, 3, 3};
constexpr double linkYInner[12] = {3, 3, 3, 3, 2.5, 1.5, 1, 1, 1, 1, 1.5, 2.5};
constexpr double linkXCentre[12] = {3.5, 2.5, 1.5, 0.5, 0.5, 0.5, 0.5, 1.5, 2.5, 3.5, 3.5, 3.5};
constexpr double linkYCentre[12] = {3.5, 3.5, 3.5, 3.5, 2.5, 1.5, 0.5, 0.5, 0.5, 0.5, 1.5, 2.5};
// Corner entries 0, 3, 6 and 9 move on both axes, the others on one.
constexpr int linkDX[12] = {-1, 0, 0, 1, 1, 1, 1, 0, 0, -1, -1, -1};
constexpr int linkDY[12] = {-1, -1, -1, -1, 0, 0, 1, 1, 1, 1, 0, 0};

// Offsets are whole units, rounded to the nearest with ties to even.
QPointF Offset(const QPointF &Origin, double Angle, double Length)
{
    // Only the offset is rounded, so a fractional Origin keeps its fraction: 10.4 moved by 12.26
    // at angle 0 gives 22.4.
    return Origin + QPointF(std::nearbyint(std::cos(Angle) * Length), std::nearbyint(std::sin(Angle) * Length));
}

// Entry must be 0 to 11. The column and row add the borders lying before the cell. In mode 1 the
// push crosses the adjoining border and half the line's own width, so the stroke starts inside the
// centre block instead of over the border: entry 0 gets x = left + 3 * CellW + 3 * Border -
// (Border + Width / 2).
QPointF LinkPoint(const QRectF &R, int Entry, int Mode, double CellW, double CellH, double Border, double Width)
{
    const bool inner = Mode == 1;
    const double x = inner ? linkXInner[Entry] : linkXCentre[Entry];
    const double y = inner ? linkYInner[Entry] : linkYCentre[Entry];
    const double dx = inner ? linkDX[Entry] : 0, dy = inner ? linkDY[Entry] : 0;
    const double push = Border + Width / 2;
    return QPointF(R.left() + x * CellW + gonColumn[Entry] * Border + dx * push,
                   R.top() + y * CellH + gonRow[Entry] * Border + dy * push);
}

} // namespace

void DrawArrow(TCanvas &Canvas, const QPointF &From, const QPointF &To, double HeadLength, double HeadWidth,
               bool ShowLine, double Opacity, const TBrush *Fill, const TStrokeBrush &Stroke)
{
    if (HeadLength == 0)
        HeadLength = Stroke.Thickness * 12 * ScreenScale();
    if (HeadWidth == 0)
        HeadWidth = Stroke.Thickness * 5 * ScreenScale();
    // g is the length of a head side from tip to back corner, h the angle between that side and
    // the axis. Length 12 and width 5 give g = 12.26 and h = 0.205 radians. A length still 0 here,
    // as with a zero thickness, would divide by zero, hence the fixed right angle.
    const double g = std::sqrt(HeadLength * HeadLength + HeadWidth * HeadWidth / 4);
    const double h = HeadLength != 0 ? std::atan(HeadWidth / HeadLength / 2) : std::numbers::pi / 2;
    // The axis angle, turned so that it points from the tip back to From.
    double a = To.x() == From.x() ? std::numbers::pi / 2 : std::atan((To.y() - From.y()) / (To.x() - From.x()));
    // atan covers only half a turn, so a tip to the right of From, or straight below it, needs the
    // other half: From (0, 0) and To (10, 0) give 0, then -pi, which points left. Coinciding
    // points also come here and give a head pointing down.
    if ((To.y() >= From.y() && To.x() >= From.x()) || (To.y() <= From.y() && To.x() > From.x()))
        a -= std::numbers::pi;
    // The shaft stops behind the head so that it does not show through the tip.
    const QPointF shaftEnd = Offset(To, a, g);
    QPainterPath head;
    head.moveTo(Offset(To, a + h, g));
    head.lineTo(To);
    head.lineTo(Offset(To, a - h, g));
    Canvas.Stroke() = Stroke;
    if (Fill && Fill->Kind != TBrushKind::None) {
        // Closing adds the back edge; the outlined head stays an open V.
        head.closeSubpath();
        Canvas.Fill() = *Fill;
        Canvas.FillPath(head, Opacity);
    } else {
        Canvas.DrawPath(head, Opacity);
    }
    if (ShowLine)
        Canvas.DrawLine(From, shaftEnd, Opacity);
}

void DrawRotatedText(TCanvas &Canvas, const QPointF &P, const QRectF &R, double ScaleX, double ScaleY, double Angle,
                     const QString &Str, double Opacity, bool Outline)
{
    const QTransform saved = Canvas.Matrix();
    QTransform local;
    local.scale(ScaleX, ScaleY);
    // Qt applies the leftmost matrix first, and the caller's matrix comes last so that P is in the
    // caller's coordinates. With scale 2, angle 90 and P (100, 50), the text point (10, 0) becomes
    // (20, 0), (0, 20), then (100, 70).
    Canvas.SetMatrix(local * QTransform().rotate(Angle) * QTransform::fromTranslate(P.x(), P.y()) * saved);
    if (UseTextFontFamily)
        Canvas.Font().Family = TextFontFamily;
    // The halo goes first so that the filled text covers its inner part.
    if (Outline && HaloText) {
        const TStrokeBrush stroke = Canvas.Stroke();
        Canvas.Stroke() = HaloStroke;
        Canvas.StrokeText(R, Str, TTextAlign::Center, TTextAlign::Center, Opacity);
        Canvas.Stroke() = stroke;
    }
    Canvas.FillText(R, Str, TTextAlign::Center, TTextAlign::Center, Opacity);
    Canvas.SetMatrix(saved);
}

QRectF DrawGonFrame(TCanvas &Canvas, const QRectF &R, TAlphaColor OuterColor, TAlphaColor InnerColor, double OuterWidth,
                    double InnerWidth, double Radius)
{
    const double ow = OuterWidth * ScreenScale(), iw = InnerWidth * ScreenScale();
    // A stroke is centred on its path, so the rectangle is drawn half a width inside R.
    QRectF r = R.adjusted(ow / 2, ow / 2, -ow / 2, -ow / 2);
    if (ow > 0 && OuterColor != 0) {
        Canvas.Stroke().Color = OuterColor;
        Canvas.Stroke().Thickness = ow;
        Canvas.DrawRect(r, Radius, Radius, 1);
    }
    // Done even when the outer border is not drawn, so its room stays reserved.
    r.adjust(ow / 2, ow / 2, -ow / 2, -ow / 2);
    const double cw = (r.width() - 3 * iw) / 4, ch = (r.height() - 3 * iw) / 4;
    if (iw > 0 && InnerColor != 0) {
        Canvas.Stroke().Color = InnerColor;
        Canvas.Stroke().Thickness = iw;
        const double l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
        // Centres of the three borders: from top 2 with cells of 22 and borders of 4 they lie at
        // 26, 52 and 78.
        const double y1 = t + ch + iw / 2, y2 = t + 2 * ch + 1.5 * iw, y3 = t + 3 * ch + 2.5 * iw;
        const double x1 = l + cw + iw / 2, x2 = l + 2 * cw + 1.5 * iw, x3 = l + 3 * cw + 2.5 * iw;
        Canvas.DrawLine(QPointF(l, y1), QPointF(rt, y1), 1);
        Canvas.DrawLine(QPointF(l, y3), QPointF(rt, y3), 1);
        // The middle lines stop at the first and third borders, which leaves the centre block
        // open.
        Canvas.DrawLine(QPointF(l, y2), QPointF(x1, y2), 1);
        Canvas.DrawLine(QPointF(x3, y2), QPointF(rt, y2), 1);
        Canvas.DrawLine(QPointF(x1, t), QPointF(x1, b), 1);
        Canvas.DrawLine(QPointF(x3, t), QPointF(x3, b), 1);
        Canvas.DrawLine(QPointF(x2, t), QPointF(x2, y1), 1);
        Canvas.DrawLine(QPointF(x2, y3), QPointF(x2, b), 1);
    }
    return r;
}

void GetGonRect(const QRectF &R, TGonRects &Rects, double Margin, double Border)
{
    const double m = Margin * ScreenScale(), b = Border * ScreenScale();
    const QRectF r = R.adjusted(m, m, -m, -m);
    const double cw = (r.width() - 3 * b) / 4, ch = (r.height() - 3 * b) / 4;
    for (int i = 0; i < 13; ++i) {
        const double left = r.left() + gonColumn[i] * (cw + b), top = r.top() + gonRow[i] * (ch + b);
        // The centre block also takes in the border between its cells: cells of 25 and borders of
        // 4 make it 54 wide, starting at 29.
        Rects[i] = i < 12 ? QRectF(left, top, cw, ch) : QRectF(left, top, 2 * cw + b, 2 * ch + b);
    }
}

void DrawGonLinks(TCanvas &Canvas, const QRectF &R, int Palace, int Mode, TAlphaColor Color, double Width,
                  double Border, double Opacity)
{
    if (Palace < 0 || Palace > 11 || Mode == 0 || Width <= 0 || Color == 0)
        return;
    const double w = Width * ScreenScale(), b = Border * ScreenScale();
    Canvas.Stroke().Color = Color;
    Canvas.Stroke().Thickness = w;
    Canvas.Stroke().Cap = TStrokeCap::Round;
    const double cw = (R.width() - 3 * b) / 4, ch = (R.height() - 3 * b) / 4;
    // The remainder keeps the entry inside the tables: for palace 10 the opposite is 16 % 12 = 4,
    // and the triangle runs 10, 2, 6 and back to 10.
    const auto point = [&](int entry) { return LinkPoint(R, entry % 12, Mode, cw, ch, b, w); };
    Canvas.DrawLine(point(Palace + 6), point(Palace), Opacity);
    for (int k = 0; k < 3; ++k)
        Canvas.DrawLine(point(Palace + 4 * k), point(Palace + 4 * k + 4), Opacity);
}

bool LoadBitmapFromRes(QImage &Bitmap, const QString &Name)
{
    QFile file(QStringLiteral(":/res/") + Name);
    if (Name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Bitmap = QImage();
        return false;
    }
    // Decoded apart, so Bitmap is replaced only by a picture that could be read.
    QImage picture;
    if (!picture.loadFromData(file.readAll())) {
        // Bitmap keeps the size it came in with; a null one stays null.
        Bitmap.fill(Qt::transparent);
        return false;
    }
    Bitmap = picture;
    return true;
}

double ScaleStroke(TStrokeBrush &Stroke, double Factor)
{
    const double old = Stroke.Thickness;
    Stroke.Thickness = old * Factor;
    return old;
}
