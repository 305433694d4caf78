/*
 * Paints two sorts of picture in code: round row marks and card spreads. GvDivinSpreadPicture asks
 * GvDivinSpreadLayout for a grid and a list of cells, scales the cells to the picture and passes
 * each rectangle to DrawCard with a running number. The order of the cell list is therefore the
 * numbering on the cards, and moving an entry changes which position a card stands for.
 */
#include "screens/records/VojRecordPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QFont PictureFont(int PixelSize, bool Bold)
{
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    // Qt accepts only pixel sizes above zero, and small pictures round down to it: a card 2 wide
    // asks for int(0.68), which is 0.
    font.setPixelSize(std::max(1, PixelSize));
    font.setBold(Bold);
    return font;
}

// Cells of a Columns x Rows block starting at (Left, Top), row by row.
void AddBlock(std::vector<QPoint> &Cells, int Left, int Top, int Columns, int Rows)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            Cells.emplace_back(Left + c, Top + r);
}

// One card: a face with a frame, a star and its position number.
void DrawCard(QPainter &P, const QRectF &R, int Number)
{
    // Radius, pens, inset and fonts all derive from the card's width, so a card looks the same at
    // any size; the pens stop at one pixel to stay visible.
    const double radius = R.width() * 0.12;
    P.setPen(QPen(QColor(0x5B, 0x2C, 0x6F), std::max(1.0, R.width() * 0.04)));
    QLinearGradient fill(R.topLeft(), R.bottomRight());
    fill.setColorAt(0, QColor(0xF6, 0xE7, 0xC1));
    fill.setColorAt(1, QColor(0xE2, 0xC2, 0x7A));
    P.setBrush(fill);
    P.drawRoundedRect(R, radius, radius);
    // The inset is 12% of the width on all four sides. A card of 60 x 90 gets 7.2 each side,
    // leaving an inner frame of 45.6 x 75.6 with the star in its upper half and the number in its
    // lower half.
    const QRectF inner = R.adjusted(R.width() * 0.12, R.width() * 0.12, -R.width() * 0.12, -R.width() * 0.12);
    P.setPen(QPen(QColor(0x8E, 0x44, 0xAD), std::max(1.0, R.width() * 0.025)));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    P.setPen(QColor(0x8E, 0x44, 0xAD));
    P.setFont(PictureFont(int(R.width() * 0.34), false));
    P.drawText(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.5), Qt::AlignCenter,
               QStringLiteral("★"));
    P.setPen(QColor(0x4A, 0x23, 0x5A));
    P.setFont(PictureFont(int(R.width() * 0.36), true));
    P.drawText(QRectF(inner.left(), inner.center().y(), inner.width(), inner.height() * 0.5), Qt::AlignCenter,
               QString::number(Number));
}

} // namespace

QImage RecordRowPicture(const QString &Name, int Size)
{
    // Marks and Colors are matched by index, so a new mark needs a colour at the same place.
    static const std::pair<const char *, const char16_t *> Marks[] = {
        {"gd6", u"爻"}, {"gdNum", u"數"}, {"gdTime", u"時"}, {"gdText", u"文"}, {"gdTG", u"干"}};
    static const QColor Colors[] = {QColor(0x2E, 0x7D, 0x32), QColor(0x15, 0x65, 0xC0), QColor(0xEF, 0x6C, 0x00),
                                    QColor(0x6A, 0x1B, 0x9A), QColor(0xB7, 0x1C, 0x1C)};
    for (size_t i = 0; i < std::size(Marks); ++i) {
        if (Name != QLatin1String(Marks[i].first))
            continue;
        QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before the circle is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Colors[i]);
        // A margin of 6% keeps the smoothed edge inside the picture: at Size 100 the circle is 88
        // across, starting at 6.
        const double m = Size * 0.06;
        p.drawEllipse(QRectF(m, m, Size - 2 * m, Size - 2 * m));
        p.setPen(Qt::white);
        p.setFont(PictureFont(int(Size * 0.52), true));
        p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QString::fromUtf16(Marks[i].second));
        return image;
    }
    return {};
}

TSpreadLayout GvDivinSpreadLayout(TVojMpGvDivinType Type)
{
    TSpreadLayout layout;
    auto &cells = layout.Cells;
    switch (Type) {
    case TVojMpGvDivinType::One:
        layout.Grid = {1, 1};
        cells = {{0, 0}};
        break;
    // The palace itself below, its three partners around it.
    case TVojMpGvDivinType::Gon4:
        layout.Grid = {3, 2};
        cells = {{1, 1}, {0, 0}, {1, 0}, {2, 0}};
        break;
    // Heaven above, earth below, the person between.
    case TVojMpGvDivinType::Sel1:
        layout.Grid = {1, 3};
        cells = {{0, 0}, {0, 2}, {0, 1}};
        break;
    // The choices side by side, their cards dealt in turns.
    case TVojMpGvDivinType::Two:
        layout.Grid = {2, 3};
        AddBlock(cells, 0, 0, 2, 3);
        break;
    case TVojMpGvDivinType::Three:
        layout.Grid = {3, 3};
        AddBlock(cells, 0, 0, 3, 3);
        break;
    case TVojMpGvDivinType::Action:
        layout.Grid = {4, 1};
        AddBlock(cells, 0, 0, 4, 1);
        break;
    case TVojMpGvDivinType::Love:
        layout.Grid = {3, 2};
        AddBlock(cells, 0, 0, 3, 2);
        break;
    case TVojMpGvDivinType::QuiRen:
        // Rows of three, one and three cards make seven positions; the single card sits in the
        // middle column.
        layout.Grid = {3, 3};
        AddBlock(cells, 0, 0, 3, 1);
        cells.emplace_back(1, 1);
        AddBlock(cells, 0, 2, 3, 1);
        break;
    // The eight directions around the centre.
    case TVojMpGvDivinType::Pos:
        layout.Grid = {3, 3};
        // The centre is position 1; the count then starts below it and runs clockwise through the
        // lower left, the left side and the top to the lower right.
        cells = {{1, 1}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
        break;
    case TVojMpGvDivinType::Week:
        layout.Grid = {5, 3};
        AddBlock(cells, 0, 0, 5, 3);
        break;
    // The twelve palaces round the square of the chart.
    case TVojMpGvDivinType::Gon12:
        layout.Grid = {4, 4};
        // Counting starts at the lower right corner and runs clockwise along the edge, which uses
        // 12 of the 16 cells and leaves the middle 2 x 2 empty.
        cells = {{3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
        break;
    }
    return layout;
}

QImage GvDivinSpreadPicture(TVojMpGvDivinType Type, int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const TSpreadLayout layout = GvDivinSpreadLayout(Type);
    // Without cells the grid is unset too, so leave before dividing by it.
    if (layout.Cells.empty())
        return image;
    // Cards of 2:3, a gap of a sixth of a card between them.
    const double cellW = double(Width) / layout.Grid.width(), cellH = double(Height) / layout.Grid.height();
    // The tighter direction decides the card size. With a 3 x 2 grid in 300 x 200 the cells are
    // 100 x 100: the width allows 86, the height 57.3, so cards are 57.3 x 86.
    const double cardW = std::min(cellW * 0.86, cellH * 0.86 * 2 / 3);
    const double cardH = cardW * 3 / 2;
    const double left = (Width - cellW * layout.Grid.width()) / 2, top = (Height - cellH * layout.Grid.height()) / 2;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    int number = 1;
    for (const QPoint &cell : layout.Cells) {
        // Half a cell is added to reach the middle: with cells of 100 x 100, cell (1, 1) has its
        // centre at (150, 150).
        const QPointF centre(left + (cell.x() + 0.5) * cellW, top + (cell.y() + 0.5) * cellH);
        DrawCard(p, QRectF(centre.x() - cardW / 2, centre.y() - cardH / 2, cardW, cardH), number++);
    }
    return image;
}
