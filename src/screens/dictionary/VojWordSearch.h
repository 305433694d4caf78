#pragma once
// The search of the character list, without widgets: which kind of search a
// text asks for, the statement with its bound values, and the rows the list
// shows (a header before every new Kangxi stroke count).
#include "core/db/VojSQLite.h"
#include "foundation/text/VojFunc.h"

#include <QString>

#include <vector>

enum class TWordSearchKind { None, Character, Pinyin, Zhuyin };

// By the first code of Text: up to 254 Pinyin, a zhuyin letter or tone mark
// (the term list Phonetic) Zhuyin, anything else the characters themselves;
// None for an empty text.
TWordSearchKind WordSearchKind(const QString &Text);

struct TWordStatement
{
    QString SQL;
    TSQLParams Params;
};

// The list's statement for Text: every character code, or the LIKE pattern,
// travels as a bound value. At most WordListLimit rows, by Kangxi strokes.
inline constexpr int WordListLimit = 200;
TWordStatement WordListStatement(const QString &Text, TWordSearchKind Kind);

struct TWordListRow
{
    bool Header = false;
    int StrokeKX = 0;
    TCharCode Code = 0;
    QString Word, Pinyin, Radical, CC, Phonetic; // Header: Word holds the header text
};

struct TWordListResult
{
    std::vector<TWordListRow> Rows;
    int StrokeAll = 0; // the sum of Kangxi strokes (character search only)
};

// The list rows of an opened query, in its order.
TWordListResult WordListRows(TSQLiteQuery &Query, TWordSearchKind Kind);
