#include "engines/gv/VojFateGvBrightness.h"

const TGvBrightnessTable::TLevels &TGvBrightnessTable::Of(const TProData &Data)
{
    if (!FRead || !SameSource(Data))
        Read(Data);
    return FLevels;
}

bool TGvBrightnessTable::SameSource(const TProData &Data) const
{
    for (int g = 0; g < 12; ++g)
        for (int j = 0; j < GvProLevelCount; ++j) {
            const auto &now = Data[g][j].data_ptr(), &read = FSource[g][j].data_ptr();
            if (now.data() != read.data() || now.size != read.size)
                return false;
        }
    return true;
}

void TGvBrightnessTable::Read(const TProData &Data)
{
    for (auto &palace : FLevels)
        palace.fill(-1);
    // The lowest level that lists a star wins: read from the highest down.
    for (int g = 0; g < 12; ++g)
        for (int j = GvProLevelCount - 1; j >= 0; --j)
            for (QChar ch : Data[g][j]) {
                const int star = ch.unicode() - '0';
                if (star >= 0 && star < GvStarCount)
                    FLevels[g][star] = static_cast<std::int8_t>(j);
            }
    FSource = Data;
    FRead = true;
}
