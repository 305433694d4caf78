#include "shell/main/VojMainPages.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/platform/VojFolders.h"

#include <QLocale>
#include <QUrl>

namespace {

QString Escaped(const QString &Text)
{
    return Text.toHtmlEscaped();
}

QString FileUrl(const QString &Path)
{
    return QUrl::fromLocalFile(Path).toString();
}

} // namespace

QString ComposeAgreePage(int Module, const QString &ModuleName, float HtmlViewScale, const QString &FontFamily)
{
    const QString size = QLocale::c().toString(double(HtmlViewScale) * 100.0, 'f', 1);
    QString page;
    page += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n");
    page += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">\n").arg(FileUrl(ImageFolder() + "voj.css"));
    page += QStringLiteral("<style>body{font-size:%1%;font-family:'%2';background-image:url('%3');}\n"
                           "table.agree{border:1px solid #800000;border-collapse:collapse;margin:auto;}\n"
                           "table.agree td,table.agree th{border:1px solid #800000;padding:6px;}</style>\n")
                .arg(size, CssFontFamily(FontFamily), FileUrl(ImageFolder() + "BackRed.png"));
    page += QStringLiteral("</head><body>\n");
    page += QStringLiteral("<p align=\"center\"><b>VOJ-%1 %2</b></p>\n")
                .arg(Escaped(GetModuleCode(Module)), Escaped(ModuleName));
    page += QStringLiteral("<table class=\"agree\"><tr><th>%1</th></tr>\n")
                .arg(Escaped(Translate(QStringLiteral("AgreeHead"))));
    for (const QString &item : Translate(QStringLiteral("AgreeItems")).split(QLatin1Char('\n')))
        page += QStringLiteral("<tr><td>%1</td></tr>\n").arg(Escaped(item));
    page += QStringLiteral("</table>\n</body></html>\n");
    return page;
}

QString ComposeAboutPage(const QString &Title, const QString &Version, const QString &SystemInfo)
{
    QString page;
    page += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n");
    page += QStringLiteral("<link rel=\"stylesheet\" href=\"%1\">\n</head><body>\n")
                .arg(FileUrl(ImageFolder() + "voj.css"));
    page += QStringLiteral("<h2 align=\"center\">%1</h2>\n").arg(Escaped(Title));
    page += QStringLiteral("<p align=\"center\">VOJ-%1 v%2</p>\n").arg(Escaped(GetModuleCode(0)), Escaped(Version));
    page += QStringLiteral("<table align=\"center\">\n");
    const auto row = [&page](const QString &Label, const QString &Value) {
        page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(Escaped(Label), Escaped(Value));
    };
    row(Translate(QStringLiteral("AppFolderLabel")), AppFolder());
    row(Translate(QStringLiteral("UserFolderLabel")), UserFolder());
    page += QStringLiteral("</table>\n<p align=\"center\">%1</p>\n").arg(Escaped(Translate(QStringLiteral("Motto"))));
    if (!SystemInfo.isEmpty())
        page += QStringLiteral("<div align=\"center\">%1</div>\n").arg(SystemInfo);
    page += QStringLiteral("</body></html>\n");
    return page;
}
