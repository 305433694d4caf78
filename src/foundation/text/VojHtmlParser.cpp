/*
 * Turns HTML source into a flat list of tags and text runs. Execute walks the characters of Lines
 * and collects them in one of two buffers, with isTag telling which; AddText and AddTag turn a
 * full buffer into an item of parse. parse owns the items, and a run's Tag points at one of them,
 * so it must not be used after Clear. ImageList only reads parse and finds nothing before Execute
 * has run.
 */
#include "foundation/text/VojHtmlParser.h"

#include <QRegularExpression>

void THtmlParam::SetText(const QString &S)
{
    FValue.clear();
    // Only the first "=" separates, so href="a?b=c" gives the key HREF and the value a?b=c.
    // Without one the value stays empty.
    const qsizetype eq = S.indexOf(u'=');
    if (eq < 0) {
        FKey = S.toUpper();
        return;
    }
    FKey = S.left(eq).toUpper();
    FValue = S.mid(eq + 1);
    // The size test keeps a lone quote, which both starts and ends the value, from being taken for
    // a pair.
    if (FValue.size() > 1 && FValue.startsWith(u'"') && FValue.endsWith(u'"'))
        FValue = FValue.mid(1, FValue.size() - 2);
}

void THtmlTag::SetText(const QString &S)
{
    Params.clear();
    qsizetype pos = S.indexOf(u' ');
    if (pos < 0)
        pos = S.size();
    FName = S.left(pos).toUpper();
    // Attributes end at a space outside double quotes; the quotes are kept.
    QString attribute;
    bool quoted = false;
    // An empty attribute is skipped, so several spaces in a row add no parameters.
    const auto flush = [&] {
        if (attribute.isEmpty())
            return;
        auto param = std::make_unique<THtmlParam>();
        param->SetText(attribute);
        Params.push_back(std::move(param));
        attribute.clear();
    };
    for (qsizetype i = pos + 1; i < S.size(); ++i) {
        const QChar c = S.at(i);
        if (c == u'"')
            quoted = !quoted;
        if (c == u' ' && !quoted)
            flush();
        else
            attribute.append(c);
    }
    // The last attribute has no space after it to trigger the flush.
    flush();
}

void THtmlText::SetLine(const QString &S)
{
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    FLine = S;
    FLine.replace(spaces, QStringLiteral(" "));
    // The codes are taken from the reduced line, so FLine and UCS4Str describe the same text.
    UCS4Str = StrToCharCodes(FLine);
}

void THtmlParser::SetText(const QString &Source)
{
    // CR LF stands first in the pattern so that the pair counts as one break.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    Lines = Source.split(breaks);
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast(); // a final line break ends the last line, adds none
}

void THtmlParser::Execute()
{
    text.clear();
    tag.clear();
    // A source that ended in a bare "<" leaves isTag set, and without this reset the next run
    // would begin inside a tag.
    isTag = false;
    for (const QString &line : std::as_const(Lines)) {
        for (const QChar c : line) {
            if (c == u'<') {
                // Must run before isTag is set, because AddText does nothing while it is true.
                AddText();
                isTag = true;
            } else if (c == u'>') {
                AddTag();
            } else if (isTag) {
                tag.append(c);
            } else {
                text.append(c);
            }
        }
    }
    // The end of the source closes whatever is open: "<b" still gives the tag B, and trailing text
    // becomes a run.
    if (isTag && !tag.isEmpty())
        AddTag();
    else if (!isTag && !text.isEmpty())
        AddText();
}

void THtmlParser::AddText()
{
    if (isTag || text.isEmpty())
        return;
    auto run = std::make_unique<THtmlText>();
    run->SetLine(text);
    if (!parse.empty())
        run->Tag = dynamic_cast<const THtmlTag *>(parse.back().get());
    text.clear();
    parse.push_back(std::move(run));
}

void THtmlParser::AddTag()
{
    isTag = false;
    auto item = std::make_unique<THtmlTag>();
    item->SetText(tag);
    tag.clear();
    parse.push_back(std::move(item));
}

void THtmlParser::Clear()
{
    Lines.clear();
    parse.clear();
}

void THtmlParser::ImageList(QStringList &List1) const
{
    List1.clear();
    for (const auto &item : parse) {
        const auto *tagItem = dynamic_cast<const THtmlTag *>(item.get());
        if (!tagItem)
            continue;
        // Tags other than these two get an empty key and are skipped. The names are compared in
        // upper case because both SetText methods store them that way.
        const QString key = tagItem->FName == u"IMG"    ? QStringLiteral("SRC")
                            : tagItem->FName == u"BODY" ? QStringLiteral("BACKGROUND")
                                                        : QString();
        if (key.isEmpty())
            continue;
        for (const auto &param : tagItem->Params)
            if (param->FKey == key)
                List1.append(param->FValue);
    }
}
