// The plates of one board: lodging of the centre, xun values, earth plate,
// duty star and door, hidden stems and flying branches, stars, heaven plate,
// doors, guiding stems, spirits, nine-palace numbers and the user's turn of
// the board.
#include "engines/cmdj/VojCMDJ.h"
#include "engines/cmdj/VojCMDJMath.h"

#include "calendar/date/VojDate.h"

using CMDJMath::CycleIndex;
using CMDJMath::Mod;

namespace {

// Palaces of the eight trigrams in the lodging choice order.
constexpr std::array<int, 8> TrigramPalace = {2, 6, 7, 0, 3, 4, 1, 8};
// Palaces in the Xuan Kong count.
constexpr std::array<int, 8> XuanKongPalace = {1, 6, 7, 2, 8, 3, 4, 9};
// Branch position from which the twelve day spirits are counted, indexed by day stem modulo 10;
// AccDayFamily puts spirit 0 there.
constexpr std::array<int, 10> DayGod12Start = {1, 3, 4, 6, 7, 6, 7, 9, 10, 0};
// Start index into XuanKongPalace, picked by the pillar's SKFive modulo 9. The -1 at index 5 means
// no spirits are laid, and AccSpirits leaves the cleared board.
constexpr std::array<int, 9> XuanKongGodStart = {7, 0, 3, 5, 6, -1, 1, 2, 4};
constexpr char PostHorse[] = "486248624862";

// Palace of every stem of a plate, and its ring positions.
template <class Plate, class Inv>
void Invert(const Plate &plate, const std::array<int, 9> &toRing, Inv &gon, Inv &pos, Inv *posKG, Inv &pos_)
{
    // Writes by stem while walking the palaces, so a stem found twice keeps its highest palace and
    // a stem missing from the plate is not written. The callers fill slot 1 themselves for that
    // reason.
    for (int p = 0; p < 9; ++p) {
        const int t = Mod(plate[p], 10);
        gon[t] = p;
        pos[t] = toRing[p];
        // The three position arrays differ only for the centre: posKG pins it at 5, pos gives the
        // ring position it lodges at, and pos_ marks it -1.
        if (posKG)
            (*posKG)[t] = p == 5 ? 5 : toRing[p];
        pos_[t] = p == 5 ? -1 : toRing[p];
    }
}

} // namespace

// Pillar that drives board s (0 year, 1 month, 2 day, 3 hour). In InnMode 6 and 7 the hour board
// runs on the ten-minute pillar instead.
const TPillar &TVojCMDJ::BoardPillar(int s) const
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int inn = FVojCMDJOp->InnMode;
    return s == 3 && (inn == 6 || inn == 7) ? date.P4[PillarTenMinute] : date.P4[s];
}

// Lays board s from nothing. The order matters: lodging sets PalaceToRing[5] for every inverse,
// the xun head is needed to place stem 1, the duty values start the stars, doors and spirits, and
// the guiding stems read the heaven and door inverses.
void TVojCMDJ::AccBoard(int s)
{
    // Some modes write only eight cells or skip a plate altogether, so without this clearing
    // values of the previous calculation would remain.
    for (auto *board : {&DP, &TP, &BranGod, &CMDJStar9, &CMDJStar9Gon, &Gon9, &Gon9Gon, &TPATG, &DPATG, &ZPATG, &TPFDG,
                        &DPFDG, &ZPFDG, &TPETG, &Door, &DoorPos, &God8, &DGod8, &God8Pos})
        (*board)[s].fill(0);
    AccLodging(s);
    AccXun(s);
    AccEarth(s);
    AccEarthInverse(s);
    const TPillar &pillar = BoardPillar(s);
    const int branch = pillar.DG();
    for (int u = 0; u < 9; ++u)
        BranGod[s][(u + 5) % 9] = (u + branch) % 12;
    const int b = FVojCMDJOp->YiMaMode == 1 ? FMyCMDJ->CMDJDate().P4[PillarDay].DG() : branch;
    YiMaGon[s] = PostHorse[Mod(b, 12)] - '0';
    // The day-family board sets its own duty values and stars; its hidden stems and flying
    // branches stay at the zeros filled in above.
    if (s == 2 && FVojCMDJOp->DayInnMode >= 4) {
        AccDayFamily(s);
    } else {
        AccDuty(s);
        AccHiddenStems(s);
        AccStars(s);
    }
    AccHeaven(s);
    AccHeavenInverse(s);
    AccDoors(s);
    AccDoorInverse(s);
    AccGuidingStems(s);
    AccStarInverse(s);
    AccSpirits(s);
    AccSpiritInverse(s);
    AccGon9(s);
    AccGon9Inverse(s);
    AccUserRotation(s);
    AccLayout(s);
    AccUses(s);
    AccTallies(s);
}

// Sets only PalaceToRing[5], the ring position the centre borrows; an unlisted mode keeps the
// value already there.
void TVojCMDJ::AccLodging(int s)
{
    switch (FVojCMDJOp->Gon5Mode) {
    case 0: PalaceToRing[5] = 5; break;
    case 1: {
        const TVojDate &date = FMyCMDJ->CMDJDate();
        // Without hand-entered pillars the term picks the palace, three terms to a ring position:
        // JHn 23, 0 and 1 give position 0, and 2 to 4 give position 1.
        JHGon = FMyCMDJ->UseFG ? TrigramPalace[Mod(FMyCMDJ->UserGon5, 8)] : RingToPalace[Mod(date.JHn + 1, 24) / 3];
        PalaceToRing[5] = PalaceToRing[JHGon];
        break;
    }
    case 2: PalaceToRing[5] = Yang(s) ? 1 : 5; break;
    default: break;
    }
}

void TVojCMDJ::AccXun(int s)
{
    const TPillar &pillar = BoardPillar(s);
    const int Z = CycleIndex(pillar);
    // With Z = 37 the xun head is number 31, its stem StemOrder[3], the next and previous heads
    // StemOrder[4] and StemOrder[2], and Vacant is 11 - 2 * 3 = 5, the first of the two void
    // branches.
    FGTu[s] = (Z / 10) * 10 + 1;
    FuTu[s] = StemOrder[Z / 10];
    FFuTu[s] = StemOrder[((Z + 10) % 60) / 10];
    PFuTu[s] = StemOrder[((Z + 50) % 60) / 10];
    Vacant[s] = 11 - 2 * ((FGTu[s] - 1) / 10);
    // Stem 1 has no cell of its own on the plates, so the xun head's stem stands in for it.
    DeTG[s] = pillar.TG() == 1 ? FuTu[s] : pillar.TG();
}

void TVojCMDJ::AccEarth(int s)
{
    const int inn = Inning[s];
    // Palace nine is index 0. Yang ju 3 puts StemOrder[0] in palace 3 and StemOrder[1] in palace
    // 4. Yin ju are stored ten higher: 13 also starts at palace 3, but palace 4 then gets
    // StemOrder[8], so the order runs backward.
    for (int u = 0; u < 9; ++u) {
        if (Yang(s))
            DP[s][Mod(u + inn, 9)] = StemOrder[u];
        else
            DP[s][Mod(u + inn - 10, 9)] = StemOrder[(9 - u) % 9];
    }
}

// Needs PalaceToRing[5] and FuTu already set. AccUserRotation calls it again, so it must depend
// only on DP as it stands.
void TVojCMDJ::AccEarthInverse(int s)
{
    Invert(DP[s], PalaceToRing, DPGon[s], DPPos[s], &DPPosKG[s], DP_Pos[s]);
    // 甲 hides under its xun head.
    DPGon[s][1] = DPGon[s][FuTu[s]];
    DPPos[s][1] = DPPos[s][FuTu[s]];
    DP_Pos[s][1] = DP_Pos[s][FuTu[s]];
}

void TVojCMDJ::AccHeavenInverse(int s)
{
    Invert(TP[s], PalaceToRing, TPGon[s], TPPos[s], static_cast<std::array<int, 10> *>(nullptr), TP_Pos[s]);
    TPGon[s][1] = TPGon[s][FuTu[s]];
    TPPos[s][1] = TPPos[s][FuTu[s]];
    TP_Pos[s][1] = TP_Pos[s][FuTu[s]];
    // Heaven palaces of the next and previous xun heads; these also follow a turned board, because
    // the inverse is rebuilt after the rotation.
    FGeFu[s] = TPGon[s][FFuTu[s]];
    PGeFu[s] = TPGon[s][PFuTu[s]];
}

// The day-family board: day stars flying from the day's palace, the
// yellow/black roads and the twelve spirits of the day.
void TVojCMDJ::AccDayFamily(int s)
{
    const TPillar &day = FMyCMDJ->CMDJDate().P4[PillarDay];
    Ges[s] = 0;
    const int d = CycleIndex(day) / 3;
    // Each palace holds for three days and the centre is skipped: cycle index 14 gives d = 4,
    // which is 5 and then 6 for yang, but 4 for yin. A result of 9 becomes index 0.
    int gon = Yang(s) ? d % 8 + 1 : 8 - d % 8;
    if (gon > 4)
        ++gon;
    GesGon[s] = gon % 9;
    GeFu[s] = FGeFu[s] = PGeFu[s] = 1;
    // A cycle number of 0 is read as 60, keeping F in 1..60. F = 1 starts at palace 8 for yang and
    // at palace 2 for yin.
    const int F = day.FG() == 0 ? 60 : day.FG();
    GeFuGon[s] = Yang(s) ? (F + 7) % 9 : (66 - F) % 9;
    for (int u = 0; u < 9; ++u)
        CMDJStar9[s][(u + GeFuGon[s]) % 9] = Yang(s) ? (u + GeFu[s]) % 9 : (GeFu[s] - u + 9) % 9;
    // Branches six apart share a start: branch 1 and branch 7 both give 9.
    int w = ((day.DG() % 6) * 2 + 7) % 12;
    for (int u = 0; u < 12; ++u)
        BYDou[(u + w) % 12] = u;
    BYDouPos = BYDou;
    w = DayGod12Start[Mod(day.TG(), 10)];
    for (int u = 0; u < 12; ++u)
        God12[(u + w) % 12] = u;
    God12Pos = God12;
}

void TVojCMDJ::AccDuty(int s)
{
    const int stem = BoardPillar(s).TG();
    const int head = DPGon[s][FuTu[s]];
    // A ring position also serves as the number of the door at home there. DoorMode 5 takes the
    // array that keeps the centre at 5 whatever the lodging.
    Ges[s] = FVojCMDJOp->DoorMode == 5 ? DPPosKG[s][FuTu[s]] : DPPos[s][FuTu[s]];
    // Steps from stem 1 to the pillar's stem, 0..9. With the head in palace 3 and stem 4, three
    // steps lead to palace 6 for yang and to index 0 for yin.
    const int k = (stem + 9) % 10;
    GesGon[s] = Yang(s) ? (head + k) % 9 : Mod(head - k, 9);
    GeFu[s] = head;
    GeFuGon[s] = DPGon[s][DeTG[s]];
}

// Hidden stems and flying branches of the heaven, earth and door plates,
// each counted from its start palace.
void TVojCMDJ::AccHiddenStems(int s)
{
    const TPillar &pillar = BoardPillar(s);
    const int stem = pillar.TG();
    const bool yang = Yang(s);
    int R = pillar.DG();
    // Stem 0 sits in the start palace, nine places after stem 1 in the same run, so that palace
    // must get the pillar's branch plus nine. The backward formula below would give the plain
    // branch.
    if (!yang && stem == 1)
        R = (R + 9) % 12;
    // The forward formula below gives the start palace R + 9; adding three first brings it back to
    // the pillar's own branch.
    if (yang && stem == 0)
        R += 3;
    const std::array<int, 3> starts = {GeFuGon[s], GeFu[s], GesGon[s]};
    std::array<std::array<int, 9> *, 3> stems = {&TPATG[s], &DPATG[s], &ZPATG[s]};
    std::array<std::array<int, 9> *, 3> branches = {&TPFDG[s], &DPFDG[s], &ZPFDG[s]};
    for (int plate = 0; plate < 3; ++plate) {
        const int X = starts[plate];
        auto &hidden = *stems[plate];
        int e = X;
        hidden[X] = 0;
        for (int u = 1; u < 9; ++u) {
            const int p = yang ? (X + u) % 9 : Mod(X - u, 9);
            hidden[p] = u + 1;
            if (u + 1 == stem)
                e = p;
        }
        // Distance from the start palace to the pillar's stem, which anchors the branches. Yang, X
        // = 3, stem 4, R = 6: the stem is in palace 6, S = 3, and palace 6 receives branch 6 while
        // palace 4 receives branch 4.
        const int S = Mod(e - X, 9);
        auto &flying = *branches[plate];
        for (int u = 0; u < 9; ++u) {
            if (yang)
                flying[(X + u + 1) % 9] = Mod(R + u - S + 13, 12);
            else
                flying[(X + u) % 9] = Mod(R + S - u + 12, 12);
        }
        // In this mode the start palace shows the xun head itself: number 31 gives stem 1 and
        // branch 7.
        if (FVojCMDJOp->ATGMode == 1) {
            hidden[X] = FGTu[s] % 10;
            flying[X] = FGTu[s] % 12;
        }
    }
}

void TVojCMDJ::AccStars(int s)
{
    const int mode = FVojCMDJOp->CMDJStar9Mode;
    const bool yang = Yang(s);
    auto &stars = CMDJStar9[s];
    switch (mode) {
    case 0:
    case 3: AccRotatingStars(s); return;
    case 2:
        for (int u = 0; u < 9; ++u)
            stars[(u + GeFuGon[s]) % 9] = yang ? (u + GeFu[s]) % 9 : Mod(GeFu[s] - u, 9);
        return;
    case 4:
        // Laid from the ju alone, without the duty star; in both duns star 1 lands in the ju's
        // palace.
        for (int u = 0; u < 9; ++u) {
            if (yang)
                stars[Mod(Inning[s] + u + 8, 9)] = u % 9;
            else
                stars[Mod(Inning[s] + u - 9, 9)] = (9 - u) % 9;
        }
        return;
    default:
        // With by-term lodging, a year or month board whose pillar stem is in the centre leaves
        // all stars at home. Otherwise this mode flies forward in both duns, unlike mode 2.
        if (FVojCMDJOp->Gon5Mode == 1 && s <= 1 && GeFuGon[s] == 5) {
            for (int u = 0; u < 9; ++u)
                stars[u] = u;
            return;
        }
        for (int u = 0; u < 9; ++u)
            stars[(u + GeFuGon[s]) % 9] = (u + GeFu[s]) % 9;
        return;
    }
}

// The eight outer stars turn round the ring: the duty star's home moves to
// the pillar stem's palace.
void TVojCMDJ::AccRotatingStars(int s)
{
    auto &stars = CMDJStar9[s];
    const bool mode3 = FVojCMDJOp->CMDJStar9Mode == 3;
    if (mode3 && s <= 1 && GeFuGon[s] == 5) {
        for (int p = 0; p < 9; ++p)
            stars[p] = p;
        return;
    }
    const int src = mode3 && GeFu[s] == 5 ? 5 : Ring(GeFu[s]);
    const int dst = Ring(GeFuGon[s]);
    // Even stems reverse the places but not the star order, so the duty star still lands on dst
    // and its followers go the other way round.
    const bool backward = FVojCMDJOp->DoorStar9Mode == 1 && BoardPillar(s).TG() % 2 == 0;
    for (int u = 0; u < 8; ++u) {
        const int target = backward ? Mod(dst - u, 8) : (u + dst) % 8;
        stars[RingToPalace[target]] = RingToPalace[(u + src) % 8];
    }
    stars[5] = 5;
}

void TVojCMDJ::AccHeaven(int s)
{
    const bool yang = Yang(s);
    auto &tp = TP[s];
    const auto &dp = DP[s];
    switch (FVojCMDJOp->TPMode) {
    case 3: {
        const int w = Mod(BoardPillar(s).SKFive() + Inning[s] % 10 + 8, 9);
        for (int u = 0; u < 9; ++u)
            tp[(u + w) % 9] = yang ? StemOrder[u] : StemOrder[(9 - u) % 9];
        return;
    }
    case 1: {
        int w = Mod((DeTG[s] + 9) % 10 - (FuTu[s] + 9) % 10, 9);
        if (DeTG[s] == 2)
            w += 2;
        if (DeTG[s] == 4)
            w += 7;
        w %= 9;
        for (int p = 0; p < 9; ++p) {
            const int a = dp[p];
            // Stem 0 counts as the tenth stem, and 10 equals 1 modulo 9, hence the added one.
            const int a1 = a == 0 ? 1 : 0;
            const int v = yang ? Mod(a + a1 - w, 9) : (a + w + a1) % 9;
            tp[p] = v == 0 ? 9 : v;
        }
        return;
    }
    case 2: {
        // M holds the star flown into each palace; the palace then takes the earth stem of that
        // star's home. This flight is forward in both duns.
        std::array<int, 9> M{};
        for (int u = 0; u < 9; ++u)
            M[(u + GeFuGon[s]) % 9] = (u + GeFu[s]) % 9;
        for (int p = 0; p < 9; ++p)
            tp[p] = dp[M[p]];
        return;
    }
    default: {
        tp[5] = dp[5];
        const bool home = FVojCMDJOp->Gon5Mode == 1 && s <= 1 && dp[5] == FuTu[s];
        // Turns the outer ring until the xun head stands over the pillar's stem: head at 2 and
        // stem at 5 give w = 5, and position 5 reads position (5 + 5) % 8 = 2.
        const int w = home ? 0 : Mod(DPPos[s][FuTu[s]] - DPPos[s][DeTG[s]], 8);
        for (int u = 0; u < 8; ++u)
            tp[RingToPalace[u]] = dp[RingToPalace[(u + w) % 8]];
        return;
    }
    }
}

// Door is indexed by ring position, except in modes 1 and 3, where AccFlyingDoors fills nine cells
// indexed by palace.
void TVojCMDJ::AccDoors(int s)
{
    auto &door = Door[s];
    const int mode = FVojCMDJOp->DoorMode;
    if (mode == 6) {
        const int F = BoardPillar(s).FG();
        for (int u = 0; u < 8; ++u) {
            const int c = Yang(s) ? (F + u + 7) % 8 : 7 - (F + u + 7) % 8;
            door[Ring(XuanKongPalace[c] % 9)] = u;
        }
        return;
    }
    if (mode >= 1 && mode <= 4) {
        AccFlyingDoors(s);
        return;
    }
    AccRotatingDoors(s);
}

void TVojCMDJ::AccFlyingDoors(int s)
{
    auto &door = Door[s];
    const int mode = FVojCMDJOp->DoorMode;
    const bool yang = Yang(s);
    // Replaces the ring value from AccDuty: flying doors are numbered by palace, palace 1 being
    // door 0 and index 0 being door 8.
    Ges[s] = (DPGon[s][FuTu[s]] + 8) % 9;
    if (mode == 1 || mode == 3) {
        for (int u = 0; u < 9; ++u) {
            const int p = mode == 3 && !yang ? Mod(GesGon[s] - u, 9) : (u + GesGon[s]) % 9;
            door[p] = (u + Ges[s]) % 9;
        }
        return;
    }
    // With eight doors the centre has none, so higher numbers close up: palace 6 gives 5 and then
    // 4.
    if (Ges[s] > 3)
        --Ges[s];
    // A duty palace in the centre cannot hold a door; the count starts from palace 8 for yang and
    // 2 for yin.
    const int w = GesGon[s] == 5 ? (yang ? 8 : 2) : GesGon[s];
    int c = 0;
    for (int u = 0; u < 9; ++u) {
        const int q = !yang && mode == 4 ? Mod(w - u, 9) : (w + u) % 9;
        // The counter c does not advance here, so no door is lost at the centre.
        if (q == 5)
            continue;
        door[Ring(q)] = yang ? (c + Ges[s]) % 8 : Mod(8 - c + Ges[s], 8);
        ++c;
    }
}

// The eight doors turn round the ring: the duty door moves to its palace.
void TVojCMDJ::AccRotatingDoors(int s)
{
    auto &door = Door[s];
    const TVojCMDJOp &op = *FVojCMDJOp;
    const int start = Ring(GesGon[s]);
    const int duty = Ges[s];
    const bool dayYin = s == 2 && op.DayInnMode == 5 && FMyCMDJ->CMDJDate().P4[PillarDay].TG() % 2 == 0;
    const bool backward = op.DoorStar9Mode == 1 && BoardPillar(s).TG() % 2 == 0;
    const bool home = op.Gon5Mode == 1 && s <= 1 && GesGon[s] == 5;
    // The first matching case wins. Both reversed cases give the same layout: with start 2 and
    // duty 5, position 3 gets door 4 in either, against door 6 in the plain turn.
    for (int u = 0; u < 8; ++u) {
        if (dayYin)
            door[(u + start) % 8] = Mod(duty - u, 8);
        else if (backward)
            door[Mod(start - u, 8)] = (u + duty) % 8;
        else if (home)
            door[u] = u;
        else
            door[(u + start) % 8] = (u + duty) % 8;
    }
}

void TVojCMDJ::AccDoorInverse(int s)
{
    for (int i = 0; i < 8; ++i)
        DoorPos[s][Mod(Door[s][i], 9)] = i;
}

void TVojCMDJ::AccGuidingStems(int s)
{
    auto &guide = TPETG[s];
    const auto &dp = DP[s];
    const auto &tp = TP[s];
    const bool yang = Yang(s);
    const int stem = BoardPillar(s).TG();
    if (FVojCMDJOp->ShowATG == 3) {
        guide[5] = dp[5];
        // The earth stems travel with the doors, by as many ring steps as door 0 stands away from
        // position 0.
        const int w = DoorPos[s][0];
        for (int u = 0; u < 8; ++u)
            guide[RingToPalace[(u + w) % 8]] = dp[RingToPalace[u]];
        return;
    }
    if (stem == 1) {
        const int n = yang ? Inning[s] : Inning[s] - 10;
        // Shifts the earth order so that the stem of the duty door's palace enters the centre.
        // Yang ju 3 with GesGon 7 gives w = 1, and palace 5 gets StemOrder[4], which the earth
        // plate has in palace 7.
        const int w = Mod(n - GesGon[s] + 14, 9);
        for (int u = 0; u < 9; ++u)
            guide[(u + w) % 9] = yang ? StemOrder[u] : StemOrder[(9 - u) % 9];
    } else {
        // Chosen so that the pillar's stem rides on the duty door's ring position.
        const int w = Mod(TPPos[s][DeTG[s]] - Ring(GesGon[s]), 8);
        const auto &x = DeTG[s] == dp[5] ? dp : tp;
        for (int u = 0; u < 8; ++u)
            guide[RingToPalace[u]] = x[RingToPalace[(u + w) % 8]];
        guide[5] = tp[5];
    }
    // Agreement of the three plates is tested at palace 0 alone; when it holds, the whole guide
    // plate is laid again.
    if (tp[0] == dp[0] && dp[0] == guide[0]) {
        int w = stem;
        if (stem == 1)
            w = tp[RingToPalace[PalaceToRing[5]]];
        else if (stem >= 2 && stem <= 4)
            w = 6 - stem;
        for (int u = 0; u < 9; ++u)
            guide[Mod(u + w, 9)] = yang ? StemOrder[u] : StemOrder[(10 - u) % 9];
    }
}

void TVojCMDJ::AccStarInverse(int s)
{
    for (int i = 0; i < 9; ++i)
        CMDJStar9Gon[s][Mod(CMDJStar9[s][i], 9)] = i;
}

void TVojCMDJ::AccSpirits(int s)
{
    const TVojCMDJOp &op = *FVojCMDJOp;
    const bool yang = Yang(s);
    auto &god = God8[s];
    auto &dgod = DGod8[s];
    // Spirit 0 stands at start either way; forward only decides on which side spirit 1 follows.
    const auto lay = [](std::array<int, 9> &a, int start, bool forward) {
        for (int u = 0; u < 8; ++u)
            a[(start + u) % 8] = forward ? u : (8 - u) % 8;
    };
    switch (op.God8Mode) {
    case 2:
    case 3:
        // Nine spirits indexed by palace here, whereas the other modes store eight by ring
        // position.
        for (int u = 0; u < 9; ++u) {
            const int v = yang ? u % 9 : (9 - u) % 9;
            god[(u + GeFuGon[s]) % 9] = v;
            dgod[(u + GeFu[s]) % 9] = v;
        }
        return;
    case 0:
        lay(god, Ring(GeFuGon[s]), yang);
        lay(dgod, Ring(GeFu[s]), yang);
        return;
    case 1:
        lay(god, Ring(GeFuGon[s]), !yang);
        lay(dgod, Ring(GeFu[s]), !yang);
        return;
    case 4: {
        const bool forward = op.DoorStar9Mode == 1 && BoardPillar(s).TG() % 2 == 1;
        lay(god, Ring(GeFuGon[s]), forward);
        lay(dgod, Ring(GeFu[s]), forward);
        return;
    }
    case 5:
        lay(god, Ring(GeFu[s]), yang);
        lay(dgod, Ring(GeFu[s]), yang);
        return;
    case 6: {
        const int R = XuanKongGodStart[Mod(BoardPillar(s).SKFive(), 9)];
        if (R < 0)
            return;
        for (int u = 0; u < 8; ++u) {
            const int q = XuanKongPalace[(u + R) % 8] % 9;
            god[Ring(q)] = dgod[Ring(q)] = yang ? u : (8 - u) % 8;
        }
        return;
    }
    default: return;
    }
}

void TVojCMDJ::AccSpiritInverse(int s)
{
    for (int i = 0; i < 8; ++i)
        God8Pos[s][Mod(God8[s][i], 9)] = i;
}

void TVojCMDJ::AccGon9(int s)
{
    const TVojDate &date = FMyCMDJ->CMDJDate();
    const int mode = FVojCMDJOp->Gon9Mode;
    const bool yang = Yang(s);
    int w = Inning[s] % 10;
    if (s == 1) {
        const int c = (date.P4[PillarMonth].DG() + 9) % 12;
        // The number entering the centre for the month. Month branch 3 makes c zero, and year
        // branches 1, 2 and 3 then give 8, 5 and 2.
        w = Mod((date.P4[PillarYear].DG() % 3) * 6 - c + 20, 9);
    } else if (s == 3 && (mode == 0 || mode == 2)) {
        const int R = (date.P4[PillarHour].DG() + 11) % 12;
        const int day3 = date.P4[PillarDay].DG() % 3;
        // For hour branch 1 on a day of branch 1, R is 0 and day3 is 1: yang gives 1, and yin
        // gives 0, which stands for nine.
        w = yang ? (R + day3 * 3 + 7) % 9 : Mod((2 - day3) * 3 + 15 - R, 9);
    }
    const bool backward = s == 3 && !yang && mode == 0;
    for (int u = 0; u < 9; ++u)
        Gon9[s][(u + 5) % 9] = backward ? Mod(w - u, 9) : (u + w) % 9;
}

void TVojCMDJ::AccGon9Inverse(int s)
{
    for (int i = 0; i < 9; ++i)
        Gon9Gon[s][Mod(Gon9[s][i], 9)] = i;
}

// The user's turn of the board by whole ring steps; the duty values, hidden
// stems and branch spirits stay where they were laid.
void TVojCMDJ::AccUserRotation(int s)
{
    const int steps = FMyCMDJ->GonStep[s];
    if (steps <= 0 || (s == 2 && FVojCMDJOp->DayInnMode >= 4))
        return;
    const int g = steps % 8;
    // For plates indexed by palace: cells move along the ring and the centre keeps its value. The
    // copy is needed because source and target cells overlap.
    const auto turnPalaces = [&](std::array<int, 9> &a) {
        const std::array<int, 9> old = a;
        for (int r = 0; r < 8; ++r)
            a[RingToPalace[(r + g) % 8]] = old[RingToPalace[r]];
    };
    const auto turnRing = [&](std::array<int, 9> &a) {
        const std::array<int, 9> old = a;
        for (int r = 0; r < 8; ++r)
            a[(r + g) % 8] = old[r];
    };
    for (auto *a : {&DP[s], &TP[s], &CMDJStar9[s], &TPETG[s], &Gon9[s]})
        turnPalaces(*a);
    for (auto *a : {&Door[s], &God8[s], &DGod8[s]})
        turnRing(*a);
    // The lookups still describe the unturned plates at this point, so each one is rebuilt from
    // its moved plate.
    AccEarthInverse(s);
    AccHeavenInverse(s);
    AccDoorInverse(s);
    AccStarInverse(s);
    AccSpiritInverse(s);
    AccGon9Inverse(s);
}
