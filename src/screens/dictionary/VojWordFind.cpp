/*
 * Finds characters by stroke count and radical and lays them out as an HTML page grouped by the
 * five elements. The choice first becomes a statement with bound values. The opened query is then
 * walked once, and each row that passes the filters is added to one of five strings. Those strings
 * become the sections that the page joins to the radical summary. Strokes, radicals and the code
 * bound are tested in SQL, the character set and the element texts row by row here.
 */
#include "screens/dictionary/VojWordFind.h"

#include "screens/dictionary/VojDictText.h"

#include "engines/base/VojWord.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"

namespace {

bool AnyTicked(const std::array<bool, 5> &Ticks)
{
    for (const bool tick : Ticks)
        if (tick)
            return true;
    return false;
}

// True when Text names one of the ticked elements (or nothing is ticked).
bool HasTickedElement(const QString &Text, const std::array<bool, 5> &Ticks)
{
    // No tick means no filter, so a row whose text is empty passes as well.
    if (!AnyTicked(Ticks))
        return true;
    // An empty term is skipped, because contains() is true for an empty string and would let every
    // text through.
    for (int e = 0; e < 5; ++e)
        if (Ticks[e] && !Term::Five.value(e).isEmpty() && Text.contains(Term::Five.value(e)))
            return true;
    return false;
}

bool InCharacterSet(int UseChar, const QString &Ch, const TSQLiteQuery &Query)
{
    const QString ct = Query.AsString(QStringLiteral("tCT"));
    const QString cs = Query.AsString(QStringLiteral("tCS"));
    const bool isTrad = Ch == ct;
    // The two forms must differ here: a character written the same in both columns is not
    // simplified-only and stays in the traditional sets.
    const bool isSimpOnly = Ch == cs && ct != cs;
    // With tCT 龍 and tCS 龙, 龍 fails the simplified sets and 龙 the traditional ones. The default
    // covers the shared set and the 70000 set, which differ only by the code bound in the
    // statement.
    switch (UseChar) {
    case UseCharCommonTrad: return !isSimpOnly && Query.AsInteger(QStringLiteral("iBIG5")) != 0;
    case UseCharCommonSimp: return !isTrad && Query.AsInteger(QStringLiteral("iGB2312")) != 0;
    case UseCharAllTrad: return !isSimpOnly;
    case UseCharAllSimp: return !isTrad;
    default: return true;
    }
}

} // namespace

TWordStatement WordFindStatement(const TWordFindChoice &Choice)
{
    TWordStatement statement;
    QStringList radicals;
    for (int p = 0; p < RadicalCount; ++p) {
        if (!Choice.Radicals[p])
            continue;
        const QString name = QStringLiteral("r%1").arg(p);
        // Each ticked radical gets its own named parameter: ticks 3 and 7 give iRadical=:r3 and
        // iRadical=:r7, bound to 3 and 7.
        radicals << QStringLiteral("iRadical=:") + name;
        statement.Params.append({name, p});
    }
    if (radicals.isEmpty())
        return statement;
    // What the page sorts and shows, never a note or other long text.
    QString sql =
        QStringLiteral("SELECT iUnicode,iFive,iBIG5,iGB2312,tCT,tCS,tIWord,tYWord,tPhonetic FROM Word WHERE ");
    if (Choice.UseChar != UseCharAll70000) {
        sql += QStringLiteral("(iUnicode < :Bound) AND ");
        statement.Params.append({QStringLiteral("Bound"), WordFindCodeBound});
    }
    const QString column = Choice.UseWordStroke != 0 ? QStringLiteral("iStroke") : QStringLiteral("iStrokeKX");
    // The brackets around the radicals are needed because AND binds tighter than OR; without them
    // the stroke count would limit only the first radical.
    sql += u'(' + column + QStringLiteral("=:Stroke) AND (") + radicals.join(QStringLiteral(" OR ")) + u')';
    statement.Params.append({QStringLiteral("Stroke"), Choice.Stroke});
    statement.SQL = sql;
    return statement;
}

TWordFindBuffers WordFindBuffersOf(TSQLiteQuery &Query, const TWordFindChoice &Choice)
{
    TWordFindBuffers buffers;
    for (Query.First(); !Query.Eof(); Query.Next()) {
        const QString ch = CharCodeToStr(DecodeWordKey(quint32(Query.AsInteger(QStringLiteral("iUnicode")))));
        if (!InCharacterSet(Choice.UseChar, ch, Query) ||
            !HasTickedElement(Query.AsString(QStringLiteral("tIWord")), Choice.IWordFive) ||
            !HasTickedElement(Query.AsString(QStringLiteral("tYWord")), Choice.YWordFive))
            continue;
        int e = GetWordFive(Choice.UseWordFive, Choice.Stroke, int(Query.AsInteger(QStringLiteral("iFive"))),
                            Query.AsString(QStringLiteral("tPhonetic")), Choice.UseWordFiveSound);
        // The result indexes an array of five, so a value outside 0..4 must be replaced before it
        // is used.
        if (e < 0 || e > 4)
            e = 0;
        buffers[e] += ch;
    }
    return buffers;
}

QString RadicalSummary(const QString &TemplateName, int TemplateIndex, const TRadicalTicks &Ticks)
{
    QString summary = QStringLiteral("<span class=\"RedB\">") + TemplateName + QStringLiteral("</span>");
    if (TemplateIndex == 1)
        return summary;
    summary += QStringLiteral(": ");
    for (int p = 0; p < RadicalCount; ++p)
        if (Ticks[p])
            summary += Term::Radical.value(p) + u'.';
    return summary;
}

QString WordFindSections(const TWordFindBuffers &Buffers, const TWordFindChoice &Choice)
{
    QStringList lines;
    for (int e = 0; e < 5; ++e) {
        // The ticks of Five act only here; the buffers also hold the characters of unticked
        // elements.
        if (!Choice.Five[e] || Buffers[e].isEmpty())
            continue;
        lines << QStringLiteral("<h3 class=\"Blue\">")
              << DictWord(QStringLiteral("WordFindFive"), Choice.Stroke, Term::Five.value(e)) << QStringLiteral("</h3>")
              << Buffers[e].toHtmlEscaped();
    }
    return lines.isEmpty() ? QString() : u'\n' + lines.join(u'\n');
}

QString WordFindPage(const QString &Summary, const QString &Sections, float HtmlViewScale, const QString &FontFamily)
{
    const QString title = GlobalLang ? GlobalLang->ConvertC2C(QStringLiteral("<h3>【包含部首】</h3>"), false)
                                     : QStringLiteral("<h3>【包含部首】</h3>");
    return DictPage(HtmlViewScale, FontFamily, QStringLiteral("BackRed.png"), title + Summary + Sections);
}
