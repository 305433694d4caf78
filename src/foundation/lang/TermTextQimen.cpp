// Built-in term text: Qi Men Dun Jia.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"CMDJDoor", u"休,生,傷,杜,景,死,驚,開,中"},
    {u"CMDJStar9", u"天英,天蓬,天芮,天衝,天輔,天禽,天心,天柱,天任"},
    {u"CMDJGod8", u"直符,螣蛇,太陰,六合,勾陳,朱雀,九地,九天"},
};

} // namespace

TermTextFamily TermTextQimen()
{
    return kLines;
}
