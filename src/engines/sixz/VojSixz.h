#pragma once
// The six-ren (大六壬) board of one cast: the heaven plate over the earth
// plate, the twelve heavenly generals, the four lessons, the three
// transmissions with their class, the hidden stems, the day's auxiliary
// spirits and the ruling element. Arrays indexed by an earth branch use the
// branch number; the generals are numbered as "SixzGod" (0 貴神 .. 11 天后).
// The results stay valid until the next AccSixz.
//
// A hidden-stem value is a stem 0..9, plus 100 when the branch itself is
// void, or plus 200 when it stands over a void branch.
#include "engines/base/VojRenBase.h"
#include "engines/sixz/VojMySixz.h"
#include "engines/sixz/VojSixzOp.h"

#include "calendar/stems/VojFateSpirits.h"

#include <array>
#include <memory>

class TVojSixz : public TVojRenBase
{
public:
    using TFour = std::array<int, 4>;
    using TThree = std::array<int, 3>;
    using TTwelve = std::array<int, 12>;

    explicit TVojSixz(TMyData *MyData1);
    ~TVojSixz() override;

    TMySixz &MySixz() const { return *FMySixz; }
    TVojSixzOp &VojSixzOp() const { return *FVojSixzOp; }

    // Computes the board. A plate set by hand through UserTGGod clears the
    // record's UserLayoutNum, one set through UserLayoutNum its UserTGGod.
    void AccSixz();

    int SixzMonthGen = 0;   // the monthly general, a branch
    int LayoutNum = 12;     // the earth branch under heaven 子, 亥 counted as 12
    int SixzMonthGenJH = 0; // its solar term; -1 for entered values
    int GuiDG = 0;          // the noble god's branch
    int Trans3Type = 0;     // kept for the drawings; not written here
    int Trans3Class = 0;    // "SixzClass"
    // First, middle and last transmission: heaven branch, earth branch under
    // it, hidden stem, general, kin ("TenStarType" order).
    TThree Trans3T{}, Trans3D{}, Trans3Hide{}, Trans3G{}, Trans3I{};
    // The four lessons: upper branch, lower character (the day stem, then
    // branches), general, elements of upper and lower, hidden stem of upper.
    TFour Class4T{}, Class4D{}, Class4G{}, Class4TFive{}, Class4DFive{}, Class4THide{};
    TTwelve GonT{};    // the heaven branch over each earth branch
    TTwelve GonD{};    // the earth branch under each heaven branch
    TTwelve GonG{};    // the general over each earth branch
    TTwelve GonHide{}; // the hidden stem of the heaven branch over each earth branch
    // 貴, 德, 祿, 馬, 奇, 儀, 長生, 刃, 桃花, 墓 ("SixzSZT"); -3 for no 奇.
    std::array<int, 10> SZTGod{};
    std::array<int, SixzGodCount> SixzSS{};
    int Won = 0; // the ruling element of the season

private:
    void AccNoble();
    void AccPlate(int Lodge);
    void AccGenerals();
    void AccLessons(int Lodge);
    void AccTransmissions();
    void AccDaySpirits();
    int HiddenStem(int Branch) const;

    std::unique_ptr<TMySixz> FMySixz;
    std::unique_ptr<TVojSixzOp> FVojSixzOp;
};
