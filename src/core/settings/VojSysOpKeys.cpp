#include "core/settings/VojSysOpKeys.h"

#include "core/settings/VojSysOp.h"

namespace {

// Keys "<Name>0", "<Name>1", ... for arrays kept as one element per entry.
template <std::size_t N>
void AddNumbered(std::vector<TSysOpKey> &Keys, const QString &Name, std::array<QString, N> &Field)
{
    for (std::size_t i = 0; i < N; ++i)
        Keys.push_back({Name + QString::number(i), &Field[i]});
}

void AddMargins(std::vector<TSysOpKey> &Keys, const QString &Name, TSideMargins &M)
{
    Keys.push_back({Name + QStringLiteral("Left"), &M.Left});
    Keys.push_back({Name + QStringLiteral("Top"), &M.Top});
    Keys.push_back({Name + QStringLiteral("Right"), &M.Right});
    Keys.push_back({Name + QStringLiteral("Bottom"), &M.Bottom});
}

} // namespace

#define KEY(Field) Keys.push_back({QStringLiteral(#Field), &Op.Field})
#define KEYS(Field) Keys.push_back({QStringLiteral(#Field), std::span(Op.Field)})

std::vector<TSysOpKey> SysOpKeys(TSysOp &Op)
{
    std::vector<TSysOpKey> Keys;
    Keys.reserve(160);
    KEY(LangID);
    Keys.push_back({QStringLiteral("Password"), TSysOpPassword{}});
    KEY(StyleFile);
    KEY(PrintColorMode);
    KEY(PaperScale);
    AddMargins(Keys, QStringLiteral("SnapMpMarginScale"), Op.SnapMpMarginScale);
    AddMargins(Keys, QStringLiteral("PrintMargin"), Op.PrintMargin);
    KEY(MpFontScale);
    KEY(FontScale);
    // The one key named apart from its field.
    Keys.push_back({QStringLiteral("HtmlViewScale1"), &Op.HtmlViewScale});
    KEY(DocBackImage);
    KEY(DocText);
    KEY(MemoEdit);
    KEY(SystemSleep);
    KEY(FullScreen);
    KEY(BackupRemind);
    KEY(Agreement);
    KEYS(Remind);
    KEYS(BackupItem);
    KEYS(SoftAgree);
    AddNumbered(Keys, QStringLiteral("Font"), Op.Font);
    KEYS(GBColor);
    KEY(MpColorMode);
    KEY(BirRecordLoadMode);
    KEY(ShowBirDateMode);
    KEY(ShowBirPhoto);
    KEY(UseBirTag);
    KEY(FindYearDays);
    KEY(BirRemind);
    KEY(BirHide);
    Keys.push_back({QStringLiteral("MpMark"), TSysOpMark{}});
    KEY(MpTitle);
    KEY(MpTitleColor);
    AddNumbered(Keys, QStringLiteral("MpAddress"), Op.MpAddress);
    KEY(MpOpSectSrn);
    KEY(MpOpSectPrn);
    KEY(MpOpSectName);
    KEY(ShowFGOrder);
    KEY(ShowFlowFGOrder);
    KEY(ShowFlowOrder);
    KEY(ShowDateGB);
    KEY(StartOfWeek);
    KEY(EraMode);
    KEY(TaiwanYear);
    KEY(ShowMpDate0);
    for (int i = 0; i < 2; ++i) {
        Keys.push_back({QStringLiteral("DateTypeCLShow%1").arg(i), &Op.DateTypeCLShowStr[i]});
        Keys.push_back({QStringLiteral("DateTypeTWShow%1").arg(i), &Op.DateTypeTWShowStr[i]});
    }
    KEY(UseWordStroke);
    KEY(UseWordTS);
    KEY(UseWordFive);
    KEY(UseWordFiveSound);
    KEY(ShakeDivin);
    KEY(SharkThreshold);
    KEY(GetDivin6Type);
    KEY(ShowDivinFGOrder);
    KEY(HeadingType);
    KEY(Sensitivity);
    KEY(CalibrationAngle);
    KEY(MagneticAngle);
    KEY(StyleIndex);
    KEY(FindYearStart);
    KEY(FindYearEnd);
    KEY(DateType);
    KEY(YearStart);
    KEY(YearEnd);
    KEY(MonthYear);
    KEY(MonthStart);
    KEY(MonthEnd);
    KEY(DayYear);
    KEY(DayMonth);
    KEY(DayStart);
    KEY(DayEnd);
    KEY(HourYear);
    KEY(HourMonth);
    KEY(HourDay);
    KEY(HourStart);
    KEY(HourEnd);
    KEY(ShowProg);
    KEY(ShowProgLabel);
    KEY(LastUseTimeZone);
    KEY(LastInputDateType);
    KEY(LastInputSex);
    KEY(LastBirGroup);
    KEY(LastBirOrderBy);
    KEY(LastBirSplitX);
    KEY(LastBirModify);
    KEY(LastFocusShow);
    KEY(LastBackupDate);
    KEY(LastBackupRemind);
    KEY(LastFGLeftShowType);
    KEY(LastFGRightShowType);
    KEY(LastTGStarShowType);
    KEY(LastMultiDocShow);
    KEYS(UserMp);
    KEYS(UserMpPos);
    KEYS(LastMp);
    KEYS(LastProg);
    KEY(WordFindStroke);
    KEY(WordFindUseChar);
    Keys.push_back({QStringLiteral("WordFindFive"), TSysOpFlags{Op.WordFindFive, QStringLiteral("11111")}});
    Keys.push_back({QStringLiteral("WordIWordFindFive"), TSysOpFlags{Op.WordIWordFindFive, QStringLiteral("00000")}});
    Keys.push_back({QStringLiteral("WordYWordFindFive"), TSysOpFlags{Op.WordYWordFindFive, QStringLiteral("00000")}});
    Keys.push_back({QStringLiteral("WordFindRadical"), TSysOpFlags{Op.WordFindRadical, QString(RadicalCount, QLatin1Char('1'))}});
    return Keys;
}
