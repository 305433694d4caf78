#include "core/backup/VojDurable.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool SyncToDisk(const QString &Path)
{
    const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
