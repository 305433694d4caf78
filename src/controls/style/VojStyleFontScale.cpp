#include "controls/style/VojStyleFontScale.h"

namespace {
float fontScale = 1.0f;
}

float StyleFontScale()
{
    return fontScale;
}
void SetStyleFontScale(float Value)
{
    fontScale = Value;
}
