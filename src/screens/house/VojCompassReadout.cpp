#include "screens/house/VojCompassReadout.h"

#include "calendar/stems/VojFatePalaces.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncMath.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 8> CompassT8{1, 6, 7, 2, 8, 3, 4, 9};
constexpr std::array<int, 32> CompassT64{8, 3, 4, 9, 1, 6, 7, 2, 3, 8, 9, 4, 6, 1, 2, 7,
                                         4, 9, 8, 3, 7, 2, 1, 6, 9, 4, 3, 8, 2, 7, 6, 1};
constexpr std::array<int, 64> CompassH64{4,  55, 5,  48, 49, 38, 10, 35, 24, 37, 31, 36, 14, 17, 11, 34,
                                         13, 40, 12, 47, 50, 19, 9,  22, 63, 20, 56, 21, 51, 18, 54, 33,
                                         52, 7,  53, 0,  1,  30, 42, 27, 32, 29, 39, 28, 46, 57, 43, 26,
                                         45, 8,  44, 15, 2,  59, 41, 62, 23, 60, 16, 61, 3,  58, 6,  25};
const std::array<const char *, 28> CompassMansions{
    "昴日11°",  "張月17°太", "尾火18°",   "壁水9°太",  "井木30°少", "亢金9°太",  "女土11°",
    "虛日9°少", "畢月16°半", "翼火20°少", "箕水9°半",  "奎木18°",   "鬼金2°半",  "氐土16°少",
    "房日5°太", "危月16°",   "觜火半°",   "軫水18°太", "斗木22°太", "婁金12°太", "柳土13°半",
    "星日6°太", "心月6°",    "室火18°少", "參水9°半",  "角木12°太", "牛金7°",    "胃土15°少"};

QString CompassTermItem(const QStringList &List, int Index)
{
    return Index >= 0 && Index < List.size() ? List[Index] : QString();
}

} // namespace

void TCompassField::Take(double RawX, double RawY, double RawZ)
{
    const double distance = std::sqrt((X - RawX) * (X - RawX) + (Y - RawY) * (Y - RawY) + (Z - RawZ) * (Z - RawZ));
    const double w = distance > 3.0 ? 0.4 : 0.95;
    X = w * X + (1 - w) * RawX;
    Y = w * Y + (1 - w) * RawY;
    Z = w * Z + (1 - w) * RawZ;
}

TCompassTurn CompassTurn(double OldHeading, double H)
{
    if (std::abs(H - OldHeading) > 300) {
        if (OldHeading > 300)
            OldHeading -= 360;
        else
            H -= 360;
    }
    return {OldHeading, H, FloatMod(H + 360, 360)};
}

QString CompassHexagramName(int Sector)
{
    if (Sector < 0 || Sector >= 64)
        return QString();
    return CompassTermItem(Term::Divin64s, CompassH64[std::size_t(Sector)]);
}

double CompassHexagramCentre(int Sector)
{
    // The sectors are counted like the mountains, not from 0 degrees:
    // their centres are found from the sector function itself.
    double sx = 0, sy = 0;
    for (int tenth = 0; tenth < 3600; ++tenth) {
        const double a = tenth / 10.0 + 0.05;
        if (GetAngleHexagramSector(a) == Sector) {
            sx += std::sin(a * M_PI / 180);
            sy += std::cos(a * M_PI / 180);
        }
    }
    return FloatMod(std::atan2(sx, sy) * 180 / M_PI + 360, 360);
}

QString CompassAngleDetail(double A)
{
    const double a = FloatMod(A, 360);
    const int b = int(std::trunc(a / 5.625));
    if (b < 0)
        return QString();
    const int i = b <= 31 ? b % 8 : 7 - (b % 8);
    const QString first = CompassTermItem(Term::BigNumC, CompassT8[std::size_t(i)]);
    const QString second = CompassTermItem(Term::Num0, CompassT64[std::size_t(b % 32)]);
    const QString hexagram = CompassHexagramName(GetAngleHexagramSector(a));
    const int mansion = GetAngleMansion(a);
    const QString mansionText = mansion >= 0 && mansion < 28 ? QString::fromUtf8(CompassMansions[std::size_t(mansion)])
                                                             : QString();
    return first + second + hexagram + QStringLiteral("  ") + mansionText;
}
