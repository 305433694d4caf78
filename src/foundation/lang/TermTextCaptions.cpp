// Built-in term text: option captions and chart-page labels.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"SoftOp", u"全域參數,系統參數,曆法參數,八字參數,紫微參數,命名參數,卜卦參數,梅花參數"
                u",紫卦參數,奇門參數,金口參數,六壬參數,擇日參數,風水參數"},
    // Program settings: the words in the order of the settings binding,
    // the birthday nine-star display last.
    {u"SysOpProp", u"存檔,預設,語言,密碼,列印顏色,字型,抬頭,地址,命盤顯示參數,命盤列印參數"
                   u",四柱順序,行運柱順序,行運順序,週始日,年代,民國相容,農曆日期,公元標題"
                   u",民國標題,文字筆劃,文字簡繁,文字五行,納音五行,解說底圖,解說純文"
                   u",備註純文,顯示命理程式,顯示標題程式,生日紫白"},
    {u"DateOp", u"命術,卜卦,梅花,玄卦,紫卦,奇門,金口,六壬,擇日,風水"},
    {u"DateOpProp", u"預設,年柱交接,生肖交接,子時排法,八字命宮排法,八字身宮排法,月將排法"
                    u",月禽排法,南半球排法,玄空卦排法,日紫白模式,時紫白排法,使用真太陽時,容許度"},
    {u"BgOpProp", u"存檔,預設,顯示參數,列印參數,子時排法,八字秤骨排法,八字長生排法,年齡排法"
                  u",喜用排法,太歲排法,羊刃排法,神煞排法,神煞支對支,大運陰陽排法,大運歲數排法"
                  u",大運排法,先天體檢排法,顯示孤寡,藏干位置,藏干,十星$,長生$,歲宮$"
                  u",太歲$,神煞$,神煞顯示"},
    // Star-palace options in the order of their fields: the casting rules,
    // the Tian Kui and Tian Yue data, the flow rules, then the tables.
    {u"GvOpProp", u"存檔,預設,顯示參數,列印參數,子時排法,閏月處理,宮位用閏,月系用閏,加閏起紫"
                  u",節氣排盤,宮位斗君論節氣,命主排法,身主排法,命局排法,專案雲岫閣,大限排法"
                  u",大限宮干排法,大限間隔,小限排法,童限排法,本命四化排法,行運四化排法"
                  u",羊陀排法,火鈴排法,天馬排法,天空排法,解神排法,歲破排法,博士排法"
                  u",傷使排法,恩光排法,截空排法,旬空排法,長生排法,長生順逆,歲星排法"
                  u",玄真奇門,天魁排法,天鉞排法,流年排法,流月排法,行運節氣,玄空天地人"
                  u",四化,四化$,旺度,旺度$,星曜順序"},
    {u"NameOpProp", u"存檔,預設,顯示參數,列印參數,五行排法,筆劃循環排法,姓名格局算法"
                    u",複姓人格排法,外格排法,名卦排法,吉凶$,筆劃吉凶,顯示文字,顯示文字部首"
                    u",顯示文字納音"},
    {u"DivinOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法,三數排法,時間卦排法,變爻排法"
                     u",長生排法,伏神排法,納甲排法,變卦六親排法,體用吉凶排法,顯示五行顏色"
                     u",顯示爻符,顯示裝卦干,顯示六親,顯示六獸"},
    {u"PlumOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法,二數排法,三數排法,長生排法,伏神排法"
                    u",納甲排法,變卦六親排法,體用吉凶排法,顯示五行顏色,顯示爻符,顯示裝卦干"
                    u",顯示六親,顯示六獸,互卦順序,顯示吉凶"},
    {u"BgDivinOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法"},
    {u"GvDivinOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法"},
    {u"CMDJOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法,年盤定局,月盤定局,日盤定局,時盤定局"
                    u",置閏天數,中宮排法,八門排法,九星排法,星門轉法,格局排法,九宮排法,八神排法"
                    u",排盤排法,天盤排法,馬星排法,貴人排法,暗干換甲,符首換甲,方位顯示"
                    u",中宮天地盤,顯示飛干,顯示暗干,前後直符,八神名稱,排盤樣式,奇門外圈"
                    u",吉凶顯示,八門顏色,九星顏色,八神顏色"},
    {u"GoldOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法,貴人排法,旺相排法,六壬貴神$[]"
                    u",金口貴神$[]"},
    {u"SixzOpProp", u"存檔,預設,顯示參數,列印參數,年齡排法,貴人排法,貴人天干排法,涉害排法"
                    u",遁干排法,顯示四課天盤遁干,六壬貴神$[]"},
    {u"SelOpProp", u"存檔,預設,顯示參數,列印參數,開市周堂,吉神顯示,凶神顯示,用事顯示,吉神順序"
                   u",凶神順序,用事順序"},
    // House options in the order of their fields: eight mansions, flying
    // stars, purple-white stars, Qian Kun layouts, grave siting.
    {u"HouseOpProp", u"存檔,預設,顯示參數,列印參數,隨坐山轉,八宅方盤山度,八宅圓盤刻度,衰旺排法"
                     u",衰旺等級,衰旺計算,起星度數,運星數字$,山星數字$,向星數字$,玄空方盤山度"
                     u",玄空圓盤刻度,顯示六四卦,顯示關煞,顯示山衰旺,顯示向衰旺,顯示八方位"
                     u",顯示行運紫白,城門刻度,排龍刻度,九星砂法刻度,輔星水法刻度,紫白數字$"
                     u",紫白方盤山度,紫白圓盤刻度,顯示紫白八方,顯示紫白關煞,顯示紫白行運"
                     u",輔卦排法,變局排法,龍門八局刻度,顯示龍門八局英文,仙命座山,仙命沖山"
                     u",仙命殺山,仙命三合喪山,仙命喪坑喪窟,仙命刺害殺,仙命刑山,仙命官符山"
                     u",仙命三殺方,造葬點地刻度"},
    {u"MpTitle", u"命理排盤"},
    // Shared page words: person header, place and solar time, divination
    // time, footer lines, chart levels.
    {u"MpMisc", u"姓名,性別,出生,陽曆,農曆,干支,出生地,經度,緯度,真太陽時,平太陽時,慢,快"
                u",時差,夏令時間,日出,正午,日落,節氣,閏月,占時,晝占,夜占,占事,求測者"
                u",虛歲,實歲,排盤時間,時區：,地址,電話,備註,列印日期,製表,命盤,本命"
                u",大運,流年,流月,流時"},
    // Four-pillar page: header, pillar rows, notes, strips and tables.
    {u"MpBgMisc", u"屬,姓名,性別,出生,命主,天干,地支,藏干,十神,運,納音,地支神煞,四柱神煞"
                  u",十二長生,．,空亡,起運,出生後,年,個月又,天上大運,每逢,或,年,後"
                  u",天交大運,日主旺度,五行旺相,五行比例,大運,宮,太歲,命宮,解說,命格,訂格"
                  u",胎元,胎息,年空,日空,人元用事,人元自訂,命卦,八宅,四吉星,四凶星,方位"
                  u",守命,小運,流月,流日,流年,年歲,玄空,太玄,節後,天出生,自坐,支,宮名"
                  u",太極,身宮"},
    {u"MpGvMisc", u"生年,命局,命主,身主,子斗,流斗,斗君,原,陰陽,命宮,身宮,節氣四柱,不論節氣"
                  u",來因"},
    // Name page: character data, year-branch relations, name hexagram.
    {u"MpNameMisc", u"文字,繁體,康熙筆劃,簡體,部首,現代筆劃,劃,五行,三合,三會,六合,沖,刑,破"
                    u",害,生肖,三才,➀,修正,姓名卦象"},
    // Day page of date selection: the day's entries, the person checks,
    // the hour table, directions and the seasonal days.
    {u"MpSelMisc", u"宜,忌,吉時,凶時,正沖,沖,煞,登貴,的呼,土王用事,密日,元,將,烏兔,胎神"
                   u",彭祖百忌,納音,不取,宜事不取,忌諸吉事,宿,建除,黃道,黑道,九星,日破大凶"
                   u",諸事勿用,破,害,刑,殺,箭刃,回頭貢殺,吉凶神,吉神,凶神,時辰,吉方,喜神"
                   u",財神,初伏,中伏,末伏,入梅,出梅,社日,氣前,氣後"},
    {u"MpDivinMisc", u"本卦,互卦,變卦,日沖,月破,桃花,劫煞,驛馬,卦身,首卦,空亡,羊刃,干祿,往亡"
                     u",天喜,貴人,四土,六親,變爻,六獸,世應,裝卦,伏神,沖,刑,空,身,事由"
                     u",自訂四柱"},
    {u"MpPlumMisc", u"體,用,互,互,變"},
    {u"MpCMDJMisc", u"陰%s局,陽%s局,訂陰%s局,訂陽%s局,符首,直使,旬,宮,日家奇門,陰遁,陽遁"
                    u",自訂四柱及局數,自訂四柱,年空,月空,日空,時空,直符,門,轉%d宮,未符"
                    u",過符,刻"},
    // Rule names of the Qi Men options, one per option value; the hour,
    // day, month and year lists begin with the caption of their option.
    {u"MpCMDJMiscHour", u"時盤定局,置閏一元一局,置閏十辰一局,拆補一元一局,拆補十辰一局,茅山法"
                        u",道家陰盤,刻家陽盤,刻家陰盤"},
    {u"MpCMDJMiscDay", u"日盤定局,置閏法,拆補法,一日一局,二十日一局,日家八門順行,日家八門順逆"},
    {u"MpCMDJMiscMonth", u"月盤定局,一元一局,十月一局,一月一局,陽遁一元一局"},
    {u"MpCMDJMiscYear", u"年盤定局,一元一局,一年一局,陽遁二十年一局"},
    {u"MpCMDJMiscTP", u"天盤轉宮,天盤飛宮,天盤飛宮二法,玄空天盤"},
    {u"MpCMDJMiscDoor", u"八門轉宮,八門順飛,八門順逆飛,八門飛經中宮,八門飛不入中,轉宮中五寄坤"
                        u",玄空八門"},
    {u"MpCMDJMiscStar9", u"九星轉宮,九星順飛,九星順逆飛,轉宮入中伏吟,九星從局飛"},
    {u"MpCMDJMiscGod8", u"陽順陰逆,陽逆陰順,八神飛宮,八神飛宮二法,八神轉宮,旬內不變,玄空八神"},
    {u"MpSixzMisc", u"日空,時空,占法,月將,後,將,課,依月建,依月份,第%s局,訂%s局,訂干上神"
                    u",年命,行年,自訂四柱及六壬,自訂四柱及金口"},
    // House page: seat and facing marks, the techniques, the chart kinds.
    {u"MpHouseMisc", u"山,向,囚星,八宅,玄空,乾坤國寶,造葬點地,下卦,起星,紫白"},
    // The main screen's modules by number, the program title first, then
    // the nine groups of its list.
    {u"ModuleNameList", u"VOJ 命理大全,八字命盤,奇門遁甲,紫微斗數,擇日,六爻卜卦,姓名學,羅盤風水,八宅風水"
                        u",玄空飛星,乾坤國寶,金口訣,大六壬,七政四餘,西洋占星,梅花易數,八字玄卦,姓名印鑑"
                        u",七政星盤,生肖分析,造葬風水,紫白風水,紫微牌卦,文字字典,保留,萬年曆,飛星擇日"
                        u",斗首擇日,天星擇日,雲端服務,月曆,數字占卜一,數字占卜二,命理分析一,命理分析二"
                        u",命理分析三,命理分析四,命理分析五,命理分析六,網路書店,智慧語錄"},
    // The same modules by their short names, for captions with little room.
    {u"ModuleShortNameList", u"命理大全,八字,奇門,紫微,擇日,六爻,姓名,羅盤,八宅"
                             u",玄空,乾坤,金口訣,六壬,七政,占星,梅花,玄卦,印鑑"
                             u",星盤,生肖,造葬,紫白,牌卦,字典,保留,萬年曆,飛星擇日"
                             u",斗首擇日,天星擇日,雲端,月曆,數字一,數字二,分析一,分析二"
                             u",分析三,分析四,分析五,分析六,書店,語錄"},
    {u"ModuleGroupNameList", u"命理,擇日,開運,卜卦,三式,風水,其他,工具,智慧"},
};

} // namespace

TermTextFamily TermTextCaptions()
{
    return kLines;
}
