#include "foundation/lang/VojFuncStroke.h"

namespace {

constexpr char16_t First = 0x4E00;
constexpr char16_t Last = 0x9FA5;

constexpr std::uint8_t Strokes[Last - First + 1] = {
#include "foundation/lang/StrokeCountData.inc"
};

} // namespace

std::uint8_t GetStrokeCount(QChar C)
{
    const char16_t c = C.unicode();
    return c >= First && c <= Last ? Strokes[c - First] : 0;
}
