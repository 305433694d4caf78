/*
 * Turns six cast lines into a complete hexagram chart. Bit[0] holds the cast, from which the main,
 * changed, opposite and nuclear rows are derived; two further rows hold the pure hexagrams of the
 * main and changed palaces. AccBaseDivin runs the steps in a fixed order, each reading members
 * filled by earlier ones: trigrams, palaces, stems and branches, kin, hidden lines, then the use
 * god, plum trigrams and strength sums. Columns 0..2 are the upper trigram and 3..5 the lower;
 * cells 6..8 repeat the world, response and moving lines.
 */
#include "engines/divin/VojCustomDivin.h"

#include "engines/divin/VojDivinTables.h"
#include "engines/divin/VojMyDivin.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/text/VojFunc.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace DivinTable;
using VojFateConsts::DigitAt;

namespace {

constexpr int ChgNone = 0, ChgBackProduce = 1, ChgBackOvercome = 2, ChgForward = 3, ChgBackward = 4, ChgCombine = 5,
              ChgClash = 6;

// True for branches 2, 5, 8 and 11, counted with 亥 as 0.
bool IsEarthBranch(int b)
{
    return b % 3 == 2;
}

} // namespace

// Relation of a moving line's branch M to the branch C it changes into. The order of the tests is
// a ranking: a pair that combines or clashes is reported as that even when its elements also
// produce or overcome.
int DivinChangeState(int M, int C)
{
    const int cm = GetBranchFive(C), mm = GetBranchFive(M);
    if (GetBranchSixCombine(C) == M)
        return ChgCombine;
    if (IsBranchClash(C, M))
        return ChgClash;
    if (GetProducedFive(cm) == mm)
        return ChgBackProduce;
    if (GetOvercomeFive(cm) == mm)
        return ChgBackOvercome;
    // Outside earth, only 3 to 4 and 9 to 10 pass as forward, and the same pairs reversed as
    // backward.
    if (!IsEarthBranch(M) && !IsEarthBranch(C)) {
        if (M % 2 == 1 && C == M + 1)
            return ChgForward;
        if (M % 2 == 0 && M - C == 1)
            return ChgBackward;
        return ChgNone;
    }
    // Earth branches advance in steps of three, 2 to 5 and on to 11 and back to 2. A pair with
    // just one earth branch can never be three apart, so it falls through to none.
    if ((C - M + 12) % 12 == 3)
        return ChgForward;
    if ((M - C + 12) % 12 == 3)
        return ChgBackward;
    return ChgNone;
}

namespace {

template <std::size_t N>
bool Contains(const std::array<int, N> &Set, int Value)
{
    for (int v : Set)
        if (v == Value)
            return true;
    return false;
}

// Grade of a plum trigram's element against the body's.
int PlumGrade(int Five, int BodyFive, int Mode)
{
    // Mode 1 spreads the relations over grades 0..4; other modes fold them into 0..2.
    const bool fine = Mode == 1;
    if (GetProducedFive(Five) == BodyFive)
        return 0;
    if (Five == BodyFive)
        return fine ? 1 : 0;
    if (GetOvercomeFive(BodyFive) == Five)
        return 2;
    if (GetProducedFive(BodyFive) == Five)
        return fine ? 3 : 1;
    return fine ? 4 : 1;
}

} // namespace

TCustomVojDivin::TCustomVojDivin(TMyData *MyData1) : TVojFateBase(MyData1) {}

bool TCustomVojDivin::SetUserDivin(int GetSrcUp1, int GetSrcDown1, int GetChgUp1, int GetChgDown1,
                                   std::array<int, 9> &Bit1)
{
    // All four trigrams are checked before anything is written, so a refusal leaves Bit1
    // untouched.
    for (int t : {GetSrcUp1, GetSrcDown1, GetChgUp1, GetChgDown1})
        if (t < 0 || t > 7)
            return false;
    for (int c = 0; c < 6; ++c) {
        const int src = Divin8Lines[c < 3 ? GetSrcUp1 : GetSrcDown1][c % 3];
        const int chg = Divin8Lines[c < 3 ? GetChgUp1 : GetChgDown1][c % 3];
        // Values 0 and 1 are resting lines; 2 is a moving 0 and 3 a moving 1. The remainder by 2
        // thus always gives the original line, which AccRowLines relies on.
        Bit1[c] = src == chg ? src : (src == 1 ? 3 : 2);
    }
    return true;
}

void TCustomVojDivin::AccBaseDivin(const TCustomMyDivin &MyDivin1, int FstMode1, int TgDgMode1, int IntimateChgMode1,
                                   int PlumGoodBadMode1)
{
    const TVojDate &date = MyDivin1.DivinDate();
    TDay day;
    day.d = date.P4[PillarDay].DG();
    day.m = date.P4[PillarMonth].DG();
    day.y = date.P4[PillarYear].DG();
    day.s = date.P4[PillarDay].TG();

    AccGods(date, day);
    AccMonthStrength(date, day);
    AccNinePalace(date);
    AccRowLines();
    for (int r = 1; r <= 4; ++r) {
        SetRowTrigrams(r);
        SetRowHexagram(r, HexagramOf[CountDivin[r][0]][CountDivin[r][1]]);
    }
    const int w = Sei[1];
    // Branch derived from the world line: a solid world line at the top (w = 0) gives 18 % 12 = 6,
    // a broken one at the bottom (w = 5) gives 7.
    Body = (Bit[1][w] * 6 - w + 12) % 12;
    // Rows 5 and 6 need the palaces found for rows 1 and 2, and AccNajia needs the trigrams of all
    // six rows.
    SetHeadRow(5, 1, FstMode1);
    SetHeadRow(6, 2, FstMode1);
    AccNajia(date, day, TgDgMode1, IntimateChgMode1);
    AccHiddenSpirits();
    SetRowLines(5);
    SetRowLines(6);
    GonFive = PalaceFive[Gon[1]];
    AccChangeStates();
    // Has to follow the change states and precede AccUseGod, which reads the world and response
    // lines from cells 6 and 7.
    AccCopies();
    AccUseGod(MyDivin1, day);
    AccPlum(PlumGoodBadMode1);
    AccCounts();
    AccFiveVar(day);
}

void TCustomVojDivin::AccGods(const TVojDate &Date, const TDay &Day)
{
    const int d = Day.d, m = Day.m, s = Day.s;
    God[0] = (d + 6) % 12;
    God[1] = (m + 6) % 12;
    God[2] = GetSpaceDieBranch(Date.P4[PillarDay].FG());
    // These three depend only on the branch modulo 4, so branches four apart share them. Day
    // branch 1 gives 3, 6 and 10.
    God[3] = ((14 - d) % 4) * 3;
    God[4] = ((15 - d) % 4) * 3;
    God[5] = ((12 - d) % 4) * 3 + 1;
    God[6] = DigitAt("689:021234", s);
    God[7] = DigitAt("4210:89876", s);
    God[8] = GetStemProsperityBranch(s);
    God[9] = DigitAt("2457878:;1", s);
    God[10] = DigitAt("888;;;222555", m);
    God[11] = DigitAt("8;2369047:15", m);
}

void TCustomVojDivin::AccMonthStrength(const TVojDate &Date, const TDay &Day)
{
    const int e = Date.IsTW ? 2 : GetBranchFive(Day.m);
    // Stores each element's distance from the ruling one, which itself gets 0.
    for (int b = 0; b < 5; ++b)
        FiveWon[(b + e) % 5] = b;
}

// The nine-palace values follow from the main hexagram's line numbers in
// Bit9[0], which no cast sets; they are derived here for the scripts.
void TCustomVojDivin::AccNinePalace(const TVojDate &Date)
{
    Day9 = (Date.Day() - 1) % 9 + 1;
    // Brings the sum of the upper lines into 1..9: 16 gives 7. A sum of 0 stays 0, because the
    // remainder of -1 is -1.
    UGod9 = (Bit9[0][0] + Bit9[0][1] + Bit9[0][2] - 1) % 9 + 1;
    LsPos = (UGod9 - 1) % 6;
    for (int c = 0; c < 6; ++c) {
        // A line equal to UGod9 is doubled and brought back to 1..9: 7 becomes 14 and then 5.
        Bit9[1][c] = Bit9[0][c] == UGod9 ? (2 * UGod9 - 1) % 9 + 1 : Bit9[0][c];
        for (int k = 0; k < 2; ++k) {
            Gon9[k][c] = std::max(0, (Day9 - Bit9[k][c] + 10) % 9);
            Ls9[k][c] = ((c - LsPos + 6) % 6) * 5 + GetStemFive(Bit9[k][c]);
        }
    }
    UpDivin = (Day9 - UGod9 + 10) % 9;
    DownDivin = (Bit9[0][3] - UGod9 + 11) % 10;
    Divin9 = GetTenStar(Bit9[0][3], Bit9[0][0]);
    const int top = Bit9[0][0], mid = Bit9[0][3];
    auto pairIn = [top, mid](std::initializer_list<std::pair<int, int>> pairs) {
        for (const auto &p : pairs)
            if (p.first == top && p.second == mid)
                return 1;
        return 0;
    };
    SpecDiv9.fill(0);
    SpecDiv9[0] = DigitAt("9103254678", Divin9) == DownDivin ? 1 : 0;
    SpecDiv9[1] = pairIn({{1, 6}, {7, 2}, {3, 8}, {9, 4}, {5, 0}});
    SpecDiv9[2] = pairIn({{6, 1}, {2, 7}, {8, 3}, {4, 9}, {0, 5}});
    SpecDiv9[3] = pairIn({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}});
    SpecDiv9[4] = (Divin9 == 6 && mid % 2 == 0) || (Divin9 == 8 && top % 2 == 0) ? 1 : 0;
    // Reads the lower lines as a three-digit number, column 5 first; 054 matches, since 54 - 18 =
    // 36.
    SpecDiv9[5] = (100 * Bit9[0][5] + 10 * Bit9[0][4] + Bit9[0][3] - 18) % 36 == 0 ? 1 : 0;
}

// Rows 1 (main), 2 (changed), 3 (opposite) and 4 (nuclear) from the cast.
void TCustomVojDivin::AccRowLines()
{
    for (int c = 0; c < 6; ++c) {
        const int v = Bit[0][c];
        Bit[1][c] = v % 2;
        Bit[3][c] = 1 - Bit[1][c];
        if (v < 2) {
            Bit[2][c] = v;
        } else {
            // A moving line flips: 2 becomes 1 and 3 becomes 0. With several moving lines Chg ends
            // as the last such column.
            Bit[2][c] = (v + 1) % 2;
            Chg = c;
        }
        FstPos[c] = 0;
        FIntimateCount[c] = 0;
    }
    for (int c = 0; c < 3; ++c) {
        // The nuclear hexagram overlaps the inner lines: columns 1..3 make its upper trigram and
        // 2..4 its lower.
        Bit[4][c] = Bit[1][c + 1];
        Bit[4][c + 3] = Bit[1][c + 2];
    }
}

void TCustomVojDivin::SetRowTrigrams(int Row)
{
    const auto &b = Bit[Row];
    ShowDivin[Row][0] = Divin8OfLines(b[0], b[1], b[2]);
    ShowDivin[Row][1] = Divin8OfLines(b[3], b[4], b[5]);
    CountDivin[Row][0] = Divin8ToPalace[ShowDivin[Row][0]];
    CountDivin[Row][1] = Divin8ToPalace[ShowDivin[Row][1]];
}

void TCustomVojDivin::SetRowHexagram(int Row, int Hexagram)
{
    // Hexagrams are numbered by palace, eight to each: 21 is palace 2, place 5, and its palace
    // begins at 16. The response line is three columns from the world line.
    Gon[Row] = Hexagram / 8;
    Div64[Row] = Hexagram;
    Sei[Row] = WorldColumn[Hexagram % 8];
    Ing[Row] = (Sei[Row] + 3) % 6;
    FirstDivin[Row] = (Hexagram / 8) * 8;
}

// The pure hexagram of FromRow's palace; with the hidden-spirit rule 1 a
// trigram equal to FromRow's at that place gives way to its opposite.
void TCustomVojDivin::SetHeadRow(int Row, int FromRow, int FstMode1)
{
    const int palace = Gon[FromRow];
    for (int k = 0; k < 2; ++k) {
        int t = palace;
        if (FstMode1 == 1 && t == CountDivin[FromRow][k])
            t = PalaceOpposite[t];
        CountDivin[Row][k] = t;
        ShowDivin[Row][k] = PalaceToDivin8[t];
    }
    SetRowHexagram(Row, HexagramOf[CountDivin[Row][0]][CountDivin[Row][1]]);
}

void TCustomVojDivin::SetRowLines(int Row)
{
    for (int c = 0; c < 6; ++c)
        Bit[Row][c] = Divin8Lines[ShowDivin[Row][c / 3]][c % 3];
}

void TCustomVojDivin::AccNajia(const TVojDate &Date, const TDay &Day, int TgDgMode1, int IntimateChgMode1)
{
    const int term = Date.JHn % 24;
    const bool summer = term >= 11 && term <= 22;
    for (int c = 0; c < 6; ++c) {
        for (int r = 1; r <= 6; ++r) {
            AccNajiaLine(r, c, summer, Day, TgDgMode1);
            // Kin are reckoned from the main palace, also for the hidden rows; the opposite row
            // uses its own, and the changed row does so only in mode 1.
            int palace = Gon[1];
            if (r == 3)
                palace = Gon[3];
            else if (r == 2 && IntimateChgMode1 == 1)
                palace = Gon[2];
            // An element equal to the palace's gives 1, and the others follow cyclically in 0..4.
            Intimate[r][c] = (GetBranchFive(DivinPP[r][c].DG()) - PalaceFive[palace] + 6) % 5;
        }
        // Only the main row is counted; AccHiddenSpirits looks for the kin left at zero.
        ++FIntimateCount[Intimate[1][c]];
        Animail[c] = (c + AnimalStart[Day.s]) % 6;
    }
}

void TCustomVojDivin::AccNajiaLine(int Row, int Column, bool Summer, const TDay &Day, int TgDgMode1)
{
    const int c = Column, half = c / 3;
    const int n = CountDivin[Row][half];
    // An unknown mode borrows the branches of mode 0, while the switch below leaves DivinPP as it
    // was.
    const int mode = TgDgMode1 >= 0 && TgDgMode1 <= 3 ? TgDgMode1 : 0;
    const int start = NajiaStart[mode][n];
    // Neighbouring lines lie two branches apart: from start 11, column 1 is 9 going down and 1
    // going up.
    const int down = (start - 2 * c + 24) % 12, up = (start + 2 * c) % 12;
    const int branch = n < 4 ? down : up;
    // In the summer half the upper and lower trigrams exchange their stem rows; DivinPP takes no
    // part in this.
    DivinCycPP[Row][c].AccFG(NajiaStem0[Summer ? 1 - half : half][n], branch);
    switch (TgDgMode1) {
    case 0: DivinPP[Row][c].AccFG(NajiaStem0[half][n], branch); break;
    case 1: DivinPP[Row][c].AccFG(NajiaStem1[half][n], branch); break;
    case 2: DivinPP[Row][c].AccFG(NajiaStem2[c][n], n < 4 ? up : down); break;
    case 3: DivinPP[Row][c].AccFG((WrapIndex(12, branch) + 2 * Day.s + 8) % 10, branch); break;
    default: break;
    }
}

void TCustomVojDivin::AccHiddenSpirits()
{
    for (int x = 0; x < 5; ++x) {
        if (FIntimateCount[x] != 0)
            continue;
        // A kin absent from the main row is sought in row 5, and every column showing it there is
        // flagged.
        for (int c = 0; c < 6; ++c)
            if (Intimate[5][c] == x)
                FstPos[c] = 1;
    }
}

void TCustomVojDivin::AccChangeStates()
{
    // Row 0 repeats the main row's values, but its lines keep the raw cast, so moving lines can
    // still be told apart.
    for (int c = 0; c < 6; ++c) {
        Intimate[0][c] = Intimate[1][c];
        DivinPP[0][c].AccFG(DivinPP[1][c].TG(), DivinPP[1][c].DG());
        ChgState[c] = Bit[0][c] >= 2 ? DivinChangeState(DivinPP[1][c].DG(), DivinPP[2][c].DG()) : ChgNone;
    }
    CountDivin[0] = CountDivin[1];
    ShowDivin[0] = ShowDivin[1];
    Gon[0] = Gon[1];
    Div64[0] = Div64[1];
    Sei[0] = Sei[1];
    Ing[0] = Ing[1];
}

void TCustomVojDivin::AccCopies()
{
    for (int r = 0; r < RowCount; ++r) {
        const std::array<int, 3> from = {Sei[r], Ing[r], Chg};
        for (int k = 0; k < 3; ++k) {
            Intimate[r][6 + k] = Intimate[r][from[k]];
            DivinPP[r][6 + k].AccFG(DivinPP[r][from[k]].TG(), DivinPP[r][from[k]].DG());
            Bit[r][6 + k] = Bit[r][from[k]];
        }
        const int h = Div64[r];
        const bool known = h >= 0 && h < 64;
        Divin6H[r] = known && Contains(SixCombineHexagrams, h);
        Divin6S[r] = known && Contains(SixClashHexagrams, h);
        DivinOut[r] = known && h % 8 == 6;
        DivinIn[r] = known && h % 8 == 7;
    }
    const std::array<int, 3> from = {Sei[1], Ing[1], Chg};
    for (int k = 0; k < 3; ++k) {
        Animail[6 + k] = Animail[from[k]];
        FstPos[6 + k] = FstPos[from[k]];
        ChgState[6 + k] = ChgState[from[k]];
    }
}

void TCustomVojDivin::AccUseGod(const TCustomMyDivin &MyDivin1, const TDay &Day)
{
    const int useGod = MyDivin1.UseGod;
    const int worldFive = GetBranchFive(DivinPP[0][6].DG());
    const int responseFive = GetBranchFive(DivinPP[0][7].DG());
    int G = 0;
    for (int b = 0; b < 5; ++b) {
        // As b runs over 0..4, e meets each element once, so every kin slot is filled. UseGod 5
        // and 6 pick the kin by the world or response line's element; an unmatched value leaves G
        // at 0.
        const int e = (GetBranchFive(Day.m) - b + 4) % 5;
        const int x = (e - GonFive + 6) % 5;
        IntimateFive[x] = e;
        if (x == useGod || (useGod == 5 && e == worldFive) || (useGod == 6 && e == responseFive))
            G = x;
    }
    UseIntimate = {G, (G + 4) % 5, (G + 1) % 5, (G + 3) % 5, (G + 2) % 5};
    for (int i = 0; i < 5; ++i) {
        UseFive[i] = IntimateFive[UseIntimate[i]];
        FiveUse[UseFive[i]] = i;
    }
}

void TCustomVojDivin::AccPlum(int PlumGoodBadMode1)
{
    // The body is the half that did not change: the upper one if it is the same in both rows,
    // otherwise the lower. Plum[4] is what the other half turns into.
    BodyUse = ShowDivin[1][0] == ShowDivin[2][0] ? 0 : 1;
    Plum[0] = ShowDivin[1][BodyUse];
    Plum[1] = ShowDivin[1][1 - BodyUse];
    Plum[2] = ShowDivin[4][0];
    Plum[3] = ShowDivin[4][1];
    Plum[4] = ShowDivin[2][1 - BodyUse];
    for (int i = 0; i < 5; ++i)
        PlumFive[i] = Divin8Five[Plum[i]];
    for (int i = 1; i < 5; ++i)
        PlumGoodbad[i] = PlumGrade(PlumFive[i], PlumFive[0], PlumGoodBadMode1);
}

void TCustomVojDivin::AccCounts()
{
    DivinAll.fill(0);
    NoDivin.fill(0);
    for (int i = 0; i < 5; ++i)
        ++DivinAll[Plum[i]];
    // Starts at 2 to leave out the body and use trigrams.
    for (int i = 2; i < 5; ++i)
        ++NoDivin[Plum[i]];
    IYDivin.fill(0);
    IYBit.fill(0);
    for (int r = 1; r <= 2; ++r) {
        for (int k = 0; k < 2; ++k)
            ++IYDivin[ShowDivin[r][k] / 4];
        for (int c = 0; c < 6; ++c)
            ++IYBit[Bit[r][c] % 2];
    }
}

void TCustomVojDivin::AccFiveVar(const TDay &Day)
{
    // The two void branches are neighbours, wrapping from 11 to 0.
    const int voidA = God[2], voidB = (God[2] + 1) % 12;
    for (int i = 0; i < 5; ++i) {
        const int e = UseFive[i];
        auto &v = FiveVar[i];
        v.fill(0);
        v[0] = BranchStrength[Day.y][e];
        v[1] = BranchStrength[Day.m][e];
        v[2] = BranchStrength[Day.d][e];
        v[3] = v[0] + v[1] + v[2];
        for (int c = 0; c < 6; ++c) {
            const int main = DivinPP[1][c].DG();
            // Main lines count only for their own element and only when not void, whereas moving
            // and hidden lines add their strength for whichever element is being summed.
            if (GetBranchFive(main) == e && main != voidA && main != voidB)
                v[4] += BranchStrength[main][e];
            if (Bit[0][c] >= 2)
                v[5] += BranchStrength[DivinPP[2][c].DG()][e];
            if (FstPos[c] > 0)
                v[6] += BranchStrength[DivinPP[5][c].DG()][e];
        }
        // v[3] is left out because it already is the sum of the first three.
        v[7] = v[0] + v[1] + v[2] + v[4] + v[5] + v[6];
    }
    FiveVar3[0] = FiveVar[0][7] + FiveVar[1][7];
    FiveVar3[1] = FiveVar[2][7];
    FiveVar3[2] = FiveVar[3][7] + FiveVar[4][7];
}
