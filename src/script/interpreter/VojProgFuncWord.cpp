// The character-dictionary search of naming scripts: every character with
// a stroke count, sorted into array variables by element, or in the mode
// "CUW" by the naming classes of the note column (sex, elegance, element
// and yin-yang of the name part, then the character's element).
#include "script/interpreter/VojProgFunc.h"

#include "core/db/VojDB.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojWord.h"
#include "foundation/lang/TermTable.h"
#include "foundation/text/VojFunc.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"

#include <array>

namespace {

constexpr int Elements = 5;
const QString ClassMode = QStringLiteral("CUW");

// -1 without a good mark; else 0 female, 1 male, 2 neither, from the first
// item holding the good mark.
int NameUseSex(const QStringList &Items)
{
    // Every text contains the empty text, so an empty term must be ruled out here and below or it
    // would match each item.
    const QString good = ProgTerm(Term::GoodBad, 0);
    for (const QString &item : Items)
        if (!good.isEmpty() && item.contains(good)) {
            // Female is tested first, so an item holding both sex marks gives 0. Later items are
            // not looked at once one has the good mark.
            if (item.contains(ProgTerm(Term::Sex, 0)) && !ProgTerm(Term::Sex, 0).isEmpty())
                return 0;
            if (item.contains(ProgTerm(Term::Sex, 1)) && !ProgTerm(Term::Sex, 1).isEmpty())
                return 1;
            return 2;
        }
    return -1;
}

// Each cell is a text to which matching characters are appended in the order the query yields
// them. ByClass has 2 x 2 x 5 x 2 x 5 = 200 cells.
struct TCells
{
    std::array<QString, Elements> ByFive;
    // [sex][elegance][name element][yin-yang][element]
    std::array<std::array<std::array<std::array<std::array<QString, Elements>, 2>, Elements>, 2>, 2> ByClass;
};

void AddByClass(TCells &Cells, const QString &Note, const QString &Char, int Five)
{
    QStringList items = Note.isEmpty() ? QStringList() : SplitParamStr(Note, QStringLiteral(","), false);
    // Padding makes items[0] and items[1] exist for a short or empty note; the cut to six keeps
    // later items out of the sex and elegance tests.
    while (items.size() < 6)
        items << QString();
    items = items.mid(0, 6);
    const int sex = NameUseSex(items);
    const bool elegant = items.contains(ProgTerm(Term::ProgMisc, 53)) && !ProgTerm(Term::ProgMisc, 53).isEmpty();
    // A character with neither a good mark nor the elegance item is dropped from the class mode.
    if (sex < 0 && !elegant)
        return;
    const int f = items[0].isEmpty() ? -1 : int(Term::Five.indexOf(items[0].left(1)));
    // A missing or unknown element falls into cell 0, as does any yin-yang item other than the
    // term compared below.
    const int fiveOfName = f >= 0 && f < Elements ? f : 0;
    const int y = items[1] == ProgTerm(Term::IY, 1) ? 1 : 0;
    // Elegant characters take index 0 and the others index 1.
    const int g = elegant ? 0 : 1;
    // Sex 2, and -1 for a character that is only elegant, go into both halves; 0 or 1 fills just
    // its own. A male, elegant character thus lands only under [1][0].
    for (int s = 0; s < 2; ++s)
        if (sex == s || sex == 2 || sex < 0)
            Cells.ByClass[size_t(s)][size_t(g)][size_t(fiveOfName)][size_t(y)][size_t(Five)] += Char;
}

void WriteCells(TVojProg &Prog, const QString &Name, const QString &Mode, const TCells &Cells)
{
    // Empty cells are written as well, in both modes, so texts left by an earlier search under the
    // same name are replaced.
    if (Mode.isEmpty()) {
        for (int e = 0; e < Elements; ++e)
            Prog.Vars().insert(QStringLiteral("%1[%2]").arg(Name).arg(e), Cells.ByFive[size_t(e)]);
        return;
    }
    for (int s = 0; s < 2; ++s)
        for (int g = 0; g < 2; ++g)
            for (int f = 0; f < Elements; ++f)
                for (int y = 0; y < 2; ++y)
                    for (int e = 0; e < Elements; ++e)
                        Prog.Vars().insert(
                            QStringLiteral("%1[%2][%3][%4][%5][%6]").arg(Name).arg(s).arg(g).arg(f).arg(y).arg(e),
                            Cells.ByClass[size_t(s)][size_t(g)][size_t(f)][size_t(y)][size_t(e)]);
}

QVariant WordSearch(TVojProg &Prog, int, const TProgArgs &Args)
{
    if (Args.Count() != 4)
        return QString();
    const QString name = Args.Str(0), mode = Args.Str(3);
    const int strokes = Args.Int(1), codeSet = Args.Int(2);
    TVojSoft *soft = Prog.VojSoft_;
    TCells cells;
    TSQLiteQueryPtr query;
    // Without the database or the options the search is skipped, but the cells are still written,
    // all empty.
    if (soft && soft->VojDB && soft->SysOp && soft->VojDB->VojWordDB()) {
        const TSysOp &op = *soft->SysOp;
        // A column name cannot be a bound parameter, so it is put into the SQL text from one of
        // two fixed names; the stroke count is bound as :s.
        const QString column = op.UseWordStroke ? QStringLiteral("iStroke") : QStringLiteral("iStrokeKX");
        if (RunSQL(soft->VojDB->VojWordDB(), query, QStringLiteral("SELECT * FROM Word WHERE %1=:s").arg(column),
                   {{QStringLiteral("s"), strokes}}) &&
            HasQueryRecords(query.get()))
            for (query->First(); !query->Eof(); query->Next()) {
                // Code set 1 or 2 keeps only characters with a nonzero value in the matching
                // column; other values filter nothing.
                if ((codeSet == 1 && query->AsInteger(QStringLiteral("iBIG5")) == 0) ||
                    (codeSet == 2 && query->AsInteger(QStringLiteral("iGB2312")) == 0))
                    continue;
                // The stored key must pass through DecodeWordKey before it is a character code.
                const QString c = CharCodeToStr(DecodeWordKey(quint32(query->AsInteger(QStringLiteral("iUnicode")))));
                const int five = GetWordFive(op.UseWordFive, int(query->AsInteger(column)),
                                             int(query->AsInteger(QStringLiteral("iFive"))),
                                             query->AsString(QStringLiteral("tPhonetic")), op.UseWordFiveSound);
                // The element becomes an array index, so a character without one from 0 to 4 is
                // left out.
                if (five < 0 || five >= Elements)
                    continue;
                if (mode.isEmpty())
                    cells.ByFive[size_t(five)] += c;
                else if (mode == ClassMode)
                    AddByClass(cells, query->AsString(QStringLiteral("tNote")), c, five);
            }
    }
    // An unknown mode collects nothing and leaves the script's variables untouched.
    if (mode.isEmpty() || mode == ClassMode)
        WriteCells(Prog, name, mode, cells);
    // The result is 4, the last element index, whether or not any character was found.
    return Elements - 1;
}

} // namespace

void RegisterProgWordFuncs(TProgRegistry &Registry)
{
    RegisterProgFuncs(Registry, {213}, WordSearch);
}
