// Built-in term text: property names of the system, record, date, pillar,
// natal-chart and cast objects that scripts read.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    // Program facts, folders, report header lines, scales and the platform.
    // The last code has no word that the system object reads.
    {u"SystemProp", u"版本編號,軟件內碼,軟件號碼,目錄,暫存,羅盤目錄,計時,印黑,抬頭"
                    u",地址0,地址1,地址2,地址3,地址4,命書封面,命書封底"
                    u",命書地址0,命書地址1,命書地址2,命書地址3,命書地址4,命書地址5,命書地址6"
                    u",擇日地址上高,擇日地址0,擇日地址1,擇日地址2,擇日地址3,擇日地址4"
                    u",擇日地址5,擇日地址6,擇日地址7,擇日地址8,擇日地址9"
                    u",擇日地址字型0,擇日地址字型1,擇日地址字型2,擇日地址字型3,擇日地址字型4"
                    u",擇日地址字型5,擇日地址字型6,擇日地址字型7,擇日地址字型8,擇日地址字型9"
                    u",葬課地址上高,葬課地址0,葬課地址1,葬課地址2,葬課地址3,葬課地址4"
                    u",葬課地址5,葬課地址6,葬課地址7,葬課地址8,葬課地址9"
                    u",葬課地址字型0,葬課地址字型1,葬課地址字型2,葬課地址字型3,葬課地址字型4"
                    u",葬課地址字型5,葬課地址字型6,葬課地址字型7,葬課地址字型8,葬課地址字型9"
                    u",姓名組名原則,公司組名原則,別名組名原則,HTML表頭,版權起年,版權終年"
                    u",大字模式,字型比例,螢幕比例,列印比例,命盤比例,解說比例,圖片目錄,線上"
                    u",平台,平台版本1,平台版本2,平台版本3,寬度,高度,唯一檔名,移動共享目錄,"},
    // The birth record. Ages 10 and 11 are counted from the start of spring.
    {u"MyDataProp", u"鍵值,群組,編號,中文原姓名,中文姓名,英文姓名,別名,配偶姓名,姓氏字數,性別"
                    u",血型,建檔日期,陽曆生日,剩幾天生日,年齡,農曆實歲,農曆虛歲,陽曆實歲,陽曆虛歲"
                    u",農曆足實,農曆足虛,陽曆足實,陽曆足虛,節氣實歲,節氣虛歲,立春實歲,立春虛歲"
                    u",自訂紫月,自訂紫日,自訂四柱,吉時,不知生日,經度,緯度,地名,時區,時區調整"
                    u",分宮制,溫度,濕度,稱謂,職業,頭銜,婚姻,子女,介紹"
                    u",住家地址,住家郵遞區號,住家電話,住家傳真,行動電話"
                    u",公司原主名,公司原副名,公司主名,公司副名"
                    u",公司地址,公司郵遞區號,公司電話,公司傳真,電子郵件,網址"
                    u",經歷,備註,記事,變數,長輩名字,姓名組名,公司組名,筆名組名,總數,總筆,多人"
                    u",目前多人,標記總數,自訂用神,自訂喜神,自訂閒神,自訂仇神,自訂忌神,自訂大運"
                    u",自訂命宮,自訂身宮,自訂命宮星曜,自訂宮座齊,胎次"},
    {u"DateProp1", u"年,月,日,時,分,秒,閏月,月總,節日,休假,可用節日"},
    {u"DateProp2", u"系統,節氣年,閏月,星期,季節,節氣,節氣當日,節,土王,土王當日,土王範圍"
                   u",時區,時差,地名,經度,緯度,日出,正午,日落,地點時,地點時差,真太陽時"
                   u",真太陽時差,元運,年紫白,月紫白,日紫白,時紫白,日紫白順逆,時紫白順逆"
                   u",儒略日,廿八宿,年禽,月禽,日禽,時禽,月將,月將中氣,月相,月相系統,日食"
                   u",日食系統,月食,月食系統,使用模式,分宮制"},
    {u"StemProp", u"陰陽,五行,十星,星類,旺相,旺度,數量,透干,通根,化祿,化權,化科,化忌"
                  u",用忌"},
    {u"BranProp", u"陰陽,五行,十星,星類,藏1,藏2,藏3,星1,星2,星3,類1,類2,類3"
                  u",用忌"},
    {u"FGProp", u"陰陽,干支,天干,地支,五行,納音,十星,星類,長生,自坐長生,河洛卦,河洛上卦"
                u",河洛下卦,玄空卦,玄空上卦,玄空下卦,玄空五行,玄空卦運,神煞,神煞值,正沖柱"
                u",正沖歲,正沖年"},
    {u"FiveProp", u"五行,天干,十星,星類,旺相,旺度,數量"},
    {u"Divin8Prop", u"五行,遊年,方位,八門"},
    {u"BJProp", u"卦位,方位,五行"},
    {u"TenStarProp", u"陰陽,五行,天干,地支,十星,星類,旺相,旺度,數量,透干,通根,用忌"},
    // The four-pillar chart. The last seven codes have no word that the
    // object reads.
    {u"BgProp", u"條碼,用神,喜神,閒神,仇神,忌神,旺,相,死,囚,休,胎元,胎息,年空1,日空1"
                u",年空2,日空2,命格,訂格,命卦,命宮柱,命宮干,命宮支,身宮柱,身宮干,身宮支"
                u",秤骨,秤骨無節氣,骨格,三世宮,人元干,人元星,性情,助日主,洩日主"
                u",大運,大運順逆,大運初歲,大運起歲,大運終歲,生肖,季節,節後生天,生後天氣"
                u",交運年,交運月,交運日,交運干,交運節氣,交運天,計運天"
                u",天干提示,地支提示1,地支提示2,六柱天干提示,六柱地支提示1,六柱地支提示2"
                u",陰陽,,,,,,,"},
    // The star-palace chart. The last eight codes have no word that the
    // object reads.
    {u"GvProp", u"條碼,年柱,命主,身主,斗君,年斗,原局,命局,命局納音,來因宮,大限,中限,小限"
                u",太歲入卦,太歲入卦柱,提示,陰陽,,,,,,,,"},
    {u"GvStarProp", u"宮名,宮位,五行,陰陽,廟旺,天干,地支,干支,星級,宮卦,顯示,星曜"},
    {u"GvGonProp", u"天干,宮干,地支,宮支,宮位,宮柱,宮卦,五行,納音,大限,小限,星圖,宮名"},
    {u"GvC4Self0", u"自化祿,自化權,自化科,自化忌"},
    {u"GvC4Self1", u"化出祿,化出權,化出科,化出忌"},
    // The personal-name analysis; the last seven codes have no word that the
    // object reads.
    {u"NameProp", u"條碼,字數,九宮年標,九宮年份,九宮格局,卦象,上卦,下卦,變爻,,,,,,,"},
    // The company-name analysis; the last five codes have no word that the
    // object reads.
    {u"CompProp", u"條碼,字數,主名字數,副名字數,,,,,"},
    {u"NameLayoutProp", u"筆劃,循環筆劃,陰陽,五行,吉凶,天運吉凶,十星,甲子,九宮氣,九宮運,發動"
                        u",陰邊,陽邊"},
    {u"CompLayoutProp", u"筆劃,循環筆劃,陰陽,五行,吉凶,天運吉凶"},
    {u"WordProp", u"Unicode,部首,現代,現代筆劃,康熙,康熙筆劃,康熙頁資,文字五行,姓名用字,繁體,簡體"
                  u",陰邊,陽邊,漢拼,漢拼顯示,注音,筆順,倉頡,分解,康熙章節,康熙解說,康熙字型"
                  u",說文解說1,說文解說2,反切,基因解說,文字,康熙頁碼,康熙頁位,康熙使用,筆劃,五行"},
    // The astrology chart; only its record key is read.
    {u"AstroProp", u"條碼,,"},
    {u"AstroGon", u"第0宮,第1宮,第2宮,第3宮,第4宮,第5宮,第6宮,第7宮,第8宮,第9宮"
                  u",第10宮,第11宮,第12宮"},
    {u"AstroGonProp", u"角度,度,分,秒,星座,地支,24山,主星"},
    {u"PlanetProp", u"名稱,名稱1,角度,度,分,秒,順逆,星座,地支,24山,宮位,相度,相位,相序"
                    u",28宿"},
    {u"SignProp", u"宮位"},
    // The six-line cast: record, notes, how it was cast, the hexagram body
    // and the spirits of the cast. 總數 and 標記總數 stand as in the birth
    // record and every cast record; the cast objects read them as 0.
    {u"DivinProp", u"條碼,總筆,分類,總數,標記總數,取卦方式,事由,自訂,經度,緯度,地名,時區"
                   u",時區調整,建檔日期,備註,批註,變數,用神,取卦六爻,取卦三數,取卦自訂,卦身"
                   u",日沖,月破,空亡,空亡1,驛馬,劫煞,桃花,陰貴,陽貴,干祿,羊刃,天喜,往亡"},
    {u"DivinDivin", u"原卦,本卦,變卦,錯卦,互卦,首卦,首變卦"},
    {u"DivinMas", u"64卦,上卦,下卦,五行,世,應,六合,六沖,游魂,歸魂"},
    {u"DivinBit", u"六爻,五爻,四爻,三爻,二爻,初爻,世爻,應爻"},
    {u"DivinBitProp", u"位置,陰陽,六親,六獸,天干,地支,干支,五行,伏神,形態,回頭生,回頭剋"
                      u",化進神,化退神,九宮,九宮氣,六神,六神解說,空亡"},
    {u"DivinFiveProp", u"旺相,六親,長生,喜用,世爻,應爻"},
    {u"DivinWonProp", u"五行"},
    {u"DivinIntimateProp", u"五行"},
    {u"DivinSUSProp", u"五行,六親"},
    // The plum-blossom cast: the six-line cast's words, with the text it was
    // taken from at code 18.
    {u"PlumProp", u"條碼,總筆,分類,總數,標記總數,取卦方式,事由,自訂,經度,緯度,地名,時區"
                  u",時區調整,建檔日期,備註,批註,變數,用神,取卦文字,取卦三數,取卦自訂,卦身"
                  u",日沖,月破,空亡,空亡1,驛馬,劫煞,桃花,陰貴,陽貴,干祿,羊刃,天喜,往亡"},
    {u"PlumDivin", u"體,用,互上,互下,變"},
    {u"PlumDivinProp", u"五行,吉凶,數量"},
    {u"PlumDivinBit", u"卦,爻"},
    // The Xuan Gua cast record, with the head of every cast record.
    {u"BgDivinProp", u"條碼,總筆,分類,總數,標記總數,事由,自訂,經度,緯度,地名,時區,時區調整"
                     u",建檔日期,備註,批註,變數"},
};

} // namespace

TermTextFamily TermTextScriptProps()
{
    return kLines;
}
