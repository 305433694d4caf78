// The rendered ring plate is put together from kept pictures of its ring
// groups: it must show what drawing the rings straight gives, follow every
// change of what a ring draws, and keep its memory bounded.
#include "../ControlsTestSupport.h"
#include "controls/compass/CompassPlateKey.h"
#include "controls/compass/VojCompass.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/xml/VojXML.h"
#include "foundation/xml/VojXMLItem.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace controlstest;

namespace {

// The built-in luopan with the focus cross lighting sectors of every ring.
void BuildLuopan(TVojCompass &C)
{
    C.InitCompass_Seat24(false);
    for (int i = 0; i < C.LayerCount(); ++i)
        C.GetItem(i)->SetFocusShow(true);
    C.FocusAngle = 10;
}

TCompassItem &RingLabel(TVojCompass &C, int Ring, int Sector)
{
    return *C.GetItem(Ring)->GetItem(Sector)->GetItem(0);
}

// Pixels where a channel differs by more than Slack (-1 for other sizes).
int DifferingPixels(const QImage &A, const QImage &B, int Slack)
{
    if (A.size() != B.size())
        return -1;
    int n = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const QRgb p = A.pixel(x, y), q = B.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            n += most > Slack ? 1 : 0;
        }
    return n;
}

QImage DrawnStraight(TVojCompass &C, QSize Size)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    TPainterCanvas canvas(image);
    C.UpdateCompass(canvas, QRectF(QPointF(0, 0), QSizeF(Size)), 0);
    return image;
}

TEST(CompassPlateCache, KeptPicturesShowWhatDrawingTheRingsStraightGives)
{
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        ScopedScreenScale screen(scale);
        TVojCompass c;
        BuildLuopan(c);
        c.UpdateCompass(true, -1, false);
        // Again, now from the kept pictures.
        c.UpdateCompass(true, -1, false);
        const QImage plate = c.CompassImage;
        ASSERT_FALSE(plate.isNull());
        EXPECT_EQ(DifferingPixels(plate, DrawnStraight(c, plate.size()), 2), 0);
    }
}

TEST(CompassPlateCache, EveryChangeOfWhatARingDrawsShows)
{
    ScopedScreenScale screen(1);
    struct TChange
    {
        const char *Name;
        std::function<void(TVojCompass &)> Apply;
    };
    const TChange changes[] = {
        {"label text", [](TVojCompass &C) { RingLabel(C, 2, 3).SetText(QStringLiteral("X")); }},
        {"label colour", [](TVojCompass &C) { RingLabel(C, 2, 3).SetColor(0xFF0000FF); }},
        {"sector fill",
         [](TVojCompass &C) {
             C.GetItem(2)->GetItem(5)->SetFill({0xFF00FF00, TBrushKind::Solid});
         }},
        {"focus to another sector", [](TVojCompass &C) { C.FocusAngle = 55; }},
        {"ring opacity", [](TVojCompass &C) { C.SetLayerOpacity(0.5); }},
        {"hidden ring", [](TVojCompass &C) { C.GetItem(1)->SetShow(false); }},
        {"line colour", [](TVojCompass &C) { C.GetItem(2)->LineStroke().Color = 0xFF0000FF; }},
        {"circle colour", [](TVojCompass &C) { C.GetItem(1)->InStroke().Color = 0xFFFF0000; }},
        {"centre figure", [](TVojCompass &C) { C.SetCenterMode(TCenterMode::TG0); }},
        {"ring turned", [](TVojCompass &C) { C.GetItem(2)->SetAngleAdj(-10); }},
    };
    TVojCompass drawn;
    BuildLuopan(drawn);
    drawn.UpdateCompass(true, -1, false);
    const QImage first = drawn.CompassImage;
    for (const TChange &change : changes) {
        SCOPED_TRACE(change.Name);
        // Every change on the same compass, from the first state, so that
        // each rendering finds the first state's pictures kept.
        drawn.ClearLayer();
        BuildLuopan(drawn);
        drawn.SetLayerOpacity(1);
        change.Apply(drawn);
        drawn.UpdateCompass(true, -1, false);
        TVojCompass fresh;
        BuildLuopan(fresh);
        change.Apply(fresh);
        fresh.UpdateCompass(true, -1, false);
        EXPECT_GT(DifferingPixels(drawn.CompassImage, first, 64), 0) << "the change shows nowhere";
        EXPECT_EQ(DifferingPixels(drawn.CompassImage, fresh.CompassImage, 64), 0);
    }
}

TEST(CompassPlateCache, KeptPicturesStayWithinFivePlates)
{
    ScopedScreenScale screen(1);
    TVojCompass c;
    BuildLuopan(c);
    for (int k = 0; k < 40; ++k) {
        // Every ring group draws something new each time.
        for (int ring = 0; ring < c.LayerCount(); ++ring)
            if (auto *grid = dynamic_cast<TCompassGrid *>(c.GetItem(ring)->GetItem(0)); grid && grid->ItemCount() > 0)
                grid->GetItem(0)->SetText(QString::number(k));
        c.FocusAngle = k * 9;
        c.UpdateCompass(true, -1, false);
        const QImage &plate = c.CompassImage;
        ASSERT_LE(c.KeptPlateBytes(), 5 * plate.sizeInBytes()) << k;
    }
    EXPECT_GT(c.KeptPlateBytes(), 0);
}

} // namespace

namespace {

// Variants of an element's attribute text, each with one value changed:
// the last digit of each run of digits, or a letter more for a value
// without digits.
QStringList AttributeVariants(const QString &Text)
{
    QStringList variants;
    static const QRegularExpression attribute(QStringLiteral("(\\w+)=\"([^\"]*)\""));
    for (auto m = attribute.globalMatch(Text); m.hasNext();) {
        const QRegularExpressionMatch a = m.next();
        const QString value = a.captured(2);
        const qsizetype at = a.capturedStart(2);
        static const QRegularExpression digits(QStringLiteral("\\d+"));
        bool numeric = false;
        for (auto d = digits.globalMatch(value); d.hasNext();) {
            const QRegularExpressionMatch run = d.next();
            numeric = true;
            QString changed = Text;
            const qsizetype last = at + run.capturedEnd() - 1;
            changed[last] = changed[last] == u'9' ? u'8' : QChar(changed[last].unicode() + 1);
            variants << changed;
        }
        if (!numeric) {
            QString changed = Text;
            changed.insert(at + value.size(), u'x');
            variants << changed;
        }
    }
    return variants;
}

void VisitElements(TVojXMLItem &X, const std::function<void(TVojXMLItem &)> &Visit)
{
    Visit(X);
    for (int i = 0; i < X.Count(); ++i)
        VisitElements(*X.Items(i), Visit);
}

// Only the first of the children of X (sectors or cells), and so on down:
// the others repeat their kind of values.
void KeepFirstChildren(TVojXMLItem &X, const QString &CountName)
{
    while (X.Count() > 1)
        X.DelItem(X.Items(X.Count() - 1));
    if (X.Count() == 1) {
        X.SetPropInteger(CountName, 1);
        KeepFirstChildren(*X.Items(0), QStringLiteral("ItemCount"));
    }
}

QString SavedRingText(const TCustomCompassLayer &Layer)
{
    TVojXMLDocument doc;
    Layer.SaveToXML(*doc.Root());
    doc.Root()->SetName(QStringLiteral("Layer"));
    return doc.XMLString();
}

// Any value a compass file stores of a ring, its sectors or its cells,
// changed, changes the key its picture is kept under: a value the key
// missed would bring back a stale picture.
TEST(CompassPlateCache, EveryStoredValueOfARingChangesItsKey)
{
    TVojCompass c;
    BuildLuopan(c);
    for (int ring = 0; ring < c.LayerCount(); ++ring) {
        SCOPED_TRACE(c.GetItem(ring)->LayerName().toStdString());
        const int kind = int(c.GetItem(ring)->Kind());
        TVojXMLDocument doc;
        doc.LoadFromString(SavedRingText(*c.GetItem(ring)));
        KeepFirstChildren(*doc.Root(), QStringLiteral("GridCount"));
        auto layer = TCustomCompassLayer::Create(kind);
        layer->LoadFromXML(*doc.Root());
        const QString text = SavedRingText(*layer), key = PlateRingKey(*layer);
        int tried = 0;
        VisitElements(*doc.Root(), [&](TVojXMLItem &X) {
            const QString own = X.Text();
            for (const QString &variant : AttributeVariants(own)) {
                X.SetText(variant);
                auto changed = TCustomCompassLayer::Create(kind);
                try {
                    changed->LoadFromXML(*doc.Root());
                } catch (const std::exception &) {
                    continue; // a value the reader refuses
                }
                // A value the reader clamps or ignores changes nothing drawn.
                if (SavedRingText(*changed) != text) {
                    ++tried;
                    EXPECT_NE(PlateRingKey(*changed), key) << variant.toStdString();
                }
            }
            X.SetText(own);
        });
        EXPECT_GT(tried, 20);
    }
}

} // namespace
