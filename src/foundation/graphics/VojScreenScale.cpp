/*
 * Keeps two process-wide settings in plain variables without a lock, so reads and writes belong on
 * one thread.
 */
#include "foundation/graphics/VojScreenScale.h"

namespace {

float screenScale = 1.0f;
bool freeFramesAtOnce = false;

} // namespace

float ScreenScale()
{
    return screenScale;
}
void SetScreenScale(float Value)
{
    screenScale = Value;
}

bool FreeFramesAtOnce()
{
    return freeFramesAtOnce;
}
void SetFreeFramesAtOnce(bool Value)
{
    freeFramesAtOnce = Value;
}
