#include "engines/sixz/VojSixz.h"

#include "engines/sixz/VojSixzTrans.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <string_view>

using VojFateConsts::DigitAt;

namespace {

// The lodging branch of each stem (寄宮): 甲 寅, 乙 辰, 丙戊 巳, 丁己 未,
// 庚 申, 辛 戌, 壬 亥, 癸 丑.
constexpr std::string_view StemLodge = "23568689;0";

// The noble god's branch by stem, for the rules "甲羊戊庚牛", "甲戊庚牛羊"
// and "庚辛逢虎馬", by day and by night.
constexpr std::string_view NobleDay[3] = {"689:021234", "6210021276", "4210021334"};
constexpr std::string_view NobleNight[3] = {"4210:89876", "489::89834", "689::89776"};

// Auxiliary spirits of the day stem: 德, 長生, 刃, 墓; and 奇 by the branch
// of the ten-day group's first pillar ('-' for none).
constexpr std::string_view StemVirtue = "6396063960";
constexpr std::string_view StemBirth = "9003333669";
constexpr std::string_view StemBlade = "2457878:;1";
constexpr std::string_view StemGrave = "588;;;;225";
constexpr std::string_view GroupWonder = "-2-0-0-1-1-2";

} // namespace

TVojSixz::TVojSixz(TMyData *MyData1) : TVojRenBase(MyData1)
{
    FMySixz = std::make_unique<TMySixz>();
    FVojSixzOp = std::make_unique<TVojSixzOp>(&FMySixz->SixzDate());
}

TVojSixz::~TVojSixz() = default;

void TVojSixz::AccSixz()
{
    AccRenPillars(*FMySixz, FVojSixzOp->AgeMode, SixzMonthGen, SixzMonthGenJH);
    const int lodge = DigitAt(StemLodge, UserP4[PillarDay].TG());
    AccVoids();
    AccNoble();
    AccPlate(lodge);
    AccGenerals();
    AccLessons(lodge);
    AccTransmissions();
    for (int b = 0; b < 12; ++b)
        GonHide[b] = HiddenStem(GonT[b]);
    Won = SeasonFive(*FMySixz);
    AccDaySpirits();
    AccSixzGodPos(UserP4[PillarYear].DG(), UserP4[PillarMonth].DG(), UserP4[PillarDay].TG(), UserP4[PillarDay].DG(),
                  SixzSS.data());
}

void TVojSixz::AccNoble()
{
    const TVojSixzOp &op = *FVojSixzOp;
    const int stem = (op.GuiTGMode == 1 ? UserP4[PillarYear] : UserP4[PillarDay]).TG();
    const int rule = op.GuiMode == 1 || op.GuiMode == 2 ? op.GuiMode : 0;
    GuiDG = DigitAt(FMySixz->HourType == 0 ? NobleDay[rule] : NobleNight[rule], stem);
}

// The monthly general over the hour, unless the cast sets the plate by hand.
void TVojSixz::AccPlate(int Lodge)
{
    TMySixz &cast = *FMySixz;
    int earth = UserP4[PillarHour].DG(), heaven = SixzMonthGen;
    if (cast.UserSixz && cast.UserTGGod >= 0) {
        earth = Lodge;
        heaven = RenMod(cast.UserTGGod, 12);
        cast.UserLayoutNum = -1;
    } else if (cast.UserSixz && cast.UserLayoutNum >= 0) {
        earth = RenMod(cast.UserLayoutNum, 12);
        heaven = 0;
        cast.UserTGGod = -1;
    }
    for (int e = 0; e < 12; ++e)
        GonT[(earth + e) % 12] = (heaven + e) % 12;
    for (int b = 0; b < 12; ++b)
        GonD[GonT[b]] = b;
    LayoutNum = GonD[1] == 0 ? 12 : GonD[1];
}

// From 亥 to 辰 the generals run forward from the noble, from 巳 to 戌
// backward.
void TVojSixz::AccGenerals()
{
    const int n = GonD[GuiDG];
    for (int e = 0; e < 12; ++e)
        GonG[n < 6 ? (n + e) % 12 : (n - e + 12) % 12] = e;
}

void TVojSixz::AccLessons(int Lodge)
{
    const int dayStem = UserP4[PillarDay].TG();
    const int dayBranch = UserP4[PillarDay].DG();
    Class4T[0] = GonT[Lodge];
    Class4T[1] = GonT[Class4T[0]];
    Class4T[2] = GonT[dayBranch];
    Class4T[3] = GonT[Class4T[2]];
    Class4D = {dayStem, Class4T[0], dayBranch, Class4T[2]};
    for (int i = 0; i < 4; ++i) {
        Class4G[i] = GonG[GonD[Class4T[i]]];
        Class4TFive[i] = GetBranchFive(Class4T[i]);
        Class4DFive[i] = i == 0 ? GetStemFive(dayStem) : GetBranchFive(Class4D[i]);
        Class4THide[i] = HiddenStem(Class4T[i]);
    }
}

void TVojSixz::AccTransmissions()
{
    const int dayStem = UserP4[PillarDay].TG();
    const TSixzTrans trans = GetSixzTrans(UserP4[PillarDay].FG(), Class4T[2], FVojSixzOp->ClassSHMode != 0);
    Trans3Class = trans.Class;
    for (int i = 0; i < 3; ++i) {
        Trans3T[i] = trans.Branch[i];
        Trans3D[i] = GonD[Trans3T[i]];
        Trans3G[i] = GonG[Trans3D[i]];
        const int yangStem = 2 * GetBranchFive(Trans3T[i]) + 1;
        Trans3I[i] = GetTenStarType(GetTenStar(dayStem, yangStem));
        Trans3Hide[i] = HiddenStem(Trans3T[i]);
    }
}

void TVojSixz::AccDaySpirits()
{
    const int p = UserP4[PillarDay].FG();
    const int stem = UserP4[PillarDay].TG();
    const int branch = UserP4[PillarDay].DG();
    const int group = GetXunHeadPillar(p) % 12;
    SZTGod[0] = GuiDG;
    SZTGod[1] = DigitAt(StemVirtue, stem);
    SZTGod[2] = GetStemProsperityBranch(stem);
    SZTGod[3] = (12 - (branch + 10) % 4 * 3) % 12;
    SZTGod[4] = DigitAt(GroupWonder, group);
    SZTGod[5] = group;
    SZTGod[6] = DigitAt(StemBirth, stem);
    SZTGod[7] = DigitAt(StemBlade, stem);
    SZTGod[8] = (12 - branch) % 4 * 3 + 1;
    SZTGod[9] = DigitAt(StemGrave, stem);
}

// The stem the ten-day group of the day (or of the hour) gives a heaven
// branch, counted from the branch after the two voids.
int TVojSixz::HiddenStem(int Branch) const
{
    const int v = FVojSixzOp->HideTGMode == 1 ? HourSpaceDie : DaySpaceDie;
    const int stem = (RenMod(Branch - (v + 2) % 12, 12) + 1) % 10;
    const auto isVoid = [v](int b) { return b == v || b == (v + 1) % 12; };
    if (isVoid(Branch))
        return stem + 100;
    return isVoid(GonD[Branch]) ? stem + 200 : stem;
}
