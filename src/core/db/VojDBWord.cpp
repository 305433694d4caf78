// The character dictionary's lookups and edits on the database object.
#include "core/db/VojDBSoft.h"

#include "core/db/VojGlyphPath.h"

#include <array>

namespace {

// The dictionary and its documentation are both read with this statement, so each keeps a table
// Word with a column iUnicode.
const QString WordQuerySQL = QStringLiteral("SELECT * FROM Word WHERE iUnicode=:iUnicode");

// The key column holds the encoded form of a character code. Reading here and saving in
// SaveVojWord both go through EncodeWordKey, and they must stay alike or a save would miss the row
// that was read.
TSQLParams KeyParams(TCharCode U)
{
    return {{QStringLiteral("iUnicode"), qint64(EncodeWordKey(U))}};
}

int IntOf(const TSQLiteQuery &Query, const QString &Name)
{
    return int(Query.AsInteger(Name));
}

void ReadWordRow(const TSQLiteQuery &Query, TCharCode U, TVojWord &Word)
{
    // This marks the record as holding U: LoadVojWordBase compares it to skip a second read.
    Word.iUnicode = U;
    Word.iRadical = IntOf(Query, QStringLiteral("iRadical"));
    Word.iStroke = IntOf(Query, QStringLiteral("iStroke"));
    Word.iStrokeKX = IntOf(Query, QStringLiteral("iStrokeKX"));
    Word.iPageKX = IntOf(Query, QStringLiteral("iPageKX"));
    Word.iFive = IntOf(Query, QStringLiteral("iFive"));
    Word.iNameUse = IntOf(Query, QStringLiteral("iNameUse"));
    Word.iBIG5 = IntOf(Query, QStringLiteral("iBIG5"));
    Word.iGB2312 = IntOf(Query, QStringLiteral("iGB2312"));
    Word.tCT = Query.AsString(QStringLiteral("tCT"));
    Word.tCS = Query.AsString(QStringLiteral("tCS"));
    Word.tIWord = Query.AsString(QStringLiteral("tIWord"));
    Word.tYWord = Query.AsString(QStringLiteral("tYWord"));
    Word.tPinyin = Query.AsString(QStringLiteral("tPinyin"));
    Word.tPinyinShow = Query.AsString(QStringLiteral("tPinyinShow"));
    Word.tPhonetic = Query.AsString(QStringLiteral("tPhonetic"));
    Word.tNote = Query.AsString(QStringLiteral("tNote"));
    Word.Unicode = CharCodeToStr(U);
    // iPageKX packs three values: the page, two digits of position and a last digit whose parity
    // gives InKangXi. 123450 gives Page 123, PagePos 45 and InKangXi true; 123451 differs only in
    // InKangXi, which is false.
    Word.Page = Word.iPageKX / 1000;
    Word.PagePos = (Word.iPageKX / 10) % 100;
    Word.InKangXi = Word.iPageKX % 2 == 0;
}

// Adds documentation to a record that was cleared or just filled from the dictionary. It leaves
// iUnicode alone, so documentation by itself does not mark the character as loaded.
void ReadDocRow(const TSQLiteQuery &Query, TVojWord &Word)
{
    Word.tOrder = Query.AsString(QStringLiteral("tOrder"));
    Word.tCangjie = Query.AsString(QStringLiteral("tCangjie"));
    Word.tSplit = Query.AsString(QStringLiteral("tSplit"));
    Word.tKXChapter = Query.AsString(QStringLiteral("tKXChapter"));
    Word.tKXDoc = Query.AsString(QStringLiteral("tKXDoc"));
    Word.tSWDoc1 = Query.AsString(QStringLiteral("tSWDoc1"));
    Word.tSWDoc2 = Query.AsString(QStringLiteral("tSWDoc2"));
    Word.tSWFQ = Query.AsString(QStringLiteral("tSWFQ"));
    Word.tDNADoc = Query.AsString(QStringLiteral("tDNADoc"));
    Word.bKXGlyphs = GlyphsToPath(Query.AsBytes(QStringLiteral("bKXGlyphs")), 1);
}

// The editable columns in the order of SaveVojWord's column numbers 1..13.
const std::array<const char *, 13> EditableColumns{"iRadical", "iStroke",     "iStrokeKX", "iPageKX", "iFive",
                                                   "iNameUse", "tCT",         "tCS",       "tIWord",  "tYWord",
                                                   "tPinyin",  "tPinyinShow", "tPhonetic"};

// Case n must return the field named by entry n - 1 of EditableColumns, with the default standing
// for 13. A new column needs its place in both, or a value is written under another column's name.
QVariant EditableValue(const TVojWord &Word, int Column)
{
    switch (Column) {
    case 1: return Word.iRadical;
    case 2: return Word.iStroke;
    case 3: return Word.iStrokeKX;
    case 4: return Word.iPageKX;
    case 5: return Word.iFive;
    case 6: return Word.iNameUse;
    case 7: return Word.tCT;
    case 8: return Word.tCS;
    case 9: return Word.tIWord;
    case 10: return Word.tYWord;
    case 11: return Word.tPinyin;
    case 12: return Word.tPinyinShow;
    default: return Word.tPhonetic;
    }
}

// Column 2 gives "iStroke=:iStroke". The name comes from the fixed table and the value is bound
// separately under that same name.
QString SetClause(int Column)
{
    const QString name = QLatin1String(EditableColumns[Column - 1]);
    return name + QStringLiteral("=:") + name;
}

} // namespace

bool TVojDB::LoadVojWordBase(TCharCode U, TVojWord &Word, int UseWordStroke, int UseWordFive, int UseWordFiveSound,
                             int DefStroke)
{
    if (U == Word.iUnicode)
        return true;
    InitWord(Word, DefStroke);
    // Without a dictionary object the documentation is not tried either; with one that exists but
    // is not connected, it still is.
    if (U == u'?' || !FVojWordDB)
        return false;
    bool found = false;
    TSQLiteQueryPtr query;
    if (FVojWordDB->Connected()) {
        if (!RunSQL(FVojWordDB.get(), query, WordQuerySQL, KeyParams(U)))
            return false;
        if (HasQueryRecords(query.get())) {
            ReadWordRow(*query, U, Word);
            // Stroke has to be chosen before the next line, because GetWordFive takes it as an
            // input.
            Word.Stroke = UseWordStroke != 0 ? Word.iStroke : Word.iStrokeKX;
            Word.Five = GetWordFive(UseWordFive, Word.Stroke, Word.iFive, Word.tPhonetic, UseWordFiveSound);
            found = true;
        }
        // The same pointer serves the documentation next, so the dictionary's query is released
        // first.
        query.reset();
    }
    // Documentation is optional: when it is absent or its query fails, the answer still tells only
    // whether the dictionary had the character.
    if (FVojWordDocDB && FVojWordDocDB->Connected() && RunSQL(FVojWordDocDB.get(), query, WordQuerySQL, KeyParams(U)) &&
        HasQueryRecords(query.get()))
        ReadDocRow(*query, Word);
    return found;
}

bool TVojDB::LoadVojWord(TCharCode U, TVojWord &Word, int UseWordStroke, int UseWordTS, int UseWordFive,
                         int UseWordFiveSound, int DefStroke)
{
    const bool found = LoadVojWordBase(U, Word, UseWordStroke, UseWordFive, UseWordFiveSound, DefStroke);
    const QString form = UseWordTS == 1 ? Word.tCT : UseWordTS == 2 ? Word.tCS : QString();
    if (form.isEmpty())
        return found;
    // The second load replaces the whole record, and its answer replaces the first one. Word then
    // carries the code of the other form, not U, and when that form has no row the answer is false
    // even though U was found. Only the first character of the form is used.
    return LoadVojWordBase(GetCharCode(form, 0), Word, UseWordStroke, UseWordFive, UseWordFiveSound, DefStroke);
}

bool TVojDB::SaveVojWord(const TVojWord &Word, int Prop1)
{
    if (!FVojWordDB || !FVojWordDB->Connected() || Prop1 == 0 || Prop1 > int(EditableColumns.size()))
        return false;
    TSQLParams params{{QStringLiteral("iUnicode"), qint64(EncodeWordKey(Word.iUnicode))}};
    QStringList clauses;
    // Prop1 -1 runs over columns 1 to 13; Prop1 5 runs over column 5 alone and gives "UPDATE Word
    // SET iFive=:iFive WHERE iUnicode=:iUnicode".
    const int first = Prop1 < 0 ? 1 : Prop1;
    const int last = Prop1 < 0 ? int(EditableColumns.size()) : Prop1;
    for (int column = first; column <= last; ++column) {
        clauses << SetClause(column);
        params.append({QLatin1String(EditableColumns[column - 1]), EditableValue(Word, column)});
    }
    ExecSQLText(*FVojWordDB,
                QStringLiteral("UPDATE Word SET ") + clauses.join(u',') + QStringLiteral(" WHERE iUnicode=:iUnicode"),
                params);
    return true;
}

QString TVojDB::ChineseToPinyin(const QString &Str, const QString &DelimitStr, quint8 PinyinType, int UseWordStroke,
                                int UseWordTS, int UseWordFive, int UseWordFiveSound)
{
    QString result;
    TVojWord word;
    // One record is reused for the whole text, so a repeated character can be answered without
    // another query. The answer of the load is not looked at: a character that is not found still
    // adds its delimiter. The delimiter stands before each reading, the first included: readings
    // "a" and "b" with "-" give "-a-b".
    for (const TCharCode code : StrToCharCodes(Str)) {
        LoadVojWord(code, word, UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound, 0);
        result += DelimitStr + (PinyinType == 0 ? word.tPinyinShow : word.tPinyin);
    }
    return result;
}
