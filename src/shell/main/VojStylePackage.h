#pragma once
// Interface styles offered for download, without widgets: the rows of the
// style list, where a style file is found, and installing and removing
// styles in the user's style folder. A package installs only when it is a
// zip archive whose every entry is a plain relative name (no "..", absolute
// path or link) inside that folder; a style's "File" is a plain file name,
// so removing a style never deletes anything outside the folder.
#include "core/backup/VojZipEntries.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TVojXMLDocument;

struct TStyleRow
{
    QString Name, Ver, File, PreviewURL, URL;
    qint64 Size = 0;
};

// The items named "Style" under the list's root, in order.
QList<TStyleRow> ReadStyleList(const TVojXMLDocument &List);

// The styles already on this machine, delivered and installed, one per
// file name (the user's copy wins), ordered by file name: the name each
// file gives itself ("Name"), else its base name; the file's size; no
// package or preview address.
QList<TStyleRow> InstalledStyles();

// The writable folder packages install into ("style/" in the user's folder).
QString UserStyleFolder();

// The style file File: the user's copy, else the delivered one; empty when
// neither exists or File is no plain file name.
QString FindStyleFile(const QString &File);

// Unpacks the package Data into Folder; false with Error in the system's
// words when Data is no zip archive or holds an entry that would leave
// Folder (nothing is written then).
bool InstallStylePackage(const QByteArray &Data, const QString &Folder, QString &Error,
                         const TZipEntryLimits &Limits = {});

// Whether the user's style folder holds File (a style the user installed,
// not one delivered with the program).
bool IsUserStyleFile(const QString &File);
// Deletes the user's copy of File; false when File is no plain file name or
// the copy is still there.
bool RemoveStyleFile(const QString &File);

// The list's address: "Style/ListUrl" of the deployment, or "https://" + the
// web host + "Style/ListPath"; empty when neither is set.
QString StyleListUrl();
