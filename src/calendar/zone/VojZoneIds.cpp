#include "calendar/zone/VojZoneIds.h"

#include <QByteArrayView>
#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace {

QString ZoneInfoFolder()
{
    const QString dir = QString::fromLocal8Bit(qgetenv("TZDIR"));
    return dir.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : dir;
}

// Field Index of a line whose fields are parted by single spaces (two
// spaces in a row part an empty field), empty when the line has fewer.
QByteArrayView Field(QByteArrayView Line, int Index)
{
    qsizetype start = 0;
    for (int i = 0; i < Index; ++i) {
        start = Line.indexOf(' ', start);
        if (start < 0)
            return {};
        ++start;
    }
    const qsizetype end = Line.indexOf(' ', start);
    return Line.sliced(start, (end < 0 ? Line.size() : end) - start);
}

// Zone ("Z name ...") and link ("L target name") lines of the compiled
// database's source summary, which also lists the old names kept as links.
// The file is read whole and its lines looked at in place: it has some
// thousands of lines, and every program start reads it.
void AddSummaryNames(QSet<QString> &ids)
{
    QFile file(ZoneInfoFolder() + QStringLiteral("/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    const QByteArrayView all(text);
    for (qsizetype at = 0; at < all.size();) {
        qsizetype end = all.indexOf('\n', at);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(at, end - at).trimmed();
        at = end + 1;
        if (line.size() < 3 || line.at(1) != ' ' || (line.at(0) != 'Z' && line.at(0) != 'L'))
            continue;
        const QByteArrayView name = Field(line, line.at(0) == 'Z' ? 1 : 2);
        if (line.at(0) == 'Z' || line.count(' ') >= 2)
            ids.insert(QString::fromLatin1(name));
    }
}

struct TZoneIdSet
{
    QSet<QString> set;
    QStringList sorted;

    TZoneIdSet()
    {
        // The platform adds offset forms ("UTC+08:00") that are no zone names.
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
            if (!id.startsWith("UTC+") && !id.startsWith("UTC-"))
                set.insert(QString::fromLatin1(id));
        AddSummaryNames(set);
        sorted = QStringList(set.begin(), set.end());
        std::sort(sorted.begin(), sorted.end());
    }
};

const TZoneIdSet &ZoneIdSet()
{
    static const TZoneIdSet ids;
    return ids;
}

} // namespace

bool IsKnownZoneId(const QString &id)
{
    return !id.isEmpty() && ZoneIdSet().set.contains(id);
}

const QStringList &KnownZoneIds()
{
    return ZoneIdSet().sorted;
}
