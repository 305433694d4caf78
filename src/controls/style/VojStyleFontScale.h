#pragma once
// The interface font scale that the style adjuster last applied to the
// active style (1.0 until it first applies one). Dialog layouts read it to
// grow with the fonts. Main thread only.

float StyleFontScale();
void SetStyleFontScale(float Value);
