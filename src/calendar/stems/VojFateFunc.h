#pragma once
// Stem, branch, five-element, sixty-cycle and double-hour arithmetic.
//
// Codes are positions in the term lists: stems 1 甲 .. 9 壬 and 0 癸,
// branches 1 子 .. 11 戌 and 0 亥, elements 0 wood, 1 fire, 2 earth,
// 3 metal, 4 water, sixty-cycle pillars 1 甲子 .. 59 壬戌 and 0 癸亥 (a pillar's
// stem is n % 10 and its branch n % 12). `/` and `%` truncate toward zero, as
// everywhere in the calendar. Only the text functions read the term table;
// everything else is allocation-free integer arithmetic.
#include <cstdint>
#include <QString>
#include <QStringList>

// The sentinel of the element-step functions for "no element".
inline constexpr int NoFive = -999;

// Yin/yang and elements.
int GetYinYang(int n);
bool IsYinYangMatch(int yang, int n);
int GetStemFive(int stem);
int GetBranchFive(int branch);
int GetProducedFive(int e);
int GetProducingFive(int e);
int GetOvercomeFive(int e);
int GetOvercomingFive(int e);
int GetFiveRelation(int a, int b);
int GetFiveMutualRelation(int a, int b);
int GetNumberFive(int n, std::uint8_t mode);

// Sixty-cycle pillars.
int GetPillarNumber(int stem, int branch);
int GetNayinIndex(int pillar);
int GetNayinFive(int stem, int branch);
int GetPillarNayinFive(int pillar);
int GetXunHeadPillar(int pillar);
int GetSpaceDieBranch(int pillar);
int GetDirectClashPillar(int pillar);
int GetConceptionPillar(int stem, int branch);
void FillBranchStems(int stem, int branch, int out[12]);
void FillBranchStemsFromPillar(int stem, int branch, int out[12]);
int GetStemShiftedBranch(int stem, int branch);
int GetTaisaIndex(int birthBranch, int yearBranch);

// Double hours. An `HourCB` entry is 0 early 子, 1 丑 .. 11 亥, 12 late 子.
int GetHourBranch(int clockHour);
int GetBranchMidHour(int branch);
int GetHourStem(int dayStem, int hourBranch);
std::int16_t GetHourOfHourCB(int entry, int mode);
std::int16_t GetHourCBIndex(int clockHour, int mode);
QString GetHourCBText(int clockHour, int mode);
// Fills a list or pop-up control's items with the double hours (mode 0: the
// 13 `HourCB` entries, mode 1: the 12 branches), optionally with the hour
// word and the clock range.
void FillHourItems(QStringList &items, int mode, bool addHourWord, bool addTimeRange);

// Years and numbers.
int ConvertYearToEra(int year, int offset);
int ConvertEraToYear(int eraYear, int offset);
QString FormatAgePair(int n);
int FindInFive(int value, const int values[5]);
