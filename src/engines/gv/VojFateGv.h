#pragma once
// The twelve-palace star chart's palaces, palace stems, five-element
// board, master stars and periods, as fields of the natal engine (it
// inherits this record). A palace is its branch 0 亥 .. 11 戌; levels are
// TGvMpType (natal, big, middle and small periods, flow year .. hour).
#include "engines/fate/VojFateOp.h"
#include "engines/gv/VojFateGvBrightness.h"

#include "calendar/date/VojDateTypes.h"
#include "foundation/graphics/VojTextBox.h"

#include <array>
#include <QString>

class TMyData;
class TVojDate;

inline constexpr int GvGonCount = 12;
inline constexpr int GvDouJunStar = 94; // the star entry that holds the Dou Jun palace

// A star's palace (-1 none) and brightness level (-1 none).
struct TGvStar
{
    int Gon = -1;
    int Pro = -1;
};

template <typename T>
using TGvLevels = std::array<T, GvMpTypeCount>;

struct TVojFateGv
{
    int GvIY = 0;
    int FiveBoardSrc = 0;
    int MainMas = 0;
    int MainMasSrc = 0;
    int BodyMas = 0;
    int FiveBoard = 0;
    int FiveBoardSound = 0;
    int LaiYin = 0;
    TGvLevels<int> Main{};
    TGvLevels<int> Body{};
    TGvLevels<std::array<int, GvGonCount>> Stem{};
    TGvLevels<std::array<int, GvGonCount + 1>> Gon{};
    std::array<int, GvGonCount> Divin{};
    std::array<TGvStar, GvStarCount> Star{};
    std::array<int, GvGonCount> FlowBig{};
    std::array<int, GvGonCount> FlowBig_Num{};
    std::array<int, GvGonCount> FlowBig_TG{};
    std::array<int, GvGonCount> FlowBig_DG{};
    std::array<int, GvGonCount> FlowSmall{};
    std::array<int, GvGonCount + 1> FlowAge{};
    double FlowCenter = 0;
    int BigNext = 0;
    int SmallNext = 0;
    TPillar YearPP, HourPP, FlowYearPP;

    // Stars (the cast of VojFateGvStars.h).
    std::array<int, GvGonCount> MainStarAll{};
    std::array<std::array<int, 2>, GvGonCount> MainStar{};
    std::array<TGvStar, 14> GvMasStar{};
    TGvLevels<std::array<int, 16>> FlowStar{};
    TGvLevels<std::array<int, 31>> MiscStar{};
    TGvLevels<std::array<int, 12>> BorshyhStar{};
    TGvLevels<std::array<int, 12>> JCStar{};
    TGvLevels<std::array<int, 12>> SCStar{};
    TGvLevels<std::array<int, 4>> Change4{};
    TGvLevels<std::array<std::array<std::array<int, 4>, GvGonCount>, 2>> Change4Sect{};
    // Up to three pillars the flow screens lay over the chart.
    std::array<TPillar, 3> AddGvPP;
    std::array<std::array<int, 4>, 3> AddC4{};
    std::array<bool, 3> ShowAddGvTG{}, ShowAddGvC4{}, ShowAddGvGon{};
    // Where the drawing routines put the text of each additional pillar and
    // of its four transformation targets, for the lines drawn between them.
    std::array<TTextBase, 3> AddGvSrc;
    std::array<std::array<TTextBase, 4>, 3> AddGvDes;
    // Annotation slots that scripts write and the drawing routines show.
    std::array<QString, GvGonCount> KinGonStr, AliasGonStr;
    std::array<std::array<QString, GvGonCount>, 4> GvLayoutStr;
    // The options' brightness strings as last read by the star step.
    TGvBrightnessTable ProLevels;

    int &MainOf(TGvMpType k) { return Main[static_cast<int>(k)]; }
    int MainOf(TGvMpType k) const { return Main[static_cast<int>(k)]; }
};

// What the board reads besides the options: the person, the ages of the
// natal engine and the dates. D is a scratch date set from the birth B; F
// is the flow date, whose chart month the board sets.
struct TGvBoardInput
{
    const TMyData *Person = nullptr;
    const TVojDate *Birth = nullptr;
    int Age = 0;
    int FullLunarYears = 0; // the fifth age variant
};

// The life and body palaces the stars count from, and whether the birth's
// chart month runs by the solar terms.
struct TGvBoardResult
{
    bool ByTerms = false;
    int L = 0, Y = 0;
};

// The chart month of a date under a month mode (MonthGv, at most 12); true
// when the mode counts months by the solar terms with their year pillar.
bool AccGvChartMonth(TVojDate &X, int Mode, int EMMode);

// Steps of the palaces and periods, D the working date.
TGvBoardResult AccGvBoard(TVojFateGv &G, const TVojFateOp &O, const TGvBoardInput &In, TVojDate &D, TVojDate &F);
