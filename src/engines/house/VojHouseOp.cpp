#include "engines/house/VojHouseOp.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"

using namespace OpXML;

namespace {

// Entry Index of the term list "NumSymbol", or the built-in digits.
QString NumSymbol(int Index)
{
    static const char16_t *builtIn[] = {u"１２３４５６７８９", u"➀➁➂➃➄➅➆➇➈", u"❶❷❸❹❺❻❼❽❾",
                                        u"一二三四五六七八九"};
    if (Index < Term::NumSymbol.size() && !Term::NumSymbol.at(Index).isEmpty())
        return Term::NumSymbol.at(Index);
    return QString::fromUtf16(builtIn[Index]);
}

QString PairName(int a, int b)
{
    return QString::number(a + 1) + QString::number(b + 1);
}

template <class IO, class Op>
void VisitBeforeDoc(IO &io, Op &op)
{
    io.Data(QStringLiteral("ShowFollowSeat"), op.ShowFollowSeat);
    io.Data(QStringLiteral("ShowBJBoxAngleType"), op.ShowBJBoxAngleType);
    io.Data(QStringLiteral("ShowBJODeg"), op.ShowBJODeg);
    io.Data(QStringLiteral("ShowBJSmallDeg"), op.ShowBJSmallDeg);
    io.Data(QStringLiteral("ShowBJSmallType"), op.ShowBJSmallType);
    io.Data(QStringLiteral("Star9LoHiType"), op.Star9LoHiType);
    io.Data(QStringLiteral("Star9LoHiLevel"), op.Star9LoHiLevel);
    io.Data(QStringLiteral("AccLoHiType"), op.AccLoHiType);
    io.Data(QStringLiteral("SKStartStarDeg"), op.SKStartStarDeg);
    io.Data(QStringLiteral("YunNumSymbol"), op.YunNumSymbol);
    io.Data(QStringLiteral("SeatNumSymbol"), op.SeatNumSymbol);
    io.Data(QStringLiteral("TowardNumSymbol"), op.TowardNumSymbol);
    io.Data(QStringLiteral("ShowSKBoxAngleType"), op.ShowSKBoxAngleType);
    io.Data(QStringLiteral("ShowSKODeg"), op.ShowSKODeg);
    io.Data(QStringLiteral("ShowSKDivin64"), op.ShowSKDivin64);
    io.Data(QStringLiteral("ShowSKGuanSha"), op.ShowSKGuanSha);
    io.Data(QStringLiteral("ShowSKSeatLoHi"), op.ShowSKSeatLoHi);
    io.Data(QStringLiteral("ShowSKTowardLoHi"), op.ShowSKTowardLoHi);
    io.Data(QStringLiteral("ShowSKPos8"), op.ShowSKPos8);
    io.Data(QStringLiteral("ShowSKFlowGB"), op.ShowSKFlowGB);
    io.Data(QStringLiteral("ShowCityGateDeg"), op.ShowCityGateDeg);
    io.Data(QStringLiteral("ShowPLCDeg"), op.ShowPLCDeg);
    io.Data(QStringLiteral("ShowInSide9StarDeg"), op.ShowInSide9StarDeg);
    io.Data(QStringLiteral("ShowOutSide9StarDeg"), op.ShowOutSide9StarDeg);
}

template <class IO, class Op>
void VisitAfterDoc(IO &io, Op &op)
{
    io.Data(QStringLiteral("YunColor"), op.YunColor);
    io.Data(QStringLiteral("SeatColor"), op.SeatColor);
    io.Data(QStringLiteral("TowardColor"), op.TowardColor);
    io.Data(QStringLiteral("UserSKColor"), op.UserSKColor);
    io.Data(QStringLiteral("GBStarNumSymbol"), op.GBStarNumSymbol);
    io.Data(QStringLiteral("ShowGBBoxAngleType"), op.ShowGBBoxAngleType);
    io.Data(QStringLiteral("ShowGBODeg"), op.ShowGBODeg);
    io.Data(QStringLiteral("ShowGBPos8"), op.ShowGBPos8);
    io.Data(QStringLiteral("ShowGBGuanSha"), op.ShowGBGuanSha);
    io.Data(QStringLiteral("ShowGBFlowGB"), op.ShowGBFlowGB);
    io.Data(QStringLiteral("CKFKMode"), op.CKFKMode);
    io.Data(QStringLiteral("CKChangeMode"), op.CKChangeMode);
    io.Data(QStringLiteral("ShowTDJ"), op.ShowTDJ);
    io.Data(QStringLiteral("ShowCKDeg"), op.ShowCKDeg);
    io.Data(QStringLiteral("ShowCKEng"), op.ShowCKEng);
    io.Data(QStringLiteral("DieSeat"), op.DieSeat);
    io.Data(QStringLiteral("DieDashSeat"), op.DieDashSeat);
    io.Data(QStringLiteral("DieKillSeat"), op.DieKillSeat);
    io.Data(QStringLiteral("Die2HSeat"), op.Die2HSeat);
    io.Data(QStringLiteral("DieKKSeat"), op.DieKKSeat);
    io.Data(QStringLiteral("DieCHSeat"), op.DieCHSeat);
    io.Data(QStringLiteral("DieCrimeSeat"), op.DieCrimeSeat);
    io.Data(QStringLiteral("DieGFSeat"), op.DieGFSeat);
    io.Data(QStringLiteral("DieKillPos"), op.DieKillPos);
    io.Data(QStringLiteral("ShowInter60Deg"), op.ShowInter60Deg);
}

} // namespace

TVojHouseOp::TVojHouseOp(TVojDate *HouseDate1, TVojDate *FlowDate1) : TVojOpBase(HouseDate1), FFlowDate(FlowDate1)
{
    Init();
}

// The base resets the house date's calendar options; the flow date's here.
void TVojHouseOp::InitOptions()
{
    if (FFlowDate) {
        FFlowDate->DateOp.Init();
        FFlowDate->DateOp.SetHourMode(1);
    }
    Init21();
    Init61();
    Init22();
    Init23();
    Init60();
}

void TVojHouseOp::Init21()
{
    ShowFollowSeat = 1;
    ShowBJBoxAngleType = 1;
    ShowBJODeg = 1;
    ShowBJSmallDeg = 1;
    ShowBJSmallType = 0;
}

void TVojHouseOp::Init22()
{
    ShowFollowSeat = 1;
    Star9LoHiType = 0;
    Star9LoHiLevel = 0;
    AccLoHiType = 1;
    SKStartStarDeg = 3.0;
    YunNumSymbol = NumSymbol(3);
    SeatNumSymbol = NumSymbol(2);
    TowardNumSymbol = NumSymbol(0);
    ShowSKBoxAngleType = 1;
    ShowSKODeg = 0;
    for (int *show : {&ShowSKDivin64, &ShowSKGuanSha, &ShowSKSeatLoHi, &ShowSKTowardLoHi, &ShowSKPos8,
                      &ShowSKFlowGB, &ShowCityGateDeg, &ShowPLCDeg, &ShowInSide9StarDeg, &ShowOutSide9StarDeg})
        *show = 1;
    YunColor = 0xFFFF0000;
    SeatColor = 0xFF006400;
    TowardColor = 0xFF0000FF;
    UserSKColor = 0xFF000000;
}

void TVojHouseOp::Init22_Star99Doc()
{
    for (auto &row : Star99Doc)
        row.fill(QString());
}

void TVojHouseOp::Init23()
{
    CKFKMode = 0;
    CKChangeMode = 1;
    ShowTDJ = 1;
    ShowCKDeg = 0;
    ShowCKEng = 0;
}

void TVojHouseOp::Init60()
{
    for (int *check : {&DieSeat, &DieDashSeat, &DieKillSeat, &Die2HSeat, &DieKKSeat, &DieCHSeat, &DieCrimeSeat,
                       &DieGFSeat})
        *check = 1;
    DieKillPos = 0;
    ShowInter60Deg = 0;
}

void TVojHouseOp::Init61()
{
    GBStarNumSymbol = NumSymbol(3);
    ShowGBBoxAngleType = 1;
    ShowGBODeg = 0;
    ShowGBPos8 = 1;
    ShowGBGuanSha = 1;
    ShowGBFlowGB = 1;
}

void TVojHouseOp::SaveDateOps(TVojXMLItem &Element) const
{
    TVojOpBase::SaveDateOps(Element);
    if (FFlowDate)
        FFlowDate->DateOp.SaveToXML(&Element);
}

void TVojHouseOp::LoadDateOps(const TVojXMLItem &Element)
{
    TVojOpBase::LoadDateOps(Element);
    if (FFlowDate)
        FFlowDate->DateOpLoadAndReAcc(&Element);
}

// Apostrophes are dropped from the texts: readers of the file quote with them.
void TVojHouseOp::SaveOptions(TVojXMLItem &Element) const
{
    TOpWriter writer(Element);
    VisitBeforeDoc(writer, *this);
    TVojXMLItem &doc = AddChild(Element, QStringLiteral("Star99Doc"));
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b)
            doc.SetProp(PairName(a, b), QString(Star99Doc[a][b]).remove(QLatin1Char('\'')));
    VisitAfterDoc(writer, *this);
}

void TVojHouseOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitBeforeDoc(reader, *this);
    if (const TVojXMLItem *doc = FindChild(Element, QStringLiteral("Star99Doc")))
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b)
                Star99Doc[a][b] = doc->Prop(PairName(a, b));
    VisitAfterDoc(reader, *this);
}
