/*
 * Computes a house record's charts from its seat angle and its dates. AccHouse first reduces the
 * angle to an eight-way direction and two opposite mountains, then runs the eight-mansion board,
 * the flying-star boards and the remaining layouts, which read those members. Inside AccSK the
 * period stars must come first, because the seat and facing flights normally start from them; the
 * cell marks then combine both charts, and a copy turned to the seat is taken. Results stay in
 * public members, which the string functions read back.
 */
#include "engines/house/VojHouse.h"

#include "engines/divin/VojDivinTables.h"
#include "engines/house/VojHouseTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFatePalaces.h"
#include "foundation/text/VojFuncMath.h"

using namespace HouseTable;

namespace {

// The palace hexagram of a facing star over a seat star; a star 5 takes the
// centre's period star, then the palace's own; 0 when it stays 5.
int PalaceHexagram(int FacingStar, int SeatStar, int CentreYun, int OwnYun)
{
    // On the flying-star board a 5 survives both substitutions only in the centre palace of period
    // 5, where both period stars are 5. In period 8 a 5 becomes 8 in every palace.
    auto resolve = [&](int s) {
        if (s == 5)
            s = CentreYun;
        if (s == 5)
            s = OwnYun;
        return StarOf(s);
    };
    const int upper = resolve(FacingStar), lower = resolve(SeatStar);
    if (upper == 5 || lower == 5)
        return 0;
    return DivinTable::HexagramOf[StarTrigram[upper]][StarTrigram[lower]];
}

} // namespace

int GetStarLoHi(int Type, int Period, int Star, int Level)
{
    if (Period <= 0 || Period > 9 || Star <= 0 || Star > 9 || Level < 0 || Level > 1)
        return 0;
    std::array<int, 9> order{};
    int count = 0;
    // Type 1 derives the order from the period: the period itself, the next two, the one before,
    // then downwards. Period 7 gives 7, 8, 9, 6, 5, 4, 3, 2, 1, so star 6 takes the grade at index
    // 3.
    if (Type == 1) {
        for (int s : {Period, Period + 1, Period + 2, Period - 1})
            order[count++] = StarOf(s);
        for (int s = Period - 2; count < 9; --s)
            order[count++] = StarOf(s);
    } else {
        // A table row holds digit characters and may have at most nine, the size of order.
        for (char ch : LoHiOrder0[Period])
            order[count++] = ch - '0';
    }
    for (int k = 0; k < count; ++k)
        if (order[k] == Star)
            return LoHiGrade[Level][k];
    return 0;
}

// FMyHouse is declared before FVojHouseOp, so the record exists when the options take the
// addresses of its dates; swapping the members would break this.
TVojHouse::TVojHouse(TMyData *MyData1)
    : TVojFateBase(MyData1), FMyHouse(std::make_unique<TMyHouse>()),
      FVojHouseOp(std::make_unique<TVojHouseOp>(&FMyHouse->HouseDate(), &FMyHouse->FlowDate()))
{
}

// The options refer to the record's dates: they go first.
TVojHouse::~TVojHouse()
{
    FVojHouseOp.reset();
    FMyHouse.reset();
}

int TVojHouse::CellX(int Direction)
{
    return DirectionCell[Direction].x;
}

int TVojHouse::CellY(int Direction)
{
    return DirectionCell[Direction].y;
}

double TVojHouse::Angle() const
{
    return CompassDegrees(FMyHouse->Angle).value_or(0);
}

bool TVojHouse::SetAngle(double Value)
{
    const std::optional<double> angle = CompassDegrees(Value);
    if (angle)
        FMyHouse->Angle = *angle;
    return angle.has_value();
}

void TVojHouse::AccHouse()
{
    Seat8 = GetAngleDirection8(Angle());
    Seat = GetAngleMountain(Angle());
    // The facing mountain lies half a turn away: seat 20 faces 8.
    Toward = (Seat + 12) % 24;
    // The tables below are indexed by these; the sectors are in range for
    // any angle, the direction counts of NaN as north.
    Q_ASSERT(Seat8 >= 0 && Seat8 < 8);
    Q_ASSERT(Seat >= 0 && Seat < 24);
    AccBJ();
    AccSK();
    AccCK();
    AccGB();
    Inter60InfoD = BuildInter60Text(true, Angle());
    // Adding 352.5 turns the angle back by 7.5 degrees without going negative: 3 becomes 355.5.
    Inter60InfoT = BuildInter60Text(false, FloatMod(Angle() + 352.5, 360));
}

// The board of the chosen house trigram; the turned board follows the seat.
void TVojHouse::AccBJ()
{
    // UserBJ wins over the record's own trigram, which wins over the seat; a negative value means
    // not set.
    int a = Seat8;
    if (UserBJ >= 0)
        a = UserBJ;
    else if (FMyHouse->MyBJDivin >= 0)
        a = FMyHouse->MyBJDivin;
    BJDivin = a % 8;
    Q_ASSERT(BJDivin >= 0 && BJDivin < int(BJTable.size()));
    for (int i = 0; i < 8; ++i) {
        BJData[i].Star = BJTable[BJDivin][i];
        BJData[i].Five = BJStarFive[BJData[i].Star];
        BJData[i].Pos8 = DirectionPos8[i];
    }
    // The ring turns by Seat8 steps: with Seat8 3, direction 6 shows BJData[1]. The board has no
    // centre value.
    for (int i = 0; i < 8; ++i) {
        const TCell cell = DirectionCell[i];
        BJFollowSeat[cell.x][cell.y] = BJData[(i + Seat8) % 8];
    }
}

void TVojHouse::AccSK()
{
    const int c = UserSK >= 0 ? UserSK : FMyHouse->HouseDate().Yun;
    SKYun = c;
    // This period only grades the ordinary chart's stars; the flights themselves still use c.
    const int d = FVojHouseOp->AccLoHiType == 1 ? FMyHouse->FlowDate().Yun : c;
    Q_ASSERT(Seat / 3 < int(EarthPeriodYears.size()));
    SKDUYear = EarthPeriodYears[Seat / 3];
    StartStar = false;
    if (FMyHouse->MySKSeat < 0 && FMyHouse->MySKToward < 0) {
        // e is the position within a 15-degree span whose edges lie at 7.5, 22.5 and so on. With s
        // 3, angle 10 gives e 2.5 and switches to the replacement stars, while angle 0 gives 7.5
        // and does not. A zero s, or a seat or facing star set in the record, turns the switch
        // off.
        const double e = FloatMod(Angle() + 22.5, 15), s = FVojHouseOp->SKStartStarDeg;
        StartStar = s != 0 && (e <= s || e >= 15 - s);
    }
    AccPeriodStars(c);
    AccOrdinaryChart(d);
    AccReplacementChart(c);
    AccCellMarks();
    // Whole cells are copied, so the marks must be complete by now; later writes to SKGon do not
    // reach the turned board.
    TurnBoardWithSeat(SKFollowSeat, SKGon, Seat8);
    AccGates();
    AccSandWater();
    AccNightYear();
    AccFlagsAndPattern();
}

void TVojHouse::AccFlowStars(std::array<int, 4> &Stars, std::array<int, 4> &Fives, int i) const
{
    const TPillar4 &p = FMyHouse->FlowDate().P4;
    for (int j = 0; j < 4; ++j) {
        const int G = p[j].GB();
        // i is the flight step, 0 at the centre. Only the last two pillars can run backward; the
        // added 9 keeps the number positive: digit 3 at step 5 gives 7 backward.
        const int g = j >= 2 && p[j].GBGoBack() ? (G % 10) - i + 9 : G + i;
        Stars[j] = StarOf(g);
        Fives[j] = FiveOfStar(Stars[j]);
    }
}

void TVojHouse::AccPeriodStars(int Period)
{
    for (int i = 0; i < 9; ++i) {
        const int p = (i + 5) % 9;
        TSKData &cell = SKGon[PositionCell[p].x][PositionCell[p].y];
        // Adding 8, taking the remainder and adding 1 keeps stars in 1 to 9: period 8 puts 8 in
        // the centre, then 9, then 1.
        cell.Yun = ((Period + i + 8) % 9) + 1;
        cell.YunFive = FiveOfStar(cell.Yun);
        cell.Pos8 = p;
        AccFlowStars(cell.GBDate, cell.GBDateFive, i);
    }
}

namespace {

// Stars flown from the centre star Start, forward or backward, into the
// nine palaces: Set(cell, star) for each.
template <class Set>
void Fly(THouseBoard<TSKData> &Board, int Start, bool Forward, Set set)
{
    // Both directions visit the palaces in the same order and only the star sequence differs:
    // Start 3 backward gives 3, 2, 1, 9, 8 and so on.
    for (int i = 0; i < 9; ++i) {
        const int p = (i + 5) % 9;
        set(Board[PositionCell[p].x][PositionCell[p].y], StarOf(Forward ? Start + i : Start - i + 9));
    }
}

// A star's flight runs forward when the mountain it stands for at the seat's
// place is yang; the star 5 goes by the mountain itself.
bool FliesForward(int Star, int Mountain)
{
    if (Star == 5)
        return Polarity[Mountain] == 1;
    return Polarity[MountainOfStar[StarOf(Star)][Mountain % 3]] == 1;
}

} // namespace

void TVojHouse::AccOrdinaryChart(int Judge)
{
    // Three mountains make one direction, so Seat / 3 finds the seat's palace. Its period star
    // becomes the centre star of the flight unless the record sets one.
    const int f = FMyHouse->MySKSeat >= 0 ? FMyHouse->MySKSeat : Cell(Seat / 3).Yun;
    const int t = FMyHouse->MySKToward >= 0 ? FMyHouse->MySKToward : Cell(Toward / 3).Yun;
    const int type = FVojHouseOp->Star9LoHiType, level = FVojHouseOp->Star9LoHiLevel;
    Fly(SKGon, f, FliesForward(f, Seat), [&](TSKData &cell, int star) {
        cell.DownSeat = star;
        cell.DownSeatFive = FiveOfStar(star);
        cell.DownSeatLoHi = GetStarLoHi(type, Judge, star, level);
    });
    Fly(SKGon, t, FliesForward(t, Toward), [&](TSKData &cell, int star) {
        cell.DownToward = star;
        cell.DownTowardFive = FiveOfStar(star);
        cell.DownTowardLoHi = GetStarLoHi(type, Judge, star, level);
    });
}

// The replacement star starts the flight; the direction stays that of the
// star it replaces.
void TVojHouse::AccReplacementChart(int Period)
{
    const int f0 = FMyHouse->MySKSeat >= 0 ? FMyHouse->MySKSeat : Cell(Seat / 3).Yun;
    const int t0 = FMyHouse->MySKToward >= 0 ? FMyHouse->MySKToward : Cell(Toward / 3).Yun;
    // One remainder serves both sides, since Toward differs from Seat by 12, a multiple of three.
    const int e3 = Seat % 3;
    auto replace = [e3](int s) { return s == 5 ? 5 : ReplaceStar[MountainOfStar[StarOf(s)][e3]]; };
    const int type = FVojHouseOp->Star9LoHiType, level = FVojHouseOp->Star9LoHiLevel;
    const int f = replace(f0), t = replace(t0);
    // A flight that starts from 5 takes its direction from the mountain itself, even when the star
    // replaced was another one.
    Fly(SKGon, f, f == 5 ? Polarity[Seat] == 1 : FliesForward(f0, Seat), [&](TSKData &cell, int star) {
        cell.StarSeat = star;
        cell.StarSeatFive = FiveOfStar(star);
        cell.StarSeatLoHi = GetStarLoHi(type, Period, star, level);
    });
    Fly(SKGon, t, t == 5 ? Polarity[Toward] == 1 : FliesForward(t0, Toward), [&](TSKData &cell, int star) {
        cell.StarToward = star;
        cell.StarTowardFive = FiveOfStar(star);
        cell.StarTowardLoHi = GetStarLoHi(type, Period, star, level);
    });
}

void TVojHouse::AccCellMarks()
{
    // The centre is the reference for every palace: its seat stars for the GuanSha marks, its
    // period star for the hexagrams.
    const TSKData centre = SKGon[1][1];
    for (auto &column : SKGon) {
        for (TSKData &cell : column) {
            cell.DownGuanSha = GuanShaOf(cell.DownSeat, centre.DownSeat);
            cell.StarGuanSha = GuanShaOf(cell.StarSeat, centre.StarSeat);
            cell.DownDivin64 = PalaceHexagram(cell.DownToward, cell.DownSeat, centre.Yun, cell.Yun);
            cell.StarDivin64 = PalaceHexagram(cell.StarToward, cell.StarSeat, centre.Yun, cell.Yun);
            // The unprefixed fields are the chart in force, chosen by StartStar; the Down and Star
            // sets both stay available beside them.
            const bool star = StartStar;
            cell.Seat = star ? cell.StarSeat : cell.DownSeat;
            cell.SeatFive = star ? cell.StarSeatFive : cell.DownSeatFive;
            cell.SeatLoHi = star ? cell.StarSeatLoHi : cell.DownSeatLoHi;
            cell.Toward = star ? cell.StarToward : cell.DownToward;
            cell.TowardFive = star ? cell.StarTowardFive : cell.DownTowardFive;
            cell.TowardLoHi = star ? cell.StarTowardLoHi : cell.DownTowardLoHi;
            cell.Divin64 = star ? cell.StarDivin64 : cell.DownDivin64;
            cell.GuanSha = star ? cell.StarGuanSha : cell.DownGuanSha;
        }
    }
}

QString TVojHouse::BJToString() const
{
    QString out;
    for (const TBJData &d : BJData)
        out += QString::number(d.Star);
    return out;
}

QString TVojHouse::SKToString() const
{
    // Three digits for each of nine cells, y running fastest, then the StartStar flag: 28
    // characters once the board is computed.
    QString out;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            out += QString::number(SKGon[x][y].Yun) + QString::number(SKGon[x][y].Seat) +
                   QString::number(SKGon[x][y].Toward);
    return out + (StartStar ? QStringLiteral("1") : QStringLiteral("0"));
}
