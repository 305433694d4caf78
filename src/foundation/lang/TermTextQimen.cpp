// Built-in term text: Qi Men Dun Jia.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"CMDJDoor", u"休,生,傷,杜,景,死,驚,開,中"},
    {u"CMDJStar9", u"天英,天蓬,天芮,天衝,天輔,天禽,天心,天柱,天任"},
    {u"CMDJStar9s", u"英,蓬,芮,衝,輔,禽,心,柱,任"},
    {u"CMDJDayStar9", u"天乙,太乙,攝提,軒轅,招搖,天符,青龍,咸池,太陰"},
    {u"CMDJBYDou", u"青龍,明堂,天刑,朱雀,金匱,天德,白虎,玉堂,天牢,玄武,司命,勾陳"},
    {u"CMDJWon", u"旺,相,胎,沒,死,囚,休,廢"},
    {u"CMDJGod8", u"直符,螣蛇,太陰,六合,勾陳,朱雀,九地,九天"},
    {u"CMDJGod8s", u"符,蛇,陰,合,勾,雀,地,天"},
    {u"CMDJGod81", u"直符,螣蛇,太陰,六合,白虎,玄武,九地,九天"},
    {u"CMDJGod81s", u"符,蛇,陰,合,虎,玄,地,天"},
    {u"CMDJGod9", u"直符,螣蛇,太陰,六合,勾陳,太常,朱雀,九地,九天"},
    {u"CMDJGod9s", u"符,蛇,陰,合,勾,常,雀,地,天"},
    {u"CMDJGod91", u"直符,螣蛇,太陰,六合,白虎,太常,玄武,九地,九天"},
    {u"CMDJGod91s", u"符,蛇,陰,合,虎,常,玄,地,天"},
    {u"CMDJATG", u"地盤,天盤,人盤"},
    {u"CMDJCST", u"天,地,日,時"},
};

} // namespace

TermTextFamily TermTextQimen()
{
    return kLines;
}
