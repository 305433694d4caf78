#include "engines/gold/VojGold.h"

#include "engines/gold/VojGoldRuling.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"

#include <algorithm>
#include <string_view>

using VojFateConsts::DigitAt;

namespace {

// The heavenly general on each earth branch, by the day stem and the noble
// rule: [rule 1?][night?][day stem]. Rule 1 ("甲戊庚牛羊") puts the noble
// of 甲 at 丑 by day and 未 by night, the other rule the reverse; they also
// swap day and night for 乙, 丙, 辛 and 癸. From a day noble the generals
// run forward, from a night noble backward, wherever it stands.
constexpr std::string_view NobleTables[2][2][10] = {
    {{"6789:;012345", "456789:;0123", "3456789:;012", "23456789:;01", "0123456789:;", ":;0123456789",
      ";0123456789:", ":;0123456789", "9:;012345678", "89:;01234567"},
     {"43210;:98765", "210;:9876543", "10;:98765432", "0;:987654321", ":9876543210;", "876543210;:9",
      "9876543210;:", "876543210;:9", "76543210;:98", "6543210;:987"}},
    {{"89:;01234567", ":;0123456789", ";0123456789:", "0123456789:;", "0123456789:;", ":;0123456789",
      ";0123456789:", ":;0123456789", "56789:;01234", "89:;01234567"},
     {"6543210;:987", "876543210;:9", "9876543210;:", ":9876543210;", ":9876543210;", "876543210;:9",
      "9876543210;:", "876543210;:9", "3210;:987654", "6543210;:987"}},
};

// The home branch of each heavenly general: 貴 丑, 蛇 巳, 朱 午, 合 卯,
// 勾 辰, 青 寅, 空 戌, 白 申, 常 未, 玄 子, 陰 酉, 后 亥.
constexpr std::string_view GeneralHome = "267453;981:0";

// The spirits placed on the positions, in their order of testing (祿倒 and
// 馬倒 are not placed).
constexpr int SpiritOrder[] = {9, 10, 11, 12, 13, 14, 5,  6,  16, 17, 18, 19, 24, 2,  3,  4,
                               7, 8,  15, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// Spirits of one name share its first entry: 天德, 天德合 twice, 劫煞 and
// 地煞 three times.
constexpr int SpiritName(int k)
{
    switch (k) {
    case 10: return 9;
    case 12: return 11;
    case 26:
    case 27: return 25;
    case 29:
    case 30: return 28;
    default: return k;
    }
}

} // namespace

TVojGold::TVojGold(TMyData *MyData1) : TVojRenBase(MyData1)
{
    FMyGold = std::make_unique<TMyGold>();
    FVojGoldOp = std::make_unique<TVojGoldOp>(&FMyGold->GoldDate());
}

TVojGold::~TVojGold() = default;

void TVojGold::AccGold()
{
    AccRenPillars(*FMyGold, FVojGoldOp->AgeMode, GoldMonthGen, GoldMonthGenJH);
    AccPositions();
    AccVoids();
    AccRuling();
    AccUseMas();
    AccSpirits();
}

void TVojGold::AccPositions()
{
    const int dayStem = UserP4[PillarDay].TG();
    const int hour = UserP4[PillarHour].DG();
    const int df = RenMod(FMyGold->DF, 12);
    GoldP4[0] = TPillar(0, df);
    const int general = RenMod(GoldMonthGen + df - hour, 12);
    GoldP4[1] = TPillar(GetHourStem(dayStem, general), general);
    const bool rule1 = FVojGoldOp->GuiMode == 1;
    const bool night = FMyGold->HourType != 0;
    GuiGod = DigitAt(NobleTables[rule1][night][dayStem], df);
    const int home = DigitAt(GeneralHome, GuiGod);
    GoldP4[2] = TPillar(GetHourStem(dayStem, home), home);
    GoldP4[3] = TPillar(GetHourStem(dayStem, df), 0);
    Gold = {df, general, home, GoldP4[3].TG()};
    GoldFive = {GetBranchFive(df), GetBranchFive(general), GetBranchFive(home), GetStemFive(Gold[3])};
}

void TVojGold::AccRuling()
{
    int e = SeasonFive(*FMyGold);
    if (FVojGoldOp->WonMode == 1)
        e = GoldRulingFive(GoldFive, e);
    for (int x = 0; x < 5; ++x) {
        FiveWon[x] = RenMod(x - e, 5);
        WonFive[FiveWon[x]] = x;
    }
}

void TVojGold::AccUseMas()
{
    int yang = 0;
    for (int c : Gold)
        yang += GetYinYang(c);
    const auto single = [&](int parity) {
        return int(std::find_if(Gold.begin(), Gold.end(), [&](int c) { return GetYinYang(c) == parity; }) -
                   Gold.begin());
    };
    if (yang == 1)
        UseMas = single(1);
    else if (yang == 3)
        UseMas = single(0);
    else
        UseMas = yang == 4 ? 2 : 1;
}

void TVojGold::AccSpirits()
{
    AccGoldGodPos(BirthYearPillar(), UserP4[PillarYear].FG(), UserP4[PillarMonth].FG(), UserP4[PillarDay].FG(),
                  UserP4[PillarHour].FG(), GoldSS_.data());
    for (int q = 0; q < 4; ++q) {
        std::vector<int> &list = GoldSS[q];
        list.clear();
        for (int k : SpiritOrder) {
            if (!SpiritOn(k, q))
                continue;
            const bool named =
                std::any_of(list.begin(), list.end(), [&](int other) { return SpiritName(other) == SpiritName(k); });
            if (!named)
                list.push_back(k);
        }
    }
}

bool TVojGold::SpiritOn(int k, int q) const
{
    const TPillar &p = GoldP4[q];
    const int at = GoldSS_[k];
    switch (k) {
    case 5: // 天赦, a pillar
        return q != 3 && p.FG() == at;
    case 6: // 天喜 and the two branches after it
        return q != 3 && at >= 0 && RenMod(p.DG() - at, 12) <= 2;
    case 9:
    case 11:
    case 13:
    case 14: // the stem forms of 天德, 天德合, 月德, 月德合
        return q != 0 && p.TG() == at;
    default: return q != 3 && p.DG() == at;
    }
}
