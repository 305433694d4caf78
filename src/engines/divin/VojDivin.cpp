/*
 * Turns a stored cast record into the six line codes of row 0 and hands them to the chart
 * computation. The public entry points, AccDivin and AccPlum, share one path: entered pillars are
 * written into the record's date, the cast kind picks a method that fills Bit[0], and Finish
 * decides whether the chart is recomputed. Number, text and time casts all reduce to a lower
 * trigram, an upper trigram and a moving line for SetCastLines. Coin and custom casts supply the
 * line codes directly.
 */
#include "engines/divin/VojDivin.h"

#include "engines/divin/VojDivinTables.h"

#include "calendar/date/VojDate.h"
#include "foundation/text/VojFunc.h"

namespace {

int StemOf(const TPillar &P)
{
    return WrapIndex(10, P.TG());
}

int BranchOf(const TPillar &P)
{
    return WrapIndex(12, P.DG());
}

} // namespace

QString DivinCastMessage(TDivinCast Result)
{
    switch (Result) {
    case TDivinCast::Done: return {};
    case TDivinCast::BadLines: return QStringLiteral("A line of the cast is not yin, yang, moving yin or moving yang.");
    case TDivinCast::NegativeNumber: return QStringLiteral("The numbers of a cast must not be negative.");
    case TDivinCast::BadTrigram: return QStringLiteral("A trigram of the cast is not one of the eight.");
    case TDivinCast::UnknownType: return QStringLiteral("The cast has no method of casting.");
    }
    // Reached only by a value outside the enumeration. Without a default case the compiler can
    // warn about an unhandled enumerator.
    return {};
}

TDivinCast TVojHexagramCast::SetCastLines(int L, int U, int M)
{
    // In C++ the remainder of a negative number is negative and would index before the table. M is
    // not refused, because a negative M means no moving line.
    if (L < 0 || U < 0)
        return TDivinCast::NegativeNumber;
    for (int c = 0; c < 3; ++c) {
        Bit[0][c] = DivinTable::Divin8Lines[U % 8][c];
        Bit[0][c + 3] = DivinTable::Divin8Lines[L % 8][c];
    }
    // Adding 2 turns yin or yang into its moving form. M = 1 gives 5 - 0, the bottom column; M = 6
    // gives 5 - 5, the top one.
    if (M >= 0)
        Bit[0][5 - (M + 5) % 6] += 2;
    return TDivinCast::Done;
}

void TVojHexagramCast::AccMinuteLines(const TVojDate &Date, int M)
{
    // Double hours begin at odd hours, hence the shift by 60: 23:00 and 1:00 both give 0, and 2:30
    // gives 90.
    const int x = (Date.Hour() * 60 + Date.Minute() + 60) % 120;
    // One step per 3.75 minutes, at most 31. At 90 minutes h is 24, so bits 3 and 4 are set and
    // lines M + 2 and M + 3 move.
    const int h = 100 * x / 375;
    for (int j = 0; j < 6; ++j) {
        int &line = Bit[0][5 - (M + j + 4) % 6];
        // A line that already moves is skipped, since another 2 would push its code past 3.
        if (line < 2 && (h >> j) & 1)
            line += 2;
    }
}

TDivinCast TVojHexagramCast::AccTimeCast(const TCustomMyDivin &Record, const TVojHexagramOp &Op)
{
    const TVojDate &date = Record.GetDivinDate();
    const TPillar4 &p = date.P4;
    const int yearBranch = BranchOf(p[PillarYear]), hourBranch = BranchOf(p[PillarHour]);
    if (Op.TimeMode == 0) {
        const int L = (StemOf(p[PillarDay]) + StemOf(p[PillarMonth]) + StemOf(p[PillarYear]) + yearBranch) % 8;
        const int U = (StemOf(p[PillarHour]) + hourBranch) % 8;
        SetCastLines(L, U, U + L);
        if (Op.TimeChgMode == 1)
            AccMinuteLines(date, U + L);
        return TDivinCast::Done;
    }
    if (Op.TimeMode == 1) {
        // With year branch 4, month 3, day 10 and hour branch 5, c is 17: upper trigram 1, lower
        // 22 % 8 = 6, fourth line moving.
        const int c = yearBranch + date.Month_() + date.Day_();
        return SetCastLines((c + hourBranch) % 8, c % 8, c + hourBranch);
    }
    return TDivinCast::UnknownType;
}

TDivinCast TVojHexagramCast::AccCustomCast(const TCustomMyDivin &Record)
{
    std::array<int, 9> lines = Bit[0];
    if (!SetUserDivin(Record.GetSrcUp, Record.GetSrcDown, Record.GetChgUp, Record.GetChgDown, lines))
        return TDivinCast::BadTrigram;
    Bit[0] = lines;
    return TDivinCast::Done;
}

void TVojHexagramCast::ApplyEnteredPillars(const TCustomMyDivin &Record)
{
    if (!Record.UseFG)
        return;
    TVojDate &date = Record.DivinDate();
    for (int i = 0; i < 4; ++i)
        date.P4[i].SetFG(Record.MyDivinP4[i].FG());
}

TDivinCast TVojHexagramCast::Finish(TDivinCast Result, const TCustomMyDivin &Record, const TVojHexagramOp &Op)
{
    // An unknown type is still charted, from the lines row 0 already holds but with the current
    // date and options.
    if (Result == TDivinCast::Done || Result == TDivinCast::UnknownType)
        AccBaseDivin(Record, Op.FstMode, Op.TgDgMode, Op.IntimateChgMode, Op.PlumGoodBadMode);
    return Result;
}

// The options take the address of the record's date, so FMyDivin must stay declared before
// FVojDivinOp: members are initialised in declaration order.
TVojDivin::TVojDivin(TMyData *MyData1)
    : TVojHexagramCast(MyData1), FMyDivin(std::make_unique<TMyDivin>()),
      FVojDivinOp(std::make_unique<TVojDivinOp>(&FMyDivin->DivinDate()))
{
}

// The options refer to the record's date: they go first.
TVojDivin::~TVojDivin()
{
    FVojDivinOp.reset();
    FMyDivin.reset();
}

TDivinCast TVojDivin::AccDivin()
{
    ApplyEnteredPillars(*FMyDivin);
    TDivinCast result = TDivinCast::UnknownType;
    switch (FMyDivin->GetType) {
    case 0: result = AccCoinCast(); break;
    case 1: result = AccNumberCast(); break;
    case 2: result = AccTimeCast(*FMyDivin, *FVojDivinOp); break;
    case 3: result = AccCustomCast(*FMyDivin); break;
    default: break;
    }
    return Finish(result, *FMyDivin, *FVojDivinOp);
}

TDivinCast TVojDivin::AccCoinCast()
{
    // All six codes are checked before the first is stored, so a refused cast leaves no
    // half-written row.
    for (int v : FMyDivin->GetDivin6)
        if (v < 0 || v > 3)
            return TDivinCast::BadLines;
    for (int i = 0; i < 6; ++i)
        Bit[0][5 - i] = FMyDivin->GetDivin6[i];
    return TDivinCast::Done;
}

TDivinCast TVojDivin::AccNumberCast()
{
    const auto [n1, n2, n3] = FMyDivin->GetDivin3;
    // n3 is checked here because SetCastLines would accept a negative one as no moving line.
    if (n1 < 0 || n2 < 0 || n3 < 0)
        return TDivinCast::NegativeNumber;
    switch (FVojDivinOp->Divin3Mode) {
    case 1: return SetCastLines(n2, n1, n3);
    case 2: return SetCastLines(n2, n1, n1 + n2 + n3);
    case 3: return SetCastLines(n1, n2, n1 + n2 + n3);
    default: return SetCastLines(n1, n2, n3);
    }
}

TVojPlum::TVojPlum(TMyData *MyData1)
    : TVojHexagramCast(MyData1), FMyPlum(std::make_unique<TMyPlum>()),
      FVojPlumOp(std::make_unique<TVojPlumOp>(&FMyPlum->DivinDate()))
{
}

TVojPlum::~TVojPlum()
{
    FVojPlumOp.reset();
    FMyPlum.reset();
}

TDivinCast TVojPlum::AccPlum()
{
    ApplyEnteredPillars(*FMyPlum);
    // Read after ApplyEnteredPillars, so an entered hour pillar counts.
    const int T = BranchOf(FMyPlum->DivinDate().P4[PillarHour]);
    TDivinCast result = TDivinCast::UnknownType;
    switch (FMyPlum->GetType) {
    case 0: result = AccNumberCast(T); break;
    case 1: result = AccTimeCast(*FMyPlum, *FVojPlumOp); break;
    case 2: result = AccTextCast(T); break;
    case 3: result = AccCustomCast(*FMyPlum); break;
    default: break;
    }
    return Finish(result, *FMyPlum, *FVojPlumOp);
}

// A negative number counts as absent: one, two or three numbers.
TDivinCast TVojPlum::AccNumberCast(int T)
{
    const auto [n1, n2, n3] = FMyPlum->GetDivin3;
    if (n1 < 0)
        return TDivinCast::NegativeNumber;
    // For n1 = 7 and T = 3 the upper trigram is 7, the lower 10 % 8 = 2, and the fourth line
    // moves.
    if (n2 < 0 && n3 < 0)
        return SetCastLines(n1 + T, n1, n1 + T);
    if (n3 < 0) {
        switch (FVojPlumOp->Divin2Mode) {
        case 1: return SetCastLines(n1, n2, n1 + n2);
        case 2: return SetCastLines(n2, n1, n1 + n2 + T);
        case 3: return SetCastLines(n2, n1, n1 + n2);
        default: return SetCastLines(n1, n2, n1 + n2 + T);
        }
    }
    const int all = n1 + n2 + n3;
    switch (FVojPlumOp->Divin3Mode) {
    case 1: return SetCastLines(n1, n2, n3);
    case 2: return SetCastLines(n2, n1, n3);
    case 3: return SetCastLines(n2, n1, all);
    case 4: return SetCastLines(n1, n2 + n3, all + T);
    default: return SetCastLines(n2 + n3, n1, all + T);
    }
}

// The strokes of the text's first 20 units: the upper trigram from the
// first half, the lower from the rest (the longer half when odd).
TDivinCast TVojPlum::AccTextCast(int T)
{
    const int n = std::min<int>(FMyPlum->GetText.size(), TMyPlum::StrokeCount);
    const auto &S = FMyPlum->GetTextStrocke;
    // One unit cannot be halved, so the hour branch sets the lower trigram apart from the upper.
    if (n == 1)
        return SetCastLines(S[0], S[0] + T, S[0] + T);
    int U = 0, L = 0;
    for (int i = 0; i < n; ++i)
        (i < n / 2 ? U : L) += S[i];
    // The swap exchanges the trigrams only; the moving line comes from the sum and stays the same.
    if (FVojPlumOp->DivinWordMode == 1)
        std::swap(U, L);
    return SetCastLines(L, U, U + L);
}
