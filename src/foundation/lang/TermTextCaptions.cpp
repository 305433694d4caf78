// Built-in term text: option captions and chart-page labels.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"DateOp", u"命術,卜卦,梅花,玄卦,紫卦,奇門,金口,六壬,擇日,風水"},
};

} // namespace

TermTextFamily TermTextCaptions()
{
    return kLines;
}
