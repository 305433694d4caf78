#include "shell/main/VojTextFile.h"

#include <QSaveFile>

bool SaveUtf8File(const QString &FileName, const QString &Text)
{
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = Text.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}
