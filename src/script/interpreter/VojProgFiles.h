#pragma once
// Opening the files a program may touch. Their paths were checked first
// (VojProgPaths.h: canonical, every link resolved, inside the permitted
// folders); here each is opened one folder at a time from the root
// without following a link, so the file opened is the file checked: a
// folder that another process swaps for a link after the check makes the
// open fail instead of leading outside. A failure reads as a missing file
// or a failed write, as a refused path does.
#include <QByteArray>
#include <QString>

#include <functional>

namespace ProgFiles {

// Called with the checked path just before it is opened; empty unless a
// test swaps folders in between.
inline std::function<void(const QString &Path)> BeforeOpen;

} // namespace ProgFiles

// A folder opened without following links (a descriptor for the *at
// calls), closed with the object.
class TNoLinkFolder
{
public:
    // Folder: an absolute path; a trailing "/" is allowed.
    explicit TNoLinkFolder(const QString &Folder);
    ~TNoLinkFolder();
    TNoLinkFolder(const TNoLinkFolder &) = delete;
    TNoLinkFolder &operator=(const TNoLinkFolder &) = delete;
    bool IsOpen() const { return FFd >= 0; }
    int Fd() const { return FFd; }

private:
    int FFd = -1;
};

// The bytes of the regular file at Path; false when it cannot be opened
// that way or is no regular file.
bool ReadNoLinks(const QString &Path, QByteArray &Bytes);
// Bytes written whole into a new file beside Path and renamed over it
// inside the folder that was opened: the file is whole, or the old one is
// kept. A file already there keeps its permissions.
bool WriteNoLinks(const QString &Path, const QByteArray &Bytes);
// Removes the file (not a folder) at Path; true when none is left there.
bool RemoveNoLinks(const QString &Path);
// Removes every file (no folder) directly inside Folder.
void ClearFolderNoLinks(const QString &Folder);
