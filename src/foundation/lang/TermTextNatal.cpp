// Built-in term text: four pillars, star palaces, names and characters, western astrology.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"BgLayout",
     u"正印,建祿,羊刃,食神,傷官,偏財,正財,七殺,正官,偏印,化木,化火,化土,化金,化水"
     u",曲直,炎上,稼穡,從革,潤下,從兒,從財,從殺,從勢,從旺,特殊"},
    {u"Taisa0", u"病符,太歲,太陽,喪門,太陰,官符,死符,歲破,龍德,白虎,福德,弔客"},
    {u"UseBadGod", u"實用神,實忌神,虛用神,虛忌神"},
    {u"FG6TS",
     u"天干提示：,地支提示：,●,合,合化,三合,半合,拱合,暗合,三會,相沖,相害,相破,自刑"
     u",無恩之刑,持勢之刑,無禮之刑"},
    {u"Bg5", u"根,苗,花,果,命"},
    {u"Gon", u"父母,命,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德,身"},
    {u"Gon1", u"父,命,兄,夫,子,財,疾,遷,僕,官,田,福,身"},
    {u"JC", u"將星,攀鞍,歲驛,息神,華蓋,劫煞,災煞,天煞,指背,咸池,月煞,亡神"},
    {u"SC", u"歲建,晦氣,喪門,貫索,官符,小耗,大耗,龍德,白虎,天德,弔客,病符"},
    {u"FlowStar",
     u"流祿,流羊,流陀,流魁,流鉞,流昌,流曲,流火,流鈴,流馬,流鸞,流喜,流哭"
     u",流虛,流空,流斗"},
    {u"Change4", u"化祿,化權,化科,化忌"},
    {u"Flow", u",大限,中限,小限,流年,流月,流日,流時"},
    {u"Flow1", u",大,中,小,年,月,日,時"},
    {u"Phonetic",
     u"ㄅ,ㄆ,ㄇ,ㄈ,ㄉ,ㄊ,ㄋ,ㄌ,ㄍ,ㄎ,ㄏ,ㄐ,ㄑ,ㄒ,ㄓ,ㄔ,ㄕ,ㄖ,ㄗ,ㄘ"
     u",ㄙ,ㄧ,ㄨ,ㄩ,ㄚ,ㄛ,ㄜ,ㄝ,ㄞ,ㄟ,ㄠ,ㄡ,ㄢ,ㄣ,ㄤ,ㄥ,ㄦ,ˊ,ˇ,ˋ"
     u",˙"},
    {u"UseWordFive", u"納音五行,字庫五行,河圖五行"},
    {u"CompLayout", u"主運格,基礎格,總運格"},
    {u"NameLayout", u"天格,人格,地格,總格,外格"},
    {u"Sign", u"白羊,金牛,雙子,巨蟹,獅子,處女,天秤,天蠍,射手,摩羯,寶瓶,雙魚"},
    {u"SignSymbol", u"♈,♉,♊,♋,♌,♍,♎,♏,♐,♑,♒,♓"},
    {u"AspectSymbol", u"☌,⚺,∠,⚹,□,△,⚼,⚻,☍"},
};

} // namespace

TermTextFamily TermTextNatal()
{
    return kLines;
}
