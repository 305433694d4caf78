#pragma once
// Historical reign eras of China and Japan: which era a year of the common
// era falls in, as a record, a text and an HTML table row.
//
// Each table is text: a header line (never read as data), then one row per
// line of six comma-separated fields (dynasty, temple name or title, personal
// name, era name, first year, last year); empty lines and lines starting with
// ";" are skipped. The built-in tables (VojDateEraStr.h) can be replaced per
// language by "EraChinese.dat" and "EraJapan.dat" in the language folder.
#include "foundation/lang/VojLangPending.h"
#include "foundation/lang/VojLangStr.h"

#include <QString>
#include <QStringList>

struct TEraData
{
    QString Era;                    // dynasty or house
    QString Title;                  // temple name or title of the ruler
    QString Emperor;                // personal name of the ruler
    QString YearName;               // era name
    QString YearStarts, YearEnds;   // the year fields as written
    int YearStart = 0, YearEnd = 0; // 0 when not a number
    int Year = 0;                   // year within the era, 1 for its first year
};

class TVojEra : public TVojLangItem
{
public:
    // Registers with the manager (which owns the object), then InitLang.
    explicit TVojEra(TVojLang *Parent1);
    ~TVojEra() override;

    // Folder mode: the current language's "EraChinese.dat"/"EraJapan.dat";
    // built-in mode: the built-in tables in the script of the language.
    // The built-in tables are made when they are first asked for, not
    // before: most runs of the program never look a reign up.
    void InitLang() override;
    // Reads each file that exists under Path (which ends in "/"); a missing
    // or unreadable file leaves its list as it was.
    void LoadFromFile(const QString &Path);
    void LoadFromStr(const QString &Chinese, const QString &Japan);

    // One row; false when the line does not split into exactly six fields.
    static bool StrToEra(const QString &Line, TEraData &Data);
    // Kind 1 Chinese, 2 Japanese; any other kind, a year before the first
    // era or a row without era name gives the empty record.
    TEraData EraFind(int Kind, int Year);
    static QString EraFormat(const TEraData &Data);
    static QString EraFormatHTML(const TEraData &Data);
    QString GetEraStr(int Kind, int Year);

    const QStringList &EraChineseList() const
    {
        Settle();
        return FEraChineseList;
    }
    const QStringList &EraJapanList() const
    {
        Settle();
        return FEraJapanList;
    }

private:
    // Reads the tables InitLang asked for, once (any thread).
    void Settle() const;
    // The steps of the loads, the lock held or no reader about.
    void ReadLangTables() const;
    void ReadFiles(const QString &Path) const;
    void SetTables(const QString &Chinese, const QString &Japan) const;

    mutable QStringList FEraChineseList;
    mutable QStringList FEraJapanList;
    mutable TLangPending FPending;
};
