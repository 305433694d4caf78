// The interaction texts of the four pillars and the star chart's casting
// hint, in the words of the term table.
#include "engines/fate/VojFate.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/lang/TermTable.h"

#include <algorithm>
#include <array>

namespace {

enum {
    Dot = 2,
    Combine = 3,
    CombineInto = 4,
    Trio = 5,
    Half = 6,
    Arch = 7,
    Hidden = 8,
    Meet = 9,
    Clash = 10,
    Harm = 11,
    Destroy = 12,
    SelfPunish = 13,
    NoGrace = 14,
    Power = 15,
    NoManners = 16
};

QString W(const QStringList &list, int i)
{
    return list.value(i);
}

// Used flags of one relation over the six positions.
using TUsed = std::array<bool, 6>;

struct TMemoWork
{
    std::array<int, 6> TG{}, DG{};
    std::array<QString, 9> T;
    TUsed stemUsed{}, trio{}, half{}, hidden{}, meet{}, six{}, punish{}, clash{}, harm{}, destroy{};

    QString B(int x) const { return W(Term::Bran, DG[x]); }
    QString Pair(int i, int j) const { return W(Term::FG6TS, Dot) + B(i) + B(j); }
};

bool Free(const TUsed &used, int i, int j)
{
    return !used[i] && !used[j];
}

void PairTexts(TMemoWork &w, int i, int j, QString &stems)
{
    const QStringList &f = Term::FG6TS;
    const int e = GetStemCombineFive(w.TG[i], w.TG[j]);
    if (Free(w.stemUsed, i, j) && e >= 0) {
        w.stemUsed[i] = w.stemUsed[j] = true;
        stems += W(f, Dot) + W(Term::Stem, w.TG[i]) + W(Term::Stem, w.TG[j]) + W(f, CombineInto) + W(Term::Five, e);
    }
    const int a = w.DG[i], b = w.DG[j];
    const bool trioPair = i <= 3 && j <= 4;
    for (int k = j + 1; trioPair && k < 6; ++k)
        if (Free(w.trio, i, j) && !w.trio[k]) {
            const int t = GetBranchTripleCombineFive(a, b, w.DG[k]);
            if (t >= 0) {
                w.trio[i] = w.trio[j] = w.trio[k] = true;
                w.half[i] = w.half[j] = w.half[k] = true;
                w.T[0] += W(f, Dot) + w.B(i) + w.B(j) + w.B(k) + W(f, Trio) + W(Term::Five, t);
            }
        }
    int five = GetBranchHalfCombineFive(a, b);
    if (Free(w.half, i, j) && five >= 0) {
        w.half[i] = w.half[j] = true;
        w.T[1] += w.Pair(i, j) + W(f, IsBranchArchCombine(a, b) ? Arch : Half) + W(Term::Five, five);
    }
    five = GetBranchHiddenCombineFive(a, b);
    if (Free(w.hidden, i, j) && five >= 0) {
        w.hidden[i] = w.hidden[j] = true;
        w.T[2] += w.Pair(i, j) + W(f, Hidden) + W(Term::Five, five);
    }
    for (int k = j + 1; trioPair && k < 6; ++k)
        if (Free(w.meet, i, j) && !w.meet[k]) {
            const int t = GetBranchTripleMeetFive(a, b, w.DG[k]);
            if (t >= 0) {
                w.meet[i] = w.meet[j] = w.meet[k] = true;
                w.T[3] += W(f, Dot) + w.B(i) + w.B(j) + w.B(k) + W(f, Meet) + W(Term::Five, t);
            }
        }
    five = GetBranchSixCombineFive(a, b);
    if (Free(w.six, i, j) && five >= 0) {
        w.six[i] = w.six[j] = true;
        w.T[4] += w.Pair(i, j) + W(f, Combine) + W(Term::Five, five);
    }
    for (int k = j + 1; trioPair && k < 6; ++k)
        if (Free(w.punish, i, j) && !w.punish[k]) {
            const int kind = GetBranchTriplePunish(a, b, w.DG[k]);
            if (kind >= 0) {
                w.punish[i] = w.punish[j] = w.punish[k] = true;
                w.T[5] += W(f, Dot) + w.B(i) + w.B(j) + w.B(k) + W(f, kind == 0 ? NoGrace : Power);
            }
        }
    if (Free(w.punish, i, j) && IsBranchPunish(a, b, true)) {
        w.punish[i] = w.punish[j] = true;
        if (a == b)
            w.T[5] += w.Pair(i, j) + W(f, SelfPunish);
        else if (a == 1 || b == 1)
            w.T[5] += w.Pair(i, j) + W(f, NoManners);
    }
    auto conflict = [&](TUsed &used, bool holds, int word, QString &text) {
        if (Free(used, i, j) && holds) {
            used[i] = used[j] = true;
            text += w.Pair(i, j) + W(f, word);
        }
    };
    conflict(w.clash, IsBranchClash(a, b), Clash, w.T[6]);
    conflict(w.harm, IsBranchHarm(a, b), Harm, w.T[7]);
    conflict(w.destroy, IsBranchDestroy(a, b), Destroy, w.T[8]);
}

} // namespace

void TVojFate::AccFG6TS(bool AccFlow1, const TPillar *BigPP1, const TPillar *YearPP1)
{
    TMemoWork w;
    const TPillar4 &P = MyData->FateDate().P4;
    const TPillar *pillars[6] = {&P[0],
                                 &P[1],
                                 &P[2],
                                 &P[3],
                                 BigPP1 ? BigPP1 : &BgBigPP[std::clamp(NowFlowBig, 0, BgBigCount - 1)],
                                 YearPP1 ? YearPP1 : &YearPP};
    for (int x = 0; x < 6; ++x)
        w.TG[x] = pillars[x]->TG(), w.DG[x] = pillars[x]->DG();
    QString stems;
    const int last = AccFlow1 ? 6 : 4;
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j < last; ++j)
            PairTexts(w, i, j, stems);
    TGMemo = stems;
    DGMemo1 = w.T[0] + w.T[1] + w.T[2] + w.T[3] + w.T[4];
    DGMemo2 = w.T[5] + w.T[6] + w.T[7] + w.T[8];
}

namespace {

QString Hint(int i)
{
    return Term::GvHint.value(i);
}

} // namespace

QString TVojFate::GvMpHint(TGvMpType GvMpType1) const
{
    const TVojFateOp &O = *VojFateOp;
    const TMyData &M = *MyData;
    const TVojDate &B = M.FateDate();
    const QString dot = QStringLiteral(".");
    QString t;
    if (M.MyGvZZ == 1)
        t += Hint(13);
    else if (M.MyGvZZ == 2)
        t += Hint(14);
    if (O.ShowGvHint) {
        const int level = static_cast<int>(GvMpType1);
        if (GvMpType1 != TGvMpType::Main) {
            t += Term::Flow.value(level) + dot;
            if (GvMpType1 == TGvMpType::Year)
                t += Term::MpGvMisc.value(5) + QStringLiteral(":") + Term::Bran.value(FlowStar[level][15]) + dot +
                     QString::number(FlowDate().Year_()) + Term::DateLabel.value(0) + dot;
            if (GvMpType1 == TGvMpType::Month || GvMpType1 == TGvMpType::Day)
                t += Hint(24 + O.FlowMonthMode);
        } else {
            if (O.FiveBoardMode == 1)
                t += Hint(0);
            if (O.GvAltRules == 1)
                t += Hint(23);
            if (!M.UseFG) {
                const bool leap = B.EMonth() != 0;
                const QString leapWord = Term::EMonth.value(1) + QStringLiteral(":");
                if (O.MPJHMode != 0) {
                    if (leap && O.GvEMSum)
                        t += leapWord + Hint(8);
                    if (O.MPJHMode >= 1 && O.MPJHMode <= 3)
                        t += Hint(8 + O.MPJHMode);
                    if (O.MPJHGonDG == 0)
                        t += Hint(12);
                } else if (leap) {
                    t += leapWord + Hint(1 + O.EMMode) + Hint(O.EMGon ? 5 : 4) + Hint(O.EMMonthStar ? 7 : 6);
                    if (O.GvEMSum)
                        t += Hint(8);
                }
                if (O.GvHourMode == 1 && B.Hour() == 23)
                    t += Hint(15);
            }
            if (M.MyChangeFiveBoard)
                t += Hint(16);
            const QString moved = M.MyGvMainStar ? Hint(17) : QString();
            if (M.MyGvMain >= 0)
                t += Hint(18) + Term::Bran.value(M.MyGvMain) + moved + dot;
            if (M.MyGvBody >= 0)
                t += Hint(19) + Term::Bran.value(M.MyGvBody) + moved + dot;
            if (M.MyGvSmallUse || M.MyGvSmall >= 0) {
                QString s = M.MyGvSmall >= 0 ? Term::Bran.value(M.MyGvSmall) : QString();
                if (M.MyGvSmallUse && M.MyGvSmallFB > 0)
                    s += Term::ForwardBack.value(M.MyGvSmallFB % 2);
                if (!s.isEmpty())
                    t += Hint(22) + s + dot;
            }
            const bool bigAge = M.MyGvBigAgeUse && M.MyGvBigAge >= 0;
            if (M.MyGvBig >= 0) {
                const QString a = bigAge ? QString::number(M.MyGvBigAge) + Term::Age.value(1) : QString();
                t += Hint(20).replace(QStringLiteral("%s"), Term::Bran.value(M.MyGvBig)) + a + dot;
            } else if (bigAge) {
                t += Hint(21).replace(QStringLiteral("%d"), QString::number(M.MyGvBigAge)) + dot;
            }
            if (M.HourGood)
                t += Hint(28).replace(QStringLiteral("%s"), Term::Bran.value(HourPP.DG()));
        }
    }
    if (!t.isEmpty()) {
        const QString frame = Term::IncludeH.value(5);
        t.chop(1);
        t = frame.left(1) + t + frame.mid(1, 1);
    }
    return t;
}
