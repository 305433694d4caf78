#include "controls/style/VojStyleManager.h"

#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleObjects.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<QObject> activeStyle;

bool ReadColor(const QJsonValue &V, uint &Color)
{
    if (!V.isString())
        return false;
    const QColor c = QColor::fromString(V.toString());
    if (!c.isValid())
        return false;
    Color = c.rgba();
    return true;
}

// Font sizes a screen can show, in points; a style beyond them is a
// damaged file, refused whole rather than applied to every window.
constexpr double MinFontSize = 4;
constexpr double MaxFontSize = 96;

// The reason a style's objects cannot be used; empty when they can.
QString StyleObjectsRefusal(const QJsonArray &Objects)
{
    for (const QJsonValue &v : Objects) {
        const QJsonObject o = v.toObject();
        const double size = o.value(QLatin1String("FontSize")).toDouble();
        if (size > 0 && !(size >= MinFontSize && size <= MaxFontSize))
            return QStringLiteral("font size %1 is outside %2 to %3 points")
                .arg(size)
                .arg(MinFontSize)
                .arg(MaxFontSize);
        const QString inner = StyleObjectsRefusal(o.value(QLatin1String("Children")).toArray());
        if (!inner.isEmpty())
            return inner;
    }
    return {};
}

QObject *NewStyleObject(const QJsonObject &J, QObject *Parent)
{
    const QString kind = J.value(QLatin1String("Class")).toString(QStringLiteral("Layout"));
    uint color = 0;
    QObject *obj = nullptr;
    if (kind == QLatin1String("Color")) {
        auto *o = new TStyleColorObject(Parent);
        if (ReadColor(J.value(QLatin1String("Color")), color))
            o->SetColor(color);
        obj = o;
    } else if (kind == QLatin1String("Rectangle")) {
        auto *o = new TStyleRectangle(Parent);
        if (ReadColor(J.value(QLatin1String("Fill")), color))
            o->FillBrush()->SetColor(color);
        if (ReadColor(J.value(QLatin1String("Stroke")), color))
            o->StrokeBrush()->SetColor(color);
        obj = o;
    } else if (kind == QLatin1String("Text")) {
        auto *o = new TStyleText(Parent);
        QFont font = o->Font();
        if (J.contains(QLatin1String("FontFamily")))
            font.setFamily(J.value(QLatin1String("FontFamily")).toString());
        if (J.value(QLatin1String("FontSize")).toDouble() > 0)
            font.setPointSizeF(J.value(QLatin1String("FontSize")).toDouble());
        o->SetFont(font);
        if (ReadColor(J.value(QLatin1String("Color")), color))
            o->SetColor(color);
        obj = o;
    } else {
        obj = new TStyleObject(Parent);
    }
    obj->setObjectName(J.value(QLatin1String("StyleName")).toString());
    for (const QJsonValue &c : J.value(QLatin1String("Children")).toArray())
        NewStyleObject(c.toObject(), obj);
    return obj;
}

QColor FillOf(QObject *Root, const char *Name)
{
    auto *r = qobject_cast<TStyleRectangle *>(FindStyleChild(Root, QLatin1String(Name)));
    return r ? QColor::fromRgba(r->FillBrush()->Color()) : QColor();
}

void SetRole(QPalette &Pal, QPalette::ColorRole Role, const QColor &C)
{
    if (C.isValid())
        Pal.setColor(Role, C);
}

} // namespace

QObject *TStyleManager::ActiveStyle()
{
    return activeStyle.get();
}

void TStyleManager::SetActiveStyle(std::unique_ptr<QObject> Root)
{
    activeStyle = std::move(Root);
    UpdateScenes();
}

std::unique_ptr<QObject> TStyleManager::LoadStyleFile(const QString &FileName, QString *Error)
{
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = f.errorString();
        return nullptr;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parse);
    if (!doc.isObject() || !doc.object().value(QLatin1String("Objects")).isArray()) {
        if (Error)
            *Error = parse.error != QJsonParseError::NoError ? parse.errorString() : QStringLiteral("not a style file");
        return nullptr;
    }
    const QJsonArray objects = doc.object().value(QLatin1String("Objects")).toArray();
    const QString refusal = StyleObjectsRefusal(objects);
    if (!refusal.isEmpty()) {
        if (Error)
            *Error = refusal;
        return nullptr;
    }
    auto root = std::make_unique<TStyleObject>();
    root->setObjectName(doc.object().value(QLatin1String("Name")).toString());
    for (const QJsonValue &o : objects)
        NewStyleObject(o.toObject(), root.get());
    return root;
}

bool TStyleManager::LoadActiveStyle(const QString &FileName)
{
    std::unique_ptr<QObject> root = LoadStyleFile(FileName);
    if (!root)
        return false;
    SetActiveStyle(std::move(root));
    return true;
}

QPalette TStyleManager::StylePalette(QObject *Root, const QPalette &Base)
{
    QPalette pal = Base;
    SetRole(pal, QPalette::Window, FillOf(Root, "backgroundstyle"));
    SetRole(pal, QPalette::Button, FillOf(Root, "buttonstyle"));
    const QColor selection = FillOf(Root, "selectionstyle");
    SetRole(pal, QPalette::Highlight, selection);
    // Text on the selection (a checked button's label) in whichever of
    // black and white stands out more.
    if (selection.isValid())
        pal.setColor(QPalette::HighlightedText,
                     ContrastRatio(selection, Qt::white) >= ContrastRatio(selection, Qt::black) ? QColor(Qt::white)
                                                                                                : QColor(Qt::black));
    QObject *list = FindStyleChild(Root, QStringLiteral("listviewstyle"));
    if (auto *color =
            qobject_cast<TStyleColorObject *>(list ? FindStyleChild(list, QStringLiteral("background")) : nullptr))
        SetRole(pal, QPalette::Base, QColor::fromRgba(color->Color()));
    if (auto *text = qobject_cast<TStyleText *>(FindStyleChild(Root, QStringLiteral("labelstyle")))) {
        const QColor c = QColor::fromRgba(text->Color());
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            SetRole(pal, role, c);
        // The prompt of an empty input: the text colour at half strength, as
        // Qt derives it for its own palettes (left as it was, a dark style's
        // prompts were dark on dark).
        QColor prompt = c;
        prompt.setAlpha(128);
        SetRole(pal, QPalette::PlaceholderText, prompt);
    }
    return pal;
}

QColor BlendOver(const QColor &Over, const QColor &Under)
{
    const double a = Over.alphaF();
    const auto mix = [a](double o, double u) { return o * a + u * (1 - a); };
    return QColor::fromRgbF(float(mix(Over.redF(), Under.redF())), float(mix(Over.greenF(), Under.greenF())),
                            float(mix(Over.blueF(), Under.blueF())));
}

double ContrastRatio(const QColor &A, const QColor &B)
{
    // Relative luminance of sRGB colours.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor &Colour, const QColor &Ground, double MinRatio)
{
    const bool darken = ContrastRatio(Ground, Qt::black) >= ContrastRatio(Ground, Qt::white);
    QColor c = QColor::fromRgba(Colour.rgba());
    const float hue = std::max(0.0f, c.hslHueF()), saturation = c.hslSaturationF(); // a grey has no hue
    float lightness = c.lightnessF();
    // In steps of 1/50 of lightness: black and white, the ends, always read.
    for (int step = 0; step < 50 && ContrastRatio(c, Ground) < MinRatio; ++step) {
        lightness = std::clamp(lightness + (darken ? -0.02f : 0.02f), 0.0f, 1.0f);
        // Measured as it will be drawn and named: in whole 8-bit steps.
        c = QColor::fromRgba(QColor::fromHslF(hue, saturation, lightness, Colour.alphaF()).rgba());
    }
    return c.toRgb();
}

QImage ReadableMark(const QImage &Mark, const QColor &Ground, double MinRatio)
{
    if (Mark.isNull())
        return Mark;
    QImage out = Mark.convertToFormat(QImage::Format_ARGB32);
    QRgb ink = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (qAlpha(out.pixel(x, y)) > qAlpha(ink))
                ink = out.pixel(x, y);
    const QColor own = QColor::fromRgb(qRed(ink), qGreen(ink), qBlue(ink));
    const QColor readable = ReadableOn(own, Ground, MinRatio);
    if (readable.rgb() == own.rgb())
        return Mark;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, qRgba(readable.red(), readable.green(), readable.blue(), qAlpha(out.pixel(x, y))));
    return out;
}

QColor ReadableTextColor(const QWidget *W, const QColor &Colour)
{
    // A button's face is shaded from the palette's colour: up to about 45 %
    // lighter at its top, 15 % darker at its foot. Every ground lies on the
    // same side (light or dark) in a style, so each pass moves the colour
    // the same way.
    const QPalette &pal = W->palette();
    const QColor button = pal.color(QPalette::Button);
    QColor c = Colour;
    for (const QColor &ground : {pal.color(QPalette::Window), button, button.lighter(145), button.darker(115)})
        c = ReadableOn(c, ground);
    return c;
}

void TStyleManager::UpdateScenes()
{
    QObject *root = ActiveStyle();
    if (!root || !qApp)
        return;
    const QPalette pal = StylePalette(root, QApplication::palette());
    if (auto *text = qobject_cast<TStyleText *>(FindStyleChild(root, QStringLiteral("labelstyle"))))
        QApplication::setFont(text->Font());
    QApplication::setPalette(pal);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->update();
}
