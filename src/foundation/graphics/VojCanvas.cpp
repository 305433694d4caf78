#include "foundation/graphics/VojCanvas.h"

void TCanvas::Restore()
{
    if (saved.empty())
        return;
    state = saved.back();
    saved.pop_back();
}
