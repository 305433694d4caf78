#pragma once
// The Qi Men board engine. One AccCMDJ computes the year, month, day and
// hour boards of the record's moment (or of its entered pillars): the ju of
// each board, the earth and heaven plates, the duty star and door, the
// hidden stems and flying branches, the nine stars, the eight doors, the
// guiding stems, the spirits and the flying nine-palace numbers; then the
// patterns of every palace, the palaces of the seventeen uses and the good
// and bad tallies of each board, and the whole-board values: month general,
// twelve stages, life-chart palaces and periods, luck scores and the outer
// ring with its nobles. Every result is a public field, read by the board
// drawing, the month table and the date search.
//
// Conventions: board s 0 year, 1 month, 2 day, 3 hour. Palace index p 0..8
// is the Lo Shu palace p, except 0 for palace 9 and 5 for the centre. Ring
// position r 0..7 runs clockwise from the north (Kan, Gen, Zhen, Xun, Li,
// Kun, Dui, Qian). Stems 1 甲 .. 9 壬, 0 癸; branches 1 子 .. 11 戌, 0 亥.
// An Inning below 10 is yang dun, 10 and above yin dun; its last digit
// (taken modulo 9) is the ju.
//
// AccCMDJ is not re-entrant: it writes every result, the options' caches
// and the lodging entry of PalaceToRing. A worker (the date search) uses an
// engine of its own.
#include "engines/base/VojFateBase.h"
#include "engines/cmdj/VojCMDJOp.h"
#include "engines/cmdj/VojMyCMDJ.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

class TPillar;

enum class TVojMpCMDJType { Year = 0, Month, Day, Hour };

// A chart year beyond the intercalation caches.
class ECMDJRangeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TVojCMDJ : public TVojFateBase
{
public:
    using TBoard9 = std::array<std::array<int, 9>, 4>;
    using TBoard10 = std::array<std::array<int, 10>, 4>;
    using TBoard4 = std::array<int, 4>;
    using TRing12 = std::array<int, 12>;
    // Pattern codes per palace ('0' + k for pattern k); the day-family
    // board has one entry per branch.
    using TLayout = std::array<std::array<std::string, 12>, 4>;
    static constexpr int UseCount = 17;
    static constexpr int PatternCount = 74;
    // The judgement of pattern k: 'o' good, 'x' bad, '=' neither.
    static char PatternMark(int k);

    static constexpr std::array<int, 8> RingToPalace = {1, 8, 3, 4, 0, 2, 7, 6};
    // The nine stems in the order the earth plate lays them: 戊己庚辛壬癸丁丙乙.
    static constexpr std::array<int, 9> StemOrder = {5, 6, 7, 8, 9, 0, 4, 3, 2};
    // The latest chart year the intercalation count reaches.
    static constexpr int LastYear = TVojCMDJOp::JHCacheSize;

    explicit TVojCMDJ(TMyData *MyData1);

    TVojCMDJOp &VojCMDJOp() const { return *FVojCMDJOp; }
    TMyCMDJ &MyCMDJ() const { return *FMyCMDJ; }

    // Computes the four boards. A moment whose year lies beyond LastYear
    // throws ECMDJRangeError before anything is read from the caches.
    void AccCMDJ();
    bool IsDay() const;
    bool IsDGCM() const;

    TVojMpCMDJType VojMpCMDJType = TVojMpCMDJType::Hour;

    // Ring position of each palace index; the centre's entry is the ring
    // position of the palace the centre lodges in (left at the hour board's).
    std::array<int, 9> PalaceToRing = {4, 0, 5, 2, 3, 5, 7, 6, 1};

    int JHGon = 0;
    int Won = 0;
    TBoard4 GeFu{}, FGeFu{}, PGeFu{}, GeFuGon{}, Ges{}, GesGon{}, YiMaGon{};
    TBoard4 DeTG{}, FuTu{}, FFuTu{}, PFuTu{}, FGTu{}, Vacant{}, Inning{};
    TBoard9 DP{}, TP{}, BranGod{}, CMDJStar9{}, CMDJStar9Gon{}, Gon9{}, Gon9Gon{};
    TBoard9 TPATG{}, DPATG{}, ZPATG{}, TPFDG{}, DPFDG{}, ZPFDG{}, TPETG{};
    TBoard10 DPGon{}, TPGon{}, DPPos{}, TPPos{}, DPPosKG{}, DP_Pos{}, TP_Pos{};
    TBoard9 Door{}, DoorPos{}, God8{}, DGod8{}, God8Pos{};
    std::array<int, 12> BYDou{}, BYDouPos{}, God12{}, God12Pos{};

    TLayout Layout;
    // Per board and use kind: the digits of at most two palaces.
    std::array<std::array<std::string, UseCount>, 4> UsesPos;
    TBoard9 GS{}, BS{};

    std::uint8_t SixzMonthGen = 0;
    int GuiDG = 0, GuiDsmDG = 0;
    TRing12 GonT{}, GonD{}, GonG{}, GonCe{}, GonD4h{}, GonDsm{};
    std::array<TRing12, 4> GonCS{};
    std::array<int, 13> Gon12{};
    std::array<int, 9> DaSe{}, Lucky{};

    // Display state the screens and the board control set; AccCMDJ leaves
    // them alone.
    bool CMDJMpMode = false;
    std::uint8_t SwitchSixzGod = 0, SwitchLayout = 0, SwitchDivin = 0, SwitchMisc = 0;
    std::uint8_t ATGTag = 0;

private:
    // Stage one: the pillars and the ju of every board.
    void AccInnings();
    int AccIntercalation(double D, int U, int Y);
    void AccSeasonInnings(double D, int U, int Y, int N);
    int SplitJoinDayInning() const;
    int HourInning(int U, int E) const;
    int SolsticeDayInning(double D) const;
    void ApplyUserInnings();

    // The plates of board s.
    void AccBoard(int s);
    const TPillar &BoardPillar(int s) const;
    bool Yang(int s) const { return Inning[s] < 10; }
    int Ring(int p) const { return PalaceToRing[p]; }
    void AccLodging(int s);
    void AccXun(int s);
    void AccEarth(int s);
    void AccEarthInverse(int s);
    void AccDayFamily(int s);
    void AccDuty(int s);
    void AccHiddenStems(int s);
    void AccStars(int s);
    void AccRotatingStars(int s);
    void AccHeaven(int s);
    void AccHeavenInverse(int s);
    void AccDoors(int s);
    void AccFlyingDoors(int s);
    void AccRotatingDoors(int s);
    void AccDoorInverse(int s);
    void AccGuidingStems(int s);
    void AccStarInverse(int s);
    void AccSpirits(int s);
    void AccSpiritInverse(int s);
    void AccGon9(int s);
    void AccGon9Inverse(int s);
    void AccUserRotation(int s);

    // Patterns, use palaces and tallies of board s.
    bool IsDayFamily(int s) const { return s == 2 && FVojCMDJOp->DayInnMode >= 4; }
    // The door (0 休 .. 7 開, 8 the centre's, -1 none) that board s shows at
    // palace p, whatever way its school stores the doors.
    int DoorAtPalace(int s, int p) const;
    // The spirit (numbered as the eight spirits, -1 none) that board s shows
    // at palace p; the nine flying spirits name theirs by the same words.
    int SpiritAtPalace(int s, int p) const;
    // What the board shows at each ring position (doors or spirits), and the
    // ring position of each value 0..7 (8 for one off the ring): what the
    // pattern rules read.
    void ByRing(int s, int (TVojCMDJ::*At)(int, int) const, std::array<int, 9> &ValueByRing,
                std::array<int, 9> &RingOfValue) const;
    void AccLayout(int s);
    void AccDayFamilyLayout(int s);
    void AccUses(int s);
    void AccTallies(int s);
    void AccDayFamilyTallies(int s);

    // The whole-board values after the four boards.
    void AccWholeBoard();
    void AccStages();
    void AccPeriods();
    void AccLuck();
    void AccOuterRing();
    void AccNobles();

    // The last full intercalation walk: its year, InnDay and the number of
    // intercalations in the years before it.
    struct TWalk
    {
        int Year = -1;
        double InnDay = 0;
        int Count = 0;
    } FWalk;

    std::unique_ptr<TMyCMDJ> FMyCMDJ;
    std::unique_ptr<TVojCMDJOp> FVojCMDJOp;
};
