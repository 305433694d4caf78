#pragma once
// The radical search, without widgets: the statement for a stroke count and
// a set of radicals, the filters by character set and by the element texts
// of the yin and yang sides, the characters sorted by element, and the
// result page.
#include "screens/dictionary/VojRadicalTemplates.h"
#include "screens/dictionary/VojWordSearch.h"

#include <array>

// The character sets of the search, the index of UseCharCB.
enum TWordFindUseChar : int {
    UseCharCommonTrad, // 常用繁體: traditional forms with a Big5 code
    UseCharCommonSimp, // 常用簡體: simplified forms with a GB 2312 code
    UseCharShared,     // 簡繁共用
    UseCharAllTrad,    // 全部繁體
    UseCharAllSimp,    // 全部簡體
    UseCharAll70000,   // 簡繁七萬: also the codes of 50000 and above
};
// Codes below this bound are the characters of the five smaller sets.
inline constexpr int WordFindCodeBound = 50000;

struct TWordFindChoice
{
    int Stroke = 11; // 1..80
    int UseChar = UseCharCommonTrad;
    std::array<bool, 5> Five{true, true, true, true, true};
    std::array<bool, 5> IWordFive{}, YWordFive{};
    TRadicalTicks Radicals{};
    // The dictionary settings: modern strokes when UseWordStroke is not 0,
    // and the element method with its sound table.
    int UseWordStroke = 0, UseWordFive = 0, UseWordFiveSound = 0;
};

// The statement with its stroke count, code bound and radicals bound; an
// empty SQL when no radical is ticked.
TWordStatement WordFindStatement(const TWordFindChoice &Choice);

// The characters of the query's rows that pass the filters, by element
// (0 wood .. 4 water; an element outside 0..4 counts as wood).
using TWordFindBuffers = std::array<QString, 5>;
TWordFindBuffers WordFindBuffersOf(TSQLiteQuery &Query, const TWordFindChoice &Choice);

// "<span class="RedB">" + the template's name + "</span>", and, unless the
// template is 1 (全選), ": " and every ticked radical's name followed by ".".
QString RadicalSummary(const QString &TemplateName, int TemplateIndex, const TRadicalTicks &Ticks);
// The sections of the ticked elements that hold characters.
QString WordFindSections(const TWordFindBuffers &Buffers, const TWordFindChoice &Choice);
// The page "WordFind.htm" holds.
QString WordFindPage(const QString &Summary, const QString &Sections, float HtmlViewScale, const QString &FontFamily);
