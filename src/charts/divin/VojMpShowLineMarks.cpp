#include "charts/divin/VojMpShowLineMarks.h"

#include "foundation/graphics/VojChartDraw.h"

#include <array>

// The resource of a static library is registered by hand, outside any namespace.
static void InitMarkResources()
{
    Q_INIT_RESOURCE(VojDivinMarks);
}

namespace {

std::array<QImage, 4> LoadMarks()
{
    InitMarkResources();
    std::array<QImage, 4> marks;
    for (int k = 0; k < 4; ++k)
        LoadBitmapFromRes(marks[k], QStringLiteral("Bit%1").arg(k));
    return marks;
}
} // namespace

const QImage &LineMarkPicture(int Kind)
{
    static const std::array<QImage, 4> marks = LoadMarks();
    static const QImage none;
    return Kind >= 0 && Kind < 4 ? marks[Kind] : none;
}
