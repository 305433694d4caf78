#pragma once
// Date objects on the default zone (Asia/Taipei) and pillars written as
// characters, for the natal engine's tests.
#include "calendar/date/VojDateTestEnv.h"

#include "engines/fate/VojFateBg.h"

#include <QString>

namespace fatetest {

// Stem and branch codes of characters: 癸 0, 甲 1 .. 壬 9; 亥 0, 子 1 .. 戌 11.
inline int Stem(QChar c)
{
    return QStringLiteral("癸甲乙丙丁戊己庚辛壬").indexOf(c);
}
inline int Branch(QChar c)
{
    return QStringLiteral("亥子丑寅卯辰巳午未申酉戌").indexOf(c);
}

// Four pillars from text such as "甲寅 丁卯 甲寅 丙寅" (year, month, day, hour).
inline TPillar4 Pillars(const QString &text)
{
    TPillar4 p;
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        p[i].AccFG(Stem(parts[i][0]), Branch(parts[i][1]));
    return p;
}

inline TBgPillars BgPillars(const QString &text, bool hourGood = false)
{
    return TBgPillars(Pillars(text), hourGood);
}

} // namespace fatetest
