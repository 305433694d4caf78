#include "script/interpreter/VojProgFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Closes a descriptor when it goes.
struct TFd
{
    int Fd = -1;
    explicit TFd(int F) : Fd(F) {}
    ~TFd()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
};

// The folder part and the name of an absolute path ("/a/b/c" -> "/a/b/",
// "c"); an empty name for a path ending in "/".
void SplitPath(const QString &Path, QString &Folder, QByteArray &Name)
{
    const qsizetype slash = Path.lastIndexOf(u'/');
    Folder = Path.left(slash + 1);
    Name = QFile::encodeName(Path.mid(slash + 1));
}

bool PlainName(const QByteArray &Name)
{
    return !Name.isEmpty() && Name != "." && Name != "..";
}

void CallBeforeOpen(const QString &Path)
{
    if (ProgFiles::BeforeOpen)
        ProgFiles::BeforeOpen(Path);
}

bool WriteAll(int Fd, const QByteArray &Bytes)
{
    const char *at = Bytes.constData();
    qsizetype left = Bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(Fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// A new file of a free temporary name in Folder, its name in Name.
int CreateTemporary(int Folder, const QByteArray &Target, QByteArray &Name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        Name = '.' + Target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        const int fd = ::openat(Folder, Name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

TNoLinkFolder::TNoLinkFolder(const QString &Folder)
{
    const QByteArray path = QFile::encodeName(Folder);
    if (!path.startsWith('/'))
        return;
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &part : path.split('/')) {
        if (part.isEmpty() || fd < 0)
            continue;
        // "." and ".." never appear in a checked path; a link in place of
        // a folder ends the walk.
        const int next = PlainName(part) ? ::openat(fd, part.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                                         : -1;
        ::close(fd);
        fd = next;
    }
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    FFd = fd;
}

TNoLinkFolder::~TNoLinkFolder()
{
    if (FFd >= 0)
        ::close(FFd);
}

// A checked path's folder, opened without following links once the test
// hook has run, and the plain name of the file in it.
struct TNoLinkEntry
{
    explicit TNoLinkEntry(const QString &Path) : Folder(FolderPart(Path)), Name(NamePart(Path)) {}
    bool IsOpen() const { return Folder.IsOpen() && PlainName(Name); }

    static QString FolderPart(const QString &Path)
    {
        CallBeforeOpen(Path);
        QString folder;
        QByteArray name;
        SplitPath(Path, folder, name);
        return folder;
    }
    static QByteArray NamePart(const QString &Path)
    {
        QString folder;
        QByteArray name;
        SplitPath(Path, folder, name);
        return name;
    }

    TNoLinkFolder Folder;
    QByteArray Name;
};

bool ReadNoLinks(const QString &Path, QByteArray &Bytes)
{
    const TNoLinkEntry entry(Path);
    if (!entry.IsOpen())
        return false;
    const TNoLinkFolder &folder = entry.Folder;
    const QByteArray &name = entry.Name;
    const TFd file(::openat(folder.Fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (file.Fd < 0 || ::fstat(file.Fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    QFile f;
    if (!f.open(file.Fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    Bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool WriteNoLinks(const QString &Path, const QByteArray &Bytes)
{
    const TNoLinkEntry entry(Path);
    if (!entry.IsOpen())
        return false;
    const TNoLinkFolder &folder = entry.Folder;
    const QByteArray &name = entry.Name;
    struct stat old;
    const bool exists = ::fstatat(folder.Fd(), name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return false;
    QByteArray temp;
    bool written = false;
    {
        const TFd file(CreateTemporary(folder.Fd(), name, temp));
        if (file.Fd < 0)
            return false;
        if (exists && S_ISREG(old.st_mode))
            ::fchmod(file.Fd, old.st_mode & 07777);
        written = WriteAll(file.Fd, Bytes) && ::fsync(file.Fd) == 0;
    }
    if (written && ::renameat(folder.Fd(), temp.constData(), folder.Fd(), name.constData()) == 0)
        return true;
    ::unlinkat(folder.Fd(), temp.constData(), 0);
    return false;
}

bool RemoveNoLinks(const QString &Path)
{
    const TNoLinkEntry entry(Path);
    if (!entry.IsOpen())
        return false;
    const TNoLinkFolder &folder = entry.Folder;
    const QByteArray &name = entry.Name;
    return ::unlinkat(folder.Fd(), name.constData(), 0) == 0 || errno == ENOENT;
}

void ClearFolderNoLinks(const QString &Folder)
{
    CallBeforeOpen(Folder);
    const TNoLinkFolder folder(Folder);
    if (!folder.IsOpen())
        return;
    // A descriptor that can be read, of the folder already opened.
    const int listing = ::openat(folder.Fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    // A link goes itself, and a link to a folder stays, as a folder does.
    while (const dirent *entry = ::readdir(dir)) {
        struct stat st;
        if (PlainName(QByteArray(entry->d_name)) && ::fstatat(folder.Fd(), entry->d_name, &st, 0) == 0 &&
            !S_ISDIR(st.st_mode))
            ::unlinkat(folder.Fd(), entry->d_name, 0);
    }
    ::closedir(dir);
}
