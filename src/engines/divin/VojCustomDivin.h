#pragma once
// The hexagram chart shared by the six-line and the plum-blossom methods.
// Given the six line codes of a cast in Bit[0] (0 yin, 1 yang, 2 moving yin,
// 3 moving yang; column 0 the top line) and the cast's date, AccBaseDivin
// fills the seven rows of the chart: 0 as cast, 1 main, 2 changed, 3
// opposite, 4 nuclear, 5 head of the main palace, 6 head of the changed
// palace; columns 0..5 are the lines, 6 / 7 / 8 copies of the world,
// response and moving line. Trigram numbers: see VojDivinTables.h.
//
// The result fields are public and read directly by the chart drawing and
// the scripts; they stay valid until the next computation. A computation
// allocates nothing.
#include "engines/base/VojFateBase.h"

#include "calendar/date/VojDateTypes.h"

#include <array>

class TCustomMyDivin;

// How a moving line of branch MainBranch fares changing into ChangedBranch
// (the values of ChgState): 5 they six-combine, 6 they clash, 1 / 2 the
// changed branch produces / overcomes the line, 3 / 4 it moves forward /
// backward within its element, else 0.
int DivinChangeState(int MainBranch, int ChangedBranch);

template <class T>
using TDivinRows = std::array<std::array<T, 9>, 7>;

class TCustomVojDivin : public TVojFateBase
{
public:
    static constexpr int RowCount = 7;
    explicit TCustomVojDivin(TMyData *MyData1);

    void AccBaseDivin(const TCustomMyDivin &MyDivin1, int FstMode1, int TgDgMode1, int IntimateChgMode1,
                      int PlumGoodBadMode1);
    // Six line codes, top first, from a source and a changed hexagram given
    // as "Divin8" trigrams 0..7; false (Bit1 unchanged) for another number.
    static bool SetUserDivin(int GetSrcUp1, int GetSrcDown1, int GetChgUp1, int GetChgDown1, std::array<int, 9> &Bit1);

    TDivinRows<int> Bit{};
    TDivinRows<int> Intimate{};     // 0 父母, 1 兄弟, 2 子孫, 3 妻財, 4 官鬼
    TDivinRows<TPillar> DivinPP;    // na jia stem and branch
    TDivinRows<TPillar> DivinCycPP; // seasonal na jia, columns 0..5 of rows 1..6
    std::array<int, 9> ChgState{};  // 0 none, 1 回頭生, 2 回頭剋, 3 化進, 4 化退, 5 合, 6 沖
    std::array<int, 9> FstPos{};    // 1 where row 5 carries a hidden spirit
    std::array<int, 9> Animail{};   // 0 玄武 .. 5 青龍
    std::array<std::array<int, 2>, 7> CountDivin{}; // upper, lower trigram, palace order
    std::array<std::array<int, 2>, 7> ShowDivin{};  // the same, "Divin8"
    std::array<int, 5> IntimateFive{};
    std::array<int, 5> UseIntimate{};
    std::array<int, 5> UseFive{};
    std::array<int, 5> FiveUse{};
    std::array<int, 5> Plum{}; // body, use, upper nuclear, lower nuclear, changed use ("Divin8")
    std::array<int, 5> PlumFive{};
    std::array<int, 5> PlumGoodbad{};
    std::array<int, 7> Gon{}, Sei{}, Ing{}, Div64{}, FirstDivin{};
    std::array<bool, 7> Divin6H{}, Divin6S{}, DivinOut{}, DivinIn{};
    int BodyUse = 0;
    int Chg = 0;
    int Body = 0;
    int GonFive = 0;
    int UGod9 = 0, Day9 = 0, UpDivin = 0, DownDivin = 0;
    // 日沖 月破 空亡 驛馬 劫煞 桃花 陰貴 陽貴 干祿 羊刃 天喜 往亡, as branches.
    std::array<int, 12> God{};
    std::array<int, 5> FiveWon{}; // 0 旺 1 相 2 死 3 囚 4 休
    std::array<std::array<int, 6>, 2> Bit9{}, Ls9{}, Gon9{};
    int Divin9 = 0, LsPos = 0;
    std::array<int, 7> SpecDiv9{};
    std::array<int, 8> DivinAll{}, NoDivin{};
    std::array<int, 2> IYDivin{}, IYBit{};
    std::array<std::array<double, 8>, 5> FiveVar{};
    std::array<double, 3> FiveVar3{};

private:
    struct TDay
    {
        int d = 0, m = 0, y = 0, s = 0;
    };
    void AccGods(const TVojDate &Date, const TDay &Day);
    void AccMonthStrength(const TVojDate &Date, const TDay &Day);
    void AccNinePalace(const TVojDate &Date);
    void AccRowLines();
    void SetRowTrigrams(int Row);
    void SetRowHexagram(int Row, int Hexagram);
    void SetHeadRow(int Row, int FromRow, int FstMode1);
    void SetRowLines(int Row);
    void AccNajia(const TVojDate &Date, const TDay &Day, int TgDgMode1, int IntimateChgMode1);
    void AccNajiaLine(int Row, int Column, bool Summer, const TDay &Day, int TgDgMode1);
    void AccHiddenSpirits();
    void AccChangeStates();
    void AccCopies();
    void AccUseGod(const TCustomMyDivin &MyDivin1, const TDay &Day);
    void AccPlum(int PlumGoodBadMode1);
    void AccCounts();
    void AccFiveVar(const TDay &Day);

    std::array<int, 6> FIntimateCount{};
};
