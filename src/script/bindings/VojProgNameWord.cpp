/*
 * Answers atoms of the form "<subject>的<word>" about name grids and single characters. The grid
 * resolvers share ParseGridAtom and LayoutValue and differ only in word lists and layouts; the
 * name and company characters share ResolveCharOf. Every character field, whether from the
 * analysis or from the dictionary, passes through GetWordPropValue, which also does the changes.
 * Only ResolveWordCharProp writes: it loads the dictionary row, changes a copy and saves one
 * column after the permission check.
 */
#include "script/bindings/VojProgNameWord.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFuncScript.h"
#include "foundation/text/VojMarkdown.h"
#include "script/bindings/VojProgObjectAtom.h"
#include "script/interpreter/VojProgStoreWrite.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgValue.h"

namespace {

constexpr int MiscOfWord = 4;        // 的 of `ProgMisc`
constexpr int MiscNameWord = 17;     // 姓名
constexpr int MiscCompWord = 18;     // 公司
constexpr int MiscCharWord = 19;     // 文字
constexpr int NameMiscAdjusted = 18; // 修正 of `MpNameMisc`
// The upper limit is also what keeps the index n - 1 in ResolveCharOf within bounds, so the word
// arrays of TVojFate need at least this many entries.
constexpr int NameCharLast = 80;

// Codes of `NameLayoutProp` (the company list has the first six).
enum TLayoutCode : int {
    LyStrokes = 0,
    LyCycled,
    LyIY,
    LyFive,
    LyGoodBad,
    LyGoodBadTU,
    LyTenStar,
    LyPillar,
    LyML,
    LyLL,
    LyWar,
    LyIWord,
    LyYWord,
};

TVojFate *NameFate(TVojProg &Prog)
{
    return Prog.VojSoft_ ? Prog.VojSoft_->VojFate.get() : nullptr;
}

QVariant NumberText(const QStringList &List, int N, bool TextForm)
{
    return TextForm ? QVariant(TermOrSpace(List, N)) : QVariant(N);
}

// Symbols holds one character per value, so N = 1 picks the second one. A negative N gives a space
// in the text form, and an N past the end an empty text.
QVariant SymbolText(const QString &Symbols, int N, bool TextForm)
{
    return !TextForm ? QVariant(N) : N < 0 ? QVariant(Term::Space) : QVariant(Symbols.mid(N, 1));
}

// Serves both name and company grids, which works because the company's shorter word list uses the
// same codes for its words.
QVariant LayoutValue(const TVojFate &F, const TVojLayout &L, int Code, bool TextForm)
{
    switch (Code) {
    case LyCycled: return L.NumCyc;
    // The remainder of a negative number is negative in C++: -3 % 2 is -1, and adding 2 before the
    // second remainder gives 1. The index is thus 0 or 1 for any stroke number.
    case LyIY: return NumberText(Term::IY, ((L.NumSrc % 2) + 2) % 2, TextForm);
    case LyFive: return NumberText(Term::Five, L.Five, TextForm);
    case LyGoodBad: return SymbolText(F.VojFateOp->GoodBadSymbol, L.GoodBad, TextForm);
    case LyGoodBadTU: return SymbolText(F.VojFateOp->GoodBadSymbol, L.GoodBadTU, TextForm);
    case LyTenStar:
        if (!TextForm)
            return L.TenStar;
        return L.TenStar < 0 ? Term::Space : ElementOr(F.VojFateOp->TenStarShowStr, L.TenStar);
    case LyPillar: return TextForm ? QVariant(PillarText(L.FG)) : QVariant(L.FG);
    case LyML: return NumberText(Term::ML, L.ML, TextForm);
    case LyLL: return NumberText(Term::LL, L.LL, TextForm);
    case LyWar: return L.War;
    case LyIWord: return L.IWord;
    case LyYWord: return L.YWord;
    // LyStrokes has no case of its own and is answered here.
    default: return L.NumSrc;
    }
}

// "<grid>的<word>": the grid word (after an optional 修正) and the property.
struct TGridAtom
{
    QString Grid;
    int Code = -1;
    bool TextForm = false;
    bool Adjusted = false;
};

// Cuts at the first 的, so "修正總格的五行$" yields the grid 總格, the code of 五行, the text form and
// Adjusted. Whether the grid word exists is left to the caller, which knows the list.
bool ParseGridAtom(const QString &Token, const QStringList &Props, TGridAtom &Out)
{
    const qsizetype of = Token.indexOf(Term::ProgMisc.value(MiscOfWord));
    if (of < 0)
        return false;
    // Skipping one position assumes that the joining word is a single UTF-16 unit.
    Out.Code = IndexOfVarName(Props, Token.mid(of + 1), Out.TextForm);
    if (Out.Code < 0)
        return false;
    Out.Grid = Token.left(of);
    const QString adjusted = Term::MpNameMisc.value(NameMiscAdjusted);
    // Every text starts with the empty text, so without the first test a missing 修正 would mark
    // each grid as adjusted.
    Out.Adjusted = !adjusted.isEmpty() && Out.Grid.startsWith(adjusted);
    if (Out.Adjusted)
        Out.Grid.remove(0, adjusted.size());
    return true;
}

// The n of "<head 姓名 n>的<word>" (1..80) and the property, or false.
bool ParseCharAtom(const QString &Token, int HeadWord, int &N, int &Code, bool &TextForm)
{
    const qsizetype of = Token.indexOf(Term::ProgMisc.value(MiscOfWord));
    if (of < 0)
        return false;
    Code = IndexOfVarName(Term::WordProp, Token.mid(of + 1), TextForm);
    const QString head = Token.left(of), word = Term::ProgMisc.value(HeadWord);
    // The head word is searched anywhere in the head, and what precedes it is ignored.
    const qsizetype at = word.isEmpty() ? -1 : head.indexOf(word);
    if (Code < 0 || at < 0)
        return false;
    bool ok = false;
    // All that follows the head word must be one whole number: "姓名12" gives 12, while "姓名" alone
    // or "姓名1a" fails.
    N = head.mid(at + word.size()).toInt(&ok);
    return ok && N >= 1 && N <= NameCharLast;
}

// The member pointer selects the name's or the company's characters, and HeadWord must be the word
// that goes with it. Without a computed chart the atom is refused, not answered with a blank.
bool ResolveCharOf(TVojProg &Prog, const QString &Token, int HeadWord, TVojWordAry TVojFate::*Words, QVariant &Value)
{
    int n = 0, code = -1;
    bool textForm = false;
    TVojFate *fate = NameFate(Prog);
    if (!fate || !ParseCharAtom(Token, HeadWord, n, code, textForm))
        return false;
    // 姓名1 is the name's first character, the one the engine keeps first.
    TVojWord word = (fate->*Words)[size_t(n - 1)]; // read only
    // GetWordPropValue requires this argument, but sets it only when writing.
    int column = 0;
    GetWordPropValue(word, code, Value, textForm, false, column);
    return true;
}

QVariant Html(const QString &Text, bool TextForm)
{
    return TextForm ? MarkdownToHtml(Text) : Text;
}

// The fields that scripts may change, with the dictionary's column number
// of each (the numbering of TVojDB::SaveVojWord).
struct TWordField
{
    int Code;
    int Column;
    int TVojWord::*Int;
    QString TVojWord::*Text;
};
// Exactly one of the two member pointers is set in a row, and a null Int means a text field. Codes
// 2 and 3 share column 2, and codes 4 and 5 share column 3, so either word of a pair changes the
// same field. A code without a row, such as 0 for the character itself, cannot be assigned.
constexpr TWordField WordFields[] = {
    {1, 1, &TVojWord::iRadical, nullptr},    {2, 2, &TVojWord::iStroke, nullptr},
    {3, 2, &TVojWord::iStroke, nullptr},     {4, 3, &TVojWord::iStrokeKX, nullptr},
    {5, 3, &TVojWord::iStrokeKX, nullptr},   {6, 4, &TVojWord::iPageKX, nullptr},
    {7, 5, &TVojWord::iFive, nullptr},       {8, 6, &TVojWord::iNameUse, nullptr},
    {9, 7, nullptr, &TVojWord::tCT},         {10, 8, nullptr, &TVojWord::tCS},
    {11, 9, nullptr, &TVojWord::tIWord},     {12, 10, nullptr, &TVojWord::tYWord},
    {13, 11, nullptr, &TVojWord::tPinyin},   {14, 12, nullptr, &TVojWord::tPinyinShow},
    {15, 13, nullptr, &TVojWord::tPhonetic},
};

// The character's code point: the record keeps a character outside the
// basic plane as its two UTF-16 units, which read as one number would be
// no code point (and negative as a script's 32-bit integer).
int CodePoint(const TVojWord &W)
{
    const QList<uint> points = W.Unicode.toUcs4();
    // A record without a character text falls back to its stored number.
    return points.isEmpty() ? int(W.iUnicode) : int(points.first());
}

// The cases come before the table because codes 1, 7, 9 and 10 are in both: here they get a text
// form or go through a helper, while the table would give the bare member.
QVariant ReadWord(const TVojWord &W, int Code, bool TextForm)
{
    switch (Code) {
    case 0: return TextForm ? QVariant(W.Unicode) : QVariant(CodePoint(W));
    case 1: return NumberText(Term::Radical, W.iRadical, TextForm);
    case 7: return NumberText(Term::Five, W.iFive, TextForm);
    case 9: return GetWordCT(W);
    case 10: return GetWordCS(W);
    case 16: return W.tOrder;
    case 17: return W.tCangjie;
    case 18: return W.tSplit;
    case 19: return W.tKXChapter;
    case 20: return Html(W.tKXDoc, TextForm);
    case 21: return W.bKXGlyphs;
    case 22: return Html(W.tSWDoc1, TextForm);
    case 23: return Html(W.tSWDoc2, TextForm);
    case 24: return W.tSWFQ;
    case 25: return Html(W.tDNADoc, TextForm);
    case 27: return W.Page;
    case 28: return W.PagePos;
    case 29: return W.InKangXi;
    case 30: return W.Stroke;
    case 31: return NumberText(Term::Five, W.Five, TextForm);
    default: break;
    }
    for (const TWordField &f : WordFields)
        if (f.Code == Code)
            return f.Int ? QVariant(W.*(f.Int)) : QVariant(W.*(f.Text));
    // A code found in neither place reads as the character itself.
    return W.Unicode;
}

} // namespace

bool GetWordPropValue(TVojWord &Word, int Code, QVariant &Value, bool TextForm, bool Write, int &Column)
{
    if (!Write) {
        Value = ReadWord(Word, Code, TextForm);
        // Plain number fields have no word list, so a negative one is blanked here in the text
        // form; without "$" the script still gets the number.
        if (TextForm && Value.typeId() == QMetaType::Int && Value.toInt() < 0)
            Value = Term::Space;
        return false;
    }
    // A code outside the table leaves Word and Column alone and returns false, which tells the
    // caller that there is nothing to save.
    for (const TWordField &f : WordFields)
        if (f.Code == Code) {
            if (f.Int)
                Word.*(f.Int) = ProgValue::ToInt(Value);
            else
                Word.*(f.Text) = ProgValue::ToText(Value);
            Column = f.Column;
            return true;
        }
    return false;
}

bool ResolveNameLayoutProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TGridAtom atom;
    TVojFate *fate = NameFate(Prog);
    if (!fate || !ParseGridAtom(Token, Term::NameLayoutProp, atom))
        return false;
    // The word's place in the list is also the index into the layout, so both must keep the same
    // order. Words listed beyond the grid count are refused.
    const int grid = Term::ProgName.indexOf(atom.Grid);
    if (grid < 0 || grid >= NameGridCount)
        return false;
    const TNameLayout &layout = atom.Adjusted ? fate->AdjNameLayout : fate->NameLayout;
    Value = LayoutValue(*fate, layout.Layout[size_t(grid)], atom.Code, atom.TextForm);
    return true;
}

bool ResolveCompLayoutProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    TGridAtom atom;
    TVojFate *fate = NameFate(Prog);
    if (!fate || !ParseGridAtom(Token, Term::CompLayoutProp, atom))
        return false;
    // Two lists name the same grids, and the second is asked only when the first lacks the word.
    // Both must follow the order of the layout, since either index is used for it.
    int grid = Term::ProgComp.indexOf(atom.Grid);
    if (grid < 0)
        grid = Term::ProgComp1.indexOf(atom.Grid);
    if (grid < 0 || grid >= CompGridCount)
        return false;
    const TCompLayout &layout = atom.Adjusted ? fate->AdjCompLayout : fate->CompLayout;
    Value = LayoutValue(*fate, layout.Layout[size_t(grid)], atom.Code, atom.TextForm);
    return true;
}

bool ResolveNameCharProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    return ResolveCharOf(Prog, Token, MiscNameWord, &TVojFate::NameWord, Value);
}

bool ResolveCompCharProp(TVojProg &Prog, const QString &Token, QVariant &Value)
{
    return ResolveCharOf(Prog, Token, MiscCompWord, &TVojFate::CompWord, Value);
}

bool ResolveWordCharProp(TVojProg &Prog, const QString &Token, QVariant &Value, bool Write)
{
    const QString head = Term::ProgMisc.value(MiscCharWord);
    // The token has to be longer than the head word, because the next character is read from it
    // right away.
    if (head.isEmpty() || !Token.startsWith(head) || Token.size() <= head.size())
        return false;
    const TCharCode code = GetCharCode(Token, int(head.size()));
    // A character beyond the basic plane takes two UTF-16 units. The search for 的 starts after the
    // character, so that 的 can itself be asked about: in "文字的的部首" the character is at 2, the
    // search starts at 3 and finds the second one.
    const qsizetype after = head.size() + (code > 0xFFFF ? 2 : 1);
    const qsizetype of = Token.indexOf(Term::ProgMisc.value(MiscOfWord), after);
    if (of < 0)
        return false;
    bool textForm = false;
    const int prop = IndexOfVarName(Term::WordProp, Token.mid(of + 1), textForm);
    if (prop < 0 || !Prog.VojSoft_)
        return false;
    TVojSoft &soft = *Prog.VojSoft_;
    // Loaded afresh for every atom: the dictionary may have changed since.
    // One record per thread, so a program confined to a worker has its own.
    thread_local TVojWord NowVojWord;
    // The record outlives the call, so its number is cleared to stop it naming the character of
    // the previous atom.
    NowVojWord.iUnicode = 0;
    const TSysOp &op = *soft.SysOp;
    const bool found = soft.VojDB && soft.VojDB->LoadVojWord(code, NowVojWord, op.UseWordStroke, op.UseWordTS,
                                                             op.UseWordFive, op.UseWordFiveSound, 0);
    // With no dictionary or no row, any property reads as the character itself and an assignment
    // is ignored. The atom counts as answered in both cases.
    if (!found) {
        if (!Write)
            Value = CharCodeToStr(code);
        return true;
    }
    if (!Write) {
        int unused = 0;
        GetWordPropValue(NowVojWord, prop, Value, textForm, false, unused);
        return true;
    }
    // A dictionary row changes only with the run's permission.
    TVojWord changed = NowVojWord;
    int column = 0;
    // The order matters: permission is asked only once the field has proved to be one that the
    // dictionary keeps, so assigning to any other word never gets that far.
    if (GetWordPropValue(changed, prop, Value, false, true, column) && ProgMayWriteStore(Prog)) {
        NowVojWord = changed;
        // The column number set by GetWordPropValue tells the save which field has changed.
        soft.VojDB->SaveVojWord(NowVojWord, column);
    }
    return true;
}
