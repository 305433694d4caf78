#pragma once
// The natal chart objects of the script language: "八字" (four pillars),
// "紫微" (star palaces), "姓名" (name analysis), "公司" (company name) and
// "占星" (astrology chart). Each reads what the core object's natal engine
// last computed; only the hint words of "八字" recompute their texts.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveBgProp(TVojProg &Prog, const QString &Token, QVariant &Value);
// With Write the atom reads and changes nothing (a few words warn).
bool ResolveGvProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write);
bool ResolveNameProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveCompProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveAstroProp(TVojProg &Prog, const QString &Token, QVariant &Value);

// The value of one property code; TextForm asks for the word of its list.
QVariant GetBgPropValue(TVojProg &Prog, int Code, bool TextForm);
QVariant GetGvPropValue(TVojProg &Prog, int Code, bool TextForm);
QVariant GetNamePropValue(TVojProg &Prog, int Code, bool TextForm);
QVariant GetCompPropValue(TVojProg &Prog, int Code);
