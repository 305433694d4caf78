// Built-in term text: feng shui.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Pos4", u"北,東,南,西"},
    {u"Pos8", u"正南,正北,西南,正東,東南,中宮,西北,正西,東北"},
    {u"Seat8", u"坎,艮,震,巽,離,坤,兌,乾,中"},
    {u"Seat8Pos", u"正北,東北,正東,東南,正南,西南,正西,西北,中宮"},
    {u"Seat24", u"壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉"
                u",辛,戌,乾,亥,中"},
    // The same 72 seat-facing lines in the short almanac form: seat and
    // facing mountain, then the leaning pair.
    {u"ST", u"壬丙兼亥巳,壬丙,壬丙兼子午,子午兼壬丙,子午,子午兼癸丁"
            u",癸丁兼子午,癸丁,癸丁兼丑未,丑未兼癸丁,丑未,丑未兼艮坤"
            u",艮坤兼丑未,艮坤,艮坤兼寅申,寅申兼艮坤,寅申,寅申兼甲庚"
            u",甲庚兼寅申,甲庚,甲庚兼卯酉,卯酉兼甲庚,卯酉,卯酉兼乙辛"
            u",乙辛兼卯酉,乙辛,乙辛兼辰戌,辰戌兼乙辛,辰戌,辰戌兼巽乾"
            u",巽乾兼辰戌,巽乾,巽乾兼巳亥,巳亥兼巽乾,巳亥,巳亥兼丙壬"
            u",丙壬兼巳亥,丙壬,丙壬兼午子,午子兼丙壬,午子,午子兼丁癸"
            u",丁癸兼午子,丁癸,丁癸兼未丑,未丑兼丁癸,未丑,未丑兼坤艮"
            u",坤艮兼未丑,坤艮,坤艮兼申寅,申寅兼坤艮,申寅,申寅兼庚甲"
            u",庚甲兼申寅,庚甲,庚甲兼酉卯,酉卯兼庚甲,酉卯,酉卯兼辛乙"
            u",辛乙兼酉卯,辛乙,辛乙兼戌辰,戌辰兼辛乙,戌辰,戌辰兼乾巽"
            u",乾巽兼戌辰,乾巽,乾巽兼亥巳,亥巳兼乾巽,亥巳,亥巳兼壬丙"},
    {u"STs", u"壬山丙向兼亥巳,壬山丙向,壬山丙向兼子午,子山午向兼壬丙,子山午向"
             u",子山午向兼癸丁,癸山丁向兼子午,癸山丁向,癸山丁向兼丑未,丑山未向兼癸丁"
             u",丑山未向,丑山未向兼艮坤,艮山坤向兼丑未,艮山坤向,艮山坤向兼寅申"
             u",寅山申向兼艮坤,寅山申向,寅山申向兼甲庚,甲山庚向兼寅申,甲山庚向"
             u",甲山庚向兼卯酉,卯山酉向兼甲庚,卯山酉向,卯山酉向兼乙辛,乙山辛向兼卯酉"
             u",乙山辛向,乙山辛向兼辰戌,辰山戌向兼乙辛,辰山戌向,辰山戌向兼巽乾"
             u",巽山乾向兼辰戌,巽山乾向,巽山乾向兼巳亥,巳山亥向兼巽乾,巳山亥向"
             u",巳山亥向兼丙壬,丙山壬向兼巳亥,丙山壬向,丙山壬向兼午子,午山子向兼丙壬"
             u",午山子向,午山子向兼丁癸,丁山癸向兼午子,丁山癸向,丁山癸向兼未丑"
             u",未山丑向兼丁癸,未山丑向,未山丑向兼坤艮,坤山艮向兼未丑,坤山艮向"
             u",坤山艮向兼申寅,申山寅向兼坤艮,申山寅向,申山寅向兼庚甲,庚山甲向兼申寅"
             u",庚山甲向,庚山甲向兼酉卯,酉山卯向兼庚甲,酉山卯向,酉山卯向兼辛乙"
             u",辛山乙向兼酉卯,辛山乙向,辛山乙向兼戌辰,戌山辰向兼辛乙,戌山辰向"
             u",戌山辰向兼乾巽,乾山巽向兼戌辰,乾山巽向,乾山巽向兼亥巳,亥山巳向兼乾巽"
             u",亥山巳向,亥山巳向兼壬丙"},
    {u"BJBig", u"生氣,天醫,延年,伏位,禍害,六煞,五鬼,絕命"},
    {u"BJBigStar", u"貪狼,巨門,武曲,輔弼,祿存,文曲,廉貞,破軍"},
    // Flying-star patterns by their computed code; 0 is no pattern. Codes 2, 3
    // and 11 are never computed and hold the school's special patterns.
    {u"SKLayout", u",雙星到山,全局合十,連珠三般卦,旺山旺向,旺星到山,旺星到向,上山下水,向星上山"
                  u",山星下水,雙星到向,七星打劫"},
    {u"CityGate", u"正城門,副城門"},
    {u"HouseStar9", u"弼,貪,巨,祿,文,廉,武,破,輔"},
    {u"Star9LoHi", u",旺,生,退,衰,死,殺"},
    {u"GuanSha", u"生,旺,退,死,煞,關"},
    // Qian Kun roles in the order of the layout tables: eight trigram roles
    // and the combined heaven-and-earth robbery shown on demand; nine mountain
    // roles with four water exits. The e... lists are the English forms.
    {u"CK8", u"先天,後天,賓位,客位,天劫,地刑,案劫,輔卦,天地劫"},
    {u"CK24", u"庫池,正曜,天曜,地曜,水口,水口,水口,水口,正竅"},
    {u"eCK8", u"Early Heaven,Later Heaven,Guest,Visitor,Heaven Robbery"
              u",Earth Punishment,Table Robbery,Assistant,Heaven Earth Robbery"},
    {u"eCK24", u"Treasury Pool,Main Yao,Heaven Yao,Earth Yao,Water Exit,Water Exit"
               u",Water Exit,Water Exit,Main Opening"},
};

} // namespace

TermTextFamily TermTextFengShui()
{
    return kLines;
}
