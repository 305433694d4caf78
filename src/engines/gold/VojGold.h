#pragma once
// The gold-formula (金口訣) board of one cast: the four positions 地分 (the
// earth division the user chose), 將神 (the monthly general over it),
// 貴神 (the heavenly general on it, at its home branch) and 人元 (the stem
// of the division by the five-rats rule), their elements and strength
// states, the used position and the spirits standing on each position.
// The results stay valid until the next AccGold.
#include "engines/base/VojRenBase.h"
#include "engines/gold/VojGoldOp.h"
#include "engines/gold/VojMyGold.h"

#include "calendar/stems/VojFateSpirits.h"

#include <array>
#include <memory>
#include <vector>

class TVojGold : public TVojRenBase
{
public:
    explicit TVojGold(TMyData *MyData1);
    ~TVojGold() override;

    TVojGoldOp &VojGoldOp() const { return *FVojGoldOp; }
    TMyGold &MyGold() const { return *FMyGold; }

    // Computes the board from MyGold, its cast date and the options. Set the
    // record (and, for the moving year, the person record) first.
    void AccGold();

    int GoldMonthGen = 0;                   // the monthly general, a branch
    int GoldMonthGenJH = 0;                 // its solar term; -1 for entered values
    int GuiGod = 0;                         // the heavenly general ("SixzGod") on the earth division
    int UseMas = 0;                         // the used position 0..3
    TPillar4 GoldP4;                        // 0 division (branch), 1 general, 2 noble, 3 human stem (stem)
    std::array<int, 4> Gold{};              // branches of 0..2, stem of 3
    std::array<int, 4> GoldFive{};          // their elements
    std::array<std::vector<int>, 4> GoldSS; // spirits ("GoldSS") on each position
    std::array<int, 5> WonFive{};           // the element of each strength state ("Won")
    std::array<int, 5> FiveWon{};           // the strength state of each element
    std::array<int, 36> GoldSS_{};          // where each spirit stands (0..33 used)

private:
    void AccPositions();
    void AccRuling();
    void AccUseMas();
    void AccSpirits();
    bool SpiritOn(int k, int q) const;

    std::unique_ptr<TMyGold> FMyGold;
    std::unique_ptr<TVojGoldOp> FVojGoldOp;
};
