/*
 * Turns a typed text into a database search and its result into list rows. WordSearchKind looks at
 * the first character to choose the kind, WordListStatement builds the statement for that kind,
 * and WordListRows walks the opened query and puts in the stroke headers. The same kind should go
 * to both later calls, and the headers rely on the statement's order by Kangxi strokes.
 */
#include "screens/dictionary/VojWordSearch.h"

#include "engines/base/VojWord.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

namespace {

// "繁體: 龍  簡體: 龙", the labels in the interface's language.
QString CCText(const QString &CT, const QString &CS)
{
    // Joining a list puts the gap only between two forms; when one form is empty no stray spaces
    // remain.
    QStringList parts;
    if (!CT.isEmpty())
        parts << Translate(QStringLiteral("WordCT")) + QStringLiteral(": ") + CT;
    if (!CS.isEmpty())
        parts << Translate(QStringLiteral("WordCS")) + QStringLiteral(": ") + CS;
    return parts.join(QStringLiteral("  "));
}

TWordListRow ItemRow(const TSQLiteQuery &Query, int StrokeKX)
{
    TWordListRow row;
    row.StrokeKX = StrokeKX;
    row.Code = DecodeWordKey(quint32(Query.AsInteger(QStringLiteral("iUnicode"))));
    row.Word = CharCodeToStr(row.Code);
    row.Pinyin = Query.AsString(QStringLiteral("tPinyinShow"));
    row.Radical = Translate(QStringLiteral("Radical")) + QStringLiteral(": ") +
                  Term::Radical.value(int(Query.AsInteger(QStringLiteral("iRadical"))));
    row.CC = CCText(Query.AsString(QStringLiteral("tCT")), Query.AsString(QStringLiteral("tCS")));
    row.Phonetic = Query.AsString(QStringLiteral("tPhonetic"));
    return row;
}

} // namespace

TWordSearchKind WordSearchKind(const QString &Text)
{
    if (Text.isEmpty())
        return TWordSearchKind::None;
    qsizetype pos = 0;
    // NextCharCode moves pos past the character it reads, so left(pos) below is the whole first
    // character even when it takes two UTF-16 units.
    if (NextCharCode(Text, pos) <= 254)
        return TWordSearchKind::Pinyin;
    if (Term::Phonetic.contains(Text.left(pos)))
        return TWordSearchKind::Zhuyin;
    return TWordSearchKind::Character;
}

TWordStatement WordListStatement(const QString &Text, TWordSearchKind Kind)
{
    TWordStatement statement;
    QString condition;
    if (Kind == TWordSearchKind::Character) {
        QStringList terms;
        const TCharCodes codes = StrToCharCodes(Text);
        // A text of two characters gives "(iUnicode=:k0) or (iUnicode=:k1)", with each code bound
        // in the encoded form the table stores.
        for (int i = 0; i < codes.size(); ++i) {
            const QString name = QStringLiteral("k%1").arg(i);
            terms << QStringLiteral("(iUnicode=:") + name + u')';
            statement.Params.append({name, qint64(EncodeWordKey(codes.at(i)))});
        }
        condition = terms.join(QStringLiteral(" or "));
    } else {
        condition = (Kind == TWordSearchKind::Zhuyin ? QStringLiteral("tPhonetic") : QStringLiteral("tPinyin")) +
                    QStringLiteral(" LIKE :Pattern");
        // The percent signs on both sides let the text match anywhere in the column. They belong
        // to the bound value, so quotes in Text cannot break the statement.
        statement.Params.append({QStringLiteral("Pattern"), u'%' + Text + u'%'});
    }
    // What a row shows, never a note or other long text.
    statement.SQL =
        QStringLiteral("SELECT iUnicode,iStrokeKX,iRadical,tCT,tCS,tPinyinShow,tPhonetic FROM Word WHERE (") +
        condition + QStringLiteral(") ORDER BY iStrokeKX LIMIT ") + QString::number(WordListLimit);
    return statement;
}

TWordListResult WordListRows(TSQLiteQuery &Query, TWordSearchKind Kind)
{
    TWordListResult result;
    // The flag is needed because a first row with 0 strokes would equal the starting value of last
    // and get no header.
    bool first = true;
    int last = 0;
    for (Query.First(); !Query.Eof(); Query.Next()) {
        const int strokes = int(Query.AsInteger(QStringLiteral("iStrokeKX")));
        // Only the previous row is compared, so each count gets one header just because equal
        // counts arrive next to each other.
        if (first || strokes != last) {
            TWordListRow header;
            header.Header = true;
            header.StrokeKX = strokes;
            header.Word = Translate(QStringLiteral("StrokeKX")).replace(QStringLiteral("%d"), QString::number(strokes));
            result.Rows.push_back(header);
        }
        first = false;
        last = strokes;
        if (Kind == TWordSearchKind::Character)
            result.StrokeAll += strokes;
        result.Rows.push_back(ItemRow(Query, strokes));
    }
    return result;
}
