#pragma once
// What the gold-formula and six-ren objects share: the head of their
// property lists (the record words and "占式"), the entered pillars and the
// flow-year words.
#include "script/bindings/VojProgCastRecord.h"

#include <QString>
#include <QVariant>

class TMyRenCast;
class TVojProg;
class TVojRenBase;

// Positions of the shared head of `GoldProp` and `SixzProp`.
namespace RenWordCode {
constexpr int HourType = 15; // "占式"
constexpr int HeadCount = 16;
} // namespace RenWordCode

// The value of a head word of the two lists (0..15), for the cast of
// Module with the person's Count of such casts.
QVariant RenHeadValue(TVojProg &Prog, const TMyRenCast &Cast, int Code, int Module, int Count, bool TextForm);
// Pillar FG as a number, or with "$" as its stem and branch names.
QVariant PillarValue(int FG, bool TextForm);
// The designator and property word of "<designator>的<word>".
void CutAtOf(const QString &Rest, QString &Designator, QString &Word);
// "行年干", "行年支", "行年柱" (bare, or with a stem, branch or pillar
// property word: "行年干的五行") and "行年齡"; false for another designator
// or a word that is no property of it.
bool RenFlowValue(TVojProg &Prog, const TVojRenBase &Engine, const QString &Designator, const QString &Word,
                  QVariant &Value);
