#pragma once
// Small files of the remote storages: the private INI files in which older
// versions kept an installation's identity and a drive's tokens (read once
// to move them into the secret store), and the fixed local name a
// downloaded archive gets.
#include <QString>
#include <QVariantMap>

// The keys of the INI file at Path; empty when it is missing.
QVariantMap ReadPrivateIni(const QString &Path);

// The local file a downloaded archive is kept in: a fixed name in Folder
// whose extension is the remote name's when that is one of the archive
// extensions (".zip", ".sqlite", ".bir"), else ".zip". A remote name never
// becomes a local path.
QString CloudDownloadPath(const QString &Folder, const QString &RemoteName);
