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

QObject *TStyleManager::ActiveStyle() { return activeStyle.get(); }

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
            *Error = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                              : QStringLiteral("not a style file");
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

void TStyleManager::UpdateScenes()
{
    QObject *root = ActiveStyle();
    if (!root || !qApp)
        return;
    QPalette pal = QApplication::palette();
    SetRole(pal, QPalette::Window, FillOf(root, "backgroundstyle"));
    SetRole(pal, QPalette::Button, FillOf(root, "buttonstyle"));
    SetRole(pal, QPalette::Highlight, FillOf(root, "selectionstyle"));
    const qint64 list = GetListViewBackgroundColor();
    if (list >= 0)
        SetRole(pal, QPalette::Base, QColor::fromRgba(uint(list)));
    if (auto *text = qobject_cast<TStyleText *>(FindStyleChild(root, QStringLiteral("labelstyle")))) {
        const QColor c = QColor::fromRgba(text->Color());
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            SetRole(pal, role, c);
        QApplication::setFont(text->Font());
    }
    QApplication::setPalette(pal);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->update();
}
