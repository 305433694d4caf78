/*
 * Defines the shared text settings with their defaults, and the calls that reset them and clear
 * the font family.
 */
#include "foundation/graphics/VojGraphics.h"

namespace {

TStrokeBrush DefaultHaloStroke()
{
    return {TBrushKind::Solid, 0x99FFFFFF, 5, TStrokeCap::Round, TStrokeDash::Solid, TStrokeJoin::Round};
}

const QString defaultFamily = QStringLiteral("微軟正黑體");

} // namespace

const QString &DefaultTextFontFamily()
{
    return defaultFamily;
}

// These starting values are repeated in InitGraphicsSettings; a changed default must be changed in
// both places.
double TextFontRatio = 0.95;
QString TextFontFamily = defaultFamily;
bool UseTextFontFamily = true;
bool HaloText = false;
TStrokeBrush HaloStroke = DefaultHaloStroke();

void InitGraphicsSettings()
{
    TextFontRatio = 0.95;
    TextFontFamily = defaultFamily;
    UseTextFontFamily = true;
    HaloText = false;
    HaloStroke = DefaultHaloStroke();
}

void DoneGraphicsSettings()
{
    TextFontFamily.clear();
}
