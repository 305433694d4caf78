#include "engines/gv/VojFateGvStars.h"

#include "engines/base/VojMyData.h"
#include "engines/gv/VojFateGvMath.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateLunar.h"
#include "calendar/stems/VojFateFunc.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr int LMain = static_cast<int>(TGvMpType::Main), LBig = static_cast<int>(TGvMpType::Big),
              LYear = static_cast<int>(TGvMpType::Year), LMonth = static_cast<int>(TGvMpType::Month),
              LDay = static_cast<int>(TGvMpType::Day), LHour = static_cast<int>(TGvMpType::Hour);

// The number at a position of a digit string; -1 for a blank, a position
// outside the string or a character below "0".
int At(std::string_view s, int x)
{
    if (x < 0 || x >= static_cast<int>(s.size()) || s[x] == ' ')
        return -1;
    const int v = s[x] - '0';
    return v >= 0 ? v : -1;
}

int OptionAt(const QString &s, int x)
{
    if (x < 0 || x >= s.size() || s[x] == QLatin1Char(' '))
        return -1;
    const int v = s[x].unicode() - '0';
    return v >= 0 ? v : -1;
}

// A palace from a table entry plus an offset; nothing for a missing entry.
void PlaceAt(int &gon, int entry, int offset = 0)
{
    if (entry >= 0)
        gon = Mod12(entry + offset);
}

struct TCast
{
    TVojFateGv &G;
    const TVojFateOp &O;
    const TMyData &M;
    int y, yb, hb, mg, ld, L, Y;
    bool matched;

    int &Gon(int star) { return G.Star[star].Gon; }
    void Set(int star, int palace) { Gon(star) = Mod12(palace); }
    void SetAt(int star, int entry, int offset = 0) { PlaceAt(Gon(star), entry, offset); }
};

// Step 1: the lunar day, counted on through a leap month when asked.
int ChartLunarDay(const TVojFateOp &O, const TVojDate &D)
{
    int ld = D.Day_();
    if (D.EMonth() && O.GvEMSum == 1 && IsEMonth(D.Year_(), D.Month_()))
        ld += DaysPerMonth_(D.Year_(), D.Month_(), 0);
    return ld;
}

// Step 2: the birth's five star-chart pillars.
void StarPillars(TVojDate &B, const TVojFateGv &G, int ld, int L)
{
    B.P5[0].Assign(B.NoJHP4[PillarYear]);
    B.P5[1].Assign(B.NoJHP4[PillarMonth]);
    const TPillar &m = B.P5[1];
    B.P5[2].AccFG(m.TG() + ld - 1, m.DG() + ld - 1);
    const int hb = ((B.Hour() + 3) / 2) % 12;
    B.P5[3].AccFG(((B.Hour() + 3) / 2 + 2 * B.P5[2].TG() + 8) % 10, hb);
    B.P5[4].AccFG(G.Stem[LMain][L], L);
}

void PlaceMainStars(std::array<TGvStar, GvStarCount> &stars, int first, int z)
{
    static constexpr int kFromZiWei[6] = {0, -1, -3, -4, -5, -8};
    for (int i = 0; i < 6; ++i)
        stars[first + i].Gon = Mod12(z + kFromZiWei[i]);
    const int t = Mod12(18 - z);
    stars[first + 6].Gon = t;
    for (int i = 1; i <= 6; ++i)
        stars[first + 6 + i].Gon = Mod12(t + i);
    stars[first + 13].Gon = Mod12(t + 10);
}

// Step 5 for one branch: Huo Xing and Ling Xing.
void FireAndBell(const TVojFateOp &O, int branch, int hb, int &huo, int &ling)
{
    const int a = branch % 4;
    switch (O.MarsStarMode) {
    case 1:
        PlaceAt(huo, At(":342", a), hb + 11);
        PlaceAt(ling, At(":;04", a), -hb + 13);
        break;
    case 2:
        PlaceAt(huo, At(":342", hb % 4), hb + 11);
        PlaceAt(ling, At(";;;4", hb % 4), hb + 11);
        break;
    case 0:
    case 3: {
        const int d = O.MarsStarMode == 0 ? hb : 1;
        PlaceAt(huo, At(":342", a), d + 11);
        ling = Mod12(a == 3 ? d + 3 : d + 10);
        break;
    }
    default: break;
    }
}

void HourStars(TCast &c)
{
    c.Set(52, 12 - c.hb);
    c.Set(53, c.hb + 4);
    c.Set(56, c.hb + 11);
    c.Set(58, c.hb + 6);
    c.Set(59, c.hb + 2);
    FireAndBell(c.O, c.yb, c.hb, c.Gon(54), c.Gon(55));
    switch (c.O.SkyStarMode) {
    case 0: c.Set(24, 13 - c.hb), c.Set(57, 13 - c.hb); break;
    case 1: c.Set(24, c.yb + 1), c.Set(57, 13 - c.hb); break;
    case 2:
        if (c.O.FiveBoardMode == 1)
            c.Set(24, 13 - c.yb), c.Set(57, 13 - c.hb);
        break;
    default: break;
    }
    if (c.O.NKStarMode == 0)
        c.Set(50, c.ld + c.Gon(52) + 10);
    else if (c.O.NKStarMode == 1)
        c.Set(50, c.Gon(52) - c.ld + 158);
}

void MonthStars(TCast &c)
{
    const int mg = c.mg;
    c.Set(88, 12 - (c.yb + 10) % 4 * 3);
    c.Set(89, 12 - mg % 4 * 3);
    if (c.O.TMStarMode == 0 || c.O.TMStarMode == 2)
        c.G.Star[23] = c.G.Star[89];
    else if (c.O.TMStarMode == 1)
        c.G.Star[23] = c.G.Star[88];
    c.Set(40, mg + 4);
    c.Set(41, 12 - mg);
    c.Set(48, c.ld + c.Gon(40) + 11);
    c.Set(49, c.Gon(41) - c.ld + 157);
    c.Set(51, c.ld + c.Gon(53) + 10);
    c.Set(43, mg + 1);
    c.Set(42, mg + 9);
    c.SetAt(45, At("0693", mg % 4));
    c.SetAt(47, At("531;97", mg % 6));
    if (c.O.ShienShernMode == 0)
        c.SetAt(44, At("79;135", (mg + 1) / 2 - (mg + 1) / 12 * 6));
    else if (c.O.ShienShernMode == 1)
        c.Set(44, 24 - c.yb);
    c.SetAt(46, At(";653840837;3", mg - 1));
}

void YearBranchStars(TCast &c)
{
    const int yb = c.yb;
    c.Set(27, yb + 4);
    c.Set(28, 24 - yb);
    c.Set(30, 23 - yb);
    c.Set(29, 17 - yb);
    c.Set(25, 20 - yb);
    c.Set(26, yb + 6);
    c.SetAt(31, At("3690", yb / 3));
    c.SetAt(32, At(";258", yb / 3));
    c.SetAt(33, At("29:;67834501", yb));
    c.SetAt(34, At(":62", yb % 3));
    if (c.O.SueyPohMode == 0)
        c.Set(35, yb + 6);
    else if (c.O.SueyPohMode == 1)
        c.SetAt(35, At("587:90;21436", yb));
    c.Set(36, 12 - yb);
    c.Set(37, yb + 5);
    c.Set(38, yb + c.L + 11);
    c.Set(39, yb + c.Y + 11);
}

void YearStemStars(TCast &c)
{
    const int y = c.y;
    c.SetAt(17, OptionAt(c.O.TKData, y));
    c.SetAt(18, OptionAt(c.O.TUData, y));
    c.SetAt(20, At("6:91043767", y));
    c.SetAt(21, At("067167937:", y));
    GvLuYangTuo(c.O, y, c.yb, c.Gon(14), c.Gon(15), c.Gon(16));
    c.SetAt(22, At("297531:864", y));
    c.SetAt(90, At("19753", y % 5));
    c.SetAt(91, At("2:864", y % 5));
    switch (c.O.JKStarMode) {
    case 1: c.SetAt(22, At("09753;:864", y)); break;
    case 2: c.SetAt(22, At("298541:763", y)); break;
    case 4: c.SetAt(90, At("297531:864", y)), c.SetAt(91, At("1:86429753", y)); break;
    default: break;
    }
    c.SetAt(19, At("785634:0:;", y));
}

// Step 14: the twelve stages from the board or the year.
void LongLife(TCast &c)
{
    const int nayin = GetNayinFive(c.y, c.yb);
    int start = -1;
    switch (c.O.LongLifeMode) {
    case 0: start = At("90693", c.G.FiveBoard - 2); break;
    case 1: start = At("90633", c.G.FiveBoard - 2); break;
    case 2: start = At("03969", nayin); break;
    case 3: start = At("03369", nayin); break;
    case 4: start = At("4073:3:619", c.y); break;
    default: break;
    }
    if (start < 0)
        return;
    const bool forward = c.O.LongLifeFlowMode != 0 || (c.O.LongLifeMode == 4 ? c.y % 2 == 1 : c.matched);
    PalaceRun(start, forward, [&c](int p, int palace) { c.Gon(60 + p) = palace; });
}

// The doctor stars' direction: the matched rule, or the sex.
bool DoctorsForward(const TCast &c)
{
    return c.O.BorshyhMode == 0 ? c.matched : c.M.Sex == 1;
}

void LaterStars(TCast &c)
{
    const bool forward = DoctorsForward(c);
    PalaceRun(c.Gon(14), forward, [&c](int r, int palace) { c.Gon(72 + r) = palace; });
    const int a = c.L + 7, b = c.L + 5;
    if (c.O.SSMode == 0 || (c.O.SSMode == 1 && c.matched) || (c.O.SSMode == 2 && c.O.FiveBoardMode == 1 && !c.matched))
        c.Set(84, a), c.Set(85, b);
    else if (c.O.SSMode == 1 || (c.O.SSMode == 2 && c.O.FiveBoardMode == 1))
        c.Set(84, b), c.Set(85, a);
    if (c.O.FiveBoardMode == 1) {
        const int v = GetStemShiftedBranch(c.y, c.yb);
        c.Set(86, v), c.Set(87, v);
    } else {
        const int v = GetSpaceDieBranch(c.G.YearPP.FG());
        const bool same = GetYinYang(c.yb) == c.O.SKStarMode;
        c.Set(86, same ? v : v + 1), c.Set(87, same ? v + 1 : v);
    }
    c.SetAt(92, At("3568989;02", c.y), 1);
    c.SetAt(95, At(";986565320", c.y), 1);
    c.Set(93, c.yb + ((c.yb + 1) % 2) * 10 + 7);
}

// Step 12: the pillar of a level and the flow stars, cycles and
// miscellaneous stars it places.
TPillar LevelPillar(const TVojFateGv &G, const TVojDate &F, int k, bool byTerms)
{
    const auto &fp = byTerms ? F.P4 : F.NoJHP4;
    switch (k) {
    case LMain: return G.YearPP;
    case LYear: return G.FlowYearPP;
    case LMonth: return fp[PillarMonth];
    case LDay: return fp[PillarDay];
    case LHour: return fp[PillarHour];
    default: return TPillar(G.Stem[LMain][G.Main[k]], G.Main[k]);
    }
}

void FlowStars(TCast &c, int k, const TPillar &P)
{
    const int ps = P.TG(), pb = P.DG();
    auto &fs = c.G.FlowStar[k];
    GvLuYangTuo(c.O, ps, pb, fs[0], fs[1], fs[2]);
    PlaceAt(fs[3], OptionAt(c.O.TKData, ps));
    PlaceAt(fs[4], OptionAt(c.O.TUData, ps));
    if (c.O.Bg5Mode == 1)
        PlaceAt(fs[5], At(pb % 4 == 1 || pb % 4 == 2 ? "467529:013" : "467;89:013", ps));
    else
        PlaceAt(fs[5], At("3568989;02", ps), 1);
    PlaceAt(fs[6], At(";986565320", ps), 1);
    FireAndBell(c.O, pb, c.hb, fs[7], fs[8]);
    fs[9] = Mod12(12 - (pb + 10) % 4 * 3);
    fs[10] = Mod12(17 - pb);
    fs[11] = Mod12(23 - pb);
    fs[12] = Mod12(20 - pb);
    fs[13] = Mod12(pb + 6);
    if (c.O.FiveBoardMode == 1) {
        fs[14] = Mod12(GetStemShiftedBranch(ps, pb));
    } else {
        const int v = GetSpaceDieBranch(P.FG());
        fs[14] = Mod12(GetYinYang(c.yb) == c.O.SKStarMode ? v : v + 1);
    }
    fs[15] = Mod12(pb + c.Gon(GvDouJunStar) + 11);
    const bool forward = DoctorsForward(c);
    auto &doctors = c.G.BorshyhStar[k], &generals = c.G.JCStar[k], &years = c.G.SCStar[k];
    PalaceRun(fs[0], forward, [&doctors](int r, int palace) { doctors[r] = palace; });
    if (const int first = At("41:7", pb % 4); first >= 0)
        PalaceRun(first, true, [&generals](int r, int palace) { generals[r] = palace; });
    PalaceRun(pb, c.O.SCStarMode == 0, [&years](int r, int palace) { years[r] = palace; });
}

void MiscStars(TCast &c, int k, const TPillar &P, int an, int ds)
{
    const int ps = P.TG(), pb = P.DG();
    auto &m = c.G.MiscStar[k];
    auto set = [&m](int i, int palace) { m[i] = Mod12(palace); };
    auto at = [&m](int i, int entry, int offset = 0) { PlaceAt(m[i], entry, offset); };
    set(0, 18 - pb);
    at(1, At("04;6159723:8", pb));
    set(2, 21 - pb);
    set(3, ((pb + 11) % 12 / 2 + 1) % 6 + 7);
    at(4, At(";528", pb % 4));
    at(5, At("3;32;5433;;3", pb));
    at(6, At(":741", pb % 4));
    at(7, At("749:70123456", pb));
    at(8, At("67152;809:34", pb));
    set(9, 24 - pb);
    at(10, At("913579;1357;13579;1359;13579;1379;13579;1379;13579;1579;1357", P.FG()));
    at(11, At("9;02323568", ps));
    at(12, At("8:;1212457", ps));
    at(13, At("023565689;", ps), 3);
    set(14, c.hb + an + 3);
    at(15, At("6309", an % 4));
    set(16, an);
    set(17, 14 - an);
    set(18, an + 5);
    at(19, At("39:;01287654", an % 12)); // month 12 reads the first place
    at(20, At("9630", pb % 4));
    at(21, At("1:74", pb % 4));
    at(22, At("52;8", pb % 4));
    at(23, At("587:90;21436", pb));
    at(24, At(c.O.Bg5Mode == 1 ? "9773855;:1" : "9793855;:1", ps));
    at(25, At("640:8640:8", ps));
    set(26, pb + 9);
    at(27, At("123456789:;0", an % 12));
    at(28, At("4073:3:619", ds));
    at(29, At("3:;8967540", ds));
    at(30, At(":;0123456789", pb));
}

void LevelStars(TCast &c, const TGvStarInput &In)
{
    const TVojDate &F = *In.Flow;
    for (int k = 0; k < GvMpTypeCount; ++k) {
        const TPillar P = LevelPillar(c.G, F, k, In.Board.ByTerms);
        FlowStars(c, k, P);
        const TVojDate &dated = k == LMain ? *In.Work : F;
        const auto &pillars = In.Board.ByTerms ? dated.P4 : dated.NoJHP4;
        MiscStars(c, k, P, dated.MonthGv, pillars[PillarDay].TG());
    }
    c.G.FlowStar[LMain][15] = c.Gon(GvDouJunStar);
}

// Steps 19 and 20: the transformations of the levels and of each palace.
// A palace keeps the transformations of its stem (kind 0) or of the stem
// opposite (kind 1) whose star, one of the first sixty, stands in it.
void Transformations(TCast &c)
{
    TVojFateGv &G = c.G;
    std::array<TChange4Type, 10> byStem{};
    std::array<std::array<TChange4Type, GvGonCount>, 10> kept; // [stem][palace]
    for (int s = 0; s < 10; ++s) {
        Change4Acc(byStem[s], c.O, s);
        for (auto &entry : kept[s])
            entry.fill(-1);
        for (int i = 0; i < 4; ++i) {
            const int star = byStem[s][i];
            const int p = star >= 0 && star < 60 ? G.Star[star].Gon : -1;
            if (p >= 0 && p < GvGonCount)
                kept[s][p][i] = star;
        }
    }
    auto of = [&byStem](int stem) { return stem >= 0 && stem < 10 ? byStem[stem] : TChange4Type{-1, -1, -1, -1}; };
    G.Change4[LMain] = of(c.O.MainChange4Mode == 1 ? G.Stem[LMain][G.Main[LMain]] : c.y);
    for (int k = LBig; k <= LHour; ++k)
        G.Change4[k] = of(G.Stem[k][G.Main[k]]);
    for (int k = 0; k < GvMpTypeCount; ++k)
        for (int u = 0; u < 2; ++u)
            for (int p = 0; p < 12; ++p) {
                const int q = u == 0 ? p : p < 6 ? p + 6 : p - 6;
                const int stem = G.Stem[k][q];
                auto &sect = G.Change4Sect[k][u][q];
                if (stem >= 0 && stem < 10)
                    sect = kept[stem][p];
                else
                    sect.fill(-1);
            }
}

using TProLevels = TGvBrightnessTable::TLevels;

int Brightness(const TProLevels &levels, const TGvStar &star, int index)
{
    const int g = star.Gon;
    return g < 0 ? -1 : levels[g < GvGonCount ? g : g % GvGonCount][index];
}

// Steps 21 and 22: brightness and the main stars of each palace.
void BrightnessAndMainStars(TVojFateGv &G, const TVojFateOp &O)
{
    const TProLevels &levels = G.ProLevels.Of(O.ProData);
    for (int i = 0; i < GvStarCount; ++i)
        G.Star[i].Pro = Brightness(levels, G.Star[i], i);
    for (int i = 0; i < 14; ++i)
        G.GvMasStar[i].Pro = Brightness(levels, G.GvMasStar[i], i);
    G.MainStarAll.fill(0);
    for (auto &pair : G.MainStar)
        pair.fill(-1);
    for (int i = 0; i < 14; ++i) {
        const int p = G.Star[i].Gon;
        if (p < 0)
            continue;
        if (G.MainStarAll[p] < 2)
            G.MainStar[p][G.MainStarAll[p]] = i;
        ++G.MainStarAll[p];
    }
}

} // namespace

void Change4Acc(TChange4Type &C4, const TVojFateOp &O, int Stem)
{
    for (int k = 0; k < 4; ++k) {
        const QString &table = O.Change4Data[k];
        C4[k] = table.isEmpty() ? 0 : OptionAt(table, Stem);
    }
}

void AccAddC4(TVojFateGv &G, const TVojFateOp &O)
{
    for (int i = 0; i < 3; ++i)
        if (G.ShowAddGvC4[i])
            Change4Acc(G.AddC4[i], O, G.AddGvPP[i].TG());
}

void GvLuYangTuo(const TVojFateOp &O, int Stem, int Branch, int &Lu, int &Yang, int &Tuo)
{
    const bool firstPair = Branch % 4 == 1 || Branch % 4 == 2;
    if (O.Bg5Mode == 1) {
        PlaceAt(Lu, At(firstPair ? "13467529:0" : "13467;89:0", Stem));
        PlaceAt(Yang, At(firstPair ? "2457863:;1" : "2457809:;1", Stem));
        PlaceAt(Tuo, At(firstPair ? "023564189;" : "02356:789;", Stem));
        return;
    }
    PlaceAt(Lu, At("13467679:0", Stem));
    const bool swap = O.YangTwoMode == 1 && Branch % 2 == 0;
    PlaceAt(swap ? Tuo : Yang, At("2457878:;1", Stem));
    PlaceAt(swap ? Yang : Tuo, At("023565689;", Stem));
}

int GvZiWeiPalace(int LunarDay, int Board)
{
    if (Board <= 0)
        return -1;
    const int q = LunarDay / Board, r = LunarDay % Board;
    if (r == 0)
        return Mod12(q + 2);
    const int t = Board - r;
    return Mod12(t % 2 == 1 ? q - t + 15 : t + q + 3);
}

void AccGvStars(TVojFateGv &G, const TVojFateOp &O, const TGvStarInput &In)
{
    const TMyData &M = *In.Person;
    const TVojDate &D = *In.Work;
    const int ld = ChartLunarDay(O, D);
    TCast c{G,
            O,
            M,
            G.YearPP.TG(),
            G.YearPP.DG(),
            G.HourPP.DG(),
            D.MonthGv,
            ld,
            In.Board.L,
            In.Board.Y,
            M.Sex == GetYinYang(G.YearPP.DG())};
    StarPillars(*In.Birth, G, ld, In.Board.L);
    const int z = GvZiWeiPalace(ld, G.FiveBoard);
    if (z >= 0)
        PlaceMainStars(G.Star, 0, z + (O.GvAltRules == 1 ? 10 : 0));
    if (M.MyGvMasStar >= 0) {
        std::array<TGvStar, GvStarCount> placed{};
        PlaceMainStars(placed, 0, M.MyGvMasStar);
        for (int i = 0; i < 14; ++i)
            G.GvMasStar[i].Gon = placed[i].Gon;
    }
    HourStars(c);
    MonthStars(c);
    YearBranchStars(c);
    YearStemStars(c);
    LongLife(c);
    LaterStars(c);
    LevelStars(c, In);
    Transformations(c);
    BrightnessAndMainStars(G, O);
}
