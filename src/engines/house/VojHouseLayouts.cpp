// The layouts that follow the flying stars: Qian Kun, purple-white and the
// grave-siting warnings.
#include "engines/house/VojHouse.h"

#include "engines/house/VojHouseTables.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

using namespace HouseTable;

namespace {

// Row must hold at least nine characters, as the view's index is not checked.
void FillMountains(std::array<int, 9> &Target, std::u16string_view Row)
{
    for (int i = 0; i < 9; ++i)
        Target[i] = MountainOfChar(Row[i]);
}

// The CK8 roles of a layout; the helper trigram of 坤 and 兌 by the rule.
void FillRoles(std::array<int, 8> &Target, int Layout, int CKFKMode)
{
    Target = CK8Table[Layout];
    if (CKFKMode != 0 && (Layout == 5 || Layout == 6))
        Target[7] = CKHelperOtherRule[Layout - 5];
}

QString TermAt(const QStringList &List, int Index)
{
    // QStringList::value gives an empty string for an index out of range instead of failing.
    return List.value(Index);
}

} // namespace

void TVojHouse::AccCK()
{
    CKLayout = Seat8;
    // Reset on every run, so CK() falls back to CKLayout; CK8c and CK24c are refilled only when a
    // change applies and count only while CKChange is not negative.
    CKChange = -1;
    const int half = GetAngleSector(Angle(), 22.5, 7.5);
    // Sectors are 7.5 degrees wide, six to a direction, and one in six qualifies: 5, 11, 17 and so
    // on.
    if (FVojHouseOp->CKChangeMode == 1 && (half + 1) % 6 == 0) {
        CKChange = CKLayout;
        // On the third mountain of a direction the change moves on to the next direction, 7
        // wrapping to 0.
        if ((Seat + 1) % 3 == 0)
            CKChange = (CKChange + 1) % 8;
    }
    FillRoles(CK8, CKLayout, FVojHouseOp->CKFKMode);
    FillMountains(CK24, CK24Rows[CKLayout]);
    if (CKChange >= 0) {
        FillRoles(CK8c, CKChange, FVojHouseOp->CKFKMode);
        FillMountains(CK24c, CK24cRows[CKChange]);
    }
}

void TVojHouse::AccGB()
{
    const int L = DirectionLoShu[Seat8];
    for (int i = 0; i < 9; ++i) {
        const int p = (i + 5) % 9;
        TGBData &cell = GBGon[PositionCell[p].x][PositionCell[p].y];
        // The seat direction's number is the centre star, and the rest fly forward: L 8 gives 8,
        // 9, 1 and so on.
        cell.GBStar = ((i + L + 8) % 9) + 1;
        cell.GBStarFive = StarFive[cell.GBStar];
        cell.Pos8 = p;
        AccFlowStars(cell.GBDate, cell.GBDateFive, i);
    }
    const int centre = GBGon[1][1].GBStar;
    for (auto &column : GBGon)
        for (TGBData &cell : column)
            cell.GuanSha = GuanShaOf(cell.GBStar, centre);
    TurnBoardWithSeat(GBFollowSeat, GBGon, Seat8);
}

QString TVojHouse::BuildInter60Text(bool SeatChecks, double x) const
{
    const TVojHouseOp &op = *FVojHouseOp;
    const int q = GetAngleQuarter(x), b = GetAngleBranch(x), m = GetAngleMountain(x);
    const int mb = GetMountainBranch(m), v = GetAngleDivision120(x);
    const TPillar &year = FMyHouse->Inter60MyData().FateDate().P4[PillarYear];
    const int y = year.DG(), ny = year.Five(), ym = GetBranchMountain(y);
    QString text;
    // Each warning ends in a comma; the last one is cut off before returning.
    auto warn = [&text](int entry) { text += TermAt(Term::SelInterCheck, entry) + QLatin1Char(','); };
    if (SeatChecks) {
        if (op.DieSeat && ym == m)
            warn(3);
        if (op.DieDashSeat && IsAngleClashBranch(y, x))
            warn(1);
        // Year branches four apart share an entry: 0, 4 and 8 all use the first.
        if (op.DieKillSeat && VojFateConsts::DigitAt(";852", y % 4) == b)
            warn(2);
        if (op.Die2HSeat && GetBranchHalfCombineFive(y, mb) >= 0)
            warn(4);
        if (op.DieKKSeat && (ym + 1) % 24 == m)
            warn(7);
        // Adding 23 steps back one mountain without going negative: ym 0 gives 23.
        if (op.DieKKSeat && (ym + 23) % 24 == m)
            warn(8);
        if (op.DieCHSeat && GetOvercomeFive(MountainFive[m]) == ny)
            warn(10);
        if (op.DieCrimeSeat && IsBranchPunish(y, mb, false))
            warn(5);
        if (op.DieGFSeat && VojFateConsts::DigitAt("3096", y % 4) == mb)
            warn(6);
        if (op.DieKillPos && GetThreeKillQuarter(y) == q)
            warn(0);
        const int marry = FMyHouse->MarryDie;
        if (marry > 0) {
            const int s = GetAngleSector30(x);
            // Values 1 and 3 share sector 11, and 3 also checks sector 2: marry 3 with s 2 adds
            // entry 12, marry 1 adds nothing there.
            if (marry == 1 || marry == 3) {
                if (s == 11)
                    warn(11);
                else if (marry == 3 && s == 2)
                    warn(12);
            } else if (marry == 2 || marry == 4) {
                if (s == 8)
                    warn(13);
                else if (marry == 4 && s == 5)
                    warn(14);
            }
        }
    }
    // The 120 divisions form 24 groups of five, and only places 1 and 3 have an element to
    // compare. Division 58 is group 11, place 3, so it reads DivisionFive[11][1]; division 57 is
    // skipped.
    const int place = v % 5;
    const int divisionFive = place == 1 ? DivisionFive[v / 5][0] : place == 3 ? DivisionFive[v / 5][1] : -1;
    if (divisionFive >= 0 && GetOvercomeFive(divisionFive) == ny)
        warn(9);
    if (text.isEmpty())
        text = TermAt(Term::GoodBad, 0) + QLatin1Char(',');
    text = TermAt(Term::CMDJATG, SeatChecks ? 0 : 1) + QLatin1Char(':') + text;
    text.chop(1);
    return text;
}
