#pragma once
// The database object: owner of the system's three SQLite connections (the
// record database "VojBir.sqlite" and the dictionary "VojWord.sqlite" in the
// user folder, the dictionary's documentation "VojWordDoc.sqlite" in the data
// folder), with the record counts, the birthday window and the writing of a
// whole birth record. Screens and scripts run their own SQL on the
// connections through RunSQL (VojDB.h).
#include "core/db/VojDB.h"
#include "engines/base/VojWord.h"

#include <QString>

#include <functional>

class TMyData;

// File names of the databases and of the files beside them.
inline constexpr char BirDBFileName[] = "VojBir.sqlite";
inline constexpr char WordDBFileName[] = "VojWord.sqlite";
inline constexpr char WordDocDBFileName[] = "VojWordDoc.sqlite";
inline constexpr char BirGroupFileName[] = "VojBirGroup.dat";
// The database being built, and the older file kept after a conversion.
inline constexpr char BirDBTempFileName[] = "_._";

class TVojDB : public TVojWordDict
{
public:
    // The current local moment as a day number; tests fix it.

    // All three connections empty; opens nothing.
    TVojDB();
    ~TVojDB() override;
    TVojDB(const TVojDB &) = delete;
    TVojDB &operator=(const TVojDB &) = delete;

    // Converts a record database of the oldest layout, creates (with the
    // sample records) or upgrades the record database and opens it with
    // foreign keys on, copies the delivered dictionary into the user folder
    // when it is missing there, and opens the dictionary and its
    // documentation. Errors of the record database are raised (EVojDBError);
    // a dictionary that is missing or cannot be opened stays unconnected.
    // Call it on a closed object.
    void OpenDB();
    // Closes and frees the three connections; harmless when closed.
    void CloseDB();

    // The connections: null while closed; open but not Connected() when
    // the file was missing or could not be opened.
    TSQLiteConnection *VojBirDB() const { return FVojBirDB.get(); }
    TSQLiteConnection *VojWordDB() const { return FVojWordDB.get(); }
    TSQLiteConnection *VojWordDocDB() const { return FVojWordDocDB.get(); }

    // Recomputes iYearDays of every birth record from its rBirDate, in one
    // transaction.
    void RenewYearDays();
    // The condition over iYearDays selecting birthdays from today to |Max1|
    // days ahead, running over the year's end when it must; and the same
    // window as a test of one day-of-year number.
    QString YearDaysCountSQL(int Max1) const;
    bool IsYearDays(int Max1, int iYearDays) const;
    // Number of birth records meeting the condition SQLStr (a text from
    // YearDaysCountSQL); 0 when the count cannot be made.
    int YearDaysCount(const QString &SQLStr);

    // Stores a person record: with IsNew1 a new row in group LastBirGroup
    // (the record's Group is set to it) and the answer is the new key; else
    // the row of MyData1.Key is updated (its group kept) and the answer is
    // that key. Statement errors are raised.
    int MyDataToDB(TMyData &MyData1, bool IsNew1, int LastBirGroup);

    // Row counts of Bir and of the dictionary's Word; 0 when the database
    // is not connected or the count fails, and then Counted (when given)
    // is false.
    int BirRecordCount();
    int WordRecordCount(bool *Counted = nullptr);

    // When "VojBir.sqlite" has the oldest layout (Bir keyed by "pk"), builds
    // a database of the current layout with every person of it and writes
    // the groups to "VojBirGroup.dat"; the old file is kept as "_._". The
    // current file is replaced only once the new one is complete. Leaves the
    // object closed; OpenDB calls it first.
    void Convert_Touch_VojBir();

    // The dictionary connection alone, for putting the delivered dictionary
    // back: closed and freed, and created again on the user's copy (a
    // failure to open leaves it unconnected).
    void CloseWordDB();
    void OpenWordDB();

    // The character dictionary (VojDBWord.cpp). LoadVojWordBase fills Word
    // for code U: a record that already holds U is kept as it is (true,
    // options not applied); otherwise it is cleared with DefStroke and read
    // from the dictionary (true when found), with its documentation texts
    // when the documentation database has them. UseWordStroke 0 counts the
    // Kangxi strokes, else the modern ones; UseWordFive and UseWordFiveSound
    // choose the element (GetWordFive).
    bool LoadVojWordBase(TCharCode U, TVojWord &Word, int UseWordStroke, int UseWordFive, int UseWordFiveSound,
                         int DefStroke);
    // LoadVojWordBase, then with UseWordTS 1 the traditional form's record
    // (tCT), with 2 the simplified form's (tCS), when the character has one.
    bool LoadVojWord(TCharCode U, TVojWord &Word, int UseWordStroke, int UseWordTS, int UseWordFive,
                     int UseWordFiveSound, int DefStroke) override;
    // Writes the editable values of Word back: all with Prop1 < 0, the one
    // column 1..13 (iRadical, iStroke, iStrokeKX, iPageKX, iFive, iNameUse,
    // tCT, tCS, tIWord, tYWord, tPinyin, tPinyinShow, tPhonetic) otherwise.
    // False, with nothing written, for Prop1 0 or above 13 and while the
    // dictionary is not connected; statement errors are raised.
    bool SaveVojWord(const TVojWord &Word, int Prop1);
    // DelimitStr and the reading of each character of Str in turn: the shown
    // pinyin with PinyinType 0, the searchable form otherwise.
    QString ChineseToPinyin(const QString &Str, const QString &DelimitStr, quint8 PinyinType, int UseWordStroke,
                            int UseWordTS, int UseWordFive, int UseWordFiveSound);

private:
    int TodayOfYear() const;

    TSQLiteConnectionPtr FVojBirDB;
    TSQLiteConnectionPtr FVojWordDB;
    TSQLiteConnectionPtr FVojWordDocDB;
};

// Creates or upgrades the record database at Path and opens Connection on
// it with foreign keys on. A missing database is built under the temporary
// name "_._" in the user folder with the sample records and then moved into
// place, so that a half-built file never carries the database's name.
void OpenBirDB(TSQLiteConnectionPtr &Connection, const QString &Path);

// Whether Folder's "VojBir.sqlite" has the oldest layout (Bir keyed by
// "pk"), and its conversion there as Convert_Touch_VojBir makes it (the old
// file kept as "_._", the groups written to "VojBirGroup.dat"); raises
// EVojDBError.
bool HasOldestBirLayout(const QString &Folder);
void ConvertOldestBirDB(const QString &Folder);

// Writes one birth record through Connection (see TVojDB::MyDataToDB).
int WriteMyDataToDB(TSQLiteConnection &Connection, TMyData &MyData1, bool IsNew1, int LastBirGroup);
