#pragma once
// The decks and spreads of the card-spread method, and a set of card faces.
#include <cstdint>
#include <QString>

// The deck: 49 star cards (term lists "GvDivinCardTypeGvStar" and
// "GvDivinCardTypeGvStarName") or the 52 transformation cards
// ("GvDivinCardTypeChange4": transformation digit, then a main-star number).
enum class TGvDivinCardType : std::uint8_t { GvStar, Change4 };
inline constexpr int GvDivinCardTypeCount = 2;

// The spread; shown names in the term list "VojMpGvDivinTypeName".
enum class TVojMpGvDivinType : std::uint8_t { One, Gon4, Sel1, Two, Three, Action, Love, QuiRen, Pos, Week, Gon12 };
inline constexpr int GvDivinTypeCount = 11;
// Card positions a record holds; the largest spread uses 15.
inline constexpr int GvDivinCardMax = 20;

// Positions of a spread (0 for a value outside the enumeration).
int GvDivinPositionCount(TVojMpGvDivinType Type);

// A set of card faces: identifier, picture file, number of cards, size of
// one card.
struct TGvDivinFrontData
{
    int dbID = 0;
    QString FileName;
    int CardAll = 0;
    int Width = 0;
    int Height = 0;
};
