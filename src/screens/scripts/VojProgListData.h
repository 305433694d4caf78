#pragma once
// What the script list shows, without widgets: the caption and version of a
// program file, the folders a pattern list finds, the text of a folder row
// and the patterns the chart screens list.
#include <QString>
#include <QStringList>

// One listed program.
struct TProgList
{
    QString ProgName; // the caption (the file's root element)
    QString ProgVer;  // the version; "1" when the header names none
    QString FileName; // full path of the ".prg" file
};

// Fills Rec's caption and version from the first 255 bytes of FileName
// (UTF-16 little-endian, the form program files are written in, or UTF-8).
// A file with fewer than two lines there lists with an empty caption and
// version. A file whose root is the generic "Prog", and one in the indented
// text form, lists under its file name.
void ReadProgHeader(const QString &FileName, TProgList &Rec);

// The names of the folders matching Patterns (and the same patterns under
// the user's program folder), in pattern order (each once,
// ignoring letter case), without the names of Exclude (ignoring case).
QStringList ProgFolderNames(const QStringList &Patterns, const QStringList &Exclude);

// The row text of a folder: the word of the part after its first "." when
// there is one, else of the whole name (the key itself without a word).
QString ProgFolderCaption(const QString &FolderName);

// The writable program folder that packages install into: "prog/" in the
// user's folder (the delivered one may be read-only). The list searches it
// beside the delivered folder; its copy of a program replaces the
// delivered one of the same name.
QString UserProgFolder();

// The program folder of language LangID: ProgFolder + "tw" (etc.) + "/";
// the traditional Chinese folder for a language without programs.
QString ProgLangFolder(int LangID);
// The program folder of language LangID in which to look for the module
// folder FolderName ("a01", "a00.multi"): the language's own when it has
// that folder (delivered or installed), else the traditional Chinese one.
// Each folder falls back by itself, so the help programs a language has of
// its own never hide the traditional Chinese programs of its other folders.
QString ProgLangFolder(int LangID, const QString &FolderName);

// The programs of FolderName under the language's program folders, sorted
// by name ignoring case, with their headers read.
QList<TProgList> ProgFolderPrograms(int LangID, const QString &FolderName);

// The folders a chart screen of Module lists: the module's own folder and
// its extra folders, the shared module 0's, then the script-pack modules
// 33..38; and the module-0 folders of other screens to leave out.
QStringList ChartProgPatterns(int LangID, int Module);
QStringList ChartProgExcludes();
