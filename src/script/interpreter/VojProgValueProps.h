#pragma once
// The properties of the value types that scripts read with words such as
// "甲的五行", "生年干的十星", "子的藏1", "大運柱的納音", "木的旺度" or
// "坤的遊年$". Values are codes (positions in term lists); a trailing "$"
// asks for the text form, the word at that position (a code below 0 gives
// the padding text `Space`). Every value is worked out against the core
// object's natal chart and its options, or a pillar of a named date.
//
// The value operations are also called by the chart-part words of the
// cast objects; the resolvers sit in the evaluator's chain at the places
// RegisterProgValueProps gives them.
#include <QString>
#include <QVariant>

class TVojProg;
class TVojDate;
class TPillar;
class TProgRegistry;

// Stem properties (codes of `StemProp`); Date is the date whose pillars
// 透干 and 通根 look at, null for the birth date. A code outside the list
// gives the stem itself.
QVariant GetStemPropValue(TVojProg &Prog, const TVojDate *Date, int Stem, int Prop, bool AsText);
// Branch properties (codes of `BranProp`).
QVariant GetBranchPropValue(TVojProg &Prog, int Branch, int Prop, bool AsText);
// Pillar properties (codes of `FGProp`) of a pillar of Date; SpiritRow is
// the row of the natal spirit table that 神煞 and 神煞值 read (a row the
// table does not have reads as no spirit).
QVariant GetPillarPropValue(TVojProg &Prog, const TVojDate &Date, const TPillar &Pillar, int SpiritRow, int Prop,
                            bool AsText);

// The shown spirits of one row of the natal spirit table: their numbers
// joined by Separator, their names joined by it and followed by it once
// more ("天乙貴人.文昌."; "." for none), or their names quoted
// ("'天乙貴人','文昌'"; "''" for none).
enum class TSpiritListMode { Numbers, Terminated, Quoted };
QString BuildSpiritList(const TVojProg &Prog, int Row, const QString &Separator, TSpiritListMode Mode);

// The hidden stem of Branch at Position 0..2 of the display order that the
// natal option DgHidePos chooses; -1 for an empty slot or a position out
// of range.
int GetHiddenStemInOrder(const TVojProg &Prog, int Branch, int Position);

// Element, trigram, wandering-star, ten-star and ten-star-kind properties
// (codes of `FiveProp`, `Divin8Prop`, `BJProp` and `TenStarProp`).
QVariant GetFivePropValue(TVojProg &Prog, int Five, int Prop, bool AsText);
QVariant GetTrigramPropValue(TVojProg &Prog, int Trigram, int Prop, bool AsText);
QVariant GetBJPropValue(TVojProg &Prog, int Star, int Prop, bool AsText);
QVariant GetTenStarPropValue(TVojProg &Prog, int TenStar, int Prop, bool AsText);
QVariant GetTenStarTypePropValue(TVojProg &Prog, int Kind, int Prop, bool AsText);

// The resolvers of stems, branches, pillars, elements, trigrams and ten
// stars, and the date and astrology words with their setters.
void RegisterProgValueProps(TProgRegistry &Registry);
void RegisterProgPillarWords(TProgRegistry &Registry);
void RegisterProgDateProps(TProgRegistry &Registry);
