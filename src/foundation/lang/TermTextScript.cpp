// Built-in term text: words of the script language.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

TermTextFamily TermTextScript()
{
    return {};
}
