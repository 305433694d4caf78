#pragma once
// Two string-builder helpers used while chart, script and record code builds
// texts in a QString.
#include <QString>

struct TStringBuilderHelper
{
    // Removes the last Count characters (UTF-16 units); nothing when Count is
    // not positive or the builder is empty. A Count beyond the length empties
    // the builder. Returns the builder.
    static QString &RemoveLast(QString &Builder, int Count);

    // Removes every space (U+0020) outside single and double quotes. The two
    // kinds of quote toggle independently: a single quote inside double
    // quotes still toggles the single-quote state. Returns the builder.
    static QString &DelSpace(QString &Builder);
};
