#pragma once
// The date-selection engine: everything the almanac page, the day and month
// calendars, the auspicious-date search and the scripts show about one day.
// Set the day on SeldayDate (date-time, zone), call AccSelday, then read the
// public fields; they hold until the next AccSelday.
//
// Numbering as everywhere: stems 1 甲 .. 9 壬, 0 癸; branches 1 子 .. 11 戌,
// 0 亥; pillars 1 甲子 .. 59 壬戌, 0 癸亥. Spirit and activity numbers are
// positions in the term lists SelGodGood, SelGodBad, SelGodMisc, SelGodHour
// and SelUse.
//
// Threads: the engine writes only into itself; a search on a worker runs
// AccSelday on an engine that nothing else computes with meanwhile.
#include "calendar/date/VojDateTypes.h"
#include "engines/selday/VojSeldayOp.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>

class TVojDate;
class TSeldayBook;
struct TSeldayKeys;
class TrsGS;
class TysPL;

inline constexpr int SelGodMiscCount = 17;
inline constexpr int SelGodHourCount = 50;

class TVojSelday
{
public:
    // With the built-in almanac tables unless another book is given (not
    // owned; it must outlive the engine).
    explicit TVojSelday(const TSeldayBook *Book = nullptr);
    virtual ~TVojSelday();
    TVojSelday(const TVojSelday &) = delete;
    TVojSelday &operator=(const TVojSelday &) = delete;

    // Computes the whole day from the current value of SeldayDate.
    void AccSelday();

    // Activity lists and filters. A list selector t is 0..2, or negative for
    // all three lists. The Have filters are false for an empty argument.
    using TCodes = std::span<const int>;
    bool HaveUseOr(TCodes No, int t) const;
    bool HaveUseAnd(TCodes No) const;
    bool HaveSelGodGoodOr(TCodes No) const;
    bool HaveSelGodGoodAnd(TCodes No) const;
    bool HaveSelGodBadOr(TCodes No) const;
    bool HaveSelGodBadAnd(TCodes No) const;
    // Clears list t; a negative t clears all three lists and BadSelUse.
    void DelAllUse(int t);
    void AddUse(int t, TCodes No);
    void DelUse(int t, TCodes No);
    // List UseType1 keeps only those of its activities that are in No.
    void SetSaveUse(int UseType1, TCodes No);
    // Wherever SrcNo is set in the list (all three when negative), DesNo is set.
    void CopyUse(int UseType1, int SrcNo, int DesNo);
    // The lunar day is one of M.
    bool SetMonthGod(TCodes M) const;

    bool HaveUseOr(std::initializer_list<int> No, int t) const { return HaveUseOr(Codes(No), t); }
    bool HaveUseAnd(std::initializer_list<int> No) const { return HaveUseAnd(Codes(No)); }
    bool HaveSelGodGoodOr(std::initializer_list<int> No) const { return HaveSelGodGoodOr(Codes(No)); }
    bool HaveSelGodGoodAnd(std::initializer_list<int> No) const { return HaveSelGodGoodAnd(Codes(No)); }
    bool HaveSelGodBadOr(std::initializer_list<int> No) const { return HaveSelGodBadOr(Codes(No)); }
    bool HaveSelGodBadAnd(std::initializer_list<int> No) const { return HaveSelGodBadAnd(Codes(No)); }
    void AddUse(int t, std::initializer_list<int> No) { AddUse(t, Codes(No)); }
    void DelUse(int t, std::initializer_list<int> No) { DelUse(t, Codes(No)); }
    void SetSaveUse(int UseType1, std::initializer_list<int> No) { SetSaveUse(UseType1, Codes(No)); }
    bool SetMonthGod(std::initializer_list<int> M) const { return SetMonthGod(Codes(M)); }

    // Public results.
    std::unique_ptr<TVojDate> SeldayDate;
    std::unique_ptr<TVojSeldayOp> VojSeldayOp;
    int CeDay = 0; // day officer 0..11: 建 除 滿 平 定 執 破 危 成 收 開 閉
    int BoDay = 0; // day quality 0..4: 寶 義 制 和 伐
    // Nine-star flying charts of the year, month and day pillars (row 3 unused).
    std::array<std::array<std::uint8_t, 9>, 4> GBSeat{};
    std::array<int, 2> DTHour{-1, -1}; // noble-ascending hour branches, -1 dropped
    int WTDay = 0;                     // crow-and-hare star of the day 0..8
    std::array<int, 12> WTHour{};      // ... of each hour branch
    std::array<std::uint8_t, 9> WTPos{};
    std::array<int, 9> WTSeat{};
    int HowY = 0, HowJ = 0;
    // Pillars that clash the year, month and day pillars, with ages this year.
    std::array<TPillar, 4> DashP4;
    int KillPos = 0;             // three killings: 0 north, 1 east, 2 south, 3 west
    std::array<TPillar, 2> DFPP; // calling pillars; FG -1 when absent
    int BabyGod = 0;
    int BabyGodSeat = 0;
    // Directions of the day's gods (term list Seat8Pos).
    int XiShenSeat8Pos = 0, FuShenSeat8Pos = 0, CaiShenSeat8Pos = 0, CaiShenSeat8Pos1 = 0, CaiShenSeat8Pos2 = 0,
        CaiKuSeat8Pos = 0, YangGuiSeat8Pos = 0, YinGuiSeat8Pos = 0, MoneyGodSeat8Pos = 0, ShiiGodSeat8Pos = 0,
        GueyGodSeat8Pos = 0;
    std::array<int, 3> FU3{-1, -1, -1}; // day count inside the three dog-day periods
    bool ZhenYueJi = false;
    int JiaQuZT = 0, JiaQuZTBH = 0, YiJiuZT = 0, ChuLingZT = 0;
    std::array<bool, SelGodGoodCount> SelGodGood{};
    std::array<bool, SelGodBadCount> SelGodBad{};
    std::array<bool, SelGodMiscCount> SelGodMisc{};
    std::array<std::array<bool, SelGodHourCount>, 12> SelGodHour{};
    std::array<std::array<bool, SelUseCount>, 3> SelUse{};
    std::array<bool, SelUseCount> BadSelUse{};

private:
    static TCodes Codes(std::initializer_list<int> No) { return {No.begin(), No.size()}; }
    // Day data.
    void AccMoonDay();
    void AccNobleHours(const TSeldayKeys &K);
    void AccCrowHare(const TSeldayKeys &K);
    void AccNineStars();
    void AccHowYJ(const TSeldayKeys &K);
    void AccPillars(const TSeldayKeys &K);
    void AccDirections(const TSeldayKeys &K);
    void AccDogDays(const TSeldayKeys &K);
    void AccEarthGodDays(const TSeldayKeys &K);
    void AccZhouTang(const TSeldayKeys &K);
    void DropNobleHours(const TSeldayKeys &K);
    // Spirits.
    void AccGoodGods(const TSeldayKeys &K);
    void AccBadGods(const TSeldayKeys &K);
    void AccBadGodsLunar(const TSeldayKeys &K);
    void AccBadGodsTerms(const TSeldayKeys &K);
    void AccMiscGods(const TSeldayKeys &K);
    void AccHourGods(const TSeldayKeys &K);
    // Activities.
    void AccSelUse(const TSeldayKeys &K);
    void AccSelUseData_Book1(const TSeldayKeys &K);
    void AccSelUseData_Both(const TSeldayKeys &K);
    void AccBurialByMonth(const TSeldayKeys &K);
    void AccBothRemovals(const TSeldayKeys &K);
    void AccSelUseData_Book0(const TSeldayKeys &K);
    void AccBook0Removals(const TSeldayKeys &K);
    void AccBook0ByActivity(const TSeldayKeys &K);
    void AccBook0Building(const TSeldayKeys &K);
    void AccBook0Funerals(const TSeldayKeys &K);
    bool Bad(int n) const { return SelGodBad[n]; }
    bool Good(int n) const { return SelGodGood[n]; }
    // The rules' own forms of HaveSelGodBadOr and DelUse(-1, ...), inline:
    // the rules call them some hundred times a day with fixed codes.
    bool AnyBad(std::initializer_list<int> No) const
    {
        for (int n : No)
            if (n >= 0 && n < SelGodBadCount && SelGodBad[n])
                return true;
        return false;
    }
    void Del(std::initializer_list<int> No)
    {
        for (int n : No)
            if (n >= 0 && n < SelUseCount)
                SelUse[0][n] = SelUse[1][n] = SelUse[2][n] = false;
    }

    const TSeldayBook *FBook = nullptr;
    // The eclipse calculators of this engine's own moon step.
    std::unique_ptr<TrsGS> FSolarEclipses;
    std::unique_ptr<TysPL> FLunarEclipses;
};
