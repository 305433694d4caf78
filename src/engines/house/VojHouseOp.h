#pragma once
// Options of the house charts, grouped by technique: eight mansions (Init21),
// flying stars (Init22, the star-pair texts apart in Init22_Star99Doc),
// Qian Kun (Init23), grave siting (Init60) and purple-white (Init61). They
// govern two dates, the house date and the flow date; the file holds the
// calendar options of both, and on loading both take the first.
#include "engines/base/VojOpBase.h"
#include "engines/base/VojOpXML.h"

#include <array>

class TVojHouseOp : public TVojOpBase
{
public:
    TVojHouseOp(TVojDate *HouseDate1, TVojDate *FlowDate1);
    ~TVojHouseOp() override { FFlowDate = nullptr; }

    TVojDate *HouseDate_() const { return OpDate(); }
    TVojDate *FlowDate_() const { return FFlowDate; }
    QString ClassName() const override { return QStringLiteral("TVojHouseOp"); }

    void Init21();
    void Init22();
    void Init22_Star99Doc();
    void Init23();
    void Init60();
    void Init61();

    // Eight mansions.
    int ShowFollowSeat = 1, ShowBJBoxAngleType = 1, ShowBJODeg = 1, ShowBJSmallDeg = 1, ShowBJSmallType = 0;
    // Flying stars.
    int Star9LoHiType = 0, Star9LoHiLevel = 0, AccLoHiType = 1;
    double SKStartStarDeg = 3.0;
    QString YunNumSymbol, SeatNumSymbol, TowardNumSymbol;
    int ShowSKBoxAngleType = 1, ShowSKODeg = 0;
    int ShowSKDivin64 = 1, ShowSKGuanSha = 1, ShowSKSeatLoHi = 1, ShowSKTowardLoHi = 1, ShowSKPos8 = 1,
        ShowSKFlowGB = 1, ShowCityGateDeg = 1, ShowPLCDeg = 1, ShowInSide9StarDeg = 1, ShowOutSide9StarDeg = 1;
    // Star99Doc[a - 1][b - 1]: the user's text for the star pair a, b.
    std::array<std::array<QString, 9>, 9> Star99Doc;
    TOpColor YunColor = 0xFFFF0000, SeatColor = 0xFF006400, TowardColor = 0xFF0000FF, UserSKColor = 0xFF000000;
    // Purple-white.
    QString GBStarNumSymbol;
    int ShowGBBoxAngleType = 1, ShowGBODeg = 0, ShowGBPos8 = 1, ShowGBGuanSha = 1, ShowGBFlowGB = 1;
    // Qian Kun.
    int CKFKMode = 0, CKChangeMode = 1, ShowTDJ = 1, ShowCKDeg = 0, ShowCKEng = 0;
    // Grave siting.
    int DieSeat = 1, DieDashSeat = 1, DieKillSeat = 1, Die2HSeat = 1, DieKKSeat = 1, DieCHSeat = 1,
        DieCrimeSeat = 1, DieGFSeat = 1, DieKillPos = 0, ShowInter60Deg = 0;

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;
    void SaveDateOps(TVojXMLItem &Element) const override;
    void LoadDateOps(const TVojXMLItem &Element) override;

private:
    TVojDate *FFlowDate = nullptr;
};
