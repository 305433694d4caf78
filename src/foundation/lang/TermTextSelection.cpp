// Built-in term text: date selection.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

TermTextFamily TermTextSelection()
{
    return {};
}
