/*
 * Gathers facts about the system and one screen into label and value lines, then writes them as
 * plain text or as an HTML table. Both forms take their lines from the same function, so they
 * differ in layout only. Platform and processor are first reduced to small numbers that index the
 * name tables. The light or dark appearance is a separate query that asks Qt first and falls back
 * on the palette.
 */
#include "foundation/platform/VojFuncSys.h"

#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/text/VojFuncMath.h"

#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QStyleHints>
#include <QSysInfo>

namespace {

// The position in each table is the kind number returned below, and the name functions check it
// against the literal sizes 6 and 4. A new entry must go at the end, with its bound raised.
const char *const PlatformNames[] = {"Windows", "MacOS", "iOS", "Android", "WinRT", "Linux"};
const char *const ArchitectureNames[] = {"IntelX86", "IntelX64", "ARM32", "ARM64"};

int CurrentPlatformKind()
{
#if defined(Q_OS_WIN)
    return 0;
#elif defined(Q_OS_MACOS)
    return 1;
#elif defined(Q_OS_IOS)
    return 2;
#elif defined(Q_OS_ANDROID)
    return 3;
#else
    return 5;
#endif
}

// x86_64 has no test of its own and reaches the last return.
int CurrentArchitectureKind()
{
    const QString arch = QSysInfo::currentCpuArchitecture();
    if (arch == u"i386")
        return 0;
    if (arch == u"arm")
        return 2;
    if (arch == u"arm64")
        return 3;
    return 1;
}

struct TInfoLine
{
    QString Label;
    QString Value;
    // Points to a string literal, so it is not owned and stays valid for the whole run.
    const char *Class;
};

QString Dec2(double V)
{
    return QString::number(V, 'f', 2);
}

QString Size(const QSize &S)
{
    return QStringLiteral("%1 x %2").arg(S.width()).arg(S.height());
}

// The lines after the heading, with the class of their value cell.
QList<TInfoLine> InfoLines(const QScreen &Screen)
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    const double ratio = Screen.devicePixelRatio();
    const QSize logical = Screen.geometry().size();
    // Qt gives the geometry in logical pixels. A logical 1536 x 864 at ratio 1.25 becomes 1920 x
    // 1080 here, rounded to whole pixels.
    const QSize physical = (QSizeF(logical) * ratio).toSize();
    // The test avoids a division by zero; a screen without height shows 0.00. A 1920 x 1080
    // geometry shows 1.78.
    const double aspect = logical.height() > 0 ? double(logical.width()) / logical.height() : 0.0;
    // Qt reports an unknown version part as a negative number, which is shown as 0.
    const QString platform =
        QStringLiteral("%1 (%2.%3) %4 %5")
            .arg(PlatformName(CurrentPlatformKind()))
            .arg(os.majorVersion() < 0 ? 0 : os.majorVersion())
            .arg(os.minorVersion() < 0 ? 0 : os.minorVersion())
            .arg(ArchitectureName(CurrentArchitectureKind()), IsTablet() ? QStringLiteral("Table") : QString());
    return {
        {QStringLiteral("Platform"), platform, "Blue"},
        {QStringLiteral("Physical"), Size(physical), "Blue"},
        {QStringLiteral("Logical"), Size(logical), "Blue"},
        {QStringLiteral("Raw"), Size(physical), "Blue"},
        {QStringLiteral("Canvas Scale"), Dec2(ScreenScale()), "Red"},
        {QStringLiteral("Screen Scale"), Dec2(ratio), "Green"},
        {QStringLiteral("Font Scale"), Dec2(1.0), "Green"},
        {QStringLiteral("Aspect Ratio"), Dec2(aspect), "Green"},
        {QStringLiteral("Pixels Per Inch"), QString::number(qRound(Screen.physicalDotsPerInch())), "Green"},
        {QStringLiteral("Have Google"), InternetAvailable() ? QStringLiteral("Yes") : QStringLiteral("No"), "Green"},
    };
}

} // namespace

// A number outside the table gives an empty string, so callers need not check the range.
QString PlatformName(int Kind)
{
    return Kind >= 0 && Kind < 6 ? QString::fromLatin1(PlatformNames[Kind]) : QString();
}

QString ArchitectureName(int Kind)
{
    return Kind >= 0 && Kind < 4 ? QString::fromLatin1(ArchitectureNames[Kind]) : QString();
}

QString GetSystemInfoHtml(const QScreen *Context, bool AsHtml)
{
    const QScreen *screen = Context ? Context : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The heading is the current language's word; before any word list is
    // active it is written in traditional characters, shown in the script
    // of the current language.
    const QString traditional = QStringLiteral("系統資訊：");
    // A result equal to the key counts as no translation, which is what leads to the traditional
    // heading.
    const QString word = Translate(QStringLiteral("SysInfo"));
    const QString heading = word != QLatin1String("SysInfo") ? word
                            : GlobalLang                     ? GlobalLang->ConvertC2C(traditional, false)
                                                             : traditional;
    const QString colon = QStringLiteral("：");
    QStringList lines;
    if (!AsHtml) {
        lines << heading;
        for (const TInfoLine &line : InfoLines(*screen))
            lines << line.Label + colon + line.Value;
        return lines.join(u'\n');
    }
    lines << heading + QStringLiteral("<br>") << QStringLiteral("<table align=\"center\">");
    // All four texts go into one arg call, which fills them in a single pass. With chained calls,
    // a value holding "%4" would itself be replaced.
    for (const TInfoLine &line : InfoLines(*screen))
        lines << QStringLiteral("<tr><td align=\"right\">%1%2</td><td class=\"%3\">%4</td></tr>")
                     .arg(line.Label, colon, QString::fromLatin1(line.Class), line.Value);
    lines << QStringLiteral("</table>");
    return lines.join(u'\n');
}

quint8 GetSystemTheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // An unknown scheme leaves the switch and lets the palette decide, as do Qt versions before
    // 6.5.
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return 2;
    case Qt::ColorScheme::Light: return 1;
    default: break;
    }
#endif
    // Without an appearance service the palette tells: light text on a dark
    // window is the dark appearance.
    const QPalette palette = QGuiApplication::palette();
    // Lightness runs from 0 to 255. Equal values count as light, because the test is strict.
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    return dark ? 2 : 1;
}
