/*
 * Strings the values of a ring together into one key, without names or separators. Ring writes the
 * ring's own values and calls Sector for each sector, which calls Cell for each cell of a text
 * sector. The key stays unambiguous because numbers have a fixed length, texts and lists carry
 * their count in front, and a kind comes before the values that depend on it. A new value that
 * alters the drawing must be added here too, or an outdated picture would still be found.
 */
#include "controls/compass/CompassPlateKey.h"

#include "controls/compass/VojCompassLayer.h"
#include "foundation/xml/VojXMLItem.h"

#include <cstring>

namespace {

// An element and its descendants as names and attribute texts.
void AppendPlateElement(QString &Key, const TVojXMLItem &X)
{
    Key += X.Name();
    Key += u'<';
    Key += X.Text();
    for (int i = 0; i < X.Count(); ++i)
        AppendPlateElement(Key, *X.Items(i));
    Key += u'>';
}

} // namespace

// Equality is that of the bits, so 0.0 and -0.0 give different keys, which costs no more than a
// redraw. The characters are not readable text and may include nulls.
void TPlateKey::Number(double V)
{
    // The bits of the value as four characters.
    char16_t c[4];
    static_assert(sizeof c == sizeof V);
    std::memcpy(c, &V, sizeof V);
    FKey.append(reinterpret_cast<const QChar *>(c), 4);
}

void TPlateKey::Whole(qint64 V)
{
    // A double holds whole numbers exactly up to 2^53, far above the counts, flags and colours
    // written here.
    Number(double(V));
}

void TPlateKey::Text(const QString &S)
{
    // The length in front keeps neighbouring texts apart: "ab" then "c" would otherwise give the
    // same key as "a" then "bc".
    Whole(S.size());
    FKey += S;
}

void TPlateKey::Rect(const QRectF &R)
{
    Number(R.x());
    Number(R.y());
    Number(R.width());
    Number(R.height());
}

void TPlateKey::Stroke(const TStrokeBrush &S)
{
    Whole(int(S.Kind));
    Whole(S.Color);
    Number(S.Thickness);
    Whole(int(S.Cap));
    Whole(int(S.Dash));
    Whole(int(S.Join));
}

void TPlateKey::Brush(const TBrush &B)
{
    Whole(B.Color);
    Whole(int(B.Kind));
}

void TPlateKey::Font(const TCanvasFont &F)
{
    Text(F.Family);
    Number(F.Size);
    Whole(F.Style.toInt());
}

void TPlateKey::Ring(const TCustomCompassLayer &Layer)
{
    Whole(int(Layer.Kind()));
    Whole(int(Layer.LayerType()));
    Text(Layer.LayerName());
    Text(Layer.LayerDoc());
    Number(Layer.Size());
    Number(Layer.AngleAdj());
    Stroke(Layer.InStroke());
    Stroke(Layer.OutStroke());
    Stroke(Layer.LineStroke());
    Whole(Layer.Show());
    Whole(Layer.DragShow());
    Whole(Layer.CanRotate());
    Whole(Layer.CanDrag());
    Whole(Layer.FocusShow());
    Brush(Layer.FocusFill());
    Whole(Layer.Cursor());
    if (const auto *deg = dynamic_cast<const TCompassLayerDeg *>(&Layer)) {
        for (double length :
             {deg->DegLength05(), deg->DegLength1(), deg->DegLength5(), deg->DegLength10(), deg->DegLengthAdd()})
            Number(length);
        for (const TStrokeBrush *s :
             {&deg->Stroke05(), &deg->Stroke1(), &deg->Stroke5(), &deg->Stroke10(), &deg->StrokeAdd()})
            Stroke(*s);
        Text(deg->LineAdd());
        Whole(int(deg->ShowIO()));
    }
    Whole(Layer.GridCount());
    for (int j = 0; j < Layer.GridCount(); ++j)
        Sector(*Layer.GetItem(j));
}

void TPlateKey::Sector(const TCustomCompassGrid &Grid)
{
    Whole(int(Grid.Kind()));
    if (Grid.Kind() != TCompassGridKind::Text) {
        // The figure sectors are few: their file element serves.
        TVojXMLItem element;
        Grid.SaveToXML(element);
        AppendPlateElement(FKey, element);
        return;
    }
    Number(Grid.DegStart());
    Number(Grid.DegEnd());
    const QMarginsF &p = Grid.Padding();
    // The rectangle only carries the four margins: right and bottom travel as its width and
    // height, unchanged.
    Rect(QRectF(p.left(), p.top(), p.right(), p.bottom()));
    Number(Grid.BorderSpace());
    Number(Grid.FullBorderSpace());
    Brush(Grid.Fill());
    Whole(Grid.GridV());
    Whole(Grid.Wrap());
    Whole(Grid.ItemCount());
    for (int k = 0; k < Grid.ItemCount(); ++k)
        Cell(*Grid.GetItem(k));
}

void TPlateKey::Cell(const TCompassItem &Item)
{
    Text(Item.Text());
    Whole(Item.TextReverse());
    Font(Item.Font());
    Whole(Item.Color());
    Whole(int(Item.ShowPos()));
    Whole(int(Item.ShowIO()));
    Whole(int(Item.ShowVH()));
    Whole(Item.ShowRotate());
    Number(Item.WordSpace());
    Number(Item.LineSpace());
    Number(Item.FontScale().x());
    Number(Item.FontScale().y());
    Number(Item.AdjAngle());
    Number(Item.AdjRect());
    Whole(Item.ShowTextO());
    Number(Item.TextOSize());
    Stroke(Item.TextOStroke());
    Brush(Item.TextOFill());
}

// Holds neither the ring's rectangles nor the drawing scale; RingGroupKey adds those itself before
// it calls Ring.
QString PlateRingKey(const TCustomCompassLayer &Layer)
{
    TPlateKey key;
    key.Ring(Layer);
    return key.Value();
}
