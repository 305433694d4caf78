// Variables, arrays and text templates of the program object.
#include "script/interpreter/VojProg.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/xml/VojXMLEscape.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// Guards against a value that brings its own template back for ever.
constexpr int MaxTemplateExpansions = 10000;

QString WithoutSpaces(QString Text)
{
    if (Text.contains(u' '))
        Text.remove(u' ');
    return Text;
}

// The position of the "]" that closes the "[" at Open, brackets inside
// counted; -1 when none.
qsizetype MatchingBracket(const QString &Text, qsizetype Open)
{
    int depth = 0;
    for (qsizetype i = Open; i < Text.size(); ++i) {
        if (Text[i] == u'[')
            ++depth;
        else if (Text[i] == u']' && --depth == 0)
            return i;
    }
    return -1;
}

bool IsQuoted(const QString &Text)
{
    return Text.size() >= 2 && Text.startsWith(u'\'') && Text.endsWith(u'\'');
}

bool IsArrayLiteral(const QString &Text)
{
    return Text.size() >= 2 && Text.startsWith(u'[') && Text.endsWith(u']');
}

QStringList ArrayItems(const QString &Literal)
{
    const QString inner = Literal.mid(1, Literal.size() - 2);
    if (inner.trimmed().isEmpty())
        return {};
    return SplitParamStr(inner, QStringLiteral(","), false);
}

// A stored literal: a number, a quoted text, or else the text as it stands.
QVariant LiteralValue(const QString &Text)
{
    double d = 0;
    if (ProgValue::TextToNumber(Text, d))
        return d;
    if (IsQuoted(Text))
        return DecodeXMLStr(Text.mid(1, Text.size() - 2), true);
    return Text;
}

// The position of the "[" that follows the atom Head + a word at Start
// (the word optionally ending in the text mark "$"), or -1 when Start is
// inside another name or no "[" follows the word directly.
qsizetype IndexAfterWord(const QString &Text, qsizetype Start, qsizetype HeadSize)
{
    if (Start > 0 && Text[Start - 1].isLetterOrNumber())
        return -1;
    qsizetype at = Start + HeadSize;
    while (at < Text.size() && (Text[at].isLetterOrNumber() || Text[at] == u'$'))
        ++at;
    return at < Text.size() && Text[at] == u'[' ? at : -1;
}

} // namespace

bool TVojProg::ProgGetVar(const QString &ProgStr, QVariant &v, bool AccMicro)
{
    if (ProgError.ID != 0)
        return false;
    SetPart(ProgStr);
    QString indexed;
    if (AccMicro && ProgStr.contains(u'[')) {
        indexed = ProgStr;
        indexed.replace(QStringLiteral("["), QStringLiteral("[#{"));
        indexed.replace(QStringLiteral("]"), QStringLiteral("}#]"));
        indexed = ProgMicro(indexed);
    }
    const auto it = ProgVar.constFind(indexed.isNull() ? ProgStr : indexed);
    if (it == ProgVar.constEnd())
        return false;
    v = *it;
    return true;
}

QString TVojProg::ResolveVarName(const QString &Name)
{
    QString name = WithoutSpaces(Name);
    // Each index group of the name is evaluated: b[i+1] with i = 2 is b[3].
    if (const qsizetype open = name.indexOf(u'['); open >= 0) {
        QString indexed = name.left(open);
        qsizetype at = open;
        while (at < name.size() && name[at] == u'[') {
            const qsizetype close = MatchingBracket(name, at);
            if (close < 0)
                break;
            indexed += u'[' + ProgValue::ToText(ProgParse(name.mid(at + 1, close - at - 1))) + u']';
            at = close + 1;
        }
        name = indexed;
    }
    return name;
}

bool TVojProg::ProgSetVar(const QString &ProgStr)
{
    if (ProgError.ID == 0)
        SetPart(ProgStr);
    const qsizetype eq = ProgStr.indexOf(u'=');
    if (eq < 0)
        return false;
    const QString valueText = ProgStr.mid(eq + 1).trimmed();
    if (valueText.isEmpty())
        return false;
    const QString name = ResolveVarName(ProgStr.left(eq));
    if (IsArrayLiteral(valueText)) {
        const QStringList items = ArrayItems(valueText);
        for (qsizetype k = 0; k < items.size(); ++k)
            ProgVar.insert(name + u'[' + QString::number(k) + u']', ProgParse(items[k]));
        ProgVar.insert(name, int(items.size() - 1));
        return true;
    }
    const QVariant value = ProgParse(valueText);
    if (!TProgRegistry::Instance().Setters.Try(*this, name, value))
        ProgVar.insert(name, value);
    return true;
}

int TVojProg::ProgDelVar(const QString &MaskStr)
{
    int count = 0;
    for (auto it = ProgVar.begin(); it != ProgVar.end();) {
        if (MatchWildcard(MaskStr, it.key())) {
            it = ProgVar.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}

QString TVojProg::ProgMicro(const QString &TextStr)
{
    static const QString open = QStringLiteral("#{"), close = QStringLiteral("}#");
    QString text = TextStr;
    for (int n = 0; n < MaxTemplateExpansions; ++n) {
        const qsizetype end = text.indexOf(close);
        if (end < 0)
            break;
        const qsizetype start = end > 0 ? text.lastIndexOf(open, end - 1) : -1;
        if (start < 0 || start + open.size() > end)
            break;
        const QString value = ProgValue::ToText(ProgParse(text.mid(start + 2, end - start - 2)));
        ProgValue::CheckTextLength(text.size() - (end + close.size() - start) + value.size());
        text.replace(start, end + close.size() - start, value);
    }
    return text;
}

QString TVojProg::WithLooseIndicesSettled(QString Text)
{
    // The index's value as text; empty, with the error record as it was,
    // when the index records an error or ends the evaluation.
    const auto settled = [this](const QString &Index) {
        const TProgError before = ProgError;
        bool failed = false;
        QString value;
        try {
            value = ProgValue::ToText(ProgParse(Index));
        } catch (const EProgEvalError &) {
            failed = true;
        }
        if (!failed && ProgError.ID == before.ID)
            return value;
        ProgError = before;
        return QString();
    };
    for (const int code : TProgRegistry::Instance().LooseIndexObjects) {
        const QString head = Term::ProgObject.value(code) + u'.';
        if (head.size() < 2)
            continue;
        for (qsizetype s = Text.indexOf(head); s >= 0; s = Text.indexOf(head, s + head.size())) {
            const qsizetype open = IndexAfterWord(Text, s, head.size());
            const qsizetype close = open < 0 ? -1 : MatchingBracket(Text, open);
            if (close >= 0)
                Text.replace(open, close - open + 1, u'[' + settled(Text.mid(open + 1, close - open - 1)) + u']');
        }
    }
    return Text;
}

void TVojProg::AssignLiteral(const QString &Name, const QString &Value)
{
    if (IsArrayLiteral(Value)) {
        const QStringList items = ArrayItems(Value);
        for (qsizetype k = 0; k < items.size(); ++k)
            ProgVar.insert(Name + u'[' + QString::number(k) + u']', LiteralValue(items[k].trimmed()));
        ProgVar.insert(Name, int(items.size() - 1));
        return;
    }
    ProgVar.insert(Name, Value.isEmpty() ? QVariant(QString()) : LiteralValue(Value));
}

// Stored data are taken as literals: a record's variable list can neither
// run a template, call a function nor reach a property setter.
void TVojProg::StrToVar(const QString &ListStr)
{
    for (const QString &raw : SplitTextLines(ListStr)) {
        const QString line = raw.trimmed();
        if (GetProgCmd(line) != 3)
            continue;
        const QString rest = line.mid(3);
        const qsizetype eq = rest.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = WithoutSpaces(rest.left(eq));
        if (!name.isEmpty())
            AssignLiteral(name, rest.mid(eq + 1).trimmed());
    }
}

QString TVojProg::StrToProgAry(const QString &Str)
{
    QStringList items;
    for (const QString &line : SplitTextLines(Str))
        if (!line.isEmpty())
            items << u'\'' + line + u'\'';
    return u'[' + items.join(u',') + u']';
}

void TVojProg::SetDocRefMsgVar(bool Set1)
{
    if (Set1)
        ProgSetVar(Translate(QStringLiteral("DocRefMsg")));
    else
        ProgDelVar(Translate(QStringLiteral("_DocRefMsg")));
}

QString TVojProg::PathName() const
{
    const qsizetype slash = PathFile.lastIndexOf(u'/');
    return slash < 0 ? QString() : PathFile.left(slash + 1);
}

QString TVojProg::PictureFolder() const
{
    if (PathFile.isEmpty())
        return QString();
    const QString images = PathName() + QFileInfo(PathFile).completeBaseName() + QStringLiteral(".img/");
    if (QFileInfo(images).isDir())
        return images;
    // A simplified-Chinese script finds the pictures of its
    // traditional-Chinese twin in the parallel tree. Only a script inside
    // one of the two trees has a twin: for any other the same cut would
    // name an unrelated folder of the delivered programs (for a short path
    // the tree itself), which its pictures and deletions would then reach.
    const auto inLanguageTree = [&images](const char *Lang) {
        return images.startsWith(ProgFolder() + QLatin1String(Lang));
    };
    if (!inLanguageTree("tw/") && !inLanguageTree("cn/"))
        return images;
    for (const char *lang : {"tw/", "cn/"}) {
        const QString prefix = ProgFolder() + QLatin1String(lang);
        const QString other = prefix + images.mid(prefix.size());
        if (QFileInfo(other).isDir())
            return other;
    }
    return images;
}

// The folders are stored directly: a path may hold a quote, which an
// assignment text would misread. They are for the program to read; the
// file commands take the folders from the program object, never from
// these variables.
void TVojProg::SetPathVar()
{
    ProgVar.insert(Term::ProgDefVar.value(0), PathName());
    ProgVar.insert(Term::ProgDefVar.value(1), PictureFolder());
}

void TVojProg::SetHouseVar()
{
    if (!VojSoft_)
        return;
    const auto &people = VojSoft_->VojHouse->MyHouse().MyDataList;
    if (people.empty()) {
        ProgVar.insert(Term::HouseVar.value(0), -1);
        return;
    }
    QStringList names, births, sexes, trigrams;
    for (const auto &p : people) {
        names << u'\'' + QString(p->NameSrc).remove(u'\'') + u'\'';
        births << QString::number(p->FateDate().DateTime(), 'g', 15);
        sexes << QString::number(p->Sex);
        trigrams << QString::number(p->Tag);
    }
    const QStringList lists[] = {names, births, sexes, trigrams};
    for (int i = 0; i < 4; ++i)
        ProgSetVar(Term::HouseVar.value(i) + QStringLiteral("=[") + lists[i].join(u',') + u']');
}

void TVojProg::SetStar99Doc()
{
    if (!VojSoft_)
        return;
    const auto &table = VojSoft_->VojHouse->VojHouseOp().Star99Doc;
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j)
            ProgSetVar(QStringLiteral("Star99Doc[%1%2]='").arg(i).arg(j) +
                       QString(table[size_t(i - 1)][size_t(j - 1)]).remove(u'\'') + u'\'');
}

QString TVojProg::RunScript(const QString &TextStr)
{
    return TextStr.contains(QStringLiteral("<%")) ? QString() : TextStr;
}
