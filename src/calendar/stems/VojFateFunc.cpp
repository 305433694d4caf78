/*
 * Computes stem, branch, element, pillar and double-hour codes by modular arithmetic on plain
 * integers. Because the last stem, branch and pillar are coded 0, many formulas first add the
 * modulus less one, which turns 1..n into 0..n-1 and sends 0 to the end. The functions keep no
 * state; the pillar functions build on GetPillarNumber, and the text functions on GetHourCBIndex
 * and the term lists.
 */
#include "calendar/stems/VojFateFunc.h"

#include "calendar/stems/VojFateConsts.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/text/VojFunc.h"

using namespace VojFateConsts;

int GetYinYang(int n)
{
    return n % 2;
}

bool IsYinYangMatch(int yang, int n)
{
    return yang == n % 2;
}

int GetStemFive(int stem)
{
    return ((stem + 9) % 10) / 2;
}

int GetBranchFive(int branch)
{
    // 亥子 water, 寅卯 wood, 巳午 fire, 申酉 metal, 丑辰未戌 earth.
    static constexpr int kFive[12] = {4, 4, 2, 0, 0, 2, 1, 1, 2, 3, 3, 2};
    return TableAt(kFive, branch % 12, -1);
}

int GetProducedFive(int e)
{
    // Elements stand in producing order, so one step on is the produced one and two steps on the
    // overcome one; adding 4 or 3 steps back without a negative remainder.
    return e < 0 ? NoFive : (e + 1) % 5;
}

int GetProducingFive(int e)
{
    return e < 0 ? NoFive : (e + 4) % 5;
}

int GetOvercomeFive(int e)
{
    return e < 0 ? NoFive : (e + 2) % 5;
}

int GetOvercomingFive(int e)
{
    return e < 0 ? NoFive : (e + 3) % 5;
}

int GetFiveRelation(int a, int b)
{
    if (a < 0 || b < 0)
        return -1;
    if (GetProducedFive(a) == b)
        return 0;
    if (GetOvercomeFive(a) == b)
        return 1;
    // The relation is directed: -1 also covers b producing or overcoming a, which
    // GetFiveMutualRelation reports as 0 or 1.
    return a == b ? 2 : -1;
}

int GetFiveMutualRelation(int a, int b)
{
    if (a < 0 || b < 0)
        return -1;
    if (GetProducedFive(a) == b || GetProducedFive(b) == a)
        return 0;
    if (GetOvercomeFive(a) == b || GetOvercomeFive(b) == a)
        return 1;
    return a == b ? 2 : -1;
}

int GetNumberFive(int n, std::uint8_t mode)
{
    if (n < 0)
        return -1;
    if (mode == 1) {
        // River Map: 1 6 water, 2 7 fire, 3 8 wood, 4 9 metal, 5 0 earth.
        static constexpr int kRiverMap[5] = {2, 4, 1, 0, 3};
        return kRiverMap[n % 5];
    }
    const int common = ((n + 9) % 10) / 2;
    return mode == 2 ? (common + 4) % 5 : common;
}

int GetPillarNumber(int stem, int branch)
{
    const int s = stem % 10;
    const int b = branch % 12;
    // Stem and branch must have the same parity. For stem 1 and branch 11 this is (6 - 5) * 10 + 1
    // = 11; for stem 9 and branch 1 it is (6 + 4) * 10 + 9 = 109, reduced to 49.
    return ((6 - (b - s) / 2) * 10 + s) % 60;
}

int GetNayinIndex(int pillar)
{
    return ((pillar + 59) % 60) / 2;
}

int GetNayinFive(int stem, int branch)
{
    if (stem < 0 || branch < 0)
        return -1;
    const int s = WrapIndex(10, stem);
    const int b = WrapIndex(12, branch);
    const int t = ((((b + 1) / 2) % 3) + 2) % 3;
    // For 甲子, s = 1 and b = 1 give t = 0 and k = 2, so the table answers 3, metal.
    const int k = ((s + 1) / 2 + t + 1) % 5;
    static constexpr int kFive[5] = {2, 0, 3, 4, 1};
    return kFive[k];
}

int GetPillarNayinFive(int pillar)
{
    return GetNayinFive(pillar % 10, pillar % 12);
}

int GetXunHeadPillar(int pillar)
{
    return ((pillar + 59) % 60) / 10 * 10 + 1;
}

int GetSpaceDieBranch(int pillar)
{
    // Each group of ten pillars leaves two branches unused, and this is the first of them: pillar
    // 25 is in group 2, giving 11 - 4 = 7.
    return 11 - ((pillar + 59) % 60) / 10 * 2;
}

int GetDirectClashPillar(int pillar)
{
    return GetPillarNumber((pillar % 10 + 4) % 10, (pillar % 12 + 6) % 12);
}

int GetConceptionPillar(int stem, int branch)
{
    return GetPillarNumber((stem + 1) % 10, (branch + 3) % 12);
}

void FillBranchStems(int stem, int branch, int out[12])
{
    // Ten stems over twelve branches: the last two branches filled repeat the first two stems.
    for (int i = 0; i < 12; ++i)
        out[(branch + i) % 12] = (stem + i) % 10;
}

void FillBranchStemsFromPillar(int stem, int branch, int out[12])
{
    const int c = GetPillarNumber(stem, branch);
    // The pillar number can stand for both arguments, as FillBranchStems reduces it by 10 and by
    // 12 itself.
    FillBranchStems(c, c, out);
}

int GetStemShiftedBranch(int stem, int branch)
{
    const int x = ((branch + 11) % 12) / 2 * 2 + 3;
    return ((x % 12) + (stem + 9) % 10) % 12;
}

int GetTaisaIndex(int birthBranch, int yearBranch)
{
    // Counts from 1 at the birth branch itself, so the twelfth place is 0.
    return (yearBranch - birthBranch + 13) % 12;
}

int GetHourBranch(int clockHour)
{
    return ((clockHour + 3) / 2) % 12;
}

int GetBranchMidHour(int branch)
{
    return ((branch + 11) % 12) * 2;
}

int GetHourStem(int dayStem, int hourBranch)
{
    // Branch 0 has to count as 12 here: on a 甲 day the 亥 hour is (12 + 2 + 8) % 10 = 2, stem 乙.
    return (WrapIndex(12, hourBranch) + dayStem * 2 + 8) % 10;
}

std::int16_t GetHourOfHourCB(int entry, int mode)
{
    if (entry < 0 || (mode != 0 && mode != 1))
        return 0;
    if (mode == 1)
        return static_cast<std::int16_t>(((entry + 11) % 12) * 2);
    return static_cast<std::int16_t>(entry == 12 ? 23 : entry * 2);
}

std::int16_t GetHourCBIndex(int clockHour, int mode)
{
    if (mode == 1)
        return static_cast<std::int16_t>(((clockHour + 1) / 2 + 1) % 12);
    // Mode 0 separates the two halves of 子: hour 23 is entry 12 and hour 0 is entry 0, whereas
    // mode 1 gives branch 1 for both.
    return static_cast<std::int16_t>(clockHour == 23 ? 12 : ((clockHour + 1) / 2) % 12);
}

QString GetHourCBText(int clockHour, int mode)
{
    if (mode == 0)
        return Term::HourCB.value(GetHourCBIndex(clockHour, 0));
    if (mode == 1)
        return Term::Bran.value(GetHourCBIndex(clockHour, 1));
    return {};
}

// The list is emptied even for an unsupported mode, and the clock range appears only in mode 0
// with the hour word.
void FillHourItems(QStringList &items, int mode, bool addHourWord, bool addTimeRange)
{
    items.clear();
    if (mode != 0 && mode != 1)
        return;
    const QStringList &names = mode == 0 ? Term::HourCB : Term::Bran;
    const int count = mode == 0 ? 13 : 12;
    const QString hourWord = Term::DateLabel.value(3);
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = names.value(i);
        if (!addHourWord) {
            items.append(name);
        } else if (mode == 1) {
            items.append(TermInLanguage(name + hourWord));
        } else {
            // 早子 stays as it is, 丑 becomes 丑時; "Early Zi" and "Chou
            // hour" in English.
            const QString label = TermInLanguage((name + hourWord).left(2));
            items.append(addTimeRange ? label + QStringLiteral(" (") + Term::HourCBTime.value(i) + QLatin1Char(')')
                                      : label);
        }
    }
}

int ConvertYearToEra(int year, int offset)
{
    if (offset == 0)
        return year;
    // Eras have no year 0: with offset -1911, 1912 becomes 1 and 1911 becomes -1, which
    // ConvertEraToYear turns back into 1911.
    const int s = year + offset;
    return s <= 0 ? s - 1 : s;
}

int ConvertEraToYear(int eraYear, int offset)
{
    if (offset == 0)
        return eraYear;
    return (eraYear < 0 ? eraYear + 1 : eraYear) - offset;
}

QString FormatAgePair(int n)
{
    if (n + 60 <= 119)
        return QStringLiteral("%1、%2").arg(n).arg(n + 60);
    return QString::number(n);
}

int FindInFive(int value, const int values[5])
{
    for (int i = 0; i < 5; ++i)
        if (values[i] == value)
            return i;
    // A value that is not found gives the same 0 as a match in the first place.
    return 0;
}
