// Built-in term text: six-line and plum divination, card divination, gold formula and six-ren.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Divin8", u"坤,乾,兌,離,震,巽,坎,艮,中"},
    {u"Animail", u"玄武,白虎,螣蛇,勾陳,朱雀,青龍"},
    {u"Intimate", u"父母,兄弟,子孫,妻財,官鬼,世爻,應爻,用爻"},
};

} // namespace

TermTextFamily TermTextDivination()
{
    return kLines;
}
