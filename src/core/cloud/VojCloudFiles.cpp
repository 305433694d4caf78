#include "core/cloud/VojCloudFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

bool WritePrivateIni(const QString &Path, const QVariantMap &Values)
{
    // QSettings writes in place; the text is built in a scratch file and
    // then saved whole through QSaveFile.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString draft = scratch.filePath(QStringLiteral("draft.ini"));
    {
        QSettings ini(draft, QSettings::IniFormat);
        for (auto it = Values.cbegin(); it != Values.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    QFile source(draft);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QSaveFile out(Path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(source.readAll()) < 0)
        return false;
    return out.commit() && QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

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
