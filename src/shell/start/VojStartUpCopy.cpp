/*
 * Copies the delivered start-up files into the user's home folder without overwriting files the
 * user has edited. StartUpCopy gathers the source folders, the home folder and the running
 * version, and TStartUpCopy::Run does the work: it loads a manifest of the hashes delivered so
 * far, compares versions, walks the sources and saves the manifest if it grew. A missing file is
 * copied on every start; an existing one is replaced only after a version change, and only if its
 * content is one that was delivered before.
 */
#include "shell/start/VojStartUpCopy.h"

#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/platform/VojStartup.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "foundation/platform/VojSaveFile.h"

#include <QSaveFile>
#include <QTextStream>

#include <pwd.h>
#include <unistd.h>

namespace {

QString WithSlash(const QString &Path)
{
    // An empty path becomes "/", so file names can be appended to the result directly.
    return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
}

// SHA-256 of a file as hex text; empty when it cannot be read.
QString FileHash(const QString &Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

TStartUpCopy::TStartUpCopy(QStringList Sources, QString Home, QString UserFolder, QString RunningVersion)
    : sources_(std::move(Sources)), home_(WithSlash(std::move(Home))), userFolder_(WithSlash(std::move(UserFolder))),
      runningVersion_(std::move(RunningVersion))
{
}

// Takes the first line only. A missing or empty file counts as "0.0.0", which makes a first start
// behave like an update.
QString TStartUpCopy::StoredVersion() const
{
    QFile f(userFolder_ + QLatin1String(VersionFileName));
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&f);
        if (!in.atEnd())
            return in.readLine();
    }
    return QStringLiteral("0.0.0");
}

// The manifest has to be loaded before the copying, which looks up and extends it. The version
// file is only read here; it must not be brought up to date before Run, or the versions match and
// existing files are not updated.
void TStartUpCopy::Run()
{
    LoadManifest();
    // Exact comparison: "1.2.3 " is another version than "1.2.3".
    Overwrite = StoredVersion() != runningVersion_;
    CopyStartUpFiles();
    Overwrite = false;
    if (manifestChanged_)
        SaveManifest();
}

void TStartUpCopy::CopyStartUpFiles()
{
    QStringList done;
    for (const QString &source : sources_) {
        const QFileInfo info(source);
        if (!info.isDir())
            continue;
        // Both sources can be the same folder reached by two paths, for example through a link;
        // the canonical path makes sure it is copied once. With two different folders, an update
        // lets the later one replace what the earlier one has just delivered, since that hash is
        // already known.
        const QString canonical = info.canonicalFilePath();
        if (done.contains(canonical))
            continue;
        done.append(canonical);
        CopyStartUpFolder(WithSlash(source), home_);
    }
}

void TStartUpCopy::CopyStartUpFolder(const QString &Source, const QString &Destination)
{
    const QDir dir(Source);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &e : entries) {
        const QString target = Destination + e.fileName();
        if (e.isDir()) {
            // A folder that cannot be created is skipped with all below it.
            if (QDir().mkpath(target))
                CopyStartUpFolder(Source + e.fileName() + QLatin1Char('/'), target + QLatin1Char('/'));
        } else {
            CopyFile(Source + e.fileName(), target);
        }
    }
}

void TStartUpCopy::CopyFile(const QString &Source, const QString &Target)
{
    const bool present = QFileInfo::exists(Target);
    if (present && !Overwrite)
        return;
    QFile in(Source);
    if (!in.open(QIODevice::ReadOnly))
        return; // unreadable: skipped, the start goes on
    // Read once, so that the hash and the bytes written belong to the same content.
    const QByteArray data = in.readAll();
    const QString newHash = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    const QString key = RelativeToHome(Target);
    QStringList &known = delivered_[key];
    // The hash is noted before it is decided whether to write. Example: the list holds A and the
    // update brings B, so it becomes A, B. A target with hash A is replaced; one the user changed
    // to X is in neither and stays.
    if (!known.contains(newHash)) {
        known.append(newHash);
        manifestChanged_ = true;
    }
    if (present) {
        // If the target cannot be read the hash is empty, which is never in the list, so the file
        // is kept.
        const QString oldHash = FileHash(Target);
        if (oldHash == newHash)
            return;
        if (!known.contains(oldHash)) {
            KeptEdited.append(key); // the user's own version stays
            return;
        }
    }
    if (!SaveWholeFile(Target, data)) {
        qWarning().noquote() << "Start-up copy: cannot write" << Target;
        return;
    }
    Copied.append(key);
}

// home_ ends in a slash, so with "/home/a/" the path "/home/ab/x" does not count as inside.
// Relative keys keep the manifest valid when the home folder moves.
QString TStartUpCopy::RelativeToHome(const QString &Target) const
{
    return Target.startsWith(home_) ? Target.mid(home_.size()) : Target;
}

void TStartUpCopy::LoadManifest()
{
    delivered_.clear();
    QFile f(userFolder_ + QLatin1String(ManifestName));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A line is the path, a tab and the hashes divided by commas. The last tab is taken, so a
        // path containing a tab still reads correctly; lines without a tab or without a path are
        // skipped.
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab <= 0)
            continue;
        delivered_[line.left(tab)] = line.mid(tab + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
}

bool TStartUpCopy::SaveManifest()
{
    const QString path = userFolder_ + QLatin1String(ManifestName);
    if (!QDir().mkpath(userFolder_)) {
        ManifestError = QStringLiteral("Cannot create folder %1").arg(userFolder_);
    } else {
        QStringList keys = delivered_.keys();
        keys.sort();
        // QSaveFile writes to a temporary file and replaces the old manifest only on commit, so a
        // failed write leaves the old one whole. It does not create folders, hence the mkpath
        // above.
        QSaveFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream out(&f);
            out.setEncoding(QStringConverter::Utf8);
            for (const QString &k : keys)
                out << k << '\t' << delivered_.value(k).join(QLatin1Char(',')) << '\n';
            out.flush();
        }
        if (CommitSaveFile(f, &ManifestError))
            return true;
    }
    // Without the manifest the next update takes the files copied now for
    // the user's own and leaves them as they are: no file is lost, but the
    // log says why those files stop being updated.
    qWarning().noquote() << "Start-up copy:" << ManifestError;
    return false;
}

// The program's own variable goes before HOME, and the password entry comes last. A variable that
// is set but empty falls through to the next source.
QString StartUpHomeFolder()
{
    if (qEnvironmentVariableIsSet(VojHomeEnv)) {
        const QString home = QDir::cleanPath(qEnvironmentVariable(VojHomeEnv));
        if (!home.isEmpty())
            return WithSlash(home);
    }
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty())
        return WithSlash(home);
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir)
        return WithSlash(QString::fromLocal8Bit(pw->pw_dir));
    return QStringLiteral("/");
}

QStringList StartUpSourceFolders()
{
    // On Linux this link leads to the running program, so the folder beside the real file is found
    // even when the program was started through a link.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return {AppFolder() + QStringLiteral("StartUp/"),
            WithSlash(QFileInfo(exe).absolutePath()) + QStringLiteral("StartUp/")};
}

void StartUpCopy()
{
    InitConsts();
    TStartUpCopy copy(StartUpSourceFolders(), StartUpHomeFolder(), UserFolder(), GetBundleVersion());
    copy.Run();
}
