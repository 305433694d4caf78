#pragma once
// Printable page size of the active printer in millimetres.

// Device pixels at a resolution to millimetres, rounded half to even; a
// resolution of 0 or less counts as 600 dpi (no printer or none known).
int PixelsToMM(int Pixels, int Dpi);

int PrintPageWidthMM();
int PrintPageHeightMM();
