/*
 * Merges two INI files into one hash that the lookups then search. InitFolders has to run first,
 * since the paths come from DataFolder and UserFolder, and the hash has no lock, so reading or
 * clearing it must not overlap with lookups.
 */
#include "foundation/platform/VojDeploySettings.h"

#include "foundation/platform/VojFolders.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace {

QHash<QString, QString> deploy;

void ReadDeployFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QSettings ini(fileName, QSettings::IniFormat);
    for (const QString &key : ini.allKeys()) {
        const QVariant value = ini.value(key);
        // QSettings splits unquoted values at commas; join them back so that
        // every setting reads as the text the file holds.
        deploy.insert(key, value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                    : value.toString());
    }
}

} // namespace

void ReadDeploySettings()
{
    deploy.clear();
    ReadDeployFile(DataFolder() + QLatin1String(DeployFileName));
    // Read second, because insert replaces an existing key: the user's value wins, and keys it
    // lacks keep the data folder's.
    ReadDeployFile(UserFolder() + QLatin1String(DeployFileName));
}

void ClearDeploySettings()
{
    deploy.clear();
}

QString DeploySetting(const QString &Key, const QString &Default)
{
    return deploy.value(Key, Default);
}

QStringList DeploySettingList(const QString &Key)
{
    QStringList result;
    // "a, ,b" gives "a" and "b"; an unknown key gives an empty list.
    for (const QString &entry : DeploySetting(Key).split(QLatin1Char(','))) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}
