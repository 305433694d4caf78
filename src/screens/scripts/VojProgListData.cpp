/*
 * Finds program folders and files and reads the captions the script list shows. Delivered programs
 * lie under ProgFolder and installed ones under UserProgFolder with the same relative paths, so
 * most lookups build a path under the first and repeat it under the second. ProgLangFolder chooses
 * the language part, ProgFolderPrograms merges both places and reads each file through
 * ReadProgHeader, and the chart functions supply patterns and exclusions in the form
 * ProgFolderNames takes.
 */
#include "screens/scripts/VojProgListData.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLScrambled.h"
#include "script/interpreter/VojProg.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace {

// The root element's name on the header's second line: up to the first
// blank, without the "<" that opens it and a ">" or "/>" that closes it.
QString RootName(const QString &Line)
{
    const qsizetype blank = Line.indexOf(QLatin1Char(' '));
    QString word = blank < 0 ? Line : Line.left(blank);
    word = word.mid(1);
    if (word.endsWith(QLatin1String("/>")))
        word.chop(2);
    else if (word.endsWith(QLatin1Char('>')))
        word.chop(1);
    return word;
}

// Takes the version from the root line's Ver attribute; a missing, unclosed or blank one counts as
// "1".
QString RootVersion(const QString &Line)
{
    const qsizetype blank = Line.indexOf(QLatin1Char(' '));
    // The search starts after the first blank, so the element's name itself cannot match.
    const QString rest = blank < 0 ? QString() : Line.mid(blank + 1);
    const qsizetype at = rest.indexOf(QLatin1String("Ver=\""));
    if (at < 0)
        return QStringLiteral("1");
    // Skips the five characters up to and including the opening quote. With Ver="12" at position
    // 0, start is 5, end is 7 and the value is 12.
    const qsizetype start = at + 5;
    const qsizetype end = rest.indexOf(QLatin1Char('"'), start + 1);
    if (end < 0)
        return QStringLiteral("1");
    const QString value = rest.mid(start, end - start);
    return value.trimmed().isEmpty() ? QStringLiteral("1") : value;
}

// The program files are written in UTF-16 little-endian; one saved by a
// text editor is UTF-8 (an ASCII first character without a zero byte after
// it), as the interpreter reads it too.
QString HeaderText(const QByteArray &Head)
{
    const bool utf16 = Head.startsWith("\xFF\xFE") || (Head.size() >= 2 && Head[1] == '\0');
    // An odd last byte is dropped by the division: 255 bytes read give 127 UTF-16 units.
    QString text = utf16 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(Head.constData()), Head.size() / 2)
                         : QString::fromUtf8(Head);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

// Tries the scrambled form first, then the hand-written one, then the root element on the second
// line. Caption and version are cleared at the start, so an early return leaves them empty and not
// with values from an earlier file; Rec.FileName is left to the caller.
void ReadProgHeader(const QString &FileName, TProgList &Rec)
{
    Rec.ProgName.clear();
    Rec.ProgVer.clear();
    QString scrambled;
    bool isScrambled = false;
    try {
        isScrambled = ReadScrambledHeader(FileName, scrambled);
    } catch (const EVojXMLError &) {
        return;
    }
    if (isScrambled) {
        // A scrambled file gets a caption only; its version stays empty.
        Rec.ProgName = scrambled;
        return;
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString text = HeaderText(file.read(255));
    // A program written by hand has the generic root "Prog" once loaded.
    if (TVojProg::IsHandWritten(text)) {
        Rec.ProgName = QFileInfo(FileName).completeBaseName();
        Rec.ProgVer = QStringLiteral("1");
        return;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 2)
        return;
    // Trimming also removes the carriage return of a CR LF line end, which would otherwise hide
    // the closing bracket from RootName.
    QString root = lines.at(1).trimmed();
    Rec.ProgName = RootName(root);
    Rec.ProgVer = RootVersion(root);
    // Programs written by the interpreter all have the root "Prog"; their
    // file name is the only caption that tells them apart.
    if (Rec.ProgName == QLatin1String("Prog"))
        Rec.ProgName = QFileInfo(FileName).completeBaseName();
}

QStringList ProgFolderNames(const QStringList &Patterns, const QStringList &Exclude)
{
    QStringList patterns;
    for (const QString &p : Patterns) {
        patterns << p;
        // The twin pattern swaps the program folder's prefix for the user's, so a folder that
        // exists only as an installed one is found too. A pattern outside ProgFolder gets no twin.
        if (p.startsWith(ProgFolder()))
            patterns << UserProgFolder() + p.mid(ProgFolder().size());
    }
    QStringList names;
    GetFolderList(patterns, names, false);
    for (const QString &ex : Exclude)
        names.removeIf([&ex](const QString &n) { return n.compare(ex, Qt::CaseInsensitive) == 0; });
    return names;
}

QString ProgFolderCaption(const QString &FolderName)
{
    // "a00.multi" is looked up as "multi" and "a01" as a whole. With nothing after the dot, as in
    // "a01.", the part before it is used.
    const qsizetype dot = FolderName.indexOf(QLatin1Char('.'));
    const QString key = dot < 0 ? FolderName : FolderName.mid(dot + 1);
    return Translate(key.isEmpty() ? FolderName.left(dot) : key);
}

QString UserProgFolder()
{
    return UserFolder() + QStringLiteral("prog/");
}

QString ProgLangFolder(int LangID)
{
    // An ID outside the table falls back to entry 0 instead of indexing past its end.
    const int id = LangID >= 0 && LangID < int(LangIDNames.size()) ? LangID : 0;
    const QString own = LangIDNames[id] + QLatin1Char('/');
    // A language without programs of its own reads the traditional
    // Chinese ones, in which every program is delivered.
    if (QFileInfo(ProgFolder() + own).isDir() || QFileInfo(UserProgFolder() + own).isDir())
        return ProgFolder() + own;
    return ProgFolder() + LangIDNames[0] + QLatin1Char('/');
}

QString ProgLangFolder(int LangID, const QString &FolderName)
{
    const int id = LangID >= 0 && LangID < int(LangIDNames.size()) ? LangID : 0;
    const QString own = LangIDNames[id] + QLatin1Char('/') + FolderName;
    // Tests for the module folder and not just the language folder, yet returns the language
    // folder alone; callers append FolderName themselves.
    if (QFileInfo(ProgFolder() + own).isDir() || QFileInfo(UserProgFolder() + own).isDir())
        return ProgFolder() + LangIDNames[id] + QLatin1Char('/');
    return ProgFolder() + LangIDNames[0] + QLatin1Char('/');
}

QList<TProgList> ProgFolderPrograms(int LangID, const QString &FolderName)
{
    const QString sub = ProgLangFolder(LangID, FolderName).mid(ProgFolder().size()) + FolderName +
                        QStringLiteral("/*.prg");
    QStringList delivered, installed;
    FindFiles(ProgFolder() + sub, delivered, false, false, false);
    FindFiles(UserProgFolder() + sub, installed, false, false, false);
    QMap<QString, QString> byName; // lower-case file name -> path
    // Installed files go in second, and insert replaces an equal key, so an installed "A.prg"
    // takes the place of a delivered "a.prg".
    for (const QStringList *found : {&delivered, &installed})
        for (const QString &f : *found)
            byName.insert(QFileInfo(f).fileName().toLower(), f);
    QStringList files = byName.values();
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        // Compares bare file names, since the full paths start with two different roots and would
        // group the programs by place.
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    QList<TProgList> list;
    for (const QString &f : files) {
        TProgList rec;
        ReadProgHeader(f, rec);
        rec.FileName = f;
        list.append(rec);
    }
    return list;
}

QStringList ChartProgPatterns(int LangID, int Module)
{
    QStringList patterns;
    // Adds two patterns per module: the folder itself and its dotted extras, for example "tw/a01"
    // and "tw/a01.*". The language is chosen by the plain folder and applies to the extras as
    // well.
    const auto add = [&](int m) {
        const QString dir = ProgLangFolder(LangID, GetModuleFolder(m)) + GetModuleFolder(m);
        patterns << dir << dir + QStringLiteral(".*");
    };
    // The module's own folders come first because the list keeps pattern order. A Module of 0 or
    // 33 to 38 is added twice here, but ProgFolderNames lists each name once.
    add(Module);
    add(0);
    for (int m = 33; m <= 38; ++m)
        add(m);
    return patterns;
}

QStringList ChartProgExcludes()
{
    // These are bare folder names without a path, as ProgFolderNames compares them with the names
    // it found.
    const QString base = GetModuleFolder(0);
    return {base + QStringLiteral(".multi"), base + QStringLiteral(".fsprog"), base + QStringLiteral(".fscase")};
}
