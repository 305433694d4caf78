// Texts and text layout: characters and codes, finding, cutting and
// replacing, items of separated lists, number words, vertical writing for
// HTML pages, pinyin, HTML and Markdown. Positions count from 1 unless a
// function says otherwise; none reads outside its text.
#include "script/interpreter/VojProgFunc.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/text/VojMarkdown.h"
#include "foundation/xml/VojXMLEscape.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgCanvas.h"
#include "script/interpreter/VojProgValue.h"

#include <algorithm>
#include <limits>

namespace {

// Values outside 0 to 65535 stop at the nearer end instead of wrapping: a plain cast would turn
// 65537 into 1, and -1 into 65535.
quint16 Count16(int N)
{
    return quint16(std::clamp(N, 0, int(std::numeric_limits<quint16>::max())));
}

// Functions of one text argument.
QVariant OneText(TVojProg &Prog, int Code, const TProgArgs &Args)
{
    const QString s = Args.Str(0);
    switch (Code) {
    // This is the first UTF-16 unit, so a character stored as a surrogate pair gives only its
    // first half. An empty text gives 0.
    case 96: return s.isEmpty() ? 0 : int(s[0].unicode());
    case 97: return GetCharCount(s);
    case 98: return GetCharCount(HtmlToText(s, 0));
    case 112: return ProgValue::IntResult(s.isEmpty() ? 0 : SplitParamStr(s, QStringLiteral(","), false).size());
    case 113: return TVojProg::StrToProgAry(s);
    case 114: return ToFullWidth(s);
    case 118: return ReverseStr(s);
    case 120: return CharsToLines(s);
    case 121: return ToVerticalHtml(s);
    case 122: return ToVerticalForms(s);
    case 123: return ToHorizontalForms(s);
    case 131: return DecodeXMLStr(s, true);
    case 133: return MarkdownToHtml(s);
    default: // 108, 109: measured in the canvas's font
        return ProgCanvasTextExtent(Prog, s, Code == 109);
    }
}

// The cast keeps the low 16 bits of the code, so 65601 gives the same "A" as 65. One call makes
// one UTF-16 unit; a character above 0xFFFF needs two calls, one for each half of its pair.
QVariant CharOf(TVojProg &, int, const TProgArgs &Args)
{
    return QString(QChar(char16_t(quint16(Args.Int(0)))));
}

// The text sought comes first and the text searched second. A result of 0 means not found, while
// -1 means too few arguments.
QVariant Find(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() < 2)
        return -1;
    const QString sub = Args.Str(0), s = Args.Str(1);
    const int start = Args.Count() >= 3 ? std::max(Args.Int(2), 1) : 1;
    // A start just behind the last character is still let through; only an empty search text can
    // match there.
    if (start - 1 > s.size())
        return 0;
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields both the position from 1
    // and the 0: "bc" in "abc" is at index 1 and gives 2.
    return int(s.indexOf(sub, start - 1) + 1);
}

QVariant Delete(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3)
        return QString();
    QString s = Args.Str(0);
    const int pos = Args.Int(1), count = Args.Int(2);
    // A position outside the text or a count below 1 leaves the text as it is. The count is cut to
    // what remains: for "abcde", position 4 and count 10, min(10, 5 - 4 + 1) removes the 2 units
    // "de".
    if (pos >= 1 && pos <= s.size() && count > 0)
        s.remove(pos - 1, std::min<qsizetype>(count, s.size() - pos + 1));
    return s;
}

QVariant Insert(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3)
        return QString();
    QString s = Args.Str(0);
    // The joined length is checked before the insertion allocates anything.
    ProgValue::CheckTextLength(s.size() + Args.Str(2).size());
    // Position 1 or less inserts at the front, and a position past the end appends.
    const qsizetype at = std::clamp<qsizetype>(Args.Int(1) - 1, 0, s.size());
    return s.insert(at, Args.Str(2));
}

QVariant Replace(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 3)
        return 0;
    QString s = Args.Str(0);
    const QString old = Args.Str(1), by = Args.Str(2);
    // QString::replace with an empty search text would put the new text around every character, so
    // such a call returns the text unchanged.
    if (old.isEmpty())
        return s;
    // The result's length is known before it is built.
    if (by.size() > old.size())
        ProgValue::CheckTextLength(s.size() + s.count(old) * (by.size() - old.size()));
    // QString::count includes overlapping matches but replace does not, so the length checked
    // above is an upper limit: "aaa" counts "aa" twice and replaces it once.
    return s.replace(old, by);
}

// The last N characters of Text, cut in place: a text that no one else
// holds keeps its memory.
void RightCut(QString &Text, quint16 N)
{
    // Without a unit that starts a pair each unit is one character.
    const auto pairs = [](QChar C) { return C.unicode() >= 0xD800 && C.unicode() <= 0xDFFE; };
    if (std::none_of(Text.cbegin(), Text.cend(), pairs)) {
        if (Text.size() > N)
            Text.remove(0, Text.size() - N);
        return;
    }
    // With pairs present, characters and units differ, so a first pass counts the characters and a
    // second skips those not wanted. For one pair followed by "ab" and N = 2, count is 3, one
    // character is skipped, pos becomes 2 and both units of the pair go. If N reaches count, pos
    // stays 0 and nothing is removed.
    qsizetype pos = 0;
    int count = 0;
    while (pos < Text.size()) {
        NextCharCode(Text, pos);
        ++count;
    }
    pos = 0;
    for (int skip = count - N; skip > 0; --skip)
        NextCharCode(Text, pos);
    Text.remove(0, pos);
}

// 取字, 取左 and 取右 on a text and their whole numbers (the text forms).
void MidForm(QString &Text, const int *Ints)
{
    // A start before the first character begins at the first.
    Text = CopyChars(Text, std::max(Ints[0] - 1, 0), std::max(Ints[1], 0));
}

void LeftForm(QString &Text, const int *Ints)
{
    Text = LeftChars(Text, Count16(Ints[0]));
}

// A negative count becomes 0 in Count16, which leaves an empty text.
void RightForm(QString &Text, const int *Ints)
{
    RightCut(Text, Count16(Ints[0]));
}

// 字長's number form.
double CountForm(const QString &Text, const double *)
{
    // This is the same count that OneText gives for code 97, so both forms must change together.
    return GetCharCount(Text);
}

// Runs the same three helpers that are registered as text forms for 103 to 105, so a change to a
// helper reaches both ways of calling. Code 103 takes a start and a count, the other two a count
// only.
QVariant Cut(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() != (Code == 103 ? 3 : 2))
        return 0;
    const int ints[2] = {Args.Int(1), Code == 103 ? Args.Int(2) : 0};
    QString text = Args.TakeStr(0);
    if (Code == 103)
        MidForm(text, ints);
    else if (Code == 104)
        LeftForm(text, ints);
    else
        RightForm(text, ints);
    return ProgValue::FromText(std::move(text));
}

QVariant Line(TVojProg &, int, const TProgArgs &Args)
{
    return Args.Count() == 2 ? GetTextLine(Args.Str(0), Args.Int(1)) : QString();
}

QVariant Match(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2)
        return QString();
    // The script's two arguments are handed on in reverse order.
    return MatchWildcard(Args.Str(1), Args.Str(0));
}

QVariant Digit(TVojProg &, int, const TProgArgs &Args)
{
    return Args.Count() == 2 ? GetDigitAt(Args.Str(0), Args.Int(1)) : QVariant(QString());
}

QVariant Item(TVojProg &, int, const TProgArgs &Args)
{
    if (Args.Count() != 2 && Args.Count() != 3)
        return QString();
    const QString sep = Args.Count() == 3 ? Args.Str(2) : QStringLiteral(",");
    // An empty separator gives an empty text before any splitting is tried.
    if (sep.isEmpty())
        return QString();
    const QStringList items = SplitParamStr(Args.Str(0), sep, false);
    // The index counts from 0, unlike the positions in Find or Delete: index 1 of "a,b,c" gives
    // "b". An index outside the list gives an empty text.
    const int i = Args.Int(1);
    return i >= 0 && i < items.size() ? TrimQuotes(items[i]) : QString();
}

QVariant NumberWords(TVojProg &, int Code, const TProgArgs &Args)
{
    double n = 0, style = 0;
    if (!ProgValue::TryToDouble(Args.At(0), n) || (Args.Count() == 2 && !ProgValue::TryToDouble(Args.At(1), style)))
        return Term::Space;
    // Written as a negated range so that NaN, which fails every comparison, is turned away too;
    // converting such a value to int would be undefined.
    if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()))
        return Term::Space;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const int value = int(ProgValue::RoundHalfEven(n));
    const bool alt = Args.Count() == 2 && style != 0;
    switch (Code) {
    case 115: return IntToFullWidthDigits(value);
    case 116: return IntToChineseNum(value, alt);
    default: return IntToChineseDigits(value, alt);
    }
}

QVariant Repeat(TVojProg &, int, const TProgArgs &Args)
{
    const QString s = Args.Str(0);
    if (Args.Count() != 2 || s.isEmpty())
        return QString();
    // Only the first unit of the text is repeated, so "ab" with 3 gives "aaa". The count is held
    // to 0 to 1048576, which bounds the memory one call can take.
    return QString(std::clamp(Args.Int(1), 0, 1 << 20), s[0]);
}

QVariant Rows(TVojProg &, int, const TProgArgs &Args)
{
    const int n = Args.Int(1);
    if (Args.Count() != 2 || n < 1)
        return QString();
    const QString s = Args.Str(0);
    QStringList pieces;
    // Pieces are cut by UTF-16 units and the last may be shorter: "abcde" with 2 gives
    // "ab<br>cd<br>e".
    for (qsizetype i = 0; i < s.size(); i += n)
        pieces << s.mid(i, n);
    return pieces.join(QStringLiteral("<br>"));
}

// A missing argument or one that is no number counts as 0. The clamp comes before the cast because
// a double beyond the int range cannot be converted.
int IntOrZero(const TProgArgs &Args, int I)
{
    double d = 0;
    if (I >= Args.Count() || !ProgValue::TryToDouble(Args.At(I), d))
        return 0;
    return int(std::clamp(ProgValue::RoundHalfEven(d), -1e9, 1e9));
}

QVariant Columns(TVojProg &, int Code, const TProgArgs &Args)
{
    if (Args.Count() < 2)
        return 0;
    const QString text = Args.Str(0);
    const int perCell = IntOrZero(Args, 1);
    // The third and fourth arguments change kind with the code: text then number for 128, number
    // then text for 129.
    if (Code == 128)
        return TextToHtmlTable(text, perCell, 0, Args.Str(2), true, IntOrZero(Args, 3));
    return TextToHtmlTable(text, perCell, IntOrZero(Args, 2), Args.Str(3), false, 0);
}

QVariant Pinyin(TVojProg &Prog, int, const TProgArgs &Args)
{
    TVojSoft *soft = Prog.VojSoft_;
    if (Args.Count() != 3 || !soft || !soft->VojDB || !soft->SysOp)
        return QString();
    const TSysOp &op = *soft->SysOp;
    // Any third argument other than 0 is passed on as 1.
    return soft->VojDB->ChineseToPinyin(Args.Str(0), Args.Str(1), Args.Int(2) != 0 ? 1 : 0, op.UseWordStroke,
                                        op.UseWordTS, op.UseWordFive, op.UseWordFiveSound);
}

QVariant HtmlText(TVojProg &, int, const TProgArgs &Args)
{
    // Without a second argument the mode is 0, the one code 98 uses before it counts characters.
    return HtmlToText(Args.Str(0), Args.Count() == 2 ? Args.Int(1) : 0);
}

} // namespace

void RegisterProgTextFuncs(TProgRegistry &Registry)
{
    // OneText measures the text for any code without a case of its own, so a code added here needs
    // its case there as well.
    RegisterProgFuncs(Registry, {96, 97, 98, 108, 109, 112, 113, 114, 118, 120, 121, 122, 123, 131, 133}, OneText);
    RegisterProgFuncs(Registry, {95}, CharOf);
    RegisterProgFuncs(Registry, {99}, Find);
    RegisterProgFuncs(Registry, {100}, Delete);
    RegisterProgFuncs(Registry, {101}, Insert);
    RegisterProgFuncs(Registry, {102}, Replace);
    RegisterProgFuncs(Registry, {103, 104, 105}, Cut);
    // The number beside each form is how many whole numbers it reads: MidForm uses Ints[0] and
    // Ints[1], the next two only Ints[0].
    RegisterProgTextForm(103, {&MidForm, 2});
    RegisterProgTextForm(104, {&LeftForm, 1});
    RegisterProgTextForm(105, {&RightForm, 1});
    RegisterProgNumberForm(97, {&CountForm, 0, true, true});
    RegisterProgFuncs(Registry, {106}, Line);
    RegisterProgFuncs(Registry, {107}, Match);
    RegisterProgFuncs(Registry, {110}, Digit);
    RegisterProgFuncs(Registry, {111}, Item);
    RegisterProgFuncs(Registry, {115, 116, 117}, NumberWords);
    RegisterProgFuncs(Registry, {119}, Repeat);
    RegisterProgFuncs(Registry, {127}, Rows);
    RegisterProgFuncs(Registry, {128, 129}, Columns);
    RegisterProgFuncs(Registry, {130}, Pinyin);
    RegisterProgFuncs(Registry, {132}, HtmlText);
}
