#pragma once
// The compass ("羅盤.坐度", "羅盤.向度") and the house charts of "風水": the
// house record, the eight-mansion, flying-star, Qian Kun and purple-white
// charts, per house or per palace ("風水.玄空.坎的山$", "風水.紫白.12宮的星").
// Both read the compass model and the house engine as last computed.
#include <QString>
#include <QVariant>

class TVojProg;

bool ResolveCompassProp(TVojProg &Prog, const QString &Token, QVariant &Value);
bool ResolveHouseProp(TVojProg &Prog, const QString &Token, QVariant &Value);
