// Built-in term text: feng shui.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Pos4", u"北,東,南,西"},
    {u"Pos8", u"正南,正北,西南,正東,東南,中宮,西北,正西,東北"},
    {u"Seat8", u"坎,艮,震,巽,離,坤,兌,乾,中"},
    {u"Seat8Pos", u"正北,東北,正東,東南,正南,西南,正西,西北,中宮"},
    {u"Seat24",
     u"壬,子,癸,丑,艮,寅,甲,卯,乙,辰,巽,巳,丙,午,丁,未,坤,申,庚,酉"
     u",辛,戌,乾,亥,中"},
};

} // namespace

TermTextFamily TermTextFengShui()
{
    return kLines;
}
