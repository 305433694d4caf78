// Built-in term text: four pillars, star palaces, names and characters, western astrology.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

namespace {

const TermTextLine kLines[] = {
    {u"Gon", u"父母,命,兄弟,夫妻,子女,財帛,疾厄,遷移,僕役,官祿,田宅,福德,身"},
    {u"Change4", u"化祿,化權,化科,化忌"},
};

} // namespace

TermTextFamily TermTextNatal()
{
    return kLines;
}
