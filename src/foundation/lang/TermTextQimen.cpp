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
    // The two kinds of day that the twelve road spirits mark, black before yellow.
    {u"CMDJBY", u"黑道,黃道"},
    {u"CMDJWon", u"旺,相,胎,沒,死,囚,休,廢"},
    // The twelve palaces of a life chart, counted backward from the life palace
    // (code 1, on the hour branch), in the order of the star-chart palaces.
    {u"CMDJGon12", u"父母,命宮,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德"},
    // The twelve spirits of the five talismans, 五符 on the day stem's 祿 and the
    // rest forward from it: three good, three bad, three good, three bad.
    {u"CMDJGod12", u"五符,天曹,地符,風伯,雷公,雨師,風雲,唐符,國印,天關,地鎖,天賊"},
    {u"CMDJGod8", u"直符,螣蛇,太陰,六合,勾陳,朱雀,九地,九天"},
    {u"CMDJGod8s", u"符,蛇,陰,合,勾,雀,地,天"},
    {u"CMDJGod81", u"直符,螣蛇,太陰,六合,白虎,玄武,九地,九天"},
    {u"CMDJGod81s", u"符,蛇,陰,合,虎,玄,地,天"},
    {u"CMDJGod9", u"直符,螣蛇,太陰,六合,勾陳,太常,朱雀,九地,九天"},
    {u"CMDJGod9s", u"符,蛇,陰,合,勾,常,雀,地,天"},
    {u"CMDJGod91", u"直符,螣蛇,太陰,六合,白虎,太常,玄武,九地,九天"},
    {u"CMDJGod91s", u"符,蛇,陰,合,虎,常,玄,地,天"},
    {u"CMDJLayout", u"青龍返首,飛鳥跌穴,玉女守門,乙奇得使,丙奇得使,丁奇得使,乙奇昇殿,丙奇昇殿,丁奇昇殿,天詐"
                    u",地詐,人詐,神假,鬼假,天假,地假,人假,神遁,鬼遁,天遁"
                    u",地遁,人遁,龍遁,虎遁,風遁,雲遁,門生宮,宮生門,真詐,重詐"
                    u",休詐,乙奇旺相,丙奇旺相,丁奇旺相,權怡,三吉,相佐,天乙貴人,青龍逃走,白虎猖狂"
                    u",熒惑入白,太白入熒,朱雀投江,螣蛇妖嬌,六儀擊刑,五不遇時,悖格,飛干,飛宮,伏宮"
                    u",天羅,地網,刑格,戰格,小格,大格,年格,月格,日格,時格"
                    u",奇墓,時墓,八門伏吟,八門反吟,宮迫,門迫,截路空亡,門宮比和,六儀伏吟,六儀反吟"
                    u",九星伏吟,九星反吟,天盤入墓,地盤入墓"},
    // One mark per pattern, in the marks of good, bad and neutral judgements.
    {u"CMDJLayoutSymbol", u"○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○"
                          u",○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,○,╳,╳"
                          u",╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳,╳"
                          u",╳,╳,╳,╳,╳,╳,╳,△,╳,╳,╳,╳,╳,╳"},
    // Two-character forms of the pattern names, for the palace strip; the bad
    // ones keep the characters that choose their colour (反, 伏, 五不, 刑, 迫, 墓).
    {u"CMDJLayouts", u"龍返,鳥跌,玉女,乙使,丙使,丁使,乙昇,丙昇,丁昇,天詐,地詐,人詐,神假,鬼假,天假"
                     u",地假,人假,神遁,鬼遁,天遁,地遁,人遁,龍遁,虎遁,風遁,雲遁,門生,宮生,真詐,重詐"
                     u",休詐,乙旺,丙旺,丁旺,權怡,三吉,相佐,貴人,龍逃,虎狂,熒入,白入,投江,蛇嬌,擊刑"
                     u",五不,悖格,飛干,飛宮,伏宮,天羅,地網,刑格,戰格,小格,大格,年格,月格,日格,時格"
                     u",奇墓,時墓,門伏,門反,宮迫,門迫,截路,比和,儀伏,儀反,星伏,星反,天墓,地墓"},
    {u"CMDJATG", u"地盤,天盤,人盤"},
    {u"CMDJCST", u"天,地,日,時"},
};

} // namespace

TermTextFamily TermTextQimen()
{
    return kLines;
}
