#include "core/records/VojDrawPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const char *const KindNames[] = {"line", "rect", "roundrect", "ellipse", "polyline", "polygon", "text", "picture"};
constexpr int KindCount = int(std::size(KindNames));
const QString FormatName = QStringLiteral("VojDraw");
constexpr int FormatVersion = 1;

[[noreturn]] void Refuse(const QString &What)
{
    throw EVojDrawFormatError(QStringLiteral("The stored drawing is damaged: %1.").arg(What));
}

QString ColorText(quint32 Color)
{
    return QStringLiteral("#%1").arg(Color, 8, 16, QLatin1Char('0')).toUpper();
}

// Reading a member of an object: a missing member gives the default, one
// of another type is refused.
class TReader
{
public:
    TReader(const QJsonObject &Object, QString Where) : FObject(Object), FWhere(std::move(Where)) {}

    double Number(const char *Name, double Default) const
    {
        const QJsonValue v = FObject.value(QLatin1String(Name));
        if (v.isUndefined())
            return Default;
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            Refuse(Bad(Name, "a number"));
        return v.toDouble();
    }
    QString Text(const char *Name) const
    {
        const QJsonValue v = FObject.value(QLatin1String(Name));
        if (v.isUndefined())
            return {};
        if (!v.isString())
            Refuse(Bad(Name, "a text"));
        return v.toString();
    }
    quint32 Color(const char *Name, quint32 Default) const
    {
        const QJsonValue v = FObject.value(QLatin1String(Name));
        if (v.isUndefined())
            return Default;
        const QString s = v.toString();
        bool ok = false;
        const quint32 color = s.mid(1).toUInt(&ok, 16);
        if (!v.isString() || s.size() != 9 || !s.startsWith(u'#') || !ok)
            Refuse(Bad(Name, "a colour #AARRGGBB"));
        return color;
    }
    QJsonArray Array(const char *Name) const
    {
        const QJsonValue v = FObject.value(QLatin1String(Name));
        if (v.isUndefined())
            return {};
        if (!v.isArray())
            Refuse(Bad(Name, "a list"));
        return v.toArray();
    }

private:
    QString Bad(const char *Name, const char *Kind) const
    {
        return QStringLiteral("%1 \"%2\" is not %3").arg(FWhere, QLatin1String(Name), QLatin1String(Kind));
    }

    const QJsonObject &FObject;
    QString FWhere;
};

TVojDrawShapeKind KindOf(const QString &Name, const QString &Where)
{
    for (int i = 0; i < KindCount; ++i)
        if (Name == QLatin1String(KindNames[i]))
            return TVojDrawShapeKind(i);
    Refuse(QStringLiteral("%1 has the unknown kind \"%2\"").arg(Where, Name.left(40)));
}

QList<QPointF> ReadPoints(const QJsonArray &Array, const QString &Where)
{
    if (Array.size() > TVojDrawPage::MaxPoints)
        Refuse(QStringLiteral("%1 has more than %2 points").arg(Where).arg(TVojDrawPage::MaxPoints));
    QList<QPointF> points;
    points.reserve(Array.size());
    for (const QJsonValue &v : Array) {
        const QJsonArray xy = v.toArray();
        if (!v.isArray() || xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble() ||
            !std::isfinite(xy[0].toDouble()) || !std::isfinite(xy[1].toDouble()))
            Refuse(QStringLiteral("%1 has a point that is not two numbers").arg(Where));
        points << QPointF(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

TVojDrawShape ReadShape(const QJsonValue &Value, int Index)
{
    const QString where = QStringLiteral("shape %1").arg(Index + 1);
    if (!Value.isObject())
        Refuse(where + QStringLiteral(" is not an object"));
    const QJsonObject object = Value.toObject();
    const TReader r(object, where);
    TVojDrawShape shape;
    shape.Kind = KindOf(r.Text("kind"), where);
    shape.Bounds = QRectF(r.Number("x", 0), r.Number("y", 0), r.Number("w", 0), r.Number("h", 0));
    shape.Points = ReadPoints(r.Array("points"), where);
    shape.PenColor = r.Color("pen", shape.PenColor);
    shape.PenWidth = r.Number("penWidth", shape.PenWidth);
    shape.BrushColor = r.Color("brush", shape.BrushColor);
    shape.Text = r.Text("text");
    shape.FontSize = r.Number("fontSize", shape.FontSize);
    shape.Angle = r.Number("angle", shape.Angle);
    shape.Opacity = r.Number("opacity", shape.Opacity);
    if (shape.Opacity < 0 || shape.Opacity > 1)
        Refuse(where + QStringLiteral(" has an opacity outside 0..1"));
    return shape;
}

// JSON has no form for an infinite or undefined number: a page holding one
// is refused before anything is stored, rather than stored unreadable.
double Finite(double Value)
{
    if (!std::isfinite(Value))
        throw EVojDrawFormatError(QStringLiteral("A drawing with a number that is not finite cannot be stored."));
    return Value;
}

QJsonObject WriteShape(const TVojDrawShape &Shape)
{
    QJsonArray points;
    for (const QPointF &p : Shape.Points)
        points.append(QJsonArray{Finite(p.x()), Finite(p.y())});
    return QJsonObject{
        {"kind", QLatin1String(KindNames[int(Shape.Kind)])},
        {"x", Finite(Shape.Bounds.x())},
        {"y", Finite(Shape.Bounds.y())},
        {"w", Finite(Shape.Bounds.width())},
        {"h", Finite(Shape.Bounds.height())},
        {"points", points},
        {"pen", ColorText(Shape.PenColor)},
        {"penWidth", Finite(Shape.PenWidth)},
        {"brush", ColorText(Shape.BrushColor)},
        {"text", Shape.Text},
        {"fontSize", Finite(Shape.FontSize)},
        {"angle", Finite(Shape.Angle)},
        {"opacity", Finite(Shape.Opacity)},
    };
}

} // namespace

QByteArray TVojDrawPage::Save() const
{
    QJsonArray shapes;
    for (const TVojDrawShape &shape : Shapes)
        shapes.append(WriteShape(shape));
    QJsonObject root{
        {"format", FormatName},      {"version", FormatVersion}, {"width", Finite(Width)}, {"height", Finite(Height)},
        {"color", ColorText(Color)}, {"shapes", shapes},         {"angle", Finite(Angle)},
    };
    if (!Background.isEmpty())
        root.insert(QLatin1String("background"), QString::fromLatin1(Background.toBase64()));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

TVojDrawPage TVojDrawPage::Load(const QByteArray &Bytes)
{
    if (Bytes.size() > MaxBytes)
        Refuse(QStringLiteral("it is larger than %1 bytes").arg(MaxBytes));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(Bytes, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        Refuse(QStringLiteral("it is not a drawing"));
    const QJsonObject root = document.object();
    const TReader r(root, QStringLiteral("the page's"));
    if (r.Text("format") != FormatName)
        Refuse(QStringLiteral("it is not a drawing"));
    if (r.Number("version", 0) != FormatVersion)
        Refuse(QStringLiteral("it has the unknown version %1").arg(r.Number("version", 0)));
    TVojDrawPage page;
    page.Width = r.Number("width", 0);
    page.Height = r.Number("height", 0);
    page.Color = r.Color("color", 0);
    page.Angle = r.Number("angle", 0);
    const QByteArray background = r.Text("background").toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(background, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        Refuse(QStringLiteral("its background is not base64 text"));
    page.Background = *decoded;
    const QJsonArray shapes = r.Array("shapes");
    if (shapes.size() > MaxShapes)
        Refuse(QStringLiteral("it has more than %1 shapes").arg(MaxShapes));
    page.Shapes.reserve(shapes.size());
    for (int i = 0; i < shapes.size(); ++i)
        page.Shapes.push_back(ReadShape(shapes[i], i));
    return page;
}
