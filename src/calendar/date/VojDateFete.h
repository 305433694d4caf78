#pragma once
// The table of festivals and memorial days: by lunar date, by solar date or
// by weekday of a solar month. Built in, replaced per language by "Fete.dat"
// of the language folder; reloaded on every language change.
#include "foundation/lang/VojLangPending.h"
#include "foundation/lang/VojLangStr.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TVojDate;
class TVojXMLItem;

struct TFeteData
{
    std::uint16_t DateType = 0; // 0 lunar date, 1 solar date, 2 weekday of a solar month
    std::uint16_t Month = 0;    // 1..12
    std::uint16_t Day = 0;      // type 0: 0 is the last day of the lunar month
    std::uint16_t WeekNum = 0;  // type 2: n-th weekday, 0 the last
    std::uint16_t Week = 0;     // type 2: 1 Sunday .. 7 Saturday
    bool Holiday = false;
    bool FeteShow = false;
    QString Text;
};

class TVojFete : public TVojLangItem
{
public:
    // Registers with Parent1 (which then owns the object; null for none) and
    // loads the table for its language.
    explicit TVojFete(TVojLang *Parent1);

    // Folder mode: the current language's "Fete.dat", read at once; built-in
    // mode: the built-in table in the script of the language, made when it
    // is first asked for (converting it costs more than the rest of a
    // script's start-up, and most runs never ask).
    void InitLang() override;
    void LoadFromStr(const QString &Text);
    // Path + "Fete.dat" when it exists; a missing file changes nothing.
    void LoadFromFile(const QString &Path);
    // Writes Path + "Fete.dat" whole or not at all.
    bool SaveToFile(const QString &Path) const;

    int FeteCount() const;
    // DateType 0 asks for lunar festivals, 1 for solar ones (by date and by
    // weekday); other values give nothing.
    QStringList FeteList(int DateType, const TVojDate &Date) const;
    bool IsHoliday(int DateType, const TVojDate &Date) const;
    bool IsFeteShow(int DateType, const TVojDate &Date) const;

    // The rows. Current once any of the methods above has run: a table
    // with a language in built-in mode is made by the first of them.
    mutable std::vector<TFeteData> FeteData;

private:
    // Makes the rows the language asked for, once (any thread).
    void Settle() const;
    void ReadLangTable() const;
    void ReadText(const QString &Text) const;
    void ReadFile(const QString &Path) const;
    void ReadRoot(const TVojXMLItem &Root) const;
    bool Falls(const TFeteData &f, int DateType, const TVojDate &Date) const;

    mutable TLangPending FPending;
};

// The built-in table as a "Fete.dat" text.
const QString &BuiltInFeteText();
