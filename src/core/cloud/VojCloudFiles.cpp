#include "core/cloud/VojCloudFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QVariantMap ReadPrivateIni(const QString &Path)
{
    QVariantMap values;
    if (!QFileInfo(Path).isFile())
        return values;
    QSettings ini(Path, QSettings::IniFormat);
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key));
    return values;
}

QString CloudDownloadPath(const QString &Folder, const QString &RemoteName)
{
    QString suffix = QStringLiteral("zip");
    const QString remote = QFileInfo(RemoteName).suffix().toLower();
    if (remote == QLatin1String("sqlite") || remote == QLatin1String("bir"))
        suffix = remote;
    return QDir(Folder).filePath(QStringLiteral("CloudDownload.") + suffix);
}
