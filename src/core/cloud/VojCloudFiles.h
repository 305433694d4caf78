#pragma once
// Small files of the remote storages: the private files that hold an
// installation's identity and a drive's tokens (written whole, readable by
// the owner only), and the fixed local name a downloaded archive gets.
#include <QString>
#include <QVariantMap>

// Writes Values as an INI file at Path, whole or not at all, with the mode
// 0600 (owner read and write only). False when it cannot be written.
bool WritePrivateIni(const QString &Path, const QVariantMap &Values);
// The keys of the INI file at Path; empty when it is missing.
QVariantMap ReadPrivateIni(const QString &Path);

// The local file a downloaded archive is kept in: a fixed name in Folder
// whose extension is the remote name's when that is one of the archive
// extensions (".zip", ".sqlite", ".bir"), else ".zip". A remote name never
// becomes a local path.
QString CloudDownloadPath(const QString &Folder, const QString &RemoteName);
