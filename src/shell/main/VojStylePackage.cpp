#include "shell/main/VojStylePackage.h"

#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojDownload.h"
#include "foundation/xml/VojXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

QList<TStyleRow> ReadStyleList(const TVojXMLDocument &List)
{
    QList<TStyleRow> rows;
    const TVojXMLItem *root = List.Root();
    for (int i = 0; root && i < root->Count(); ++i) {
        const TVojXMLItem *child = root->Items(i);
        if (child->Name() != QLatin1String("Style"))
            continue;
        TStyleRow row;
        row.Name = child->Prop(QStringLiteral("Name"));
        row.Ver = child->Prop(QStringLiteral("Ver"));
        row.Size = child->Prop(QStringLiteral("Size")).toLongLong();
        row.File = child->Prop(QStringLiteral("File"));
        row.PreviewURL = child->Prop(QStringLiteral("PreviewURL"));
        row.URL = child->Prop(QStringLiteral("URL"));
        rows.append(row);
    }
    return rows;
}

namespace {

QString StyleOwnName(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("Name")).toString().trimmed();
}

} // namespace

QList<TStyleRow> InstalledStyles()
{
    QMap<QString, QFileInfo> files;
    for (const QString &folder : {StyleFolder(), UserStyleFolder()})
        for (const QFileInfo &info : QDir(folder).entryInfoList({QStringLiteral("*.fsf")}, QDir::Files))
            files.insert(info.fileName(), info);
    QList<TStyleRow> rows;
    for (const QFileInfo &info : std::as_const(files)) {
        TStyleRow row;
        row.File = info.fileName();
        row.Name = StyleOwnName(info.filePath());
        if (row.Name.isEmpty())
            row.Name = info.completeBaseName();
        row.Size = info.size();
        rows.append(row);
    }
    return rows;
}

QString UserStyleFolder()
{
    return UserFolder() + QStringLiteral("style/");
}

QString FindStyleFile(const QString &File)
{
    for (const QString &folder : {UserStyleFolder(), StyleFolder()}) {
        const QString path = ConfinedFilePath(folder, File);
        if (!path.isEmpty() && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool InstallStylePackage(const QByteArray &Data, const QString &Folder, QString &Error, const TZipEntryLimits &Limits)
{
    QList<TZipEntry> entries;
    QString bad;
    bool notZip = false;
    const auto takeAll = [](const QString &) { return TZipEntryVerdict::Take; };
    if (!ReadZipEntries(Data, Limits, takeAll, entries, bad, notZip)) {
        Error = notZip ? Translate(QStringLiteral("NoZipFile")) : bad;
        return false;
    }
    if (!WriteZipEntries(entries, Folder, bad)) {
        Error = bad;
        return false;
    }
    return true;
}

bool IsUserStyleFile(const QString &File)
{
    const QString path = ConfinedFilePath(UserStyleFolder(), File);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool RemoveStyleFile(const QString &File)
{
    const QString path = ConfinedFilePath(UserStyleFolder(), File);
    if (path.isEmpty())
        return false;
    return !QFileInfo(path).isFile() || QFile::remove(path);
}

QString StyleListUrl()
{
    const QString url = DeploySetting(QStringLiteral("Style/ListUrl"));
    if (!url.isEmpty())
        return url;
    const QString path = DeploySetting(QStringLiteral("Style/ListPath"));
    return path.isEmpty() ? QString() : QStringLiteral("https://") + SiteHost() + path;
}
