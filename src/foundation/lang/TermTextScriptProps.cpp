// Built-in term text: property names of the objects that scripts read.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"DateProp1", u"年,月,日,時,分,秒,閏月,月總,節日,休假,可用節日"},
    {u"DateProp2",
     u"系統,節氣年,閏月,星期,季節,節氣,節氣當日,節,土王,土王當日,土王範圍"
     u",時區,時差,地名,經度,緯度,日出,正午,日落,地點時,地點時差,真太陽時"
     u",真太陽時差,元運,年紫白,月紫白,日紫白,時紫白,日紫白順逆,時紫白順逆"
     u",儒略日,廿八宿,年禽,月禽,日禽,時禽,月將,月將中氣,月相,月相系統,日食"
     u",日食系統,月食,月食系統,使用模式,分宮制"},
    {u"StemProp",
     u"陰陽,五行,十星,星類,旺相,旺度,數量,透干,通根,化祿,化權,化科,化忌"
     u",用忌"},
    {u"BranProp",
     u"陰陽,五行,十星,星類,藏1,藏2,藏3,星1,星2,星3,類1,類2,類3"
     u",用忌"},
    {u"FGProp",
     u"陰陽,干支,天干,地支,五行,納音,十星,星類,長生,自坐長生,河洛卦,河洛上卦"
     u",河洛下卦,玄空卦,玄空上卦,玄空下卦,玄空五行,玄空卦運,神煞,神煞值,正沖柱"
     u",正沖歲,正沖年"},
    {u"FiveProp", u"五行,天干,十星,星類,旺相,旺度,數量"},
    {u"Divin8Prop", u"五行,遊年,方位,八門"},
    {u"BJProp", u"卦位,方位,五行"},
    {u"TenStarProp", u"陰陽,五行,天干,地支,十星,星類,旺相,旺度,數量,透干,通根,用忌"},
    {u"GvStarProp", u"宮名,宮位,五行,陰陽,廟旺,天干,地支,干支,星級,宮卦,顯示,星曜"},
    {u"GvGonProp", u"天干,宮干,地支,宮支,宮位,宮柱,宮卦,五行,納音,大限,小限,星圖,宮名"},
    {u"GvC4Self0", u"自化祿,自化權,自化科,自化忌"},
    {u"GvC4Self1", u"化出祿,化出權,化出科,化出忌"},
    {u"NameLayoutProp",
     u"筆劃,循環筆劃,陰陽,五行,吉凶,天運吉凶,十星,甲子,九宮氣,九宮運,發動"
     u",陰邊,陽邊"},
    {u"CompLayoutProp", u"筆劃,循環筆劃,陰陽,五行,吉凶,天運吉凶"},
    {u"WordProp",
     u"Unicode,部首,現代,現代筆劃,康熙,康熙筆劃,康熙頁資,文字五行,姓名用字,繁體,簡體"
     u",陰邊,陽邊,漢拼,漢拼顯示,注音,筆順,倉頡,分解,康熙章節,康熙解說,康熙字型"
     u",說文解說1,說文解說2,反切,基因解說,文字,康熙頁碼,康熙頁位,康熙使用,筆劃,五行"},
    {u"AstroGon",
     u"第0宮,第1宮,第2宮,第3宮,第4宮,第5宮,第6宮,第7宮,第8宮,第9宮"
     u",第10宮,第11宮,第12宮"},
    {u"AstroGonProp", u"角度,度,分,秒,星座,地支,24山,主星"},
    {u"PlanetProp",
     u"名稱,名稱1,角度,度,分,秒,順逆,星座,地支,24山,宮位,相度,相位,相序"
     u",28宿"},
    {u"SignProp", u"宮位"},
    {u"DivinDivin", u"原卦,本卦,變卦,錯卦,互卦,首卦,首變卦"},
    {u"DivinMas", u"64卦,上卦,下卦,五行,世,應,六合,六沖,游魂,歸魂"},
    {u"DivinBit", u"六爻,五爻,四爻,三爻,二爻,初爻,世爻,應爻"},
    {u"DivinBitProp",
     u"位置,陰陽,六親,六獸,天干,地支,干支,五行,伏神,形態,回頭生,回頭剋"
     u",化進神,化退神,九宮,九宮氣,六神,六神解說,空亡"},
    {u"DivinFiveProp", u"旺相,六親,長生,喜用,世爻,應爻"},
    {u"DivinWonProp", u"五行"},
    {u"DivinIntimateProp", u"五行"},
    {u"DivinSUSProp", u"五行,六親"},
    {u"PlumDivin", u"體,用,互上,互下,變"},
    {u"PlumDivinProp", u"五行,吉凶,數量"},
    {u"PlumDivinBit", u"卦,爻"},
    {u"CMDJMpProp", u"直符,直使,符首,陰陽,局數,旬首"},
    {u"CMDJMpGonProp",
     u"地盤,天盤,九星,九宮,八門,八神,支神,天盤暗干,天盤飛支,地盤暗干,地盤飛支"
     u",人盤暗干,人盤飛支,陰盤引干,吉格數量,凶格數量"},
    {u"CMDJGonProp", u"五行,卦位,方位"},
    {u"Gold4Prop", u"天干,地支,干支,五行,旺相"},
    {u"SixzTrans3Prop",
     u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"
     u",六親"},
    {u"SixzClass4Prop", u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"},
    {u"SixzGonProp", u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"},
    {u"SixzGodProp", u"五行,天盤,天盤五行,地盤,地盤五行"},
    {u"SixzFlowProp", u"行年干,行年支,行年柱,行年齡"},
    {u"SelMiscProp", u"變數"},
    {u"SelMarryProp", u"變數"},
    {u"SelInterProp", u"變數"},
    {u"SelMixProp", u"變數"},
    {u"SelSKProp", u"變數"},
    {u"SelDSProp", u"變數"},
    {u"HouseProp", u"八宅,玄空,乾坤,紫白"},
    {u"HouseBJProp", u"宅卦"},
    {u"HouseBJDivinProp", u"遊年,五行,方位"},
    {u"HouseSKProp",
     u"元運,地運,起星,正城門,副城門,暗建煞,飛太歲,格局,山星反吟,向星反吟"
     u",山星伏吟,向星伏吟"},
    {u"HouseCKProp", u"原局,變局"},
    {u"HouseCKSeat8Prop", u"先天,後天,賓,客,天劫,地刑,案劫,輔卦"},
    {u"HouseCKSeat24Prop", u"庫池,正曜,天曜,地曜,水口1,水口2,水口3,水口4,正竅"},
    {u"HouseVar", u"人員姓名,人員生日,人員性別,人員命卦"},
};

} // namespace

TermTextFamily TermTextScriptProps()
{
    return kLines;
}
