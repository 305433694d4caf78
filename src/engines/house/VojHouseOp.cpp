/*
 * Describes the house-chart options as one table of rows, each tying a member to its name in the
 * file, and drives reset, saving and loading from it. The Init functions each apply the defaults
 * of their own run of rows, and the number symbols are then filled in from the term list. Saving
 * and loading walk the same joined table in two parts with the star-pair texts between them, so
 * the order of the arrays is the order of the file. Calendar options of the flow date are handled
 * next to the base class's work, and that date may be null.
 */
#include "engines/house/VojHouseOp.h"

#include "calendar/date/VojDate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/xml/VojXML.h"

using namespace OpXML;

namespace {

// Entry Index of the term list "NumSymbol", or the built-in digits.
QString NumSymbol(int Index)
{
    // Four rows, so the fallback covers Index 0 to 3 and nothing beyond; the Init functions pass
    // 0, 2 and 3.
    static const char16_t *builtIn[] = {u"１２３４５６７８９", u"➀➁➂➃➄➅➆➇➈", u"❶❷❸❹❺❻❼❽❾", u"一二三四五六七八九"};
    // An entry that is absent from the term list or empty falls through to the built-in row, so a
    // short or partly filled list still yields symbols.
    if (Index < Term::NumSymbol.size() && !Term::NumSymbol.at(Index).isEmpty())
        return Term::NumSymbol.at(Index);
    return QString::fromUtf16(builtIn[Index]);
}

// Turns two indexes counted from 0 into the property name of a star pair counted from 1: a = 0, b
// = 8 gives "19". With both in 0..8 each part is a single digit, so the 81 names are distinct.
QString PairName(int a, int b)
{
    return QString::number(a + 1) + QString::number(b + 1);
}

using HouseRow = TOptionRows<TVojHouseOp>;
using HouseOp = TVojHouseOp;

// The options technique by technique, each run in the order the options
// file writes it; each run is what one of the Init functions resets.
// Eight mansions; the first row, the turning of the square plans, is
// shared with the flying stars.
constexpr std::array BJRows{
    HouseRow::Row<&HouseOp::ShowFollowSeat>("ShowFollowSeat").Def(1).Choices(2).Word(u"隨坐山轉").Screen(),
    HouseRow::Row<&HouseOp::ShowBJBoxAngleType>("ShowBJBoxAngleType").Def(1).Choices(3).Word(u"八宅方盤山度").Screen(),
    HouseRow::Row<&HouseOp::ShowBJODeg>("ShowBJODeg").Def(1).Choices(2).Word(u"八宅圓盤刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowBJSmallDeg>("ShowBJSmallDeg").Def(1).Choices(2).Screen(),
    HouseRow::Row<&HouseOp::ShowBJSmallType>("ShowBJSmallType").Def(0).Choices(2).Screen(),
};
// Flying stars (the three number symbols are chosen from a term list in
// Init), then their colours: the file writes the star-pair texts between.
constexpr std::array SKRows{
    HouseRow::Row<&HouseOp::Star9LoHiType>("Star9LoHiType").Def(0).Choices(2).Word(u"衰旺排法").Screen(),
    HouseRow::Row<&HouseOp::Star9LoHiLevel>("Star9LoHiLevel").Def(0).Choices(2).Word(u"衰旺等級").Screen(),
    HouseRow::Row<&HouseOp::AccLoHiType>("AccLoHiType").Def(1).Choices(2).Word(u"衰旺計算").Screen(),
    HouseRow::Row<&HouseOp::SKStartStarDeg>("SKStartStarDeg").Def(3.0).Word(u"起星度數"),
    HouseRow::Row<&HouseOp::YunNumSymbol>("YunNumSymbol").Word(u"運星數字$"),
    HouseRow::Row<&HouseOp::SeatNumSymbol>("SeatNumSymbol").Word(u"山星數字$"),
    HouseRow::Row<&HouseOp::TowardNumSymbol>("TowardNumSymbol").Word(u"向星數字$"),
    HouseRow::Row<&HouseOp::ShowSKBoxAngleType>("ShowSKBoxAngleType").Def(1).Choices(3).Word(u"玄空方盤山度").Screen(),
    HouseRow::Row<&HouseOp::ShowSKODeg>("ShowSKODeg").Def(0).Choices(2).Word(u"玄空圓盤刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowSKDivin64>("ShowSKDivin64").Def(1).Choices(2).Word(u"顯示六四卦").Screen(),
    HouseRow::Row<&HouseOp::ShowSKGuanSha>("ShowSKGuanSha").Def(1).Choices(2).Word(u"顯示關煞").Screen(),
    HouseRow::Row<&HouseOp::ShowSKSeatLoHi>("ShowSKSeatLoHi").Def(1).Choices(2).Word(u"顯示山衰旺").Screen(),
    HouseRow::Row<&HouseOp::ShowSKTowardLoHi>("ShowSKTowardLoHi").Def(1).Choices(2).Word(u"顯示向衰旺").Screen(),
    HouseRow::Row<&HouseOp::ShowSKPos8>("ShowSKPos8").Def(1).Choices(2).Word(u"顯示八方位").Screen(),
    HouseRow::Row<&HouseOp::ShowSKFlowGB>("ShowSKFlowGB").Def(1).Choices(2).Word(u"顯示行運紫白").Screen(),
    HouseRow::Row<&HouseOp::ShowCityGateDeg>("ShowCityGateDeg").Def(1).Choices(2).Word(u"城門刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowPLCDeg>("ShowPLCDeg").Def(1).Choices(2).Word(u"排龍刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowInSide9StarDeg>("ShowInSide9StarDeg").Def(1).Choices(2).Word(u"九星砂法刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowOutSide9StarDeg>("ShowOutSide9StarDeg")
        .Def(1)
        .Choices(2)
        .Word(u"輔星水法刻度")
        .Screen(),
};
// This array has to stay directly behind SKRows in the join, because RowsAfterDoc begins with it.
constexpr std::array SKColorRows{
    HouseRow::Row<&HouseOp::YunColor>("YunColor").Def(0xFFFF0000).Screen("Yun[Color]"),
    HouseRow::Row<&HouseOp::SeatColor>("SeatColor").Def(0xFF006400).Screen("Seat[Color]"),
    HouseRow::Row<&HouseOp::TowardColor>("TowardColor").Def(0xFF0000FF).Screen("Toward[Color]"),
    HouseRow::Row<&HouseOp::UserSKColor>("UserSKColor").Def(0xFF000000).Screen("UserSK[Color]"),
};
// Purple-white (the number symbol from the term list in Init).
constexpr std::array GBRows{
    HouseRow::Row<&HouseOp::GBStarNumSymbol>("GBStarNumSymbol").Word(u"紫白數字$"),
    HouseRow::Row<&HouseOp::ShowGBBoxAngleType>("ShowGBBoxAngleType").Def(1).Choices(3).Word(u"紫白方盤山度").Screen(),
    HouseRow::Row<&HouseOp::ShowGBODeg>("ShowGBODeg").Def(0).Choices(2).Word(u"紫白圓盤刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowGBPos8>("ShowGBPos8").Def(1).Choices(2).Word(u"顯示紫白八方").Screen(),
    HouseRow::Row<&HouseOp::ShowGBGuanSha>("ShowGBGuanSha").Def(1).Choices(2).Word(u"顯示紫白關煞").Screen(),
    HouseRow::Row<&HouseOp::ShowGBFlowGB>("ShowGBFlowGB").Def(1).Choices(2).Word(u"顯示紫白行運").Screen(),
};
// Qian Kun.
constexpr std::array CKRows{
    HouseRow::Row<&HouseOp::CKFKMode>("CKFKMode").Def(0).Choices(2).Word(u"輔卦排法").Screen(),
    HouseRow::Row<&HouseOp::CKChangeMode>("CKChangeMode").Def(1).Choices(2).Word(u"變局排法").Screen(),
    HouseRow::Row<&HouseOp::ShowTDJ>("ShowTDJ").Def(1).Choices(2).Screen(),
    HouseRow::Row<&HouseOp::ShowCKDeg>("ShowCKDeg").Def(0).Choices(2).Word(u"龍門八局刻度").Screen(),
    HouseRow::Row<&HouseOp::ShowCKEng>("ShowCKEng").Def(0).Choices(2).Word(u"顯示龍門八局英文").Screen(),
};
// Grave siting.
constexpr std::array DieRows{
    HouseRow::Row<&HouseOp::DieSeat>("DieSeat").Def(1).Choices(2).Word(u"仙命座山").Screen(),
    HouseRow::Row<&HouseOp::DieDashSeat>("DieDashSeat").Def(1).Choices(2).Word(u"仙命沖山").Screen(),
    HouseRow::Row<&HouseOp::DieKillSeat>("DieKillSeat").Def(1).Choices(2).Word(u"仙命殺山").Screen(),
    HouseRow::Row<&HouseOp::Die2HSeat>("Die2HSeat").Def(1).Choices(2).Word(u"仙命三合喪山").Screen(),
    HouseRow::Row<&HouseOp::DieKKSeat>("DieKKSeat").Def(1).Choices(2).Word(u"仙命喪坑喪窟").Screen(),
    HouseRow::Row<&HouseOp::DieCHSeat>("DieCHSeat").Def(1).Choices(2).Word(u"仙命刺害殺").Screen(),
    HouseRow::Row<&HouseOp::DieCrimeSeat>("DieCrimeSeat").Def(1).Choices(2).Word(u"仙命刑山").Screen(),
    HouseRow::Row<&HouseOp::DieGFSeat>("DieGFSeat").Def(1).Choices(2).Word(u"仙命官符山").Screen(),
    HouseRow::Row<&HouseOp::DieKillPos>("DieKillPos").Def(0).Choices(2).Word(u"仙命三殺方").Screen(),
    HouseRow::Row<&HouseOp::ShowInter60Deg>("ShowInter60Deg").Def(0).Choices(2).Word(u"造葬點地刻度").Screen(),
};

// BJRows and SKRows must remain the first two arguments: the split around the star-pair texts is
// computed from their sizes. A row added to either one moves the split by itself, but a new array
// placed before or between them would shift it wrongly.
constexpr auto HouseFields = JoinOptionRows<TVojHouseOp>(BJRows, SKRows, SKColorRows, GBRows, CKRows, DieRows);

using THouseRows = std::span<const TOptionField<TVojHouseOp>>;

// The rows the file writes before the star-pair texts, and those after.
THouseRows RowsBeforeDoc()
{
    // With 5 rows in BJRows and 19 in SKRows this is the first 24 rows, ending with
    // ShowOutSide9StarDeg.
    return THouseRows(HouseFields).first(BJRows.size() + SKRows.size());
}
THouseRows RowsAfterDoc()
{
    // Starts at row 24, YunColor, and runs to the end, so the two parts together cover each row
    // once.
    return THouseRows(HouseFields).subspan(BJRows.size() + SKRows.size());
}

} // namespace

// FFlowDate is set before the body runs, so a reset that reaches InitOptions already sees the flow
// date.
TVojHouseOp::TVojHouseOp(TVojDate *HouseDate1, TVojDate *FlowDate1) : TVojOpBase(HouseDate1), FFlowDate(FlowDate1)
{
    Init();
}

// The span refers to a constant with static storage, so callers may keep it for the life of the
// program.
std::span<const TOptionField<TVojHouseOp>> TVojHouseOp::Fields()
{
    return HouseFields;
}

// The base resets the house date's calendar options; the flow date's here.
void TVojHouseOp::InitOptions()
{
    // A chart without a flow date passes null, and then only the option members below are reset.
    if (FFlowDate) {
        FFlowDate->DateOp.Init();
        // Hour mode 1 is laid over the calendar defaults, so it has to follow DateOp.Init.
        FFlowDate->DateOp.SetHourMode(1);
    }
    // The order of these five calls does not matter: the one row applied twice, ShowFollowSeat,
    // gets the same default both times. Init22_Star99Doc is not among them, so the user's
    // star-pair texts outlive this reset.
    Init21();
    Init61();
    Init22();
    Init23();
    Init60();
}

// Takes in ShowFollowSeat, so resetting the eight mansions also resets the turning of the flying
// stars' square plans.
void TVojHouseOp::Init21()
{
    ApplyOptionDefaults(*this, THouseRows(BJRows));
}

// The shared row is picked by position with first(1), so ShowFollowSeat must stay the first row of
// BJRows.
void TVojHouseOp::Init22()
{
    // The square plans' turning is shared with the eight mansions.
    ApplyOptionDefaults(*this, THouseRows(BJRows).first(1));
    ApplyOptionDefaults(*this, THouseRows(SKRows));
    ApplyOptionDefaults(*this, THouseRows(SKColorRows));
    // The rows of these three symbols carry no default, so they are set after the rows are
    // applied. With an empty term list the period stars get 一二三…, the seat stars ❶❷❸… and the
    // facing stars １２３….
    YunNumSymbol = NumSymbol(3);
    SeatNumSymbol = NumSymbol(2);
    TowardNumSymbol = NumSymbol(0);
}

// Clears all 81 texts. It is separate from Init22 so that a caller can reset the flying-star
// options and still keep what the user typed.
void TVojHouseOp::Init22_Star99Doc()
{
    for (auto &row : Star99Doc)
        row.fill(QString());
}

void TVojHouseOp::Init23()
{
    ApplyOptionDefaults(*this, THouseRows(CKRows));
}

void TVojHouseOp::Init60()
{
    ApplyOptionDefaults(*this, THouseRows(DieRows));
}

void TVojHouseOp::Init61()
{
    ApplyOptionDefaults(*this, THouseRows(GBRows));
    // Uses the same term entry as YunNumSymbol, and likewise has to come after the rows.
    GBStarNumSymbol = NumSymbol(3);
}

void TVojHouseOp::SaveDateOps(TVojXMLItem &Element) const
{
    TVojOpBase::SaveDateOps(Element);
    // Written into the same Element after the house date's options, so the base call must stay
    // first: loading takes the first set for both dates.
    if (FFlowDate)
        FFlowDate->DateOp.SaveToXML(&Element);
}

// Both dates read from the same Element, so they leave here with one shared set of calendar
// options; a difference between them at saving time does not come back.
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
    const TVojHouseOp &op = *this;
    VisitOptionFields(writer, op, RowsBeforeDoc());
    TVojXMLItem &doc = AddChild(Element, QStringLiteral("Star99Doc"));
    // The apostrophes are removed from a copy, so the text in memory keeps them until the file is
    // loaded again: "it's" is saved as "its". Star99Doc[0][8] goes to property "19".
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b)
            doc.SetProp(PairName(a, b), QString(Star99Doc[a][b]).remove(QLatin1Char('\'')));
    VisitOptionFields(writer, op, RowsAfterDoc());
}

void TVojHouseOp::LoadOptions(const TVojXMLItem &Element)
{
    TOpReader reader(Element);
    VisitOptionFields(reader, *this, RowsBeforeDoc());
    // A file without this child leaves the present texts alone, while one that has it overwrites
    // all 81.
    if (const TVojXMLItem *doc = FindChild(Element, QStringLiteral("Star99Doc")))
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b)
                Star99Doc[a][b] = doc->Prop(PairName(a, b));
    // Must use the same split as SaveOptions, so change both functions together.
    VisitOptionFields(reader, *this, RowsAfterDoc());
}
