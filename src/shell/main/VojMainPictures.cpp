#include "shell/main/VojMainPictures.h"

#include "charts/calendar/VojMoonStrip.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

QImage Blank(int W, int H)
{
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage BackTile(const QColor &Colour)
{
    QImage image = Blank(256, 256);
    QPainter p(&image);
    // One flat colour, so that the tiles join without a seam.
    p.fillRect(image.rect(), Colour);
    // A faint lattice of the eight directions keeps the tile from looking flat.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1.5));
    p.drawEllipse(QPointF(128, 128), 90, 90);
    p.drawEllipse(QPointF(128, 128), 60, 60);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(128, 128);
        p.rotate(45.0 * i);
        p.drawLine(QPointF(0, 60), QPointF(0, 90));
        p.restore();
    }
    return image;
}

QImage Shadow(bool Left)
{
    QImage image = Left ? Blank(10, 64) : Blank(64, 10);
    QPainter p(&image);
    QLinearGradient g = Left ? QLinearGradient(10, 0, 0, 0) : QLinearGradient(0, 10, 0, 0);
    g.setColorAt(0, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(image.rect(), g);
    return image;
}

QImage Wait()
{
    QImage image = Blank(100, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(50, 50);
    for (int i = 0; i < 12; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 40 + i * 18), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -26), QPointF(0, -40));
        p.rotate(30);
    }
    return image;
}

QImage Mark()
{
    QImage image = Blank(200, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x00, 0x00), 10));
    p.drawRoundedRect(QRectF(10, 10, 180, 180), 20, 20);
    // The word inside the frame's inner side whatever the machine's font:
    // at a fixed size a wide bold face ran its last letter over the frame.
    const QString word = QStringLiteral("VOJ");
    const QRectF inside(24, 24, 152, 152);
    QFont font;
    font.setBold(true);
    int size = 96;
    font.setPixelSize(size);
    while (size > 8 && QFontMetricsF(font).boundingRect(word).width() > inside.width())
        font.setPixelSize(--size);
    p.setFont(font);
    p.setPen(QColor(0xB0, 0x00, 0x00));
    p.drawText(inside, Qt::AlignCenter, word);
    return image;
}

// The script list's folder mark: a closed book, its spine on the left.
QImage Book()
{
    QImage image = Blank(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor cover(0x1E, 0x5A, 0xA8), pages(0xF4, 0xEE, 0xDC);
    p.setPen(Qt::NoPen);
    p.setBrush(pages);
    p.drawRoundedRect(QRectF(12, 7, 30, 36), 2, 2);
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(8, 4, 30, 38), 3, 3);
    p.setBrush(cover.darker(140));
    p.drawRect(QRectF(8, 4, 6, 38));
    p.setPen(QPen(pages, 2));
    p.drawLine(QPointF(19, 15), QPointF(33, 15));
    p.drawLine(QPointF(19, 21), QPointF(33, 21));
    return image;
}

// The script list's program mark: the yin-yang disc.
QImage ProgramMark()
{
    QImage image = Blank(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(4, 4, 40, 40);
    const QColor dark(0x8B, 0x45, 0x13);
    p.setPen(QPen(dark, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    QPainterPath yin;
    yin.moveTo(24, 4);
    yin.arcTo(disc, 90, -180);
    yin.arcTo(QRectF(14, 24, 20, 20), 270, -180);
    yin.arcTo(QRectF(14, 4, 20, 20), 270, 180);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(yin);
    // Each half holds a dot of the other.
    p.drawEllipse(QPointF(24, 14), 3, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 34), 3, 3);
    return image;
}

} // namespace

QImage MainFormPicture(const QString &Name)
{
    if (Name == QLatin1String("BackPurple"))
        return BackTile(QColor(0x3A, 0x15, 0x4C));
    if (Name == QLatin1String("BackRed"))
        return BackTile(QColor(0x5C, 0x12, 0x12));
    if (Name == QLatin1String("ShadowLeft"))
        return Shadow(true);
    if (Name == QLatin1String("ShadowTop"))
        return Shadow(false);
    if (Name == QLatin1String("tgWait"))
        return Wait();
    if (Name == QLatin1String("VojMark"))
        return Mark();
    if (Name == QLatin1String("Book"))
        return Book();
    if (Name == QLatin1String("TG1"))
        return ProgramMark();
    if (Name == QLatin1String("Moon"))
        return MakeMoonStrip(64); // the month table's phase frames
    return {};
}
