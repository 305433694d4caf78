#pragma once
// The listing of the program's own cloud: one archive per line, its fields
// separated by commas or spaces, double quotes grouping a field:
// mode, size, date "yyyy-MM-dd", time "HH:mm:ss", archive id, uploader id,
// record count (negative when unknown).
#include "core/backup/VojBackupArchive.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TVojBackupFile
{
    QString Date; // the listed date, a space and the listed time
    int Mode = 0; // 2 full backup, 3 export; 0 and 1 restore like 2
    qint64 Size = 0;
    QDateTime DateTime;
    int BID = 0; // the server's id of the archive
    QString HID; // the id of the installation that uploaded it
    int Count = -1;
};

// The fields of one listing line.
QStringList SplitVojCloudLine(const QString &Line);

// The archives of a listing that a mode of the backup screen offers: those
// of mode 3 for Import, all others otherwise. Lines that are short or whose
// numbers or date do not convert are skipped. A reply saying "no backup"
// lists nothing.
QList<TVojBackupFile> ParseVojCloudList(const QByteArray &Reply, TBackupType Type);
