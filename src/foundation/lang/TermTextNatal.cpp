// Built-in term text: four pillars, names and characters, western astrology.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    // The five element roles, then the word that follows a role ("用神").
    {u"SUS", u"用,喜,閒,仇,忌,神"},
    // The organ of each stem, by stem code (癸 first, as in the stem list).
    {u"BodyName", u"腎,膽,肝,小腸,心,胃,脾,大腸,肺,膀胱"},
    {u"BgLayout", u"正印,建祿,羊刃,食神,傷官,偏財,正財,七殺,正官,偏印,化木,化火,化土,化金,化水"
                  u",曲直,炎上,稼穡,從革,潤下,從兒,從財,從殺,從勢,從旺,特殊"},
    {u"God", u"太極貴人,天乙貴人,文昌,學堂,詞館,金輿,羊刃,紅艷,飛刃,流霞,祿神,喪門"
             u",日驛馬,日桃花,日血刃,華蓋,將星,劫煞,隔角,亡神,天德,天德合,月德,月德合"
             u",月血刃,飛廉,天醫,元辰,天喜,紅鸞,勾絞,孤辰,寡宿,金匱,龍德,天狗,大耗"
             u",五鬼,災煞,年驛馬,年桃花,年血刃,三奇,金神,福星,六秀,魁罡,十靈,進神"
             u",天赦,陰陽煞,掛劍煞"},
    {u"BabyBad", u"鬼門關,五鬼關,天狗關,埋兒關,天吊關,短命關,和尚關,湯火關,夜啼關,撞命關"
                 u",直難關,水火關,深水關,四柱關,將軍箭,浴盆關,斷橋關,閻王關,下情關,百日關"
                 u",四季關,金鎖關,落井關,雞飛關,取命關,雷公關,斷腸關,千日關,急腳關,鐵蛇關"
                 u",白虎關"},
    {u"Taisa0", u"病符,太歲,太陽,喪門,太陰,官符,死符,歲破,龍德,白虎,福德,弔客"},
    // The twelve spirits before the year, counted like the list above.
    {u"Taisa1", u"病符,歲建,晦氣,喪門,貫索,官符,小耗,大耗,龍德,白虎,天德,弔客"},
    // The twelve palaces counted backwards from the life palace; the female
    // and the male set differ in the spouse palace only.
    {u"TaisaGon0", u"命宮,財帛,兄弟,田宅,男女,奴僕,夫妻,疾厄,遷移,官祿,福德,相貌"},
    {u"TaisaGon1", u"命宮,財帛,兄弟,田宅,男女,奴僕,妻妾,疾厄,遷移,官祿,福德,相貌"},
    // What each spirit of the first Tai Sui list brings in its year.
    {u"TaisaDoc0", u"病符臨身，多病痛，宜保養身體"
                   u",太歲當頭，諸事宜守，宜安太歲"
                   u",太陽照命，得男貴人扶持"
                   u",喪門主孝服悲傷，忌探喪弔孝"
                   u",太陰照命，得女貴人扶持"
                   u",官符主官非口舌，慎防訴訟"
                   u",死符主病災破財，凡事謹慎"
                   u",歲破沖太歲，主變動耗財"
                   u",龍德吉星，逢凶化吉，有貴人助"
                   u",白虎主血光傷災，出入小心"
                   u",福德吉星，福祿臨門，諸事順遂"
                   u",弔客主悲泣哀傷，忌探病弔喪"},
    {u"UseBadGod", u"實用神,實忌神,虛用神,虛忌神"},
    // Strength classes of the scored method: weak, true follow, strong,
    // true dominant, false follow, false dominant.
    {u"LDRLayout", u"身弱,真從,身強,真專旺,假從,假專旺"},
    {u"FG6TS", u"天干提示：,地支提示：,●,合,合化,三合,半合,拱合,暗合,三會,相沖,相害,相破,自刑"
               u",無恩之刑,持勢之刑,無禮之刑"},
    {u"Bg5", u"根,苗,花,果,命"},
    {u"Phonetic", u"ㄅ,ㄆ,ㄇ,ㄈ,ㄉ,ㄊ,ㄋ,ㄌ,ㄍ,ㄎ,ㄏ,ㄐ,ㄑ,ㄒ,ㄓ,ㄔ,ㄕ,ㄖ,ㄗ,ㄘ"
                  u",ㄙ,ㄧ,ㄨ,ㄩ,ㄚ,ㄛ,ㄜ,ㄝ,ㄞ,ㄟ,ㄠ,ㄡ,ㄢ,ㄣ,ㄤ,ㄥ,ㄦ,˙,ˊ,ˇ,ˋ"},
    {u"UseWordFive", u"納音五行,字庫五行,河圖五行"},
    {u"CompLayout", u"主運格,基礎格,總運格"},
    {u"NameLayout", u"天格,人格,地格,總格,外格"},
    // House n at entry n mod 12, so the twelfth house stands first, as in
    // the cusp records.
    {u"House", u"玄秘,命宮,財帛,兄弟,田宅,子女,奴僕,夫妻,疾厄,遷移,官祿,福德"},
    {u"Sign", u"白羊,金牛,雙子,巨蟹,獅子,處女,天秤,天蠍,射手,摩羯,寶瓶,雙魚"},
    // The twenty bodies and points a date computes, then the four main
    // asteroids and the vertex.
    {u"Planet", u"太陽,月亮,水星,金星,火星,木星,土星,天王星,海王星,冥王星,凱龍星,北交點"
                u",南交點,月孛,紫氣,福點,上升,天底,下降,天頂,穀神星,智神星,婚神星,灶神星"
                u",宿命點"},
    {u"SignSymbol", u"♈,♉,♊,♋,♌,♍,♎,♏,♐,♑,♒,♓"},
    {u"PlanetSymbol", u"☉,☽,☿,♀,♂,♃,♄,♅,♆,♇,⚷,☊,☋,⚸,炁,⊗,AC,IC,DC,MC,⚳,⚴,⚵,⚶,Vx"},
    {u"AspectSymbol", u"☌,⚺,∠,⚹,□,△,⚼,⚻,☍"},
    // One name per house-system letter of the ephemeris, in letter order;
    // the last letter (whole signs) has no entry.
    {u"HouseSys", u"Placidus,Koch,Porphyry,Regiomontanus,Campanus,Equal,Vehlow,Meridian"
                  u",Horizon,Topocentric,Morinus,Alcabitius,Gauquelin,Krusinski"},
};

} // namespace

TermTextFamily TermTextNatal()
{
    return kLines;
}
