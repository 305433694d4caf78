/*
 * Changes a loaded style in place by walking its object tree and rewriting colour and font
 * properties found through Qt's meta-object system. AdjustStyle packs the request into a
 * TAdjustRun, AdjustStyleTree carries it down the tree, and AdjustProperty picks what to change by
 * property name for colours and by type for fonts. Changes are applied to the current values, so
 * repeated runs add up; ApplyStyleFont therefore passes the ratio between the new and the last
 * scale. The remaining functions count styled widgets and look up a style object's colour.
 */
#include "controls/style/VojStyleAdjust.h"

#include "controls/style/VojStyleFontScale.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojStyleObjects.h"

#include "foundation/graphics/VojBitmapHelper.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QProgressBar>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The working record of one adjustment run.
struct TAdjustRun
{
    // 0 leaves the colours alone, just as a FontRatio of 1 and an empty FontFamily leave the fonts
    // alone.
    TAlphaColor Color = 0;
    float dR = 0, dG = 0, dB = 0;
    float FontRatio = 1;
    QString FontFamily;
};

bool EndsWithColor(const QString &Name)
{
    const qsizetype at = Name.indexOf(QLatin1String("Color"));
    // "FillColor" has it at 4 = 9 - 5 and matches. The test for at >= 0 is needed: in a
    // four-letter name such as "Font" nothing is found, and -1 would equal 4 - 5.
    return at >= 0 && at == Name.size() - 5;
}

bool IsBrushName(const QString &Name)
{
    return Name == QLatin1String("Fill") || Name == QLatin1String("Stroke") || Name == QLatin1String("Brush");
}

QVariant ShiftedColor(const QVariant &V, const TAdjustRun &Run)
{
    if (V.typeId() == QMetaType::QColor) {
        const QColor c = V.value<QColor>();
        return QColor::fromRgba(ColorBalance(c.rgba(), Run.dR, Run.dG, Run.dB));
    }
    bool ok = false;
    const uint c = V.toUInt(&ok);
    // A value that can't be read as a number gives an invalid variant, which tells AdjustProperty
    // to leave the property as it is.
    return ok ? QVariant(uint(ColorBalance(c, Run.dR, Run.dG, Run.dB))) : QVariant();
}

QFont AdjustedFont(QFont F, const TAdjustRun &Run)
{
    if (!Run.FontFamily.isEmpty())
        F.setFamily(Run.FontFamily);
    // A font sized in pixels reports a point size of -1 and keeps its size; its family can still
    // change.
    if (Run.FontRatio != 1.0f && F.pointSizeF() > 0) {
        const double size = std::clamp(F.pointSizeF() * Run.FontRatio, 1.0, 1000.0);
        if (std::abs(size - F.pointSizeF()) >= 0.01)
            F.setPointSizeF(size);
    }
    return F;
}

void AdjustStyleObject(QObject *Obj, const TAdjustRun &Run);

void AdjustProperty(QObject *Obj, const QMetaProperty &P, const TAdjustRun &Run)
{
    const QString name = QString::fromLatin1(P.name());
    const QVariant v = P.read(Obj);
    if (Run.Color != 0) {
        if (EndsWithColor(name)) {
            const QVariant shifted = ShiftedColor(v, Run);
            if (shifted.isValid())
                P.write(Obj, shifted);
        } else if (IsBrushName(name)) {
            // Brushes are reached through the property that holds them. AdjustStyleTree passes
            // over brush children for this reason: a second visit would shift the same colour
            // twice.
            if (QObject *brush = v.value<QObject *>())
                AdjustStyleObject(brush, Run);
        }
    }
    if ((Run.FontRatio != 1.0f || !Run.FontFamily.isEmpty()) && v.typeId() == QMetaType::QFont)
        P.write(Obj, AdjustedFont(v.value<QFont>(), Run));
}

void AdjustStyleObject(QObject *Obj, const TAdjustRun &Run)
{
    const QMetaObject *meta = Obj->metaObject();
    // Counting from 0 takes in the properties inherited from base classes. Dynamic properties
    // aren't part of the meta-object and aren't visited.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isReadable() && p.isWritable())
            AdjustProperty(Obj, p, Run);
    }
}

void AdjustStyleTree(QObject *Obj, const TAdjustRun &Run)
{
    AdjustStyleObject(Obj, Run);
    for (QObject *child : Obj->children()) {
        // A rectangle's own brushes were adjusted with it.
        if (!qobject_cast<TStyleBrush *>(child))
            AdjustStyleTree(child, Run);
    }
}

// The casts accept derived classes too, so a push button or a check box counts as a
// QAbstractButton.
bool IsStyledControl(const QObject *O)
{
    return qobject_cast<const QAbstractButton *>(O) || qobject_cast<const QLabel *>(O) ||
           qobject_cast<const QLineEdit *>(O) || qobject_cast<const QAbstractItemView *>(O) ||
           qobject_cast<const QComboBox *>(O) || qobject_cast<const QAbstractSlider *>(O) ||
           qobject_cast<const QAbstractSpinBox *>(O) || qobject_cast<const QProgressBar *>(O) ||
           qobject_cast<const QTextEdit *>(O);
}

int CountTree(const QObject *Obj)
{
    int n = IsStyledControl(Obj) ? 1 : 0;
    // The walk goes on below a styled control, so its inner parts count as well: a spin box adds
    // its own line edit.
    for (const QObject *child : Obj->children())
        n += CountTree(child);
    return n;
}

} // namespace

void AdjustStyle(QObject *StyleRoot, TAlphaColor Color, const QString &FontFamily, float FontRatio)
{
    if (!StyleRoot)
        return;
    TAdjustRun run;
    run.Color = Color;
    if (Color != 0) {
        // Each channel is a shift around 128: 0x8080A0 gives 0, 0 and +32, and the range is -128
        // to 127. Converting to int first keeps the subtraction signed.
        run.dR = float(int((Color >> 16) & 0xFF) - 128);
        run.dG = float(int((Color >> 8) & 0xFF) - 128);
        run.dB = float(int(Color & 0xFF) - 128);
    }
    run.FontFamily = FontFamily;
    run.FontRatio = FontRatio;
    AdjustStyleTree(StyleRoot, run);
}

void ApplyStyleFont(const QString &FontFamily, float FontScale, float FontScaleLast)
{
    SetStyleFontScale(FontScale);
    // The style's fonts already carry the last scale. A 10 point font shown at 1.2 is 12 now;
    // going to 1.5 takes the ratio 1.25 and gives 15. A last scale of 0 leaves the sizes
    // unchanged.
    const float ratio = FontScaleLast != 0 ? FontScale / FontScaleLast : 1.0f;
    AdjustStyle(TStyleManager::ActiveStyle(), 0, FontFamily, ratio);
}

int CountStyledControls(QObject *Root)
{
    const int n = Root ? CountTree(Root) : 0;
    TStyleManager::UpdateScenes();
    return n;
}

QObject *FindStyleChild(QObject *Parent, const QString &Name)
{
    if (!Parent)
        return nullptr;
    // Looks at direct children, not deeper, and returns the first with that name.
    for (QObject *child : Parent->children())
        if (child->objectName() == Name)
            return child;
    return nullptr;
}

qint64 GetListViewBackgroundColor()
{
    // One list of names: an entry that starts with a space is looked up in
    // the object found for the entry before it.
    const QStringList path{QStringLiteral("listviewstyle"), QStringLiteral(" background")};
    QObject *root = TStyleManager::ActiveStyle();
    QObject *found = nullptr;
    for (const QString &entry : path) {
        // The first entry is looked up in the active style and the second in the object just
        // found. With no active style, FindStyleChild returns null and the result is -1.
        QObject *parent = entry.startsWith(QLatin1Char(' ')) ? found : root;
        found = FindStyleChild(parent, entry.trimmed());
        if (!found)
            return -1;
    }
    // The result is wider than a 32-bit colour, so -1 can't be mistaken for opaque white,
    // 0xFFFFFFFF.
    if (auto *color = qobject_cast<TStyleColorObject *>(found))
        return qint64(color->Color());
    return -1;
}
