// Built-in term text: property names of the board, date-selection and house
// objects that scripts read. One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

// Every stored cast starts its list with the same record words: bar code,
// record count, category, then 總數 and 標記總數 (the birth record's words,
// which a cast answers with 0), the cast's own kind words, the question and
// the place.
const TermTextLine kLines[] = {
    {u"GvDivinProp", u"條碼,總筆,分類,總數,標記總數,牌類,牌陣,事由,自訂,經度,緯度,地名"
                     u",時區,時區調整,建檔日期,備註,批註,變數,牌名,左註,右註,中註,撲克用事,撲克文字"},
    {u"CMDJProp", u"條碼,總筆,分類,總數,標記總數,事由,自訂,經度,緯度,地名,時區,時區調整"
                  u",建檔日期,備註,批註,變數,用盤,節氣宮位,12神"},
    {u"CMDJMpProp", u"直符,直使,符首,陰陽,局數,旬首"},
    {u"CMDJMpGonProp", u"地盤,天盤,九星,九宮,八門,八神,支神,天盤暗干,天盤飛支,地盤暗干,地盤飛支"
                       u",人盤暗干,人盤飛支,陰盤引干,吉格數量,凶格數量"},
    {u"CMDJGonProp", u"五行,卦位,方位"},
    {u"GoldProp", u"條碼,總筆,分類,總數,標記總數,事由,經度,緯度,地名,時區,時區調整,建檔日期"
                  u",備註,批註,變數,占式,將神,貴神,用爻,自訂,自訂月將,自訂年柱,自訂月柱"
                  u",自訂日柱,自訂時柱,自訂行年"},
    {u"Gold4Prop", u"天干,地支,干支,五行,旺相"},
    {u"SixzProp", u"條碼,總筆,分類,總數,標記總數,事由,經度,緯度,地名,時區,時區調整,建檔日期"
                  u",備註,批註,變數,占式,局數,自訂,自訂月將,自訂年柱,自訂月柱,自訂日柱"
                  u",自訂時柱,自訂行年,自訂干上神,自訂局數"},
    {u"SixzTrans3Prop", u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"
                        u",六親"},
    {u"SixzClass4Prop", u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"},
    {u"SixzGonProp", u"天盤,天盤五行,地盤,地盤五行,天將,天將五行,遁干,遁干五行,空亡,坐空亡"},
    {u"SixzGodProp", u"五行,天盤,天盤五行,地盤,地盤五行"},
    {u"SixzFlowProp", u"行年干,行年支,行年柱,行年齡"},
    // The god directions stand in the order the day engine keeps them, the
    // third money-god tradition and the treasury included.
    {u"SeldayProp", u"建除,寶義,胎神,胎神方,登貴1,登貴2,的呼1,的呼2,的呼歲1,的呼歲2,沖肖,沖歲"
                    u",煞方,喜神方,福神方,財神方,財神方1,財神方2,財庫方,陽貴方,陰貴方"
                    u",財神方位,喜神方位,貴神方位,嫁娶周堂,嫁娶白虎,移柩周堂,除靈周堂"
                    u",吉神,凶神,憲宜,協紀,通宜,農宜,農忌"},
    {u"SelMiscProp", u"變數"},
    {u"SelMarryProp", u"變數"},
    {u"SelInterProp", u"變數"},
    {u"SelMixProp", u"變數"},
    {u"SelSKProp", u"變數"},
    {u"SelDSProp", u"變數"},
    // The purple-white charts of the year, month and day that the day engine
    // flies for the selected day.
    {u"SeldaySKProp", u"年紫白,月紫白,日紫白"},
    {u"HouseProp", u"八宅,玄空,乾坤,紫白"},
    // After the engine's seat and facing mountains come the record's own
    // settings: occupants, the deceased of the grave checks, the user's
    // centre stars and house trigram.
    {u"HouseDataProp", u"條碼,總筆,分類,總數,標記總數,名稱,地址,電話,坐度,經度,緯度,地名"
                       u",時區,時區調整,建檔日期,經歷,備註,批註,變數,山,向,自訂坐度"
                       u",人員總數,亡命,自訂山星,自訂向星,自訂宅卦"},
    {u"HouseBJProp", u"宅卦"},
    {u"HouseBJDivinProp", u"遊年,五行,方位"},
    {u"HouseSKProp", u"元運,地運,起星,正城門,副城門,暗建煞,飛太歲,格局,山星反吟,向星反吟"
                     u",山星伏吟,向星伏吟"},
    // A flying-star palace: period star, the chart in force, the ordinary
    // (下卦) and the replacement (替卦) charts, position, and the stars of the
    // flow year, month, day and hour.
    {u"HouseSKGonProp", u"運,運五行,山,山五行,山衰旺,向,向五行,向衰旺,卦象,關煞"
                        u",下山,下山五行,下山衰旺,下向,下向五行,下向衰旺,下卦象,下關煞"
                        u",替山,替山五行,替山衰旺,替向,替向五行,替向衰旺,替卦象,替關煞"
                        u",方位,年紫白,月紫白,日紫白,時紫白"},
    {u"HouseCKProp", u"原局,變局"},
    {u"HouseCKSeat8Prop", u"先天,後天,賓,客,天劫,地刑,案劫,輔卦"},
    {u"HouseCKSeat24Prop", u"庫池,正曜,天曜,地曜,水口1,水口2,水口3,水口4,正竅"},
    {u"HouseGBGonProp", u"星,五行,方位,關煞,年紫白,月紫白,日紫白,時紫白"},
    {u"HouseVar", u"人員姓名,人員生日,人員性別,人員命卦"},
    {u"CompassProp", u"坐度,向度,坐山,向首"},
    {u"NetDataProp", u"ID,解說項目1,解說項目2,解說項目3,類別,姓名0,姓名1,性別0,性別1,胎次0,胎次1"
                     u",曆法0,曆法1,年0,月0,日0,時0,分0,年1,月1,日1,時1,分1"
                     u",閏月0,閏月1,姓氏字數0,姓氏字數1,流年,流月,流日,流時,流年1,流月1,流日1,流時1"
                     u",公司主名,公司副名,占卦年,占卦月,占卦日,占卦時,占卦分,用神,六爻,問事,文字"},
};

} // namespace

TermTextFamily TermTextBoardProps()
{
    return kLines;
}
