#include "foundation/text/VojMarkdown.h"

#include <QByteArray>

#include <md4c-html.h>

namespace {

void AppendOutput(const MD_CHAR *Text, MD_SIZE Size, void *User)
{
    static_cast<QByteArray *>(User)->append(Text, qsizetype(Size));
}

} // namespace

QString MarkdownToHtml(const QString &Text)
{
    const QByteArray source = Text.toUtf8();
    QByteArray html;
    html.reserve(source.size() + source.size() / 4);
    // MD_DIALECT_COMMONMARK adds no extensions; leaving out MD_FLAG_NOHTML
    // keeps raw HTML blocks and inline tags as written.
    const int rc = md_html(source.constData(), MD_SIZE(source.size()), AppendOutput, &html, MD_DIALECT_COMMONMARK, 0);
    if (rc != 0)
        return {};
    return QString::fromUtf8(html);
}
