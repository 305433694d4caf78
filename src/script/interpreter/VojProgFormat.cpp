// The two forms of a program: the XML item tree of the program files and
// the indented text form that people write by hand.
#include "script/interpreter/VojProg.h"

#include "core/settings/VojSettingsText.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLError.h"
#include "foundation/xml/VojXMLEscape.h"
#include "foundation/xml/VojXMLItem.h"
#include "script/interpreter/VojProgLimits.h"
#include "script/interpreter/VojProgPlatform.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

const QString kProg = QStringLiteral("Prog");

bool IsIndent(QChar c)
{
    return c == u'\t' || c == u' ' || c == QChar(0x00A0);
}

qsizetype IndentOf(const QString &Line)
{
    qsizetype n = 0;
    while (n < Line.size() && IsIndent(Line[n]))
        ++n;
    return n;
}

// The item under which a command line at Depth goes, given the current
// item; null when the line jumps more than one level deeper.
TVojXMLItem *ParentForDepth(TVojXMLItem *Root, TVojXMLItem *Current, int Depth)
{
    if (!Current)
        return Depth == 0 ? Root : nullptr;
    const int level = Current->Level();
    if (Depth == level + 1)
        return Current;
    if (Depth > level + 1)
        return nullptr;
    TVojXMLItem *parent = Current->Parent();
    while (parent && parent->Level() >= Depth)
        parent = parent->Parent();
    return parent;
}

// A line break written by a writer of other systems: a "&#10;" without the
// "&#13;" before it. It becomes the pair the decoder turns into a line feed,
// so a program reads the same whoever wrote it.
QString WithWholeLineBreaks(const QString &Raw)
{
    static const QString lone = QStringLiteral("&#10;"), pair = QStringLiteral("&#13;&#10;");
    if (!Raw.contains(lone))
        return Raw;
    QString out;
    out.reserve(Raw.size() + 8);
    qsizetype from = 0;
    for (qsizetype at = Raw.indexOf(lone); at >= 0; at = Raw.indexOf(lone, at + lone.size())) {
        const bool paired = at >= 5 && QStringView(Raw).mid(at - 5, 5) == u"&#13;";
        out += QStringView(Raw).mid(from, at - from);
        out += paired ? lone : pair;
        from = at + lone.size();
    }
    out += QStringView(Raw).mid(from);
    return out;
}

// The same for the attributes of every item of an XML program.
void WholeLineBreaksInTree(TVojXMLItem &Item)
{
    Item.SetText(WithWholeLineBreaks(Item.Text()));
    for (int i = 0; i < Item.Count(); ++i)
        WholeLineBreaksInTree(*Item.Items(i));
}

void WriteItemText(const TVojXMLItem &Item, QString &Out)
{
    for (int i = 0; i < Item.Count(); ++i) {
        const TVojXMLItem &child = *Item.Items(i);
        if (child.FindProp(kProg)) {
            const QString prog = child.Prop(kProg);
            Out += QString(child.Level(), u' ');
            if (child.PropInteger(QStringLiteral("Type")) == 1 && TVojProg::GetProgCmd(prog) < 0)
                Out += Term::ProgCmd.value(0) + u':';
            Out += EncodeXMLStr(prog) + u'\n';
            const QString doc = child.Prop(QStringLiteral("Doc"));
            if (!doc.isEmpty())
                Out += doc + u'\n';
        }
        WriteItemText(child, Out);
    }
}

// The program text of a file that is neither scrambled nor UTF-16 (the
// form the program writes): UTF-8, with or without its byte-order mark,
// whatever encoding an XML declaration in it names. Null when the document
// loader reads the bytes itself (scrambled or UTF-16); throws for bytes in
// any other encoding, which would load as an empty program.
std::optional<QString> ProgramTextOf(const QByteArray &Bytes, const QString &FileName)
{
    // Scrambled, or UTF-16 with or without its mark (an ASCII first
    // character then a zero byte).
    const QByteArray head = Bytes.left(2);
    if (head.startsWith("PK") || head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") ||
        (head.size() == 2 && head[1] == '\0'))
        return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(Bytes);
    if (utf8.hasError())
        throw EVojXMLError(FormatWord(Translate(QStringLiteral("ProgFileEncoding")), FileName));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The text from the start of its first line that holds more than blanks.
QString WithoutLeadingBlankLines(const QString &Text)
{
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == u'\r' || c == u'\n')
            lineStart = i + 1;
        else if (!c.isSpace())
            break;
    }
    return Text.mid(lineStart);
}

} // namespace

bool TVojProg::IsHandWritten(const QString &Text)
{
    return GetProgCmd(WithoutLeadingBlankLines(Text)) >= 0;
}

bool TVojProg::LoadFromFile(const QString &FileName, bool ClearVar)
{
    bool loaded = false;
    if (!FileName.isEmpty() && QFileInfo(FileName).isFile()) {
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly))
            throw EVojXMLError(QStringLiteral("Cannot open file \"%1\": %2").arg(FileName, f.errorString()));
        LoadFromBytes(f.readAll(), FileName);
        loaded = true;
    }
    if (ClearVar)
        ProgVar.clear();
    SetPathVar();
    return loaded;
}

void TVojProg::LoadFromBytes(const QByteArray &Bytes, const QString &FileName)
{
    const std::optional<QString> text = ProgramTextOf(Bytes, FileName);
    // A program written by hand in the indented form, whose first lines may
    // be blank: it starts at its first command line.
    if (text && IsHandWritten(*text)) {
        LoadFromText(WithoutLeadingBlankLines(*text));
    } else {
        auto doc = std::make_unique<TVojXMLDocument>();
        if (text) {
            doc->LoadFromString(*text);
        } else if (Bytes.startsWith("PK")) {
            // The scrambled form is one ASCII line.
            doc->LoadFromString(QString::fromLatin1(Bytes));
        } else {
            QBuffer buffer;
            buffer.setData(Bytes);
            buffer.open(QIODevice::ReadOnly);
            doc->LoadFromStream(buffer);
        }
        WholeLineBreaksInTree(*doc->Root());
        ProgXML = std::move(doc);
    }
    PathFile = QFileInfo(FileName).absoluteFilePath();
    ClearCaches();
}

void TVojProg::LoadFromText(const QString &Str)
{
    ClearCaches();
    if (GetProgCmd(Str) == -1) {
        ProgXML->Clear();
        ProgXML->LoadFromString(Str);
        WholeLineBreaksInTree(*ProgXML->Root());
        SetPathVar();
        return;
    }
    ProgXML->Clear();
    TVojXMLItem *root = ProgXML->Root();
    root->SetName(kProg);
    root->SetText(QString());
    TVojXMLItem *current = nullptr;
    QString doc;
    bool hasDoc = false;
    const auto flushDoc = [&] {
        if (current && hasDoc)
            current->SetProp(QStringLiteral("Doc"), DecodeXMLStr(WithWholeLineBreaks(doc), false));
        doc.clear();
        hasDoc = false;
    };
    for (const QString &line : SplitTextLines(Str)) {
        const qsizetype depth = IndentOf(line);
        const QString text = line.mid(depth);
        const int code = GetProgCmd(text);
        if (code < 0) {
            if (!current)
                continue;
            if (hasDoc)
                doc += u'\n' + line;
            else
                doc = text;
            hasDoc = true;
            continue;
        }
        flushDoc();
        // Items nest no deeper than a run can walk them; the text stops
        // there as at a line that jumps levels.
        TVojXMLItem *parent = depth < ProgLimits::MaxItemNesting ? ParentForDepth(root, current, int(depth)) : nullptr;
        if (!parent)
            break;
        current = parent->Add();
        current->SetName(QStringLiteral("Item"));
        current->SetProp(kProg, DecodeXMLStr(WithWholeLineBreaks(text), false));
        current->SetPropInteger(QStringLiteral("Type"), code == 0 ? 1 : 0);
        current->SetPropInteger(QStringLiteral("Check"), 2);
    }
    flushDoc();
    SetPathVar();
}

QString TVojProg::SaveToText() const
{
    QString out;
    WriteItemText(*ProgXML->Root(), out);
    return out;
}

bool TVojProg::SaveToFile(const QString &FileName, bool IsZip, QString *Error)
{
    const QString target = FileName.isEmpty() ? PathFile : FileName;
    if (target.isEmpty())
        return false;
    if (QFileInfo::exists(target) &&
        !TProgPlatform::Current().Confirm(FormatWord(Translate(QStringLiteral("OverWriteFile")), target)))
        return false;
    return ProgXML->SaveToFile(target, IsZip, Error);
}
