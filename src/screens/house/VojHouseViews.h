#pragma once
// What the house screen shows for each of the five house systems: the chart
// control and its view or ring set for each stored view number (LastMp),
// the tool buttons that view offers, the view that stands for "script output
// only", and the texts the screen writes from the engine's numbers (seat and
// facing lines, life trigrams, the year list of the occupant form).
#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "shell/html/VojWordFormat.h" // FormatWord, used with the views' words

#include <QString>
#include <QStringList>

#include <optional>

class TSysOp;
class TVojDate;

// The five house modules and their systems.
enum : int { ModHouseBJ = 8, ModHouseSK = 9, ModHouseCK = 10, ModHouseInter60 = 20, ModHouseGB = 21 };
bool IsHouseScreenModule(int Module);

enum class THouseChartKind { None, Square, Luopan };

// The tool buttons a view asks for besides the ones every view has.
enum THouseToolFlag : unsigned {
    HouseToolUserBJ = 1u << 0,
    HouseToolMyBJDivin = 1u << 1,
    HouseToolYun = 1u << 2,
    HouseToolFlow = 1u << 3,
    HouseToolInter60 = 1u << 4,
};

struct THouseView
{
    THouseChartKind Kind = THouseChartKind::None;
    THouseViewType Square = THouseViewType::BJ;
    THouseOViewType Rings = THouseOViewType::BJ;
    unsigned Flags = 0;
    bool UserView = false; // the script output alone
};

// The view of (Module, LastMp); a value beyond the module's list gives no
// chart (Kind None, UserView false).
THouseView HouseViewOf(int Module, int View);
// The LastMp value of the script-output view of a module (5, 10, 3, 5, 6).
int HouseUserView(int Module);
// The word keys of the chart kinds of a module, in LastMp order.
QStringList HouseViewWords(int Module);

QString FloatText(double Value, int Decimals = 2);

// The facing line of a seat angle ("▲午向：180.00°▲").
QString HouseTowardText(double SeatAngle);
// The seat line, by the ring set the luopan shows (none: the plain form).
QString HouseSeatText(double SeatAngle, std::optional<THouseOViewType> Rings, double SKStartStarDeg);

// The solar year a period choice sets: the start of period 1..9 plus one.
int HousePeriodYear(int Period);

// A life trigram (Divin8 order) as "1東坎命".
QString LifeTrigramText(int Trigram);
// Divin8 order to Seat8 order (centre 8 stays).
int Divin8ToSeat8(int Trigram);
// A palace of the square plan (Seat8 order) as the trigram number of the
// palace scripts (Divin8 order, 8 the centre).
int Seat8ToDivin8(int Palace);

// The occupant form's year list: 1800 .. 2200, and each year's line texts.
constexpr int HouseYearFirst = 1800, HouseYearLast = 2200;
QString HouseYearText(int Year, bool TaiwanYear);
QString HouseYearDetail(int Year);
// An occupant's year as the lists put it before the life trigram: the
// settings' year text without blanks ("1984甲子年"), in English words in
// English ("1984 Jia-Zi Year ").
QString OccupantYearText(const TSysOp &Op, const TVojDate &Birth);
