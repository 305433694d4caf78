// Built-in term text: property names of the objects that scripts read.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

TermTextFamily TermTextScriptProps()
{
    return {};
}
