#pragma once
// Options of the house charts, grouped by technique: eight mansions (Init21),
// flying stars (Init22, the star-pair texts apart in Init22_Star99Doc),
// Qian Kun (Init23), grave siting (Init60) and purple-white (Init61). They
// govern two dates, the house date and the flow date; the file holds the
// calendar options of both, and on loading both take the first.
#include "engines/base/VojOpBase.h"
#include "foundation/options/VojOpXML.h"
#include "foundation/options/VojOptionFields.h"

#include <array>

class TVojHouseOp : public TVojOpBase
{
public:
    TVojHouseOp(TVojDate *HouseDate1, TVojDate *FlowDate1);
    ~TVojHouseOp() override { FFlowDate = nullptr; }

    TVojDate *HouseDate_() const { return OpDate(); }
    TVojDate *FlowDate_() const { return FFlowDate; }
    QString ClassName() const override { return QStringLiteral("TVojHouseOp"); }
    // Every option in file order (the star-pair texts apart), with its
    // default, choices and names.
    static std::span<const TOptionField<TVojHouseOp>> Fields();

    void Init21();
    void Init22();
    void Init22_Star99Doc();
    void Init23();
    void Init60();
    void Init61();

    // The defaults are in the option rows, the number symbols in Init22/Init61.
    // Eight mansions.
    int ShowFollowSeat{}, ShowBJBoxAngleType{}, ShowBJODeg{}, ShowBJSmallDeg{}, ShowBJSmallType{};
    // Flying stars.
    int Star9LoHiType{}, Star9LoHiLevel{}, AccLoHiType{};
    double SKStartStarDeg{};
    QString YunNumSymbol, SeatNumSymbol, TowardNumSymbol;
    int ShowSKBoxAngleType{}, ShowSKODeg{};
    int ShowSKDivin64{}, ShowSKGuanSha{}, ShowSKSeatLoHi{}, ShowSKTowardLoHi{}, ShowSKPos8{}, ShowSKFlowGB{},
        ShowCityGateDeg{}, ShowPLCDeg{}, ShowInSide9StarDeg{}, ShowOutSide9StarDeg{};
    // Star99Doc[a - 1][b - 1]: the user's text for the star pair a, b.
    std::array<std::array<QString, 9>, 9> Star99Doc;
    TOpColor YunColor{}, SeatColor{}, TowardColor{}, UserSKColor{};
    // Purple-white.
    QString GBStarNumSymbol;
    int ShowGBBoxAngleType{}, ShowGBODeg{}, ShowGBPos8{}, ShowGBGuanSha{}, ShowGBFlowGB{};
    // Qian Kun.
    int CKFKMode{}, CKChangeMode{}, ShowTDJ{}, ShowCKDeg{}, ShowCKEng{};
    // Grave siting.
    int DieSeat{}, DieDashSeat{}, DieKillSeat{}, Die2HSeat{}, DieKKSeat{}, DieCHSeat{}, DieCrimeSeat{}, DieGFSeat{},
        DieKillPos{}, ShowInter60Deg{};

protected:
    void InitOptions() override;
    void SaveOptions(TVojXMLItem &Element) const override;
    void LoadOptions(const TVojXMLItem &Element) override;
    void SaveDateOps(TVojXMLItem &Element) const override;
    void LoadDateOps(const TVojXMLItem &Element) override;

private:
    TVojDate *FFlowDate = nullptr;
};
