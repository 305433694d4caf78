// Built-in term text: the twelve-palace star chart (palaces, stars, spirits,
// transformations and the periods of the flowing charts).
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

// The three rings of twelve under their common names. The Zhanyan and Daoist
// presets rename the rings through lists of their own; no form particular to
// those schools is recorded, so their lists carry these names.
constexpr QStringView kGeneralFront = u"將星,攀鞍,歲驛,息神,華蓋,劫煞,災煞,天煞,指背,咸池,月煞,亡神";
constexpr QStringView kYearsFront = u"歲建,晦氣,喪門,貫索,官符,小耗,大耗,龍德,白虎,天德,弔客,病符";
constexpr QStringView kDoctors = u"博士,力士,青龍,小耗,將軍,奏書,飛廉,喜神,病符,大耗,伏兵,官府";

const TermTextLine kLines[] = {
    {u"Gon", u"父母,命,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德,身"},
    {u"Gon1", u"父,命,兄,夫,子,財,疾,遷,僕,官,田,福,身"},
    // The star codes of the chart engine: 14 main stars, the year-stem,
    // year-branch, month and hour stars, the twelve stages from 長生, the
    // twelve doctors from 博士, 天使 and 天傷, then the stars that only some
    // schools place (the second void, the two horses, the split void, the
    // year-stem 文昌 and 文曲, the Zhongzhou 大耗 and 斗君).
    {u"Star", u"紫微,天機,太陽,武曲,天同,廉貞,天府,太陰,貪狼,巨門,天相,天梁,七殺,破軍"
              u",祿存,擎羊,陀羅,天魁,天鉞,天官,天福,天廚,截空,天馬,天空,天哭,天虛"
              u",龍池,鳳閣,紅鸞,天喜,孤辰,寡宿,蜚廉,破碎,歲破,年解,月德,天才,天壽"
              u",左輔,右弼,天刑,天姚,解神,天巫,天月,陰煞,三台,八座,恩光,天貴"
              u",文昌,文曲,火星,鈴星,地劫,地空,台輔,封誥"
              u",長生,沐浴,冠帶,臨官,帝旺,衰,病,死,墓,絕,胎,養"
              u",博士,力士,青龍,小耗,將軍,奏書,飛廉,喜神,病符,大耗,伏兵,官府"
              u",天使,天傷,旬空,副旬,命馬,月馬,截路,空亡,生昌,中州大耗,斗君,生曲"},
    {u"JC", kGeneralFront},
    {u"SC", kYearsFront},
    {u"SCShow", kYearsFront},
    {u"JC_ZYGV", kGeneralFront},
    {u"JC_DJGV", kGeneralFront},
    {u"SC_ZYGV", kYearsFront},
    {u"SC_DJGV", kYearsFront},
    // The twelve years-front spirits as the Zhongzhou school names them: the
    // seventh is 歲破, its 大耗 being placed by a rule of its own.
    {u"SC_ZZGV", u"歲建,晦氣,喪門,貫索,官符,小耗,歲破,龍德,白虎,天德,弔客,病符"},
    {u"BS_DJGV", kDoctors},
    {u"BSShow", kDoctors},
    // The miscellaneous spirits in the engine's code order, keyed by the year
    // branch, the year stem, the month or the hour as their rules are. A code
    // whose placement rule matches no spirit of the classical year, month and
    // hour tables stays empty rather than carry a guessed name (8, 15, 17, 19, 25).
    {u"MiscStar", u"披頭,三刑,六害,地解,黃旛,吞陷,災煞,暴敗,,血刃,歲殿,國印,飛刃,金輿,斗標"
                  u",,生氣,,死神,,劫煞,咸池,攀鞍,大耗,紅艷,,卷舌,天醫,學堂,流霞,天狗"},
    {u"FlowStar", u"流祿,流羊,流陀,流魁,流鉞,流昌,流曲,流火,流鈴,流馬,流鸞,流喜,流哭"
                  u",流虛,流空,流斗"},
    {u"Change4", u"化祿,化權,化科,化忌"},
    // Each set is a text of one symbol per code; position 0 shows nothing.
    {u"Change4Symbol", u",祿權科忌,ＡＢＣＤ"},
    // Brightness from 廟 to 閑, then six numbered levels of the user's tables.
    {u"Pro", u"廟,旺,得,利,平,不,陷,閑,１,２,３,４,５,６"},
    {u"ProSymbol", u",廟旺得利平不陷閑１２３４５６,◎○△△△╳╳╳１２３４５６,１２３４５６７➀➁➂➃➄➅➆"
                   u",➀➁➂➃➄➅➆❶❷❸❹❺❻❼"},
    {u"Flow", u",大限,中限,小限,流年,流月,流日,流時"},
    {u"Flow1", u",大,中,小,年,月,日,時"},
    // A bureau's code is its number; there is no bureau one or zero.
    {u"FiveBoard", u",,水二局,木三局,金四局,土五局,火六局"},
    // Per palace branch (亥 first), the stems the palace takes in years of
    // 甲己, 乙庚, 丙辛, 丁壬 and 戊癸, by the five-tigers rule.
    {u"GonFix", u"乙丁己辛癸,丙戊庚壬甲,丁己辛癸乙,丙戊庚壬甲,丁己辛癸乙,戊庚壬甲丙"
                u",己辛癸乙丁,庚壬甲丙戊,辛癸乙丁己,壬甲丙戊庚,癸乙丁己辛,甲丙戊庚壬"},
    {u"GvHint", u"年柱定局.,算本月.,月中分界.,算下月.,宮位論.,宮位不論.,月系論.,月系不論."
                u",本月加閏月天數求紫微.,排盤論節氣.,排盤月系論節氣.,排盤年柱論節氣.,宮位斗君不論節氣."
                u",中州地盤.,中州人盤.,夜子算隔天.,變局.,(星動),定命宮在,定身宮在,定大限%s起"
                u",定大限%d歲起,定小限,特殊排法:命局.紫微.大運.,斗君起1月.,流年起1月.,寅宮起1月."
                u",派別星曜.,吉時生日以%s時排紫微."},
};

} // namespace

TermTextFamily TermTextStarPalace()
{
    return kLines;
}
