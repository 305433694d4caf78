/*
 * Decides whether the interface is light and recolours lists and trees to suit. The answer comes
 * from the first source that has one, and both theme functions treat an unknown answer as not
 * light, leaving the widget as it is.
 */
#include "shell/frames/VojInterfaceStyle.h"

#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojBitmapHelper.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>

namespace {
std::optional<bool> decided;
}

std::optional<bool> InterfaceStyleLight()
{
    if (CoreSoft)
        return CoreSoft->IsStyleLight;
    if (decided)
        return decided;
    const qint64 list = GetListViewBackgroundColor();
    // A negative result cannot be a colour, so it gives no answer rather than being cast to one.
    if (list < 0)
        return std::nullopt;
    return IsLightColor(TAlphaColor(list));
}

void SetInterfaceStyleLight(std::optional<bool> Value)
{
    decided = Value;
}

void ApplyLightListTheme(QAbstractItemView *List, TAlphaColor Color)
{
    if (!List || !InterfaceStyleLight().value_or(false))
        return;
    QPalette palette = List->palette();
    palette.setColor(QPalette::Highlight, QColor::fromRgba(Color));
    // The chosen row's text in whichever of black and white reads better on
    // the highlight (white on a pure red or green could not be read).
    palette.setColor(QPalette::HighlightedText, InkOn(QColor::fromRgba(Color)));
    List->setPalette(palette);
}

void ApplyLightTreeTheme(QTreeWidget *Tree)
{
    if (Tree && InterfaceStyleLight().value_or(false))
        DoApplyStyleLookup(Tree);
}

QColor InkOn(const QColor &Ground)
{
    // Equal contrast gives white.
    return ContrastRatio(Ground, Qt::white) >= ContrastRatio(Ground, Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}
