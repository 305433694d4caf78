#pragma once
// Values the main form sets for every screen: the scale of drawn lines and
// texts, and how closed child frames are freed. Set on the GUI thread.

// Multiplier of line widths, margins and cell texts; 1.0 until the main form
// sets the screen's scale factor.
float ScreenScale();
void SetScreenScale(float Value);

// Whether closed child frames are freed at once (false: by their owner).
bool FreeFramesAtOnce();
void SetFreeFramesAtOnce(bool Value);
