#pragma once
// What the hexagram tests share: a six-line engine charting line codes
// given top line first on a day of a chosen pillar, and the texts of stems,
// branches and hexagrams.
#include "engines/base/EngineTestEnv.h"

#include "engines/divin/VojDivin.h"

#include "foundation/lang/TermTable.h"

#include <array>
#include <memory>

namespace divintest {

inline QString StemText(int stem)
{
    return QStringLiteral("癸甲乙丙丁戊己庚辛壬").mid(stem, 1);
}
inline QString BranchText(int branch)
{
    return QStringLiteral("亥子丑寅卯辰巳午未申酉戌").mid(branch, 1);
}
inline QString PillarText(const TPillar &p)
{
    return StemText(p.TG()) + BranchText(p.DG());
}
inline QString HexagramName(int h)
{
    return h >= 0 && h < Term::Divin64.size() ? Term::Divin64.at(h) : QString();
}

// A six-line engine whose record charts with entered pillars: year 甲子,
// month 丙寅 unless given, the day pillar given (sixty-cycle number).
class TChart
{
public:
    TChart()
    {
        EnsureEngineEnv();
        Engine = std::make_unique<TVojDivin>(nullptr);
        SetPillars(1, 3, 1);
    }
    void SetPillars(int Year, int Month, int Day)
    {
        auto &r = Engine->MyDivin();
        r.UseFG = true;
        r.MyDivinP4[PillarYear].SetFG(Year);
        r.MyDivinP4[PillarMonth].SetFG(Month);
        r.MyDivinP4[PillarDay].SetFG(Day);
        r.MyDivinP4[PillarHour].SetFG(Day);
    }
    // Codes top first (0 yin, 1 yang, 2 moving yin, 3 moving yang).
    TDivinCast Cast(const std::array<int, 6> &TopFirst)
    {
        auto &r = Engine->MyDivin();
        r.GetType = 0;
        for (int i = 0; i < 6; ++i)
            r.GetDivin6[i] = TopFirst[5 - i];
        return Engine->AccDivin();
    }
    TVojDivin &operator*() const { return *Engine; }
    TVojDivin *operator->() const { return Engine.get(); }

    std::unique_ptr<TVojDivin> Engine;
};

} // namespace divintest
