#include "calendar/zone/VojZoneIds.h"

#include <QByteArrayView>
#include <QFile>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <atomic>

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

// The compiled database's source summary, read once: it has some thousands
// of lines, and every program start asks it about a zone.
const QByteArray &SummaryText()
{
    static const QByteArray text = [] {
        QFile file(ZoneInfoFolder() + QStringLiteral("/tzdata.zi"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return text;
}

// The name a summary line gives: the zone of a zone line ("Z name ...") or
// the name of a link line ("L target name"), which also lists the old names
// kept as links. Empty for any other line. The line is looked at in place.
QByteArrayView SummaryName(QByteArrayView Line)
{
    const QByteArrayView line = Line.trimmed();
    if (line.size() < 3 || line.at(1) != ' ' || (line.at(0) != 'Z' && line.at(0) != 'L'))
        return {};
    if (line.at(0) == 'L' && line.count(' ') < 2)
        return {};
    return Field(line, line.at(0) == 'Z' ? 1 : 2);
}

QByteArrayView LineAround(QByteArrayView Text, qsizetype At)
{
    const qsizetype start = At == 0 ? 0 : Text.lastIndexOf('\n', At - 1) + 1;
    const qsizetype end = Text.indexOf('\n', At);
    return Text.sliced(start, (end < 0 ? Text.size() : end) - start);
}

void AddSummaryNames(QSet<QString> &ids)
{
    const QByteArrayView all(SummaryText());
    for (qsizetype at = 0; at < all.size();) {
        const QByteArrayView line = LineAround(all, at);
        at += line.size() + 1;
        if (const QByteArrayView name = SummaryName(line); !name.isEmpty())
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

bool ZoneSummaryNames(const QString &Id)
{
    // The lines where its text stands are read, not the whole summary.
    if (Id.isEmpty() || std::any_of(Id.cbegin(), Id.cend(), [](QChar c) { return c.unicode() > 0x7F; }))
        return false;
    const QByteArray id = Id.toLatin1();
    const QByteArrayView all(SummaryText());
    for (qsizetype at = all.indexOf(id); at >= 0; at = all.indexOf(id, at + 1))
        if (SummaryName(LineAround(all, at)) == id)
            return true;
    return false;
}

bool IsKnownZoneId(const QString &id)
{
    if (id.isEmpty())
        return false;
    // A start asks about one or two zones, which their summary lines answer
    // without the whole list; the list is made once more is asked, or for a
    // name the summary does not give.
    constexpr int SummaryAnswers = 16;
    static std::atomic<int> answered{0};
    if (answered.load(std::memory_order_relaxed) < SummaryAnswers && ZoneSummaryNames(id)) {
        answered.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    return ZoneIdSet().set.contains(id);
}

const QStringList &KnownZoneIds()
{
    return ZoneIdSet().sorted;
}
