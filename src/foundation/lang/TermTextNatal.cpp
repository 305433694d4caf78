// Built-in term text: four pillars, star palaces, names and characters, western astrology.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"UseBadGod", u"實用神,實忌神,虛用神,虛忌神"},
    {u"Gon", u"父母,命,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德,身"},
    {u"FlowStar",
     u"流祿,流羊,流陀,流魁,流鉞,流昌,流曲,流火,流鈴,流馬,流鸞,流喜,流哭"
     u",流虛,流空,流斗"},
    {u"Change4", u"化祿,化權,化科,化忌"},
    {u"Flow", u",大限,中限,小限,流年,流月,流日,流時"},
    {u"UseWordFive", u"納音五行,字庫五行,河圖五行"},
};

} // namespace

TermTextFamily TermTextNatal()
{
    return kLines;
}
