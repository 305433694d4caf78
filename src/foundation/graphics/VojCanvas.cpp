#include "foundation/graphics/VojCanvas.h"

#include <algorithm>

QString CanvasText(const QString &Text)
{
    // The control characters are exactly U+0000-U+001F and U+007F-U+009F;
    // asking each character's category costs more than the rest of a chart
    // text's way to the canvas.
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 ? u != u'\n' : (u >= 0x7F && u <= 0x9F);
    };
    if (std::none_of(Text.cbegin(), Text.cend(), isControl))
        return Text;
    QString clean = Text;
    for (QChar &c : clean) {
        if (isControl(c))
            c = u' ';
    }
    return clean;
}

void TCanvas::Restore()
{
    if (saved.empty())
        return;
    state = saved.back();
    saved.pop_back();
}
