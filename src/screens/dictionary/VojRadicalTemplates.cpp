/*
 * Turns short lists of radical numbers into named masks and compares or exchanges them with the
 * ticks on the screen. The table is first written out as text, converted to the language's script
 * as a whole and then split into names and masks. Both lists share one index, in which 0 is 自訂 and
 * stands for no mask, so matching and applying treat it apart.
 */
#include "screens/dictionary/VojRadicalTemplates.h"

#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"

#include <initializer_list>

namespace {

// A template as its radicals counted from 1: Only lists the ticked ones,
// otherwise the list holds the unticked ones.
struct TTemplateDef
{
    const char16_t *Name;
    bool Only;
    std::initializer_list<int> Radicals;
};

// The order fixes the template indexes, shifted by one for 自訂: 全選 is 1 and 全消 is 2. These 26
// entries and 自訂 make up the 27 of RadicalTemplateCount, so a new entry changes that number too.
const TTemplateDef Templates[] = {
    {u"全選", false, {}},
    {u"全消", true, {}},
    {u"鼠　宜", true, {28, 30, 36, 40, 50, 59, 61, 74, 93, 96, 113, 115, 119, 120, 145, 151, 161, 167, 199}},
    {u"鼠不忌", false, {9, 16, 54, 57, 60, 72, 86, 123, 162, 163, 187}},
    {u"牛　宜", true, {28, 31, 33, 40, 42, 54, 85, 102, 115, 116, 119, 124, 140, 151, 159, 162, 164, 167, 196, 199}},
    {u"牛不忌", false, {9, 32, 37, 46, 50, 59, 61, 72, 86, 96, 106, 113, 120, 123, 128, 130, 145, 168, 187}},
    {u"虎　宜", true, {15, 37, 46, 50, 59, 61, 74, 75, 85, 86, 94, 96, 113, 120, 130, 145, 187}},
    {u"虎不忌", false, {1,   2,   3,   9,   28,  30,  32,  40,  42,  54,  60,  68, 72,
                        102, 107, 113, 115, 140, 142, 154, 161, 162, 163, 167, 212}},
    {u"兔　宜", true, {14, 30, 31, 40, 42, 50, 59, 74, 75, 85, 102, 113, 115, 119, 120, 140, 145, 151, 199}},
    {u"兔不忌", false, {9, 16, 32, 37, 46, 61, 72, 86, 96, 124, 138, 161, 164, 167, 187, 212}},
    {u"龍　宜", true, {8, 15, 28, 37, 39, 50, 59, 72, 74, 75, 85, 96, 113, 145, 161, 168, 187}},
    {u"龍不忌", false, {9,   16,  28,  30,  33,  40,  42,  46,  54,  57,  61,  93,
                        102, 115, 123, 130, 131, 138, 140, 141, 142, 162, 163, 167}},
    {u"蛇　宜", true, {16,  30,  33,  36,  40,  42,  50,  54,  57,  59,  61,  74,  75, 86,
                       102, 113, 116, 120, 123, 131, 142, 145, 162, 163, 164, 187, 212}},
    {u"蛇不忌", false, {9, 10, 15, 28, 37, 39, 46, 72, 85, 113, 119, 151}},
    {u"馬　宜", true, {37, 40, 50, 59, 75, 86, 109, 113, 115, 120, 145, 151, 161, 199, 212}},
    {u"馬不忌", false, {10, 15, 28, 29, 30, 39, 42, 46, 60, 61, 72, 74, 85, 93, 102, 119}},
    {u"羊　宜", true, {28, 30, 40, 42, 74, 75, 86, 102, 115, 119, 140, 151, 152, 157, 169, 187, 199}},
    {u"羊不忌", false, {9, 37, 39, 50, 59, 61, 85, 93, 94, 96, 112, 113, 120, 145, 161, 168, 208, 212}},
    {u"猴　宜", true, {9, 30, 32, 39, 40, 42, 50, 59, 75, 85, 96, 113, 117, 120, 145, 149, 161, 212}},
    {u"猴不忌", false, {37, 57, 61, 72, 74, 86, 96, 102, 108, 115, 119, 128, 150, 152, 163, 164, 167, 196, 199}},
    {u"雞　宜", true, {30, 32, 40, 42, 46, 50, 57, 59, 75, 93, 115, 117, 119, 120, 142, 145, 151, 199}},
    {u"雞不忌", false, {9, 28, 30, 37, 39, 61, 74, 75, 85, 86, 94, 96, 130, 164, 167}},
    {u"狗　宜", true, {9, 11, 32, 40, 42, 50, 59, 61, 74, 102, 113, 120, 145, 187}},
    {u"狗不忌", false, {15,  30,  37,  39,  46,  72,  75,  85,  86,  93,  94,  96,  102, 115,
                        119, 123, 124, 151, 154, 161, 164, 167, 172, 173, 196, 199, 212}},
    {u"豬　宜", true, {11, 15, 28, 30, 32, 39, 40, 42, 74, 75, 85, 93, 102, 115, 116, 119, 123, 151, 167, 169}},
    {u"豬不忌", false, {1,  5,  9,   16,  18,  19,  32,  37,  50,  54,  57,  59, 61,
                        72, 96, 107, 112, 113, 120, 142, 143, 145, 162, 163, 168}},
};

QString MaskOf(const TTemplateDef &Def)
{
    QString mask(RadicalCount, Def.Only ? u'0' : u'1');
    for (const int radical : Def.Radicals)
        mask[radical - 1] = Def.Only ? u'1' : u'0';
    return mask;
}

} // namespace

QString RadicalTemplateText()
{
    // The line for 自訂 ends at its comma, which gives the empty mask at index 0.
    QStringList lines{QStringLiteral("自訂,")};
    for (const TTemplateDef &def : Templates)
        lines << QString::fromUtf16(def.Name) + u',' + MaskOf(def);
    return lines.join(u'\n');
}

// Relies on the conversion leaving commas, digits and line breaks as they are, because the text is
// split only after it.
TRadicalTemplates LoadRadicalTemplates()
{
    QString text = RadicalTemplateText();
    if (GlobalLang)
        text = GlobalLang->ConvertC2C(text, false);
    TRadicalTemplates templates;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype comma = line.indexOf(u',');
        // Name and mask are added together for every line, which keeps the two lists at equal
        // length.
        templates.Names << line.left(comma);
        templates.Masks << line.mid(comma + 1);
    }
    return templates;
}

// Digit p stands for Ticks[p], the same layout as MaskOf, so the two masks can be compared as
// plain text.
QString RadicalMask(const TRadicalTicks &Ticks)
{
    QString mask(RadicalCount, u'0');
    for (int p = 0; p < RadicalCount; ++p)
        if (Ticks[p])
            mask[p] = u'1';
    return mask;
}

int MatchRadicalTemplate(const TRadicalTemplates &Templates, const TRadicalTicks &Ticks)
{
    // indexOf gives -1 when nothing matches, which becomes 0. The empty mask at 0 cannot equal a
    // full one. With no radical ticked the result is 2, 全消.
    const qsizetype index = Templates.Masks.indexOf(RadicalMask(Ticks));
    return index > 0 ? int(index) : 0;
}

void ApplyRadicalTemplate(const TRadicalTemplates &Templates, int Index, TRadicalTicks &Ticks)
{
    // Index 0 must stop here: its mask is empty, and the loop below reads RadicalCount digits.
    if (Index <= 0 || Index >= Templates.Masks.size())
        return;
    const QString &mask = Templates.Masks.at(Index);
    // Every tick is overwritten, so earlier choices do not mix with the template's.
    for (int p = 0; p < RadicalCount; ++p)
        Ticks[p] = mask.at(p) == u'1';
}
