// Built-in term text: option captions and chart-page labels.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"DateOp", u"命術,卜卦,梅花,玄卦,紫卦,奇門,金口,六壬,擇日,風水"},
    {u"MpPlumMisc", u"體,用,互,互,變"},
    {u"MpSixzMisc",
     u"日空,時空,占法,月將,後,將,課,依月建,依月份,第%s局,訂%s局,訂干上神"
     u",年命,行年,自訂四柱及六壬,自訂四柱及金口"},
};

} // namespace

TermTextFamily TermTextCaptions()
{
    return kLines;
}
