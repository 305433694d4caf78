/*
 * Lists, names, measures and deletes files, and writes Base64 text and PNG pictures. For a
 * listing, SplitMask parts folder and name, MatchingEntries asks the disk, the caller picks names
 * or paths, and Finish sorts on request and tells whether the list holds anything. Both PNG
 * functions end in SavePng, which writes through QSaveFile so that the target changes only at the
 * commit. The one piece of shared state is the installed save panel, read and set under
 * SavePanelLock.
 */
#include "foundation/text/VojFuncFiles.h"

#include "foundation/platform/VojClock.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncOpen.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMutex>
#include "foundation/platform/VojSaveFile.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

struct TMask
{
    QString Folder; // with its trailing "/", or empty for the current folder
    QString Name;   // the file mask
};

TMask SplitMask(const QString &Mask)
{
    const qsizetype slash = Mask.lastIndexOf(u'/');
    QString name = Mask.mid(slash + 1);
    // In a Qt wildcard the dot is literal, so "*.*" would miss names such as README.
    if (name == u"*.*")
        name = QStringLiteral("*");
    return {Mask.left(slash + 1), name};
}

// The entries of the mask's folder that match it, without "." and "..".
QFileInfoList MatchingEntries(const QString &Mask, QDir::Filters Kinds)
{
    const TMask mask = SplitMask(Mask);
    // A mask that ends in "/" has no name and matches nothing; DeleteFolderFiles then deletes
    // nothing.
    if (mask.Name.isEmpty())
        return {};
    QDir dir(mask.Folder.isEmpty() ? QStringLiteral(".") : mask.Folder);
    return dir.entryInfoList({mask.Name}, Kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
}

void SortList(QStringList &List)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(List.begin(), List.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

bool Finish(QStringList &List, bool Sorted)
{
    if (Sorted)
        SortList(List);
    return !List.isEmpty();
}

// Number with the pattern "#" (whole) or "#.##" (up to two decimals).
QString SizeNumber(double Value, bool Decimals)
{
    const int places = Decimals ? 2 : 0;
    const double scale = Decimals ? 100.0 : 1.0;
    const double rounded = std::round(Value * scale) / scale;
    if (rounded == 0.0)
        return {};
    const QLocale locale = QLocale::c(); // "." whatever the user's locale
    QString text = locale.toString(rounded, 'f', places);
    if (Decimals) {
        const QString point = locale.decimalPoint();
        if (text.contains(point)) {
            // 1.50 becomes 1.5, and 2.00 becomes "2." and then 2. Only texts with decimals get
            // here, so the zeros of a whole number such as 100 stay.
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
    }
    return text;
}

bool SavePng(const QImage &Bitmap, const QString &FileName, QString *Error = nullptr)
{
    if (Bitmap.isNull())
        return false;
    QSaveFile file(FileName);
    // A file that did not open is reported by the commit, with its reason.
    if (file.open(QIODevice::WriteOnly) && !Bitmap.save(&file, "PNG")) {
        if (Error)
            *Error = QStringLiteral("Cannot write file \"%1\": PNG encoding failed").arg(FileName);
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file, Error);
}

QMutex SavePanelLock;
TSavePanel &SavePanel()
{
    static TSavePanel panel;
    return panel;
}

} // namespace

QString GetTimeStampName(const QDateTime &Now)
{
    return Now.toString(QStringLiteral("yyMMdd_HHmmsszzz"));
}

QString RemoveFileExt(const QString &FileName)
{
    const qsizetype dot = FileName.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: in "/data.v1/readme" the dot is at 5 and
    // the slash at 8, so the name stays whole.
    if (dot < 0 || dot < FileName.lastIndexOf(u'/'))
        return FileName;
    return FileName.left(dot);
}

bool ForceFolder(const QString &Path)
{
    if (Path.isEmpty() || QFileInfo(Path).isDir())
        return true;
    QDir().mkpath(Path);
    return QFileInfo(Path).isDir();
}

// Hidden files go too, as MatchingEntries lists them; a file that cannot be removed is passed over
// without notice.
void DeleteFolderFiles(const QString &Mask)
{
    for (const QFileInfo &entry : MatchingEntries(Mask, QDir::Files))
        QFile::remove(entry.filePath());
}

bool GetFileList(const QStringList &Masks, QStringList &List, bool NoExt, bool Sorted)
{
    List.clear();
    for (const QString &mask : Masks) {
        // An entry that matches two masks is listed twice, unlike in GetFolderList.
        for (const QFileInfo &entry : MatchingEntries(mask, QDir::AllEntries))
            List << (NoExt ? RemoveFileExt(entry.fileName()) : entry.fileName());
    }
    return Finish(List, Sorted);
}

bool FindFiles(const QString &Mask, QStringList &List, bool Recursive, bool NoExt, bool Sorted)
{
    const TMask mask = SplitMask(Mask);
    if (Recursive) {
        const QDir dir(mask.Folder.isEmpty() ? QStringLiteral(".") : mask.Folder);
        const QStringList subfolders =
            dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
        for (const QString &sub : subfolders)
            FindFiles(mask.Folder + sub + u'/' + mask.Name, List, true, NoExt, true);
    }
    for (const QFileInfo &entry : MatchingEntries(Mask, QDir::Files))
        List << (NoExt ? RemoveFileExt(entry.fileName()) : mask.Folder + entry.fileName());
    return Finish(List, Sorted);
}

bool GetFolderList(const QStringList &Masks, QStringList &List, bool Sorted)
{
    List.clear();
    for (const QString &mask : Masks) {
        for (const QFileInfo &entry : MatchingEntries(mask, QDir::Dirs)) {
            if (!List.contains(entry.fileName(), Qt::CaseInsensitive))
                List << entry.fileName();
        }
    }
    return Finish(List, Sorted);
}

qint64 GetFileSize(const QString &FileName)
{
    const QFileInfo info(FileName);
    // QFileInfo gives size 0 for a missing file too, so existence is tested to keep it apart from
    // an empty one.
    return info.exists() ? info.size() : -1;
}

QDateTime GetFileDate(const QString &FileName)
{
    const QFileInfo info(FileName);
    return info.exists() ? info.lastModified().toTimeZone(VojClock::LocalZone()) : QDateTime();
}

QString FormatFileSize(qint64 Size, bool Decimals)
{
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = KiB * 1024;
    constexpr qint64 GiB = MiB * 1024;
    // The strict comparisons leave 1024 as "1024 bytes"; 1536 is 1.5 KiB and gives "1.5 KB" with
    // decimals and "2 KB" without.
    if (Size > GiB)
        return SizeNumber(double(Size) / GiB, Decimals) + QStringLiteral(" GB");
    if (Size > MiB)
        return SizeNumber(double(Size) / MiB, Decimals) + QStringLiteral(" MB");
    if (Size > KiB)
        return SizeNumber(double(Size) / KiB, Decimals) + QStringLiteral(" KB");
    return SizeNumber(double(Size), Decimals) + QStringLiteral(" bytes");
}

QString FileToBase64(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return BytesToBase64(file.readAll());
}

QString BytesToBase64(const QByteArray &Bytes)
{
    const QByteArray base64 = Bytes.toBase64();
    QString out;
    // One CR LF per 76 characters adds 2 in 76, that is 1 in 38. A full line holds 57 bytes: 58
    // bytes make 80 characters, written as 76, CR LF and 4.
    out.reserve(base64.size() + base64.size() / 38);
    for (qsizetype i = 0; i < base64.size(); i += 76) {
        if (i > 0)
            out += QStringLiteral("\r\n");
        out += QString::fromLatin1(base64.mid(i, 76));
    }
    return out;
}

QByteArray StreamToVariant(QIODevice &Stream)
{
    if (!Stream.isSequential())
        Stream.seek(0);
    return Stream.readAll();
}

void SetSavePanel(TSavePanel Panel)
{
    QMutexLocker lock(&SavePanelLock);
    SavePanel() = std::move(Panel);
}

bool SaveBitmapPng(const QImage &Bitmap, bool UseDialog, const QString &Suggested, QString *Error)
{
    if (Error)
        Error->clear();
    if (!UseDialog)
        return SavePng(Bitmap, PicturesFolder() + GetTimeStampName() + QStringLiteral(".png"), Error);
    // Copied under the lock and called after its release: the dialog may stay open for long, and a
    // panel that called SetSavePanel would otherwise wait for a lock its own thread holds.
    TSavePanel panel;
    {
        QMutexLocker lock(&SavePanelLock);
        panel = SavePanel();
    }
    const QString chosen = panel ? panel(Suggested) : QString();
    if (chosen.isEmpty())
        return false;
    return SavePng(Bitmap, RemoveFileExt(chosen) + QStringLiteral(".png"), Error);
}

bool OpenBitmapPng(const QImage &Bitmap, QString *FileName)
{
    const QString name = TempFolder() + GetTimeStampName() + QStringLiteral(".png");
    const bool saved = SavePng(Bitmap, name);
    // Filled in even when opening fails, so false with a path means that the picture was written
    // but not opened.
    if (FileName)
        *FileName = saved ? name : QString();
    return saved && TVojOpen::Open(name);
}
