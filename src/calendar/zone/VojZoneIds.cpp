#include "calendar/zone/VojZoneIds.h"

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

// Zone ("Z name ...") and link ("L target name") lines of the compiled
// database's source summary, which also lists the old names kept as links.
void AddSummaryNames(QSet<QString> &ids)
{
    QFile file(ZoneInfoFolder() + QStringLiteral("/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.size() < 3 || line.at(1) != ' ')
            continue;
        const QList<QByteArray> parts = line.split(' ');
        if (line.at(0) == 'Z' && parts.size() > 1)
            ids.insert(QString::fromLatin1(parts.at(1)));
        else if (line.at(0) == 'L' && parts.size() > 2)
            ids.insert(QString::fromLatin1(parts.at(2)));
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
