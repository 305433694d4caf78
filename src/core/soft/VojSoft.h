#pragma once
// The application's core object. Exactly one exists for the whole run: the
// main form creates it at start and keeps it in CoreSoft, through which
// every screen, chart control, drawing routine and script binding reaches
// it. It owns the program settings, the database object, one engine per
// chart kind (all but the date-selection engine share the natal person
// record), the current and scratch dates, the list of loaded person records
// and the chart-mark pictures; it knows the current module and maps module
// numbers to engines. Main thread only.
#include "core/db/VojDB.h"
#include "core/db/VojDBSoft.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoftCompass.h"
#include "engines/base/VojMyData.h"
#include "engines/card/VojGvDivin.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/divin/VojBgDivin.h"
#include "engines/divin/VojDivin.h"
#include "engines/fate/VojFate.h"
#include "engines/gold/VojGold.h"
#include "engines/house/VojHouse.h"
#include "engines/sixz/VojSixz.h"
#include "engines/selday/VojSelday.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TVojXMLItem;
class TVojDrawPage;

class TVojSoft
{
public:
    // Builds every part in its fixed order; with UseDB the record and
    // dictionary databases are opened first. Any failure (a database that
    // cannot be opened, a damaged settings or chart-options file) propagates
    // after everything built so far has been freed; no file is written.
    // With ClearLeftovers (the program's own start) the files that an
    // unfinished restore or backup left are removed first; a tool that runs
    // beside the program leaves them, since the program may be writing them.
    TVojSoft(int VojSoft1, bool UseDB, bool ClearLeftovers = true);
    virtual ~TVojSoft();
    TVojSoft(const TVojSoft &) = delete;
    TVojSoft &operator=(const TVojSoft &) = delete;

    // What the start found that the user is to be told once (an unfinished
    // restore it did not apply); empty when nothing.
    QString StartNote;

    // Called with the name of each construction step as it is taken.
    static std::function<void(const QString &Step)> ConstructionTrace;
    // Makes the compass model. The model is a control of the controls
    // layer, which the core does not link: that layer registers the factory
    // at start. Without one (core-only programs and tests) there is no model.
    using TCompassModelFactory = std::function<std::unique_ptr<TSoftCompass>()>;
    static TCompassModelFactory CompassModelFactory;

    // The natal engine's person record: the current person of the program.
    TMyData &MyData() const;

    void MyDataList_Clear() { MyDataList.clear(); }
    // Module number of a module code ("L21" -> 8), or -1.
    static int IndexOf(const QString &Str);
    // The natal engine's analyses of the current person with the
    // dictionary settings.
    void AccFate();
    void AccName();
    void AccComp();
    void AccNameComp();
    // Whether Str begins with a character of the dictionary (its first
    // character as it stands, a leading blank included); false for a blank
    // text.
    bool IsChinese(const QString &Str) const;
    // Switches the program language and converts the user-editable texts
    // of the settings and options to its script; nothing is saved.
    void UpdateLangID(int LangID1);
    // The user's mark when there is one, else the built-in mark.
    const QImage &ShowMark(bool Is3In1) const;
    // The hour mode of the calendar options that count for the current module.
    int NowHourMode() const;
    // Copies the natal calendar options (all but the hour mode) into every
    // other date and recomputes the engine dates.
    void SyncDateOp();

    // Settings and chart options of the current section. A damaged file is
    // reported by EVojSettingsError and leaves what was loaded before.
    void OpLoad(bool SetSleep);
    // False, with the reason in Error, when a file could not be written.
    bool OpSave(QString *Error = nullptr);
    static QString MpOpSectPathFile(int SectNo1);
    // Makes section Chosen current and loads its files. False, with the
    // file's message in Error, when one of them is damaged: the current
    // section and everything loaded stay as they were.
    bool OpSectSwitch(int Chosen, QString *Error = nullptr);
    // The options of one module, or of all for a negative number.
    void MpOpLoad(int VojSoftNo1, int SectNo1);
    bool MpOpSave(int VojSoftNo1, int SectNo1, QString *Error = nullptr);

    // Birth records: the current row of a query over every column of Bir
    // into a person record, then with ReAcc the natal chart (of the natal
    // engine's own record: pass that record to have it recomputed). A
    // damaged "MySet" text or a missing column throws (EVojXMLError,
    // EVojDBError); a photo that does not decode leaves the record without
    // a photo.
    void DBToMyData(const TSQLiteQuery &Query, TMyData &MyData1, bool ReAcc);
    // Store only the name, or only the company names, of a stored person;
    // the key, or -1 when no stored row has it.
    int MyDataToDB_Name(const TMyData &MyData1);
    int MyDataToDB_Company(const TMyData &MyData1);
    // Recounts the current module's chart records of a person (a negative
    // key: the current person) and stores the count; -1 when it cannot be
    // counted or stored. The query variable is always left empty.
    int BirsCountRefresh(TSQLiteQueryPtr &Query, int iKey);
    // Replaces the user's "VojWord.sqlite" by the delivered one and reopens
    // the dictionary; nothing without a delivered dictionary. False, with
    // the reason, when the copy failed (the user's copy then stays).
    bool VojWordDBDef(QString *Error = nullptr);

    // Chart records. A reader fills the record from the current row of a
    // query over every column of the kind's table, restores its dates as for
    // a person and, with ReAcc, has the kind's engine recompute its own
    // record (the four-pillar and card-spread kinds recompute nothing). A
    // missing column throws EVojDBError, a damaged extra-data text
    // EVojXMLError; the fields read before keep their values.
    // A writer stores the record as a new row of person BirKey (the answer
    // is the new key) or over the row of its Key (the answer is that key, or
    // -1 when no row has it; the owner is never changed). The record's Key
    // is not changed. Statement errors are raised and store nothing.
    void DBToMyDivin(const TSQLiteQuery &Query, TMyDivin &MyDivin1, bool ReAcc);
    int MyDivinToDB(const TMyDivin &MyDivin1, int BirKey, bool IsNew);
    // The plum reader fills the text's stroke counts (AccMyPlumWord) before
    // the engine recomputes, so that a text cast reopens as its own hexagram.
    void DBToMyPlum(const TSQLiteQuery &Query, TMyPlum &MyPlum1, bool ReAcc);
    // The stroke counts of the first 20 UTF-16 units of a text cast, from the
    // character dictionary under the dictionary settings; a character the
    // dictionary lacks counts 0. Entries past the text keep their values.
    void AccMyPlumWord(TMyPlum &MyPlum1) const;
    int MyPlumToDB(const TMyPlum &MyPlum1, int BirKey, bool IsNew);
    void DBToMyBgDivin(const TSQLiteQuery &Query, TMyBgDivin &MyBgDivin1, bool ReAcc);
    int MyBgDivinToDB(const TMyBgDivin &MyBgDivin1, int BirKey, bool IsNew);
    void DBToMyGvDivin(const TSQLiteQuery &Query, TMyGvDivin &MyGvDivin1, bool ReAcc);
    int MyGvDivinToDB(const TMyGvDivin &MyGvDivin1, int BirKey, bool IsNew);
    void DBToMyCMDJ(const TSQLiteQuery &Query, TMyCMDJ &MyCMDJ1, bool ReAcc);
    int MyCMDJToDB(const TMyCMDJ &MyCMDJ1, int BirKey, bool IsNew);
    void DBToMyGold(const TSQLiteQuery &Query, TMyGold &MyGold1, bool ReAcc);
    int MyGoldToDB(const TMyGold &MyGold1, int BirKey, bool IsNew);
    void DBToMySixz(const TSQLiteQuery &Query, TMySixz &MySixz1, bool ReAcc);
    int MySixzToDB(const TMySixz &MySixz1, int BirKey, bool IsNew);
    void DBToMyHouse(const TSQLiteQuery &Query, TMyHouse &MyHouse1, bool ReAcc);
    int MyHouseToDB(const TMyHouse &MyHouse1, int BirKey, bool IsNew);

    // The drawing kept over a Qi Men or house chart, in the column bDraw of
    // BirCMDJ or BirHouse (any other table or column is refused with
    // EVojDBError). Reading gives no page for a missing row or an empty
    // column and throws EVojDrawFormatError for a blob that is not a
    // drawing; writing answers whether a row had the key.
    std::unique_ptr<TVojDrawPage> DBToHouseDraw(int Key, const QString &Table, const QString &Column);
    bool HouseDrawToDB(int Key, const QString &Table, const QString &Column, const TVojDrawPage &Page);

    int NowVojSoft = 0;
    std::unique_ptr<TVojDB> VojDB;
    std::unique_ptr<TSysOp> SysOp;
    std::unique_ptr<TVojFate> VojFate;
    std::unique_ptr<TVojDivin> VojDivin;
    std::unique_ptr<TVojPlum> VojPlum;
    std::unique_ptr<TVojBgDivin> VojBgDivin;
    std::unique_ptr<TVojGvDivin> VojGvDivin;
    std::unique_ptr<TVojCMDJ> VojCMDJ;
    std::unique_ptr<TVojGold> VojGold;
    std::unique_ptr<TVojSixz> VojSixz;
    std::unique_ptr<TVojSelday> VojSelday;
    std::unique_ptr<TVojHouse> VojHouse;
    // The invisible compass that scripts fill, load, save and draw; null
    // when no factory was registered. controls/compass/VojCompassModel.h
    // reaches it as the compass control.
    std::unique_ptr<TSoftCompass> VojCompass;
    std::unique_ptr<TVojDate> TempDate;
    std::unique_ptr<TVojDate> NowDate;
    std::vector<std::unique_ptr<TMyData>> MyDataList;
    // Working copy of the Qi Men options on the Qi Men record's date,
    // refreshed from the engine's options whenever the settings are loaded.
    std::unique_ptr<TVojCMDJOp> NowCMDJOp;
    // Set by the chart screen that shows; called when the program comes back
    // to the foreground.
    std::function<void()> ForegroundUpdate;
    QImage VojMark;
    QImage MoonBitmap;
    bool UseBirDB = true;
    bool IsStyleLight = false;

private:
    void Trace(const char *Step) const;
    // The date whose calendar options count for a module.
    TVojDate &ModuleDate(int Module) const;
    // Every engine date in the order SyncDateOp copies into them.
    std::vector<TVojDate *> EngineDates() const;
    int UpdateOneRow(const QString &SQL, const TSQLParams &Params, int Key);
    // Whether read chart records with their zone in use go on true solar time.
    bool UseTrueSunForRecords() const;
    // The record database's connection; EVojDBError when it is not open.
    TSQLiteConnection &BirDB() const;
};

// The one core object, owned by the main form; null before and after.
extern TVojSoft *CoreSoft;
