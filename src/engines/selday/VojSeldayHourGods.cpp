// The spirits of each double hour of the day.
#include "engines/selday/VojSelday.h"
#include "engines/selday/VojSeldayKeys.h"

#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"

#include <array>

using namespace SeldayRules;

namespace {

// 金匱 天德 玉堂 司命 青龍 明堂 寶光 (19..25) and 白虎 天牢 元武 勾陳 天刑
// 朱雀 (35..40): the hour branch at D.b mod 6.
constexpr std::string_view Yellow19[7] = {";13579", "02468:", "2468:0", "579;13", "79;135", "8:0246", "02468:"};
constexpr std::string_view Black35[6] = {"13579;", "3579;1", "468:02", "68:024", "9;1357", ":02468"};
// 明星: any of these at MJ mod 6.
constexpr std::string_view MingXing[6] = {"3579;1", "468:02", "68:024", "79;135", "9;1357", "02468:"};

using THourGods = std::array<std::array<bool, SelGodHourCount>, 12>;

// Every spirit of the twelve hours but 明星 follows the day pillar alone:
// its stem, branch and void branches.
THourGods HourGodsOfPillar(int Dp)
{
    const int Ds = Dp % 10, Db = Dp % 12;
    const int s5 = Ds % 5, b6 = Db % 6;
    const int voidBranch = GetSpaceDieBranch(Dp);
    THourGods hours{};
    for (int h = 0; h < 12; ++h) {
        auto &H = hours[h];
        const int hs = GetHourStem(Ds, h);
        const auto atStem = [&](std::string_view T) { return At(T, Ds) == h; };
        H[0] = hs == 4;
        H[1] = atStem("5:91043762") || atStem(";////////8");
        H[2] = atStem("4321:98765") || atStem("//0;//////");
        H[3] = atStem("689:021234") || atStem("4210:89876");
        H[4] = IsHeavenlyNoble(hs, Db);
        H[5] = At("1147:", s5) == h;
        H[6] = atStem("4073:3:619");
        H[7] = atStem("0437676:91");
        H[8] = Db % 4 == h % 4 && Db != h;
        H[9] = (15 - Db) % 12 == h;
        H[10] = GetStemProsperityBranch(Ds) == h;
        H[11] = At("6309", Db % 4) == h;
        H[12] = atStem("467679:013");
        H[13] = At("63960", s5) == h;
        H[14] = atStem("23568689;0");
        H[15] = atStem("5319753197") || atStem("//;////;//");
        H[16] = atStem("9003377669");
        H[17] = atStem("88;;2;2255");
        H[18] = atStem("5:91043768") || atStem(";////////2");
        for (int i = 0; i < 7; ++i)
            H[19 + i] = At(Yellow19[i], b6) == h;
        H[26] = atStem("8:;1212457");
        H[27] = atStem("9;02323568");
        H[29] = (Db + 6) % 12 == h;
        H[30] = At("19753", s5) == h || At("0:864", s5) == h || ((h == 11 || h == 2) && s5 == 0);
        H[31] = hs == 3;
        H[32] = hs == 7;
        H[33] = hs == 5;
        H[34] = (Db + 11) % 12 == h;
        for (int i = 0; i < 6; ++i)
            H[35 + i] = At(Black35[i], b6) == h;
        H[41] = At("66903", s5) == h;
        H[42] = hs == 5;
        H[43] = h == voidBranch || h == (voidBranch + 1) % 12;
        H[44] = h == Db;
        H[45] = At("04;6159723:8", h) == Db;
        H[46] = (21 - Db) % 12 == h;
        H[47] = atStem("88;;2;2255");
        H[48] = atStem("87654321:9") || atStem("//////0;//");
        H[49] = atStem("39933::443");
    }
    return hours;
}

} // namespace

// The pillar's part comes from a table of the sixty pillars, made once.
void TVojSelday::AccHourGods(const TSeldayKeys &K)
{
    static const std::array<THourGods, 60> byPillar = [] {
        std::array<THourGods, 60> table;
        for (int p = 0; p < 60; ++p)
            table[p] = HourGodsOfPillar(p);
        return table;
    }();
    SelGodHour = byPillar[K.Dp];
    const int mj6 = K.MJ % 6;
    for (int h = 0; h < 12; ++h)
        for (std::string_view T : MingXing)
            SelGodHour[h][28] = SelGodHour[h][28] || At(T, mj6) == h;
}
