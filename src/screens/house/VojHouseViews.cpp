/*
 * Turns module and view numbers into chart descriptions, and angles, years and trigram numbers
 * into the texts of the house screen. The lists in ViewsOf are the base: HouseViewOf indexes them,
 * HouseUserView takes the last entry, and HouseViewWords has to follow the same order without that
 * entry. The seat, year and trigram texts take words from the term tables by index, pass them
 * through the language lookup and set them into translated patterns. No state is kept here, but
 * the result depends on the current language.
 */
#include "screens/house/VojHouseViews.h"

#include "foundation/lang/VojTermEnglish.h"
#include "calendar/date/VojDate.h"
#include "core/settings/VojSysOp.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"

#include <array>

namespace {
using K = THouseChartKind;
using S = THouseViewType;
using R = THouseOViewType;

constexpr unsigned BJTools = HouseToolUserBJ | HouseToolMyBJDivin | HouseToolYun;

// Kind decides which of the two type fields counts; the other one gets BJ as a filler. Luopan does
// the same the other way round, and User fills both.
THouseView Square(S V, unsigned Flags = 0)
{
    return {K::Square, V, R::BJ, Flags, false};
}
THouseView Luopan(R V, unsigned Flags = 0)
{
    return {K::Luopan, S::BJ, V, Flags, false};
}
THouseView User(unsigned Flags = 0)
{
    return {K::None, S::BJ, R::BJ, Flags, true};
}

// The chart kinds of each system, in the order of its chart menu.
std::vector<THouseView> ViewsOf(int Module)
{
    // The position in a list is the stored view number, so inserting or moving an entry would make
    // stored numbers open another chart. The User entry has to stay last, because HouseUserView
    // finds it there: module 8 has six entries, so its script view is number 5.
    switch (Module) {
    case ModHouseBJ:
        return {Square(S::BJ, BJTools), Luopan(R::BJ, BJTools), Luopan(R::BJSmall),
                Luopan(R::Compass8),    Luopan(R::Compass24),   User(HouseToolYun)};
    case ModHouseSK:
        return {Square(S::SKFull, HouseToolYun | HouseToolFlow),
                Luopan(R::SKFull, HouseToolYun | HouseToolFlow),
                Square(S::SK, HouseToolYun),
                Luopan(R::SK, HouseToolYun),
                Luopan(R::CityGate),
                Luopan(R::PLC),
                Luopan(R::InSide9Star),
                Luopan(R::OutSide9Star),
                Luopan(R::Compass8),
                Luopan(R::Compass24),
                User(HouseToolYun)};
    case ModHouseCK: return {Luopan(R::CK), Luopan(R::Compass8), Luopan(R::Compass24), User()};
    case ModHouseInter60:
        return {Luopan(R::Inter60D, HouseToolInter60),  Luopan(R::Inter60T, HouseToolInter60),
                Luopan(R::Inter60TD, HouseToolInter60), Luopan(R::Compass8, HouseToolInter60),
                Luopan(R::Compass24, HouseToolInter60), User(HouseToolInter60)};
    case ModHouseGB:
        return {Square(S::GBFull, HouseToolFlow),
                Luopan(R::GBFull, HouseToolFlow),
                Square(S::GB),
                Luopan(R::GB),
                Luopan(R::Compass8),
                Luopan(R::Compass24),
                User()};
    default: return {};
    }
}

QString Item(const QStringList &List, int Index)
{
    // QStringList::value gives an empty string for an index outside the list, so a bad number
    // leaves a blank word instead of failing.
    return List.value(Index);
}
} // namespace

bool IsHouseScreenModule(int Module)
{
    return Module == ModHouseBJ || Module == ModHouseSK || Module == ModHouseCK || Module == ModHouseInter60 ||
           Module == ModHouseGB;
}

THouseView HouseViewOf(int Module, int View)
{
    const std::vector<THouseView> views = ViewsOf(Module);
    if (View < 0 || View >= int(views.size())) {
        // Beyond the list: no chart, the burial system keeps its person button.
        THouseView none;
        none.Flags = Module == ModHouseInter60 ? unsigned(HouseToolInter60) : 0u;
        return none;
    }
    return views[std::size_t(View)];
}

int HouseUserView(int Module)
{
    const int count = int(ViewsOf(Module).size());
    // A module without a list gives 0, which HouseViewOf answers with Kind None and UserView
    // false.
    return count > 0 ? count - 1 : 0;
}

QStringList HouseViewWords(int Module)
{
    const auto words = [](std::initializer_list<const char *> Keys) {
        QStringList out;
        for (const char *key : Keys)
            out << QString::fromLatin1(key);
        return out;
    };
    // One key for each entry of ViewsOf in the same order, except the closing User entry, which
    // has none: five keys against six views for module 8. A change in one function needs the same
    // change in the other.
    switch (Module) {
    case ModHouseBJ: return words({"mmBJ", "mmBJO", "mmBJSmall", "mmCompass8", "mmCompass24"});
    case ModHouseGB: return words({"mmGBFull", "mmGBOFull", "mmGB", "mmGBO", "mmCompass8", "mmCompass24"});
    case ModHouseSK:
        return words({"mmSKFull", "mmSKOFull", "mmSK", "mmSKO", "mmCityGate", "mmPLC", "mmInSide9Star",
                      "mmOutSide9Star", "mmCompass8", "mmCompass24"});
    case ModHouseCK: return words({"mmCK", "mmCompass8", "mmCompass24"});
    case ModHouseInter60: return words({"mmInter60D", "mmInter60T", "mmInter60TD", "mmCompass8", "mmCompass24"});
    default: return {};
    }
}

QString FloatText(double Value, int Decimals)
{
    return QString::number(Value, 'f', Decimals);
}

QString HouseTowardText(double SeatAngle)
{
    // The facing lies opposite the seat, taken round the circle: seat 270 gives 450, which is 90.
    // The mountain is looked up from the unrounded angle, the text shows two decimals.
    const double toward = FloatMod(SeatAngle + 180, 360);
    return FormatWord(Translate(QStringLiteral("TowardAngle")),
                      {TermInLanguage(Item(Term::Seat24, GetAngleMountain(toward))), FloatText(toward)});
}

QString HouseSeatText(double SeatAngle, std::optional<THouseOViewType> Rings, double SKStartStarDeg)
{
    const QString mountain = TermInLanguage(Item(Term::Seat24, GetAngleMountain(SeatAngle)));
    const QString angle = FloatText(SeatAngle);
    // At only picks the division; the mountain and the angle in the line remain those of SeatAngle
    // itself. The one index d reads both tables, so their entries must stay parallel.
    const auto inter60 = [&](double At) {
        const int d = GetAngleDivision120(At);
        return FormatWord(
            Translate(QStringLiteral("SeatAngleInter60")),
            {mountain, angle, TermInLanguage(Item(Term::Inter60, d)), TermInLanguage(Item(Term::Inter60Five, d))});
    };
    if (Rings) {
        switch (*Rings) {
        case R::SK:
        case R::SKFull:
        case R::CityGate:
        case R::PLC:
        case R::InSide9Star:
        case R::OutSide9Star:
            return FormatWord(Translate(QStringLiteral("SeatAngleSK")),
                              {angle, Item(Term::STs, GetAngleSeat(float(SeatAngle), float(SKStartStarDeg)))});
        case R::Inter60D:
        case R::Inter60TD: return inter60(SeatAngle);
        // Adding 352.5 turns as far as taking 7.5 away, without going below zero for seat angles
        // from 0 up: 5 becomes 357.5. Seat angle 10 becomes 362.5 and is passed on unreduced.
        case R::Inter60T:
            // The heaven plate lies 7.5 degrees before the earth plate.
            return inter60(SeatAngle + 352.5);
        default: break;
        }
    }
    // Reached without a ring set and for the sets the switch does not name, such as the compasses.
    return FormatWord(Translate(QStringLiteral("SeatAngle")), {mountain, angle});
}

int HousePeriodYear(int Period)
{
    constexpr std::array<int, 9> starts{1864, 1884, 1904, 1924, 1944, 1964, 1984, 2004, 2024};
    // Periods outside 1..9 are held to the nearest end, so the index stays inside the array:
    // period 9 gives 2025, and 0 gives 1865 like period 1.
    return starts[std::size_t(qBound(1, Period, 9) - 1)] + 1;
}

QString LifeTrigramText(int Trigram)
{
    constexpr std::array<int, 8> loShu{2, 6, 7, 9, 3, 4, 1, 8};
    if (Trigram < 0 || Trigram > 7)
        return QString();
    // True for trigrams 3 to 6, whose numbers are 9, 3, 4 and 1; trigram 7 wraps to 0 and joins 0,
    // 1 and 2 on the other side. Trigram 6 gives 7 / 4 = 1, so it is east with number 1.
    const bool east = ((Trigram + 1) % 8) / 4 != 0;
    // The word the chart's centre names the trigram with, so that a list and
    // the chart read alike ("1 East group Kan Fate" in English).
    return FormatWord(Translate(QStringLiteral("BJBirCenter")),
                      {QString::number(loShu[std::size_t(Trigram)]), TermInLanguage(Item(Term::Pos4, east ? 1 : 3)),
                       TermInLanguage(Item(Term::Divin8, Trigram))});
}

int Divin8ToSeat8(int Trigram)
{
    // This table and the one in Seat8ToDivin8 are inverses: 0 goes to 5 here and 5 back to 0
    // there. Change them only together; numbers outside 0..8 give -1.
    constexpr std::array<int, 9> table{5, 7, 6, 4, 2, 3, 0, 1, 8};
    return Trigram >= 0 && Trigram < 9 ? table[std::size_t(Trigram)] : -1;
}

int Seat8ToDivin8(int Palace)
{
    constexpr std::array<int, 9> table{6, 7, 4, 5, 3, 0, 2, 1, 8};
    return Palace >= 0 && Palace < 9 ? table[std::size_t(Palace)] : -1;
}

QString HouseYearText(int Year, bool TaiwanYear)
{
    // Adding 57 leaves the same remainder as taking 3 away. 1984 gives 2041 % 60 = 1, so both
    // tables are read at 1; 1982 gives 59, read at stem 9 and branch 11.
    const int c = (Year + 57) % 60;
    const QString prefix = TaiwanYear ? QStringLiteral("(") + QString::number(ConvertYearToEra(Year, -1911)) +
                                            QStringLiteral(") ")
                                      : QString();
    return QString::number(Year) + QLatin1Char(' ') + prefix +
           TermInLanguage(Item(Term::Stem, c % 10) + Item(Term::Bran, c % 12)) + QLatin1Char(' ') + DateUnitName(0);
}

QString HouseYearDetail(int Year)
{
    const auto sexTrigram = [Year](int Sex) {
        return JoinWords(TermInLanguage(Item(Term::Sex, Sex)),
                         TermInLanguage(Item(Term::Divin8, GetLifeTrigram(Sex, Year))));
    };
    return sexTrigram(0) + QStringLiteral(" / ") + sexTrigram(1);
}

QString OccupantYearText(const TSysOp &Op, const TVojDate &Birth)
{
    // Without a language object the text takes the settings' form, as for languages other than
    // English.
    if (!GlobalLang || GlobalLang->LangID() != LangEN)
        return Op.ShowDateY_FG(Birth, true).remove(QLatin1Char(' '));
    // The same parts in English words: the lunar year, the solar year where
    // the two differ, the year's pillar.
    QString text = QString::number(Birth.Year_());
    // Only one bracket is written: the solar year wins where the two years differ, and the Taiwan
    // year appears only where they agree.
    if (Birth.Year_() != Birth.Year())
        text += QStringLiteral(" (") +
                FormatWord(Translate(QStringLiteral("BJBirSolarYear")), {QString::number(Birth.Year())}) +
                QLatin1Char(')');
    else if (Op.TaiwanYear)
        text += QStringLiteral(" (") + RocYearText(Birth.Year_()) + QLatin1Char(')');
    const TPillar &year = Birth.P4[0];
    // The closing blank separates the year from the life trigram that the lists put after it.
    return text + QLatin1Char(' ') + TermInLanguage(Item(Term::Stem, year.TG()) + Item(Term::Bran, year.DG())) +
           QLatin1Char(' ') + DateUnitName(0) + QLatin1Char(' ');
}
