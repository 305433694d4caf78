// Built-in term text: option captions and chart-page labels.
// One line per key, entries in the order of their codes.
#include "foundation/lang/TermTextFamilies.h"

TermTextFamily TermTextCaptions()
{
    return {};
}
