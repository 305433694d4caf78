/*
 * Draws the interface's shared pictures in memory at start-up and hands them out by list and index
 * or by name. TImageList is a fixed-size store of images with parallel names; the TImageDM
 * constructor fills its lists through FillGlyphs, for single characters, and FillTiles, for
 * coloured numbered tiles. InitImageDM creates the one shared module and DoneImageDM deletes it.
 * Since drawing uses fonts, the Qt application object must exist before InitImageDM is called.
 */
#include "controls/style/VojImageDM.h"

#include "core/modules/VojSoftConsts.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

TImageDM *ImageDM = nullptr;

TImageList::TImageList(QString Name, int Count, int Size) : name_(std::move(Name)), size_(Size)
{
    // images_ and names_ have the same length from here on, which is why one check against Count()
    // guards both. A negative Count gives an empty list.
    images_.resize(std::size_t(std::max(0, Count)));
    for (int i = 0; i < Count; ++i)
        names_.append(QString());
}

QImage TImageList::Bitmap(int Index) const
{
    return Index >= 0 && Index < Count() ? images_[std::size_t(Index)] : QImage();
}

QString TImageList::ImageName(int Index) const
{
    return Index >= 0 && Index < Count() ? names_[Index] : QString();
}

int TImageList::IndexOf(const QString &Name) const
{
    // The comparison is exact and case-sensitive, and the first match wins when names repeat.
    return int(names_.indexOf(Name));
}

void TImageList::SetImage(int Index, const QString &Name, QImage Image)
{
    // The list doesn't grow: a picture for an index outside it is dropped.
    if (Index < 0 || Index >= Count())
        return;
    images_[std::size_t(Index)] = std::move(Image);
    names_[Index] = Name;
}

namespace {

// Glyphs of the tool-bar buttons, in list order (20: the candidate list).
const char16_t *const ButtonGlyphs[22] = {u"☰", u"✓", u"✕", u"◀", u"▶", u"▲", u"▼", u"+", u"−", u"⟳", u"⌕",
                                          u"✎", u"⎙", u"⤓", u"⤒", u"★", u"☷", u"☯", u"⚙", u"ⓘ", u"≣", u"⌂"};
// The eight trigrams in the order 坤 乾 兌 離 震 巽 坎 艮.
const char16_t *const Trigrams[8] = {u"☷", u"☰", u"☱", u"☲", u"☳", u"☴", u"☵", u"☶"};

QImage Blank(int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage of a given size holds undefined pixels, so it must be cleared before anything
    // is painted on it.
    image.fill(Qt::transparent);
    return image;
}

// A glyph centred in a transparent square, in Color.
QImage GlyphImage(int Size, const QString &Glyph, QColor Color, double FontShare = 0.7)
{
    QImage image = Blank(Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    // The share is cut to whole pixels: 48 x 0.7 = 33.6 gives 33. The lower bound of 1 is there
    // because Qt doesn't accept a pixel size of 0.
    font.setPixelSize(std::max(1, int(Size * FontShare)));
    p.setFont(font);
    p.setPen(Color);
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, Glyph);
    return image;
}

// A rounded tile in a hue of its own with Label on it.
QImage TileImage(int Size, int Index, int Count, const QString &Label)
{
    QImage image = Blank(Size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Spreads the hues round the colour circle, starting at 200. With 41 tiles, index 1 gives 360
    // / 41 = 8, so 208, and index 40 gives 351 + 200 = 551, which wraps to 191. Multiplying before
    // the integer division keeps the steps even.
    const QColor fill = QColor::fromHsv((Index * 360 / std::max(1, Count) + 200) % 360, 150, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // The margin and the corner radius follow the size: at 144 the tile is inset by 8.64 and its
    // corners have a radius of 25.92.
    const double m = Size * 0.06;
    p.drawRoundedRect(QRectF(m, m, Size - 2 * m, Size - 2 * m), Size * 0.18, Size * 0.18);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(std::max(1, int(Size * 0.36)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, Label);
    return image;
}

// Glyph is called for each index below the list's count, so the table behind it must be at least
// that long. The index in decimal becomes the picture's name.
void FillGlyphs(TImageList &List, const std::function<QString(int)> &Glyph, QColor Color)
{
    for (int i = 0; i < List.Count(); ++i)
        List.SetImage(i, QString::number(i), GlyphImage(List.Size(), Glyph(i), Color));
}

void FillTiles(TImageList &List, const std::function<QString(int)> &Name)
{
    // The name comes from the callback, while the label on the tile is the index, so the two can
    // differ.
    for (int i = 0; i < List.Count(); ++i)
        List.SetImage(i, Name(i), TileImage(List.Size(), i, List.Count(), QString::number(i)));
}

// Module pictures are known by "a" and the module's ID without its leading
// zero ("a0", "a6", "a99"), the name the forms refer to.
QString ModulePictureName(int Row)
{
    // Going through a number drops the leading zero: "06" becomes 6 and then "a6". Rows past the
    // module table get an empty name but still a tile.
    return Row < ModuleCount ? QStringLiteral("a%1").arg(QString(ModuleTable[std::size_t(Row)].ID).toInt()) : QString();
}

} // namespace

TImageDM::TImageDM()
{
    const QColor glyph(0x33, 0x33, 0x33);
    FillGlyphs(
        ButtonImageList, [](int i) { return QString::fromUtf16(ButtonGlyphs[i]); }, glyph);
    FillGlyphs(
        A08MenuImageList, [](int i) { return QString::fromUtf16(Trigrams[i]); }, glyph);
    FillTiles(SoftImageList, ModulePictureName);
    // Image 0: the mark of the current item.
    MenuImageList.SetImage(0, QStringLiteral("0"), GlyphImage(48, QStringLiteral("✓"), QColor(0x2E, 0x9D, 0x3A)));
    // The eight trigrams, then the four line pairs of the casting coins.
    const char16_t *const pairs[4] = {u"⚌", u"⚍", u"⚎", u"⚏"};
    // Twelve pictures: indexes 0 to 7 take the trigrams and 8 to 11 take pairs[0] to pairs[3].
    // Capturing pairs by reference is fine because FillGlyphs is done with the function before it
    // returns.
    FillGlyphs(
        DivinImageList, [&pairs](int i) { return QString::fromUtf16(i < 8 ? Trigrams[i] : pairs[i - 8]); }, glyph);
    const auto byIndex = [](int i) { return QString::number(i); };
    FillTiles(GvDivinImageList, byIndex);
    FillTiles(StorageImageList, byIndex);
    // Shares the tool-bar glyphs from position 3 on, so indexes 0 to 3 are ◀ ▶ ▲ ▼. Reordering
    // ButtonGlyphs changes these too.
    FillGlyphs(
        PowerLuckButtonImageList, [](int i) { return QString::fromUtf16(ButtonGlyphs[3 + i]); }, glyph);
}

std::array<const TImageList *, 8> TImageDM::Lists() const
{
    // The pointers lead to members of this object and are valid until DoneImageDM.
    return {&ButtonImageList, &A08MenuImageList, &SoftImageList,    &MenuImageList,
            &DivinImageList,  &GvDivinImageList, &StorageImageList, &PowerLuckButtonImageList};
}

const TImageList *TImageDM::ListByName(const QString &Name) const
{
    for (const TImageList *list : Lists())
        if (list->Name() == Name)
            return list;
    return nullptr;
}

void InitImageDM()
{
    // A repeated call keeps the existing module, so pointers already taken from it stay good.
    if (!ImageDM)
        ImageDM = new TImageDM();
}

void DoneImageDM()
{
    delete ImageDM;
    // Cleared so that a later InitImageDM builds a new module.
    ImageDM = nullptr;
}
