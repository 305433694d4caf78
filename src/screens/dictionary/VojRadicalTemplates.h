#pragma once
// The radical templates of the radical search: 自訂 (no mask), 全選, 全消 and,
// for each of the twelve animals of the zodiac, the favourable radicals
// ("　宜") and the radicals that are not taboo ("不忌"). A mask is a text of
// 214 digits, digit p "1" when radical p (0-based, Kangxi order) is ticked.
#include "core/settings/VojSysOp.h"

#include <QString>
#include <QStringList>

#include <array>

inline constexpr int RadicalTemplateCount = 27;

using TRadicalTicks = std::array<bool, RadicalCount>;

struct TRadicalTemplates
{
    QStringList Names; // after the language's script conversion
    QStringList Masks; // Masks[0] is empty
};

// The built-in templates, "name,mask" per line (the text the screen reads).
QString RadicalTemplateText();
// The templates split from RadicalTemplateText.
TRadicalTemplates LoadRadicalTemplates();

QString RadicalMask(const TRadicalTicks &Ticks);
// The first template whose mask equals the ticks' mask, else 0 (自訂).
int MatchRadicalTemplate(const TRadicalTemplates &Templates, const TRadicalTicks &Ticks);
// The ticks of template Index; Index 0 (or out of range) leaves Ticks alone.
void ApplyRadicalTemplate(const TRadicalTemplates &Templates, int Index, TRadicalTicks &Ticks);
