#pragma once
// The brightness table of the star chart: the first level of each star in
// each palace, read from the options' strings (one character per star, code
// minus "0"). The options' strings are read again only when one of them is
// no longer the very text last read, so a run of charts under unchanged
// options reads them once.
#include "engines/fate/VojFateOp.h"

#include <array>
#include <cstdint>

class TGvBrightnessTable
{
public:
    // [palace][star]: the level, -1 none.
    using TLevels = std::array<std::array<std::int8_t, GvStarCount>, 12>;

    // The levels of Data, read again when Data differs from the last one.
    const TLevels &Of(const TProData &Data);

private:
    bool SameSource(const TProData &Data) const;
    void Read(const TProData &Data);

    // The strings last read, held so that their texts stay alive: a string
    // of the options that still shares one of these texts cannot have been
    // changed, as Qt copies a shared text before writing to it.
    TProData FSource;
    bool FRead = false;
    TLevels FLevels{};
};
