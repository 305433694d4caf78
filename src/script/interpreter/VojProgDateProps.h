#pragma once
// The properties of the named dates: {calendar}{kind}{property} words such
// as "陽曆生年", "陰曆流月" or "陽曆現節氣$", and the astrology words
// {kind}曆.{subject}的{property} ("生曆.太陽的星座$", "流曆.第1宮的角度"),
// which also reach every date property ("生曆.時差"). Both read and write:
// a write changes the date in place and computes the chart of the engine
// that owns the date again; nothing is saved to the record database.
#include <QString>
#include <QVariant>

class TVojProg;
class TVojDate;

// True when Word is a date word; reads into Value, or with Write writes it.
bool ResolveDateProp(TVojProg &Prog, const QString &Word, QVariant &Value, bool Write);
bool ResolveDateAstroProp(TVojProg &Prog, const QString &Word, QVariant &Value, bool Write);
// One property of `DateProp2` of Date (reading, or writing Value).
bool AccessDateProp(TVojProg &Prog, TVojDate &Date, int Code, QVariant &Value, bool AsText, bool Write);
// Computes again the chart of the engine whose date Date is; dates no
// engine owns (astrology, present moment, scratch) are left as they are.
void RecomputeDateOwner(TVojProg &Prog, const TVojDate &Date);

// The shortest time between two place-name lookups that scripts start.
inline constexpr int ProgPlaceLookupIntervalMs = 1000;
// How many of those lookups have waited for their turn since the start.
int ProgPlaceLookupWaits();
