// Built-in term text: display helpers, numerals and general words.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Space", u"\u3000"},
    {u"BigNumC", u"○,一,二,三,四,五,六,七,八,九,十"},
    {u"Num0", u"０,１,２,３,４,５,６,７,８,９"},
    {u"IY", u"陰,陽"},
    {u"Sex", u"女,男"},
    {u"GoodBad", u"吉,凶,平,不判斷"},
};

} // namespace

TermTextFamily TermTextGeneral()
{
    return kLines;
}
