/*
 * Turns the text reply of a cloud listing into archive records. The reply is decoded as UTF-8 and
 * cut at line feeds, each line is cut into fields by a cursor that the helpers move forward by
 * reference, and the fields are converted by position. A line that fails a conversion is dropped
 * alone, so the rest of the listing survives.
 */
#include "core/cloud/VojOwnCloudList.h"

#include "foundation/platform/VojClock.h"

namespace {

bool IsFieldBreak(QChar C)
{
    // Control characters count as blanks too, so the carriage return of a CRLF line end does not
    // stick to a bare last field.
    return C == QLatin1Char(',') || C.unicode() <= ' ';
}

// One field from At: a quoted one ("" stands for a quote) or a bare run up
// to the next comma or blank.
QString TakeField(const QString &Line, qsizetype &At)
{
    QString field;
    if (At < Line.size() && Line[At] == QLatin1Char('"')) {
        for (++At; At < Line.size(); ++At) {
            if (Line[At] == QLatin1Char('"')) {
                if (At + 1 < Line.size() && Line[At + 1] == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    // The loop's own step then passes the second quote, so "a""b" yields a"b.
                    ++At;
                    continue;
                }
                ++At;
                break;
            }
            field += Line[At];
        }
        return field;
    }
    while (At < Line.size() && !IsFieldBreak(Line[At]))
        field += Line[At++];
    return field;
}

void SkipBlanks(const QString &Line, qsizetype &At)
{
    while (At < Line.size() && Line[At].unicode() <= ' ')
        ++At;
}

bool ParseEntry(const QStringList &F, TVojBackupFile &E)
{
    if (F.size() < 7)
        return false;
    bool ok[5] = {};
    E.Mode = F[0].toInt(&ok[0]);
    E.Size = F[1].toLongLong(&ok[1]);
    E.BID = F[4].toInt(&ok[2]);
    E.Count = F[6].toInt(&ok[3]);
    E.HID = F[5];
    E.Date = F[2] + QLatin1Char(' ') + F[3];
    E.DateTime = VojClock::WallTime(E.Date, QStringLiteral("yyyy-MM-dd HH:mm:ss"), VojClock::LocalZone());
    ok[4] = E.DateTime.isValid();
    return ok[0] && ok[1] && ok[2] && ok[3] && ok[4] && E.Mode >= 0;
}

} // namespace

QStringList SplitVojCloudLine(const QString &Line)
{
    QStringList fields;
    qsizetype at = 0;
    SkipBlanks(Line, at);
    // Each pass takes one field and at most one comma, so a,,b gives a, an empty field and b,
    // while blanks alone separate without adding a field.
    while (at < Line.size()) {
        fields << TakeField(Line, at);
        SkipBlanks(Line, at);
        if (at < Line.size() && Line[at] == QLatin1Char(',')) {
            ++at;
            SkipBlanks(Line, at);
            if (at >= Line.size())
                fields << QString(); // a trailing comma ends an empty field
        }
    }
    return fields;
}

QList<TVojBackupFile> ParseVojCloudList(const QByteArray &Reply, TBackupType Type)
{
    QList<TVojBackupFile> files;
    const QString text = QString::fromUtf8(Reply);
    if (text.contains(QLatin1String("no backup")))
        return files;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        TVojBackupFile entry;
        // The empty piece after a final line feed has no fields and drops out here.
        if (!ParseEntry(SplitVojCloudLine(line), entry))
            continue;
        if ((Type == TBackupType::Import) == (entry.Mode == 3))
            files << entry;
    }
    return files;
}
