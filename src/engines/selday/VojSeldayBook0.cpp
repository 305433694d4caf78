// The corrections of the built-in almanac: burial days by year stem, the
// removals by spirit and day, and the derived activities.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayKeys.h"

using namespace SeldayRules;

namespace {

// 月破, 受死, 土符, 土府, 土瘟: the spirits that forbid breaking ground.
constexpr std::initializer_list<int> EarthGroup = {59, 60, 31, 62, 84};

bool SolsticeDay(const TSeldayKeys &K)
{
    return K.JToday >= 0 && K.JToday % 6 == 5;
}
bool SeasonStartDay(const TSeldayKeys &K)
{
    return K.JToday >= 0 && K.JToday % 6 == 2;
}
// 立春 春分 立夏 夏至 立秋 秋分 立冬 冬至.
bool EightTermDay(const TSeldayKeys &K)
{
    return K.JToday >= 0 && (K.JToday % 24 - 2) % 3 == 0;
}

} // namespace

void TVojSelday::AccSelUseData_Book0(const TSeldayKeys &K)
{
    if (Bad(72)) {
        DelAllUse(-1);
        return;
    }
    const auto year = [&](int a, int b) { return K.Ys == a || K.Ys == b; };
    const auto cell = [&](int m, int p) { return K.MJ == m && K.Dp == p; };
    if ((year(1, 6) && (cell(1, 26) || cell(4, 41) || cell(7, 56) || cell(8, 41))) || (year(2, 7) && cell(11, 32)) ||
        (year(3, 8) && (cell(8, 53) || cell(10, 23) || cell(11, 8))))
        AddUse(2, {140, 141, 142});
    if (year(4, 9) && cell(4, 29))
        AddUse(2, {145});
    if (HaveUseOr({55}, 2))
        AddUse(2, {52});
    AccBook0Removals(K);
    AccBook0ByActivity(K);
    AccBook0Building(K);
    AccBook0Funerals(K);
    for (auto &list : SelUse)
        if (list[142])
            list[140] = list[141] = true;
    Del({111});
    CopyUse(-1, 108, 111);
    if (AnyBad({34, 161, 61, 29, 49, 33}))
        Del({111});
}

void TVojSelday::AccBook0Removals(const TSeldayKeys &K)
{
    if (AnyBad({65, 66}))
        Del({64});
    if (Bad(119))
        Del({80, 81, 84});
    if (K.LD == 1)
        Del({52});
    if (K.LD == 9)
        Del({64});
    if (K.LD == 17)
        Del({142});
    if (K.LD == 25)
        Del({80});
    if (Bad(60))
        Del({59, 60, 63, 64, 80, 81, 50, 53, 54, 52, 55, 131, 132, 47, 45, 46});
    if (Bad(68))
        Del({140, 141, 142, 144});
    if (Bad(69))
        Del({139, 140, 141, 142, 144});
    if (Bad(48))
        Del({88, 131, 132});
    if (K.Dp == 14 || K.Dp == 54)
        Del({27});
    if ((Bad(57) || Bad(58)) && Bad(112))
        Del({52, 55});
    if (Bad(71))
        Del({117});
    if (Bad(159) || SolsticeDay(K))
        Del({0, 14, 25, 1, 47, 53, 54, 52, 55, 56, 24, 80, 81, 108, 109, 110, 126, 127, 128});
    if (Bad(160) || SeasonStartDay(K))
        Del({52, 55});
    if (Bad(159) || Bad(160))
        SetSaveUse(1, {2, 15, 35, 51, 36, 39, 106, 107, 150, 67, 87, 86, 88});
    if (K.JToday >= 0 && K.JToday % 24 == 23)
        Del({88});
    if (K.IsTW)
        Del({59, 60, 97, 99, 92, 93, 100, 67, 86, 106, 107, 87, 72, 73, 125, 139, 144});
    if (AnyBad({115, 116}))
        Del({56, 48, 117, 108, 109, 110, 112, 113, 132, 114});
    if (In({1, 6, 15, 19, 21, 23}, K.LD))
        Del({39});
    if (K.LD == 12 || K.LD == 15)
        Del({36});
    if (K.Phase != TMoonPhaseType::None)
        Del({40});
    if (Bad(161))
        Del({0, 14, 25, 1, 32, 24, 80, 81, 13, 22, 17, 52, 55, 56, 40, 126, 127, 128});
    if (K.LM == 1 && K.LD == 1)
        Del({151, 139, 143, 140, 141, 142, 144});
    if (Bad(36) && Bad(144))
        Del({56});
    if (Bad(122))
        Del({25, 27, 34, 33, 120, 10, 101});
    if (Bad(117))
        Del({4, 125, 56});
    if (Bad(118))
        Del({108, 109, 110, 112});
    if (Bad(121))
        Del({60});
    if (Bad(124))
        Del({65, 66, 63, 64, 61, 62, 60, 85, 93, 95, 71, 98});
    if (AnyBad({125, 126}))
        Del({80, 81, 131, 134});
    if (Bad(127))
        Del({3, 6});
    if (Bad(128))
        Del({12});
    if (Bad(130))
        Del({88});
    if (Bad(132))
        Del({124, 99, 100});
    if (Bad(133))
        Del({116});
    if (Bad(134))
        Del({98});
    if (Bad(136))
        Del({131, 132, 134});
    if (Bad(137))
        Del({70});
    if (Bad(140)) {
        // 月忌: the month's taboo day of its own solar month keeps only worship.
        if (ZhenYueJi) {
            SetSaveUse(0, {2, 35, 87});
            SetSaveUse(1, {2, 35, 87});
        } else {
            SetSaveUse(1, {2, 35, 36, 39, 40, 106, 150, 67, 87, 86});
        }
    }
    if (Bad(142))
        Del({123, 124, 105, 128});
    if (Bad(143))
        Del({101, 98});
    if (AnyBad({145, 146}))
        Del({123, 124, 105});
    if (AnyBad({147, 148}))
        Del({25, 27});
}

void TVojSelday::AccBook0ByActivity(const TSeldayKeys &K)
{
    if (AnyBad({59, 60, 78, 9, 66}) || K.Db == 2)
        Del({43, 42});
    if (AnyBad({59, 73, 60, 9, 159, 160, 74, 75, 66}) || K.Db == 9)
        Del({50});
    if (AnyBad({59, 34, 33, 60, 102, 9, 159, 160, 161}) || SelGodMisc[6] || K.Db == 0 ||
        ((Bad(57) || Bad(58)) && Bad(112)) || (Bad(144) && Bad(36)) || EightTermDay(K))
        Del({52, 55});
    if (EightTermDay(K))
        Del({50});
    if (SelGodMisc[7])
        Del({55});
    if (AnyBad({59, 60, 107, 25, 9, 127}))
        Del({3});
    if (AnyBad({59, 60, 69, 154, 56, 70, 107, 108, 9}))
        Del({6});
    if (AnyBad({59, 60, 9, 83, 128}))
        Del({12});
    if (AnyBad({59, 0, 17, 60, 109, 81, 35, 9, 54, 110, 111, 158, 124, 145, 146, 142}) || In({29, 17, 1}, K.Dp))
        Del({123});
    if (AnyBad({59, 60, 0, 79, 9}) || K.Ds == 4 || K.LD == 12 || K.LD == 15)
        Del({51});
    if (AnyBad({60, 59, 78, 97, 98, 9, 66, 71}) || K.Ds == 7 || In({3, 5, 9}, CeDay))
        Del({117, 118});
    if (SelGodMisc[11] || AnyBad({60, 59, 99, 6, 63, 98, 100, 9, 8, 101, 115, 116, 118, 159, 160}) || CeDay == 9 ||
        CeDay == 11)
        Del({108});
    if (AnyBad({154, 69, 56, 70}))
        Del({22});
}

void TVojSelday::AccBook0Building(const TSeldayKeys &K)
{
    const bool earth = AnyBad(EarthGroup);
    const bool solstice = SolsticeDay(K);
    if (AnyBad({59, 60, 80, 48, 77, 9}))
        Del({88, 89, 91});
    if (Bad(76))
        Del({91});
    if (AnyBad({59, 60, 17, 34, 33, 119, 124, 9, 82, 159, 160, 161, 66, 81, 125, 126}) || K.LD == 25 || solstice)
        Del({82});
    if (earth || AnyBad({124, 9, 55, 85, 86, 87, 159, 160, 121, 81}))
        Del({60});
    if (AnyBad({59, 0, 60, 9, 124, 159, 160, 81}))
        Del({61, 62});
    if (Bad(90))
        Del({62});
    if (AnyBad({59, 60, 17, 124, 123, 65, 9, 91, 159, 160, 71, 66, 81}))
        Del({63, 64});
    if (AnyBad({59, 60, 17, 35, 65, 88, 124, 9, 54, 66, 159, 160}) || K.Db == 7)
        Del({65, 66});
    if (AnyBad({59, 60, 17, 34, 33, 81, 125, 126, 119, 124, 9, 82, 66, 161, 159, 160}) || K.LD == 25 || solstice)
        Del({80, 81, 13});
    if (AnyBad({59, 60, 17, 92, 81, 9, 124, 159, 160, 66, 137}) || SelGodMisc[9] || K.Dp == 27 || K.Dp == 41)
        Del({70});
    if (AnyBad({31, 62, 59, 60, 84, 81, 35, 124, 55, 9, 159, 160}) || CeDay == 11)
        Del({104});
    if (AnyBad({59, 31, 60, 35, 62, 103, 81, 34, 104, 9, 158, 54, 55, 124, 142, 145, 146, 159, 160}) ||
        In({3, 6, 9, 0}, K.Db))
        Del({105});
    if (AnyBad({59, 60, 17, 124, 93, 9, 82, 66, 159, 160}) || K.Ds == 3 || K.Ds == 4 || K.Dp == 49)
        Del({76});
    if (AnyBad({59, 0, 60, 84, 31, 81, 124, 85, 86, 87, 9, 159, 160}))
        Del({59, 60});
    if (AnyBad({59, 60, 62, 81, 9, 124, 159, 160}))
        Del({85});
    if (earth || AnyBad({35, 81, 124, 9, 55, 85, 86, 87, 159, 160}) || K.Db == 4 || CeDay == 11 ||
        In({18, 26, 27, 29, 45, 5, 51}, K.Dp))
        Del({99});
    if (earth || AnyBad({35, 81, 124, 85, 86, 87, 55, 9, 8}) || K.IsTW)
        Del({72, 73, 74});
    if (AnyBad({59, 60, 94, 17, 6, 63, 31, 62, 84, 19, 81, 9, 118, 124, 55, 8, 11, 66, 159, 160}) || K.IsTW)
        Del({94});
    if (earth || AnyBad({94, 24, 81, 124, 9, 55, 159, 160}) || CeDay == 9 || K.IsTW)
        Del({102});
    const int q = (K.MJ - 1) / 3;
    bool stableBranch = false;
    for (std::string_view T : {"6309", ":741", "2;85", "1258", ";369", "047:"})
        stableBranch = stableBranch || At(T, q) == K.Db;
    if (AnyBad({59, 60, 48, 94, 6, 32, 80, 79, 124, 125, 126, 9, 95, 7, 66, 159, 160, 136}) || stableBranch)
        Del({134});
    if (earth || AnyBad({57, 58, 96, 6, 124, 122, 143, 55, 9, 85, 86, 87, 89, 158, 159, 160}) || In({4, 5, 10}, CeDay))
        Del({101});
}

void TVojSelday::AccBook0Funerals(const TSeldayKeys &K)
{
    if (AnyBad({59, 62, 31, 84, 154, 69, 56, 55, 85, 86, 87, 68}) || CeDay == 9)
        Del({139});
    if (AnyBad({59, 69, 154, 56, 68}) || CeDay == 9 || CeDay == 10 || K.LD == 17)
        Del({140, 141, 142});
    if (AnyBad({59, 62, 84, 68, 154, 69, 56, 55, 85, 86, 87}) || CeDay == 10)
        Del({144});
    if (AnyBad({0, 59, 69, 60, 56, 154, 55, 105, 68, 84, 31}) || CeDay == 9)
        Del({145});
    if (AnyBad({59, 60, 154, 69, 56, 80, 48, 76, 17, 106, 105, 66}))
        Del({146});
    if (AnyBad({59, 154, 69, 56, 70, 81}))
        Del({151});
    if (AnyBad({59, 154, 69, 56}))
        Del({153});
}
