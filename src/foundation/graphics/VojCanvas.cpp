#include "foundation/graphics/VojCanvas.h"

#include <algorithm>

QString CanvasText(const QString &Text)
{
    const auto isControl = [](QChar c) { return c != u'\n' && c.category() == QChar::Other_Control; };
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
