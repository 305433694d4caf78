#pragma once
// The program settings: language, screen lock, style, print and picture
// margins, font scales, reminders, chart colours, the user's chart title,
// mark and footer lines, date display choices, dictionary and divination
// input options, the last state of several screens and per-module choices.
//
// One XML file per settings section ("SysOp<n>.set" in the user's folder,
// n = section mod 6) holds them, together with the calendar's default place
// and zone (DefaultTimeZone). A key missing from a file keeps the field's
// current value, so the defaults come only from a fresh object (Init).
// Main thread only.
#include "foundation/options/VojOptionFields.h"
#include "foundation/graphics/VojCanvasTypes.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class TVojDate;
class TVojXMLItem;

// Four margins (Left, Top, Right, Bottom); fractions or millimetres.
struct TSideMargins
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TSideMargins &, const TSideMargins &) = default;
};

inline constexpr int SysOpModuleCount = 41;
inline constexpr int SysOpSectCount = 6;
inline constexpr int RadicalCount = 214;

// Default of the four font families: the platform's default font.
extern const std::array<QString, 4> DefFontName;
// Long side / short side of saved chart pictures by PaperScale (-1: as on
// screen, A4, B4).
extern const std::array<float, 3> PaperScaleRatio;
// Shake thresholds of the divination input pages by SharkThreshold.
extern const std::array<float, 3> ShakeThresholdValue;

// A Republic-era year as a reader writes it: "民115", and before 1912
// "民前19" (in English "ROC 115", "19 before ROC"); there is no year 0.
QString RocYearText(int Year);

// Set by the main form while it exists: switches its full-screen state.
extern std::function<void(bool FullScreen)> MainFormFullScreen;

class TSysOp
{
public:
    TSysOp();
    virtual ~TSysOp();
    TSysOp(const TSysOp &) = delete;
    TSysOp &operator=(const TSysOp &) = delete;

    // Every default (the password, the section number and name, the last
    // backup day and the flow range stay). With CheckDef, a font scale
    // other than 1 is kept in FontScaleLast with UpdateFontScale set, and a
    // font name other than the default sets RestartSoft.
    void Init(bool CheckDef);
    // One row per stored option, in file order (VojSysOpFields.cpp): the
    // settings file, the defaults, the settings screen and the scripts
    // reach the options through them.
    static std::span<const TOptionField<TSysOp>> Fields();
    // The flow-range keys around the given local moment (now by default).
    void InitFlow();
    void InitFlow(const QDateTime &Now);

    // Reads a settings file over the current values. A missing file only
    // names the section; a file that is not a settings document throws
    // EVojSettingsError and changes nothing. A password stored in the older
    // reversible form is turned into a hash and the file rewritten with it.
    void LoadFromFile(const QString &FileName);
    // Writes every key in file order; the whole file or nothing. False,
    // with the reason in Error, when it could not be written.
    bool SaveToFile(const QString &FileName, QString *Error = nullptr);
    // UserFolder + "SysOp<n>.set", n = SectNo1 mod 6 (sign of SectNo1).
    static QString SysOpSectPathFile(int SectNo1);

    // The current section's file, then the sleep and full-screen choices.
    void OpLoad(bool SetSleep);
    bool OpSave(QString *Error = nullptr);
    void SetSystemSleep();
    void SetFullScreen();

    // The screen lock. Only a salted hash of the password is kept, in
    // memory and in the file; an empty text removes the lock.
    void SetPassword(const QString &Plain);
    bool HasPassword() const { return !FPasswordHash.isEmpty(); }
    // True when Typed is the password (always false without a lock).
    bool CheckPassword(const QString &Typed) const;
    // The stored form ("pbkdf2-sha256$<rounds>$<salt>$<hash>"), or empty.
    // A password of an older file that this installation has no key to read
    // is kept here as it was stored: the lock stays on and saving writes it
    // back unchanged until a new password is set.
    const QString &PasswordHash() const { return FPasswordHash; }
    bool PasswordUnreadable() const { return FPasswordUnreadable; }
    // True the first time it is asked after such a password was read, so
    // that the user is told once that the password must be set again.
    bool TakePasswordNotice();

    bool NowPrintBlack() const { return PrintColorMode == 2; }
    bool IsDocText() const { return DocText == 1; }
    bool IsHtmlEdit() const { return MemoEdit == 0; }
    QString HtmlorText(const QString &Str) const;
    int BirRecordLoadMax() const;
    // Whether a terms page was accepted on the day of NowDateTime (days
    // since 30 December 1899 with the time as fraction; now by default).
    bool TodayAgree() const;
    bool TodayAgree(double NowDateTime) const;
    int NowMpColorMode() const;
    // Scales a mark larger than 400 x 400 down to fit (halves round to even).
    void MpMarkResize();

    // Date and year display texts.
    QString ShowDateType(int Year1, int i) const;
    int ShowYearFix(int Year1) const;
    int ShowYear(int Year1, bool ShowTaiwanYear1) const;
    QString ShowDate(const TVojDate &VojDate1, quint8 DateType1, bool ShowYMDHLabel, bool ShowTaiwanYear1) const;
    QString ShowDateY_FG(const TVojDate &VojDate1, bool ShowTaiwanYear1) const;
    // DateTime1 is a day number with the time of day as fraction.
    QString ShowDateYMD1(double DateTime1, bool ShowTime1, bool ShowTaiwanYear1) const;
    // The system's short date order (0 year first, 1 month first, 2 day
    // first) and separator that the texts follow; taken from the locale at
    // construction.
    int DateOrder() const { return FDateOrder; }
    const QString &DateSeparator() const { return FDateSeparator; }
    void SetDateFormat(int Order, const QString &Separator);

    // The name a section without a settings file takes: the word for a
    // settings section of the interface language, with the section number.
    static QString DefaultSectName(int SectNo);
    // After the interface language changed: a section name that is still
    // the default made for a missing file (not stored since, not typed by
    // the user) is made again in the new language, so that the captions and
    // the section list, which names such a section afresh, agree.
    void RenameDefaultSect();
    // Section captions: "#<n>:<name>".
    QString MpOpSectShow() const;
    // Caption followed by the current section's caption: run together in
    // Chinese and Japanese ("八字參數#1:參數"), set apart in brackets in
    // English ("Zi Wei Dou Shu Settings (#2: Family)"), where a name that
    // repeats the caption's last word is left out ("Settings (#1)").
    QString WithMpOpSect(const QString &Caption) const;
    QStringList MpOpSectItemAry() const;
    // The toast of a switch to section Chosen, naming it as the section list
    // shows it; made before the switch, so the current mark is the list's.
    QString MpOpSectSwitchMsg(int Chosen) const;
    std::vector<bool> MpOpSectItemSel() const;

    // Run-time state, never stored.
    bool RestartSoft = false;
    bool UpdateFontScale = false;
    float FontScaleLast = 1.0f;

    // Stored settings, in file order.
    int LangID = 0;
    QString StyleFile;
    int PrintColorMode = 0;
    int PaperScale = 0;
    TSideMargins SnapMpMarginScale;
    TSideMargins PrintMargin;
    float MpFontScale = 0;
    float FontScale = 0;
    float HtmlViewScale = 0;
    int DocBackImage = 0, DocText = 0, MemoEdit = 0, SystemSleep = 0, FullScreen = 0;
    int BackupRemind = 0, Agreement = 0;
    std::array<bool, SysOpModuleCount> Remind{};
    std::array<bool, 3> BackupItem{};
    std::array<int, SysOpModuleCount> SoftAgree{};
    std::array<QString, 4> Font;
    std::array<TAlphaColor, 4> GBColor{};
    int MpColorMode = 0, BirRecordLoadMode = 0, ShowBirDateMode = 0, ShowBirPhoto = 0;
    int UseBirTag = 0, FindYearDays = 0, BirRemind = 0, BirHide = 0;
    QImage MpMark;
    QString MpTitle;
    TAlphaColor MpTitleColor = 0;
    std::array<QString, 5> MpAddress;
    int MpOpSectSrn = 0, MpOpSectPrn = 0;
    QString MpOpSectName;
    int ShowFGOrder = 0, ShowFlowFGOrder = 0, ShowFlowOrder = 0, ShowDateGB = 0;
    quint8 StartOfWeek = 0, EraMode = 0;
    bool TaiwanYear = false;
    quint8 ShowMpDate0 = 0;
    std::array<QString, 2> DateTypeCLShowStr, DateTypeTWShowStr;
    int UseWordStroke = 0, UseWordTS = 0, UseWordFive = 0, UseWordFiveSound = 0;
    int ShakeDivin = 0, SharkThreshold = 0, GetDivin6Type = 0, ShowDivinFGOrder = 0;
    int HeadingType = 0, Sensitivity = 0;
    float CalibrationAngle = 0, MagneticAngle = 0;
    int StyleIndex = 0, FindYearStart = 0, FindYearEnd = 0;
    int DateType = 0, YearStart = 0, YearEnd = 0, MonthYear = 0, MonthStart = 0, MonthEnd = 0;
    int DayYear = 0, DayMonth = 0, DayStart = 0, DayEnd = 0;
    int HourYear = 0, HourMonth = 0, HourDay = 0, HourStart = 0, HourEnd = 0;
    bool ShowProg = false, ShowProgLabel = false;
    int LastUseTimeZone = 0, LastInputDateType = 0, LastInputSex = 0, LastBirGroup = 0;
    // A TBirOrderBy ordinal; kept as a number so that any stored value stays.
    int LastBirOrderBy = 0;
    float LastBirSplitX = 0;
    bool LastBirModify = false, LastFocusShow = false;
    int LastBackupDate = 0;
    // The day the backup reminder last showed; 0 until it first does.
    int LastBackupRemind = 0;
    int LastFGLeftShowType = 0, LastFGRightShowType = 0, LastTGStarShowType = 0, LastMultiDocShow = 0;
    std::array<QString, SysOpModuleCount> UserMp;
    std::array<int, SysOpModuleCount> UserMpPos{}, LastMp{};
    std::array<QString, SysOpModuleCount> LastProg;
    int WordFindStroke = 0, WordFindUseChar = 0;
    std::array<bool, 5> WordFindFive{}, WordIWordFindFive{}, WordYWordFindFive{};
    std::array<bool, RadicalCount> WordFindRadical{};

private:
    friend struct TSysOpFile;

    QString FPasswordHash;
    bool FPasswordUnreadable = false, FPasswordNoticeGiven = false;
    int FDateOrder = 0;
    QString FDateSeparator;
    // The default section name LoadFromFile made for a missing file; empty
    // once a file was read or the settings were stored.
    QString FMadeSectName;
};
