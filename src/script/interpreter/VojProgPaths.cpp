#include "script/interpreter/VojProgPaths.h"

#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString CanonicalFolder(const QString &Folder)
{
    if (Folder.isEmpty())
        return QString();
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + u'/';
}

// From the program file, not from the variable of that name: a program
// may set its variables, but not the folders it is confined to.
QString PictureFolder(const TVojProg &Prog)
{
    return Prog.PictureFolder();
}

// The canonical form of Path read against Base: an existing entry with its
// links resolved, or a new name in an existing, resolved folder.
QString Canonical(const QString &Base, const QString &Path)
{
    if (Path.trimmed().isEmpty())
        return QString();
    if (!QDir::isAbsolutePath(Path) && Base.isEmpty())
        return QString();
    const QFileInfo info(QDir::isAbsolutePath(Path) ? Path : Base + Path);
    if (info.exists())
        return info.canonicalFilePath();
    if (info.isSymLink())
        return QString(); // a dangling link would create its target elsewhere
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QString() : folder + u'/' + info.fileName();
}

QString Inside(const QString &Path, const QStringList &Roots)
{
    if (Path.isEmpty())
        return QString();
    for (const QString &root : Roots) {
        const QString base = CanonicalFolder(root);
        if (!base.isEmpty() && (Path.startsWith(base) || Path + u'/' == base))
            return Path;
    }
    return QString();
}

} // namespace

QString ProgDataFolder()
{
    return UserFolder() + QStringLiteral("ProgData/");
}

// Inside the user's folder only the installed programs ("prog") and the
// scripts' own folder are open, whatever folder the program lies in.
QString OutsideUserFiles(const QString &Path)
{
    const QString user = CanonicalFolder(UserFolder());
    if (Path.isEmpty() || user.isEmpty() || !(Path.startsWith(user) || Path + u'/' == user))
        return Path;
    return Inside(Path, {UserFolder() + QStringLiteral("prog/"), ProgDataFolder()});
}

QString ConfinedProgPath(const TVojProg &Prog, const QString &Path)
{
    QDir().mkpath(ProgDataFolder());
    return OutsideUserFiles(
        Inside(Canonical(Prog.PathName(), Path), {Prog.PathName(), PictureFolder(Prog), ProgDataFolder()}));
}

QString ConfinedPicturePath(const TVojProg &Prog, const QString &Path)
{
    return OutsideUserFiles(Inside(Canonical(Prog.PathName(), Path), {PictureFolder(Prog)}));
}

bool ReadTextLines(const QString &Path, QStringList &Lines)
{
    QByteArray bytes;
    if (!ReadNoLinks(Path, bytes))
        return false;
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(bom.value_or(QStringConverter::System));
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Lines = SplitTextLines(text);
    return true;
}

bool WriteTextLines(const QString &Path, const QString &Text)
{
    QString body;
    for (const QString &line : SplitTextLines(Text))
        body += line + u'\n';
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char *>(body.utf16()), body.size() * 2);
    return WriteNoLinks(Path, bytes);
}
