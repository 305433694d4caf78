#include "controls/objects/VojDivinGrid.h"

#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojGraphics.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/graphics/VojTextGrid.h"
#include "foundation/lang/TermTable.h"

#include <array>
#include <cmath>

namespace {

// The hexagram of each cell, row (lower trigram) by column (upper trigram).
constexpr std::array<std::array<int, 8>, 8> CellTable = {{
    {0, 53, 7, 52, 33, 54, 18, 51},
    {21, 56, 20, 63, 22, 9, 19, 50},
    {47, 12, 40, 13, 34, 11, 17, 14},
    {36, 31, 37, 24, 35, 10, 38, 49},
    {1, 30, 42, 27, 32, 29, 39, 28},
    {46, 57, 43, 26, 45, 8, 44, 15},
    {2, 59, 41, 62, 23, 60, 16, 61},
    {3, 58, 6, 25, 4, 55, 5, 48},
}};

constexpr std::array<int, 64> InverseTable()
{
    std::array<int, 64> out{};
    for (int cell = 0; cell < 64; ++cell)
        out[CellTable[cell / 8][cell % 8]] = cell;
    return out;
}
constexpr std::array<int, 64> HexagramCells = InverseTable();

// The colour of the hexagram names in each row.
constexpr std::array<TAlphaColor, 8> RowColors = {0xFF00008B, 0xFF808000, 0xFFFF0000, 0xFF4B0082,
                                                  0xFF2F4F4F, 0xFF0000FF, 0xFF800000, 0xFF008000};
constexpr TAlphaColor GridColor = 0xFFDCDCDC;
constexpr TAlphaColor ImageColor = 0xFF808080;

} // namespace

TVojDivinGrid::TVojDivinGrid(QWidget *AOwner) : TVojTouchPaint(AOwner)
{
    SetBackgroundColor(0xFFFFFFE0);
    SelRectangle->SetFillColor(0xFFFF0000);
}

int TVojDivinGrid::TrigramPosition(int Trigram)
{
    return ((Trigram % 8) + 15) % 8;
}

int TVojDivinGrid::TrigramAt(int Position)
{
    return ((Position % 8) + 9) % 8;
}

int TVojDivinGrid::CellHexagram(int Cell)
{
    return Cell >= 0 && Cell < 64 ? CellTable[Cell / 8][Cell % 8] : -1;
}

int TVojDivinGrid::HexagramCell(int Divin)
{
    return Divin >= 0 && Divin < 64 ? HexagramCells[Divin] : -1;
}

void TVojDivinGrid::SetDivin(int UpDivin, int DownDivin, int Divin)
{
    if (Divin >= 0)
        DivinIndex = HexagramCell(Divin);
    else if (UpDivin < 0 || DownDivin < 0)
        DivinIndex = 0;
    else
        DivinIndex = TrigramPosition(DownDivin) * 8 + TrigramPosition(UpDivin);
}

TVojDivinGrid::TDrawnFrom TVojDivinGrid::DrawnFromNow() const
{
    return {size(),      ScreenScale(),  BackgroundColor(), Term::Divin64,
            Term::Space, TextFontFamily, UseTextFontFamily, TextFontRatio};
}

void TVojDivinGrid::ShowUpdate()
{
    TDrawnFrom now = DrawnFromNow();
    if (UseBitmap() && !ShowBitmap.isNull() && !PictureFailed() && !IsUpdating() && now == FDrawnFrom) {
        update();
        return;
    }
    const qint64 before = ShowBitmap.cacheKey();
    TVojTouchPaint::ShowUpdate();
    // Only a picture really drawn now counts (a rebuild inside an update
    // bracket waits for its end).
    FDrawnFrom = ShowBitmap.cacheKey() != before && !PictureFailed() ? std::move(now) : TDrawnFrom();
}

void TVojDivinGrid::DoPaintCanvas(QObject *Sender, TCanvas &Canvas, const QRectF &ARect)
{
    TVojTouchPaint::DoPaintCanvas(Sender, Canvas, ARect);
    w1 = ARect.width() / 8;
    h1 = ARect.height() / 8;
    PaintGrid(Canvas, ARect);
    for (int cell = 0; cell < 64; ++cell)
        PaintCell(Canvas, cell);
}

void TVojDivinGrid::PaintGrid(TCanvas &Canvas, const QRectF &ARect) const
{
    Canvas.Stroke().Color = GridColor;
    for (int i = 0; i <= 8; ++i) {
        Canvas.DrawLine(QPointF(i * w1, 0), QPointF(i * w1, ARect.height()), 1);
        Canvas.DrawLine(QPointF(0, i * h1), QPointF(ARect.width(), i * h1), 1);
    }
}

// The name and a full-width space: the first two characters in grey on the
// left half, the next two in the row's colour on the right.
void TVojDivinGrid::PaintCell(TCanvas &Canvas, int Cell) const
{
    const int hexagram = CellHexagram(Cell);
    const QString name = hexagram < Term::Divin64.size() ? Term::Divin64.at(hexagram) : QString();
    const QString text = name + Term::Space;
    const QRectF box = QRectF((Cell % 8) * w1, (Cell / 8) * h1, w1, h1).adjusted(2, 2, -2, -2);
    const QRectF left(box.left(), box.top(), box.width() / 2, box.height());
    const QRectF right(box.center().x(), box.top(), box.width() / 2, box.height());
    Canvas.Fill().Color = ImageColor;
    DrawVertText(Canvas, left, text.left(2), 1, TTextAlign::Center);
    Canvas.Fill().Color = RowColors[Cell / 8];
    DrawVertText(Canvas, right, text.mid(2, 2), 1, TTextAlign::Center);
}

void TVojDivinGrid::RepaintSelRectangle()
{
    const bool shown = DivinIndex >= 0 && DivinIndex < 64;
    if (shown) {
        const double w = w1 / ScreenScale(), h = h1 / ScreenScale();
        SelRectangle->SetBoundsRect(QRectF(w * (DivinIndex % 8), h * (DivinIndex / 8), w, h));
    }
    SelRectangle->setVisible(shown);
    TVojTouchPaint::RepaintSelRectangle();
}

void TVojDivinGrid::SelectAtPoint(float X, float Y)
{
    DivinIndex = -1;
    if (w1 > 0 && h1 > 0) {
        const int column = int(std::floor(X / (w1 / ScreenScale())));
        const int row = int(std::floor(Y / (h1 / ScreenScale())));
        if (column >= 0 && column < 8 && row >= 0 && row < 8)
            DivinIndex = row * 8 + column;
    }
    RepaintSelRectangle();
}
