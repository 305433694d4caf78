#pragma once
// The feng-shui house charts of one house record: seat and facing from the
// seat angle, the eight-mansion board, the flying-star boards of the period
// (ordinary and replacement stars) with grades, marks and palace hexagrams,
// city gates, sand and water stars, the dark establishment, the flying Tai
// Sui, the reverse/hidden-recitation flags and the pattern, the Qian Kun
// layouts, the purple-white board and the grave-siting warnings.
//
// Boards are [x][y]: x 0 east .. 2 west, y 0 south .. 2 north. Conventions
// of mountains, directions and stars: VojHouseTables.h. No ephemeris is
// used; results stay until the next AccHouse.
#include "engines/base/VojFateBase.h"
#include "engines/house/VojHouseOp.h"
#include "engines/house/VojMyHouse.h"

#include <array>
#include <cstdint>
#include <memory>

struct TBJData
{
    int Star = 0; // 0 生氣 .. 7 絕命
    int Five = 0;
    int Pos8 = 0;
};

struct TSKData
{
    int Yun = 0, YunFive = 0;
    int Seat = 0, SeatFive = 0, SeatLoHi = 0, Toward = 0, TowardFive = 0, TowardLoHi = 0, Divin64 = 0, GuanSha = 0;
    int DownSeat = 0, DownSeatFive = 0, DownSeatLoHi = 0, DownToward = 0, DownTowardFive = 0, DownTowardLoHi = 0,
        DownDivin64 = 0, DownGuanSha = 0;
    int StarSeat = 0, StarSeatFive = 0, StarSeatLoHi = 0, StarToward = 0, StarTowardFive = 0, StarTowardLoHi = 0,
        StarDivin64 = 0, StarGuanSha = 0;
    int Pos8 = 0;
    std::array<int, 4> GBDate{}, GBDateFive{};
};

struct TGBData
{
    int GBStar = 0, GBStarFive = 0, Pos8 = 0, GuanSha = 0;
    std::array<int, 4> GBDate{}, GBDateFive{};
};

enum class TSKType : std::uint8_t { Auto, Down, Star, DownStar };

template <class T>
using THouseBoard = std::array<std::array<T, 3>, 3>;

// Source turned so that the seat direction Seat8 lies at the bottom: the
// cell of direction k takes that of direction (k + Seat8) mod 8; the centre
// stays.
template <class T>
void TurnBoardWithSeat(THouseBoard<T> &Target, const THouseBoard<T> &Source, int Seat8)
{
    constexpr int cells[8][2] = {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (int k = 0; k < 8; ++k) {
        const int *to = cells[k], *from = cells[(k + Seat8) % 8];
        Target[to[0]][to[1]] = Source[from[0]][from[1]];
    }
    Target[1][1] = Source[1][1];
}

// Grade of a star in a period (0 none, 1 旺, 2 生, 3 退, 4 衰, 5 死, 6 殺) by
// the prosperity table Type (0, 1) and the grade set Level (0 six, 1 four).
int GetStarLoHi(int Type, int Period, int Star, int Level);

class TVojHouse : public TVojFateBase
{
public:
    explicit TVojHouse(TMyData *MyData1);
    ~TVojHouse() override;

    TMyHouse &MyHouse() const { return *FMyHouse; }
    TVojHouseOp &VojHouseOp() const { return *FVojHouseOp; }
    // The record's seat angle within one turn (north for one that is no
    // number), as every chart reads it.
    double Angle() const;
    // The seat angle in [0, 360); false, and the angle kept, for NaN or an
    // infinity. The places an angle comes in (a screen, a script) report that.
    bool SetAngle(double Value);

    void AccHouse();
    void AccBJ();
    void AccSK();
    // The layout the drawings show: the changed one when there is one.
    int CK() const { return CKChange >= 0 ? CKChange : CKLayout; }
    QString BJToString() const;
    QString SKToString() const;
    // The grave-siting warnings of the angle x, for the earth plate (with the
    // seat checks) or the heaven plate.
    QString BuildInter60Text(bool SeatChecks, double x) const;

    int Seat8 = 0, Seat = 0, Toward = 0;
    int UserBJ_Bir = -1, UserBJ = -1;
    int BJDivin = 0;
    std::array<TBJData, 8> BJData{};
    THouseBoard<TBJData> BJFollowSeat{};
    int UserSK = -1;
    TSKType SKType = TSKType::Auto;
    int SKYun = 0, SKDUYear = 0;
    bool StartStar = false;
    THouseBoard<TSKData> SKGon{}, SKFollowSeat{};
    int CityGateMas = -1, CityGateSub = -1;
    int SKLayout = 0;
    int NightYear = -1;
    int FlyTS = 0;
    bool f1 = false, f2 = false, f3 = false, f4 = false;
    std::array<std::uint8_t, 24> InSide9Star{}, OutSide9Star{};
    int CKLayout = 0, CKChange = -1;
    std::array<int, 8> CK8{}, CK8c{};
    std::array<int, 9> CK24{}, CK24c{};
    THouseBoard<TGBData> GBGon{}, GBFollowSeat{};
    QString Inter60InfoD, Inter60InfoT;

private:
    TSKData &Cell(int Direction) { return SKGon[CellX(Direction)][CellY(Direction)]; }
    static int CellX(int Direction);
    static int CellY(int Direction);
    void AccFlowStars(std::array<int, 4> &Stars, std::array<int, 4> &Fives, int i) const;
    void AccPeriodStars(int Period);
    void AccOrdinaryChart(int Judge);
    void AccReplacementChart(int Period);
    void AccCellMarks();
    void AccGates();
    void AccSandWater();
    void AccNightYear();
    void AccFlagsAndPattern();
    void AccCK();
    void AccGB();

    std::unique_ptr<TMyHouse> FMyHouse;
    std::unique_ptr<TVojHouseOp> FVojHouseOp;
};
