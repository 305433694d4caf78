/*
 * Turns a page's descriptor text into rows: each trimmed, non-empty line is cut into key, kind,
 * caption and choices, and certain key prefixes also store the key's index in a field of the row.
 * The two key helpers work on text alone, so the option mapping uses them as well to look up a
 * key.
 */
#include "shell/settings/VojOpItem.h"

#include "foundation/text/VojFunc.h"

TOpKeyParts SplitOpKey(const QString &Key)
{
    const qsizetype dot = Key.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {Key, QString()};
    return {Key.left(dot), Key.mid(dot + 1)};
}

int OpKeyIndex(const QString &Rest)
{
    // Four digits at most keep the result within 9999, so toInt cannot overflow; "007" gives 7.
    if (Rest.isEmpty() || Rest.size() > 4)
        return -1;
    for (const QChar c : Rest)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return Rest.toInt();
}

namespace {

TOpItem ParseOpLine(const QString &Line)
{
    const QStringList f = SplitCommaList(Line, true);
    TOpItem item;
    item.KeyID = f.value(0);
    item.Kind = f.value(1);
    item.Text = f.value(2);
    if (f.size() > 3)
        item.Items = f.mid(3);
    const TOpKeyParts key = SplitOpKey(item.KeyID);
    const int index = OpKeyIndex(key.Rest);
    if (key.Prefix == QLatin1String("SysFont"))
        item.Font = index;
    else if (key.Prefix == QLatin1String("DgHideData"))
        item.DgHide = index;
    else if (key.Prefix == QLatin1String("C4"))
        item.C4TG = index;
    return item;
}

} // namespace

TOpPage ParseOpPage(const QString &OpStr)
{
    TOpPage page;
    const QStringList lines = OpStr.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        TOpItem item = ParseOpLine(line);
        // Only the first "v" row sets FirstCheckRow: with "v" at rows 2 and 3 it stays 2.
        if (item.Kind == QLatin1String("v") && !page.CheckMode) {
            page.CheckMode = true;
            page.FirstCheckRow = int(page.Items.size());
        }
        if (SplitOpKey(item.KeyID).Prefix == QLatin1String("DgHideData"))
            page.HaveDgHideData = true;
        page.Items.push_back(std::move(item));
    }
    return page;
}
