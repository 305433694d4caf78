/*
 * Answers script reads of the system object. `ResolveSystemProp` turns the word after the dot into
 * its position in `Term::SystemProp`, and `GetSystemProp` routes that position: to a warning for
 * unsupported words, to the current module, to the stored settings, or to the program's
 * surroundings. The position is the sole link between word and value, so the enum must follow the
 * order of the list. Values are computed at each read and nothing is kept between calls.
 */
#include "script/bindings/VojProgSystem.h"
#include "foundation/platform/VojClock.h"

#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncFont.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/text/VojDownload.h"
#include "foundation/text/VojFuncFiles.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProg.h"
#include "foundation/platform/VojClock.h"

#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>

#include <chrono>

namespace {

// Codes of the list `SystemProp`.
enum TSystemCode : int {
    SysVersion = 0,
    SysModule,
    SysModuleCode,
    SysAppFolder,
    SysTempFolder,
    SysUserFolder,
    SysTicks,
    SysPrintBlack,
    SysTitle,
    SysAddressFirst,                            // 地址0 .. 地址4
    // Starts at 14 and runs up to 67, the codes `GetSystemProp` answers with a warning and an
    // empty text.
    SysIncompatibleFirst = SysAddressFirst + 5, // 命書封面 .. 別名組名原則
    SysHtmlHead = 68,
    SysCopyStart,
    SysCopyEnd,
    SysLargeFont,
    SysFontScale,
    SysScreenScale,
    SysPrintScale,
    SysChartScale,
    SysHtmlScale,
    SysImageFolder,
    SysOnline,
    SysPlatform,
    SysPlatformVersionFirst, // 平台版本1 .. 平台版本3
    SysWidth = SysPlatformVersionFirst + 3,
    SysHeight,
    SysTimeStamp,
    SysSharedFolder,
};
// Ties the header's constant to the enum: an entry inserted above this one stops the build instead
// of silently shifting the code.
static_assert(SysOnline == SystemPropOnline);

// Lets scripts append a file name directly. An empty path stays empty, since a lone slash would
// mean the root folder.
QString Folder(const QString &Path)
{
    return Path.isEmpty() || Path.endsWith(u'/') ? Path : Path + u'/';
}

int PlatformVersion(int Part)
{
    const QStringList parts = QSysInfo::productVersion().split(u'.');
    // For "10.15.7", part 1 is 15. A part that is missing or not a number gives 0.
    return parts.value(Part).toInt();
}

// The active window's size, else the screen's; 0 without a screen.
QSize WindowSize()
{
    if (!qGuiApp)
        return QSize();
    if (const QWindow *w = QGuiApplication::focusWindow())
        return w->size();
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize();
}

QVariant SettingsValue(const TSysOp *Op, int Code)
{
    if (!Op)
        return QVariant();
    switch (Code) {
    case SysPrintBlack: return Op->NowPrintBlack();
    case SysTitle: return Op->MpTitle;
    case SysChartScale: return double(Op->MpFontScale);
    case SysHtmlScale: return double(Op->HtmlViewScale);
    // The codes left over are the addresses: 9 to 13 become elements 0 to 4.
    default: return ElementOr(Op->MpAddress, Code - SysAddressFirst);
    }
}

QVariant SurroundingsValue(int Code)
{
    switch (Code) {
    case SysVersion: return GetBundleVersion();
    case SysAppFolder: return Folder(AppFolder());
    case SysTempFolder: return Folder(TempFolder());
    case SysUserFolder: return Folder(UserFolder());
    case SysImageFolder: return Folder(ImageFolder());
    case SysSharedFolder: return Folder(PublicFolder());
    case SysTicks:
        // The steady clock has no fixed starting date, so the value serves for measuring intervals
        // and not as a time of day.
        return double(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    case SysHtmlHead: return QString();
    // No setting holds a first copyright year yet: it defaults to this year.
    case SysCopyStart:
    case SysCopyEnd: return VojClock::Now().date().year();
    case SysLargeFont: return GetLargeFontMode() ? 1 : 0;
    case SysFontScale: return GetFontScale();
    case SysScreenScale:
    case SysPrintScale: return double(ScreenScale());
    case SysOnline: return InitSiteHost() ? 1 : 0;
    case SysPlatform: return QSysInfo::productType();
    case SysWidth: return WindowSize().width();
    case SysHeight: return WindowSize().height();
    case SysTimeStamp: return GetTimeStampName();
    // Codes 80 to 82 ask for version parts 0 to 2.
    default: return PlatformVersion(Code - SysPlatformVersionFirst);
    }
}

} // namespace

QVariant GetSystemProp(TVojProg &Prog, int Code)
{
    const TVojSoft *soft = Prog.VojSoft_;
    // Tested first, so these words never reach the value functions. The read still succeeds, and
    // the script runs on with an empty text while the warning names the word.
    if (Code >= SysIncompatibleFirst && Code < SysHtmlHead) {
        Prog.AddIncompatibleWarning(Term::SystemProp.value(Code));
        return QString();
    }
    if (Code == SysModule)
        return soft ? soft->NowVojSoft : 0;
    if (Code == SysModuleCode)
        return soft ? GetModuleCode(soft->NowVojSoft) : QString();
    // These codes depend on the settings, which may be absent; the null pointer is passed on and
    // yields an invalid variant.
    if (Code == SysPrintBlack || Code == SysTitle || Code == SysChartScale || Code == SysHtmlScale ||
        (Code >= SysAddressFirst && Code < SysIncompatibleFirst))
        return SettingsValue(soft ? soft->SysOp.get() : nullptr, Code);
    return SurroundingsValue(Code);
}

bool ResolveSystemProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    const QString head = ObjectWord(ProgObjectCode::System) + u'.';
    if (!Token.startsWith(head))
        return false;
    const int code = Term::SystemProp.indexOf(Token.mid(head.size()));
    // The list may hold blank entries, and a token ending right after the dot would match one, so
    // a blank name is refused as unknown.
    if (code < 0 || Term::SystemProp.value(code).isEmpty())
        return false;
    Value = GetSystemProp(Prog, code);
    return true;
}
