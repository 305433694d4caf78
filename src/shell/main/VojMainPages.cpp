#include "shell/main/VojMainPages.h"

#include "core/modules/VojSoftConsts.h"
#include "foundation/lang/VojConsts.h"

#include <QLocale>
#include <QUrl>

namespace {

QString Escaped(const QString &Text) { return Text.toHtmlEscaped(); }

QString FileUrl(const QString &Path) { return QUrl::fromLocalFile(Path).toString(); }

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
                .arg(size, Escaped(FontFamily), FileUrl(ImageFolder() + "BackRed.png"));
    page += QStringLiteral("</head><body>\n");
    page += QStringLiteral("<p align=\"center\"><b>VOJ-%1 %2</b></p>\n")
                .arg(Escaped(GetModuleCode(Module)), Escaped(ModuleName));
    page += QStringLiteral(
        "<table class=\"agree\"><tr><th>聲明及注意事項</th></tr>\n"
        "<tr><td>1. 本軟件所排命盤及圖表，僅供具備專業知識之使用者參考輔助之用。</td></tr>\n"
        "<tr><td>2. 論斷解說宜以安定人心、改善社會風氣為宗旨。</td></tr>\n"
        "<tr><td>3. 使用者對自己之論斷及文字著作，自負其後果及責任。</td></tr>\n"
        "<tr><td>4. 本軟件內建之解說文字，僅供參考。</td></tr>\n"
        "</table>\n</body></html>\n");
    return page;
}

QString ComposeAboutPage(const QString &Title, const QString &Version)
{
    QString page;
    page += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n");
    page += QStringLiteral("<h2 align=\"center\">%1</h2>\n").arg(Escaped(Title));
    page += QStringLiteral("<p align=\"center\">VOJ-%1 v%2</p>\n").arg(Escaped(GetModuleCode(0)), Escaped(Version));
    page += QStringLiteral("<table align=\"center\">\n");
    const auto row = [&page](const QString &Label, const QString &Value) {
        page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(Escaped(Label), Escaped(Value));
    };
    row(QStringLiteral("程式資料夾"), AppFolder());
    row(QStringLiteral("使用者資料夾"), UserFolder());
    page += QStringLiteral("</table>\n<p align=\"center\">本軟件內容僅供參考, 命運掌握在自己手裡!</p>\n");
    page += QStringLiteral("</body></html>\n");
    return page;
}
