// Built-in term text: calendar words, stems, branches, elements and their cycles.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"DateType", u"陰曆,陽曆,九星"},
    {u"DateType1", u"農,陽"},
    {u"DateTypeCL", u"農曆,公元"},
    {u"DateTypeTW", u"農曆,民國"},
    {u"DateLabel", u"年,月,日,時,分,秒"},
    // The time levels of the flying stars, from the great cycle and its
    // period down to the double hour.
    {u"DateLabelSK", u"元,運,年,月,日,時"},
    {u"EMonth", u",閏"},
    {u"WeekLabel", u"星期,曜"},
    {u"Week", u",日,一,二,三,四,五,六"},
    {u"ChineseWeek", u",日,月,火,水,木,金,土"},
    {u"Five", u"木,火,土,金,水,\u3000"},
    {u"FiveSound", u"海中金,爐中火,大林木,路傍土,劍鋒金,山頭火,澗下水,城頭土,白鑞金,楊柳木"
                   u",井泉水,屋上土,霹靂火,松柏木,長流水,砂中金,山下火,平地木,壁上土,金箔金"
                   u",覆燈火,天河水,大驛土,釵釧金,桑柘木,大溪水,砂中土,天上火,石榴木,大海水"},
    {u"Stem", u"癸,甲,乙,丙,丁,戊,己,庚,辛,壬"},
    {u"Bran", u"亥,子,丑,寅,卯,辰,巳,午,未,申,酉,戌"},
    {u"Bir12", u"豬,鼠,牛,虎,兔,龍,蛇,馬,羊,猴,雞,狗"},
    {u"HourCB", u"早子,丑,寅,卯,辰,巳,午,未,申,酉,戌,亥,夜子"},
    {u"HourCBTime", u"00~01,01~03,03~05,05~07,07~09,09~11"
                    u",11~13,13~15,15~17,17~19,19~21,21~23"
                    u",23~00"},
    {u"JH0AB", u"節前,節後"},
    {u"JH1AB", u"氣前,氣後"},
    {u"Season", u"冬,春,夏,秋"},
    {u"JH", u"小寒,大寒,立春,雨水,驚蟄,春分,清明,穀雨,立夏,小滿,芒種,夏至,小暑"
            u",大暑,立秋,處暑,白露,秋分,寒露,霜降,立冬,小雪,大雪,冬至"},
    {u"LunarMonth", u",正,二,三,四,五,六,七,八,九,十,十一,十二"},
    {u"LunarDay", u",初一,初二,初三,初四,初五,初六,初七,初八,初九,初十,十一,十二,十三"
                  u",十四,十五,十六,十七,十八,十九,二十,廿一,廿二,廿三,廿四,廿五,廿六"
                  u",廿七,廿八,廿九,三十,卅一"},
    {u"GB", u"九紫,一白,二黑,三碧,四綠,五黃,六白,七赤,八白,九紫"},
    {u"GlobeSeat", u"北緯,東經,南緯,西經,°,度"},
    {u"GlobeSeatSymbol", u"N,E,S,W,°"},
    {u"MoonPhase", u",朔,上弦,望,下弦"},
    {u"MoonPhaseSymbol", u",🌑,🌓,🌕,🌗"},
    {u"Won", u"旺,相,死,囚,休"},
    {u"TenStar", u"正印,比肩,劫財,食神,傷官,偏財,正財,七殺,正官,偏印"},
    {u"TenStar1", u"印,比,劫,食,傷,才,財,殺,官,梟"},
    {u"TenStarType", u"印,比劫,食傷,財,官殺"},
    {u"CS", u"養,長生,沐浴,冠帶,臨官,帝旺,衰,病,死,墓,絕,胎"},
    {u"CS1", u"養,生,浴,帶,臨,旺,衰,病,死,墓,絕,胎"},
    // Two column headings, then era captions each followed by the first day
    // of its era, the reference dates of the nine-palace reading of a name.
    {u"Gon9Date", u"紀元,起算日期,公元,1/01/01,民國,1912/10/10,中國,1949/10/01"
                  u",日本平成,1989/01/08,馬來西亞,1957/08/31,新加坡,1965/08/09"
                  u",韓國,1945/08/15,印尼,1946/08/23,泰國,1928/12/05"},
    {u"ML", u"絕,名,財,官,利,交,敗,衰,煞"},
    {u"LL", u"長生,冠帶,臨官,帝旺,衰,病,死,絕,胎,養"},
    // The sixty year generals, read by the sixty-cycle number of the year
    // (0 is 癸亥, 1 is 甲子), after the names of the common temple roll.
    {u"TS", u"虞程,金辨,陳材,耿章,沈興,趙達,郭燦,王清,李素,劉旺,康志,施廣,任保,郭嘉,汪文"
            u",曾光,伍仲,董德,鄭但,陸明,魏仁,方杰,蔣崇,白敏,封齊,鄒鏜,潘佑,鄔桓,范寧,彭泰"
            u",徐單,張詞,楊仙,管仲,唐杰,姜武,謝燾,虞起,湯信,賀諤,皮時,李誠,吳遂,文折,繆丙"
            u",俞志,程寶,化秋,葉堅,丘德,朱得,張朝,萬清,辛亞,楊彥,黎卿,傅黨,毛梓,石政,洪充"},
    {u"Star28", u"昴,張,尾,壁,井,亢,女,虛,畢,翼,箕,奎,鬼,氐,房,危,觜,軫,斗,婁"
                u",柳,星,心,室,參,角,牛,胃"},
    {u"Star28Five", u"日,月,火,水,木,金,土,日,月,火,水,木,金,土,日,月,火,水,木,金"
                    u",土,日,月,火,水,木,金,土"},
    {u"CeDay", u"建,除,滿,平,定,執,破,危,成,收,開,閉"},
    {u"BoDay", u"寶,義,制,和,伐"},
    {u"SolarEclipse", u"無,日全食,日偏食,日環食,全環食"},
    {u"MoonEclipse", u"無,月全食,月偏食,半影月食"},
    // Sunrise, transit and sunset, in the order of a day's rise-and-set row.
    {u"Sun", u"日出,中天,日落"},
    // The 120 divisions (分金) of 3 degrees, five to a mountain from the start
    // of 壬, as the luopan's division ring shows them: only the second and
    // fourth of each mountain carry a pillar (丙丁 and 庚辛 stems), the others
    // stay empty; the second list holds the nayin element of each named one.
    {u"Inter60", u",丁亥,,辛亥,,,丙子,,庚子,,,丙子,,庚子,"
                 u",,丁丑,,辛丑,,,丁丑,,辛丑,,,丙寅,,庚寅,"
                 u",,丙寅,,庚寅,,,丁卯,,辛卯,,,丁卯,,辛卯,"
                 u",,丙辰,,庚辰,,,丙辰,,庚辰,,,丁巳,,辛巳,"
                 u",,丁巳,,辛巳,,,丙午,,庚午,,,丙午,,庚午,"
                 u",,丁未,,辛未,,,丁未,,辛未,,,丙申,,庚申,"
                 u",,丙申,,庚申,,,丁酉,,辛酉,,,丁酉,,辛酉,"
                 u",,丙戌,,庚戌,,,丙戌,,庚戌,,,丁亥,,辛亥,"},
    {u"Inter60Five", u",土,,金,,,水,,土,,,水,,土,"
                     u",,水,,土,,,水,,土,,,火,,木,"
                     u",,火,,木,,,火,,木,,,火,,木,"
                     u",,土,,金,,,土,,金,,,土,,金,"
                     u",,土,,金,,,水,,土,,,水,,土,"
                     u",,水,,土,,,水,,土,,,火,,木,"
                     u",,火,,木,,,火,,木,,,火,,木,"
                     u",,土,,金,,,土,,金,,,土,,金,"},
};

} // namespace

TermTextFamily TermTextCalendar()
{
    return kLines;
}
