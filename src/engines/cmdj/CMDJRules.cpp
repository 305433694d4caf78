// Compiling the pattern rows into terms and reading them off a board.
#include "engines/cmdj/CMDJRules.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::array<int, 8> RingToPalace = {1, 8, 3, 4, 0, 2, 7, 6};
// Elements (0 wood, 1 fire, 2 earth, 3 metal, 4 water) by palace index and by door.
constexpr std::array<int, 9> PalaceElement = {1, 4, 2, 0, 0, 2, 3, 3, 2};
constexpr std::array<int, 8> DoorElement = {4, 2, 0, 0, 1, 2, 3, 3};
// A value no board quantity takes.
constexpr int None = -99;

// Places of the board's values: the numbers 0..63 stand for themselves;
// then the stem terms (H, E, HR, ER by sixteen stem designators), DR, SR,
// SP by number, the board scalars and the terms of a ring position.
constexpr int NumberSlots = 64;
constexpr int StemRefs = 16; // 0..9, F, T, y, m, d, h
constexpr int StemSlots = NumberSlots;
constexpr int DoorSlots = StemSlots + 4 * StemRefs, SpiritSlots = DoorSlots + 10, StarSlots = SpiritSlots + 10;
constexpr int ScalarSlots = StarSlots + 10;
constexpr char Scalars[] = "GFsNW";
constexpr int RingSlots = ScalarSlots + 5;
constexpr char RingTerms[] = "rphexdkgqoPcabABXZ";
constexpr int SlotCount = RingSlots + 18;
static_assert(SlotCount < 256 && sizeof(Scalars) == 6 && sizeof(RingTerms) == 19);

using TSlot = TCMDJRuleSet::TSlot;
using TValues = std::array<int, SlotCount>;

[[noreturn]] void Bad(const std::string &text)
{
    throw std::logic_error("bad pattern rule: " + text);
}

int StemRef(char c, const std::string &text)
{
    if (std::isdigit(static_cast<unsigned char>(c)))
        return c - '0';
    const char *refs = "FTymdh";
    const char *at = c ? std::strchr(refs, c) : nullptr;
    if (!at)
        Bad(text);
    return 10 + static_cast<int>(at - refs);
}

// Reads one term at text[i], moving i past it.
TSlot ParseTerm(const std::string &text, size_t &i)
{
    const auto at = [&](size_t j) { return j < text.size() ? text[j] : '\0'; };
    const char c = at(i);
    if (std::isdigit(static_cast<unsigned char>(c))) {
        int v = 0;
        while (std::isdigit(static_cast<unsigned char>(at(i))))
            v = v * 10 + (text[i++] - '0');
        if (v >= NumberSlots)
            Bad(text);
        return static_cast<TSlot>(v);
    }
    if (c == 'H' || c == 'E') {
        const bool ring = at(i + 1) == 'R';
        i += ring ? 2 : 1;
        const int kind = (c == 'H' ? 0 : 1) + (ring ? 2 : 0);
        return static_cast<TSlot>(StemSlots + kind * StemRefs + StemRef(at(i++), text));
    }
    if ((c == 'D' || c == 'S') && (at(i + 1) == 'R' || at(i + 1) == 'P')) {
        const int base = c == 'D' ? DoorSlots : at(i + 1) == 'R' ? SpiritSlots : StarSlots;
        const char n = at(i + 2);
        if (!std::isdigit(static_cast<unsigned char>(n)))
            Bad(text);
        i += 3;
        return static_cast<TSlot>(base + n - '0');
    }
    if (const char *s = c ? std::strchr(Scalars, c) : nullptr) {
        ++i;
        return static_cast<TSlot>(ScalarSlots + (s - Scalars));
    }
    if (const char *r = c ? std::strchr(RingTerms, c) : nullptr) {
        ++i;
        return static_cast<TSlot>(RingSlots + (r - RingTerms));
    }
    Bad(text);
}

using TProgram = TCMDJRuleSet::TProgram;
constexpr int MaxTerms = TCMDJRuleSet::MaxTerms;

// Terms split by '|' into Out, answering their number.
std::uint8_t ParseTerms(const std::string &text, size_t &i, std::array<TSlot, MaxTerms> &Out)
{
    int n = 0;
    do {
        if (n == MaxTerms)
            Bad(text);
        Out[n++] = ParseTerm(text, i);
    } while (i < text.size() && text[i] == '|' && ++i);
    return static_cast<std::uint8_t>(n);
}

TCMDJRuleSet::TClause ParseClause(const std::string &text)
{
    size_t i = 0;
    TCMDJRuleSet::TClause clause;
    clause.NLeft = ParseTerms(text, i, clause.Left);
    while (i < text.size() && text[i] == '=') {
        if (clause.NGroups == MaxTerms)
            Bad(text);
        ++i;
        clause.GroupSize[clause.NGroups] = ParseTerms(text, i, clause.Groups[clause.NGroups]);
        ++clause.NGroups;
    }
    if (i != text.size() || clause.NGroups == 0)
        Bad(text);
    return clause;
}

std::vector<std::string> Split(const std::string &text, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void Compile(const TCMDJRuleRow &row, TProgram &program)
{
    TCMDJRuleSet::TRule rule;
    rule.K = row.K;
    rule.FirstAlt = static_cast<std::uint16_t>(program.Alternatives.size());
    for (const std::string &alt : Split(row.Cond, ';')) {
        TCMDJRuleSet::TAlternative a;
        a.First = static_cast<std::uint16_t>(program.Clauses.size());
        for (const std::string &c : Split(alt, ' '))
            program.Clauses.push_back(ParseClause(c));
        a.Count = static_cast<std::uint16_t>(program.Clauses.size() - a.First);
        program.Alternatives.push_back(a);
    }
    rule.AltCount = static_cast<std::uint16_t>(program.Alternatives.size() - rule.FirstAlt);
    const std::string at = row.At;
    if (at.empty()) {
        rule.AtHere = true;
    } else if (at == "*") {
        rule.AtAll = true;
    } else {
        rule.AtRing = at[0] == '@';
        size_t i = rule.AtRing ? 1 : 0;
        rule.At = ParseTerm(at, i);
        if (i != at.size())
            Bad(at);
    }
    program.Rules.push_back(rule);
}

// Whether a row serves LayoutMode m (3 standing for the values above 2).
bool Serves(const char *modes, int m)
{
    const std::string list = modes;
    if (list == "*")
        return true;
    if (list[0] == '!')
        return m == 3 || list.find(char('0' + m)) == std::string::npos;
    return m < 3 && list.find(char('0' + m)) != std::string::npos;
}

int Elem(const auto &table, int v)
{
    return v >= 0 && v < int(table.size()) ? table[v] : None;
}

int Then(int e, int n)
{
    return e == None ? None : (e + n) % 5;
}

void FillBoard(const TCMDJRuleBoard &B, TValues &v)
{
    for (int i = 0; i < NumberSlots; ++i)
        v[i] = i;
    for (int d = 0; d < StemRefs; ++d) {
        int t = d;
        if (d == 10)
            t = B.FuTu;
        else if (d == 11)
            t = B.Stem;
        else if (d > 11)
            t = B.DateStems[d - 12];
        t = ((t % 10) + 10) % 10;
        v[StemSlots + d] = (*B.TPGon)[t];
        v[StemSlots + StemRefs + d] = (*B.DPGon)[t];
        v[StemSlots + 2 * StemRefs + d] = (*B.TPPos)[t];
        v[StemSlots + 3 * StemRefs + d] = (*B.DPPos)[t];
    }
    for (int n = 0; n < 10; ++n) {
        v[DoorSlots + n] = n < 9 ? (*B.DoorPos)[n] : None;
        v[SpiritSlots + n] = n < 9 ? (*B.GodPos)[n] : None;
        v[StarSlots + n] = n < 9 ? (*B.StarGon)[n] : None;
    }
    const int scalars[] = {B.GesGon, B.FuTu, B.S, B.HourFG, B.FiveNotMet};
    for (int i = 0; i < 5; ++i)
        v[ScalarSlots + i] = scalars[i];
    for (int i = RingSlots; i < SlotCount; ++i)
        v[i] = None;
}

// The terms of ring position r, in the order of RingTerms.
void FillRing(const TCMDJRuleBoard &B, int r, TValues &v)
{
    const int p = RingToPalace[r], h = (*B.TP)[p], door = (*B.Door)[r], k = (*B.God)[r];
    int clash = None;
    if (h >= 5 && h <= 7)
        clash = (h + 3) % 10;
    else if (h == 8 || h == 9 || h == 0)
        clash = (h + 7) % 10;
    const int de = Elem(DoorElement, door), pe = PalaceElement[p];
    const int terms[] = {r,
                         p,
                         h,
                         (*B.DP)[p],
                         (*B.Star)[p],
                         door,
                         k,
                         door == 0 || door == 1 || door == 7,
                         k == 2 || k == 3 || k == 6,
                         (r + 4) % 8,
                         RingToPalace[(r + 4) % 8],
                         clash,
                         de,
                         pe,
                         Then(de, 1),
                         Then(pe, 1),
                         Then(de, 2),
                         Then(pe, 2)};
    std::copy(std::begin(terms), std::end(terms), v.begin() + RingSlots);
}

bool Holds(const TValues &v, const TCMDJRuleSet::TClause &c)
{
    if (c.NLeft == 1 && c.NGroups == 1) { // the common "x=y" and "x=y|z"
        const int x = v[c.Left[0]];
        if (x == None)
            return false;
        for (int t = 0; t < c.GroupSize[0]; ++t)
            if (v[c.Groups[0][t]] == x)
                return true;
        return false;
    }
    for (int i = 0; i < c.NLeft; ++i) {
        const int x = v[c.Left[i]];
        if (x == None)
            continue;
        bool all = true;
        for (int g = 0; g < c.NGroups && all; ++g) {
            bool any = false;
            for (int t = 0; t < c.GroupSize[g] && !any; ++t)
                any = v[c.Groups[g][t]] == x;
            all = any;
        }
        if (all)
            return true;
    }
    return false;
}

// The arrays of a program, read through plain pointers: the layout strings
// written between two rules could otherwise alias them for the compiler,
// which would then load every vector again for each rule.
struct TProgramView
{
    const TCMDJRuleSet::TRule *Rules;
    const TCMDJRuleSet::TAlternative *Alternatives;
    const TCMDJRuleSet::TClause *Clauses;
};

bool Holds(const TValues &v, const TProgramView &program, const TCMDJRuleSet::TRule &rule)
{
    const TCMDJRuleSet::TAlternative *alt = program.Alternatives + rule.FirstAlt, *alts = alt + rule.AltCount;
    for (; alt != alts; ++alt) {
        const TCMDJRuleSet::TClause *clause = program.Clauses + alt->First, *last = clause + alt->Count;
        while (clause != last && Holds(v, *clause))
            ++clause;
        if (clause == last)
            return true;
    }
    return false;
}

void Add(std::array<std::string, 12> &layout, int palace, int k)
{
    if (palace >= 0 && palace < 9)
        layout[palace].push_back(static_cast<char>('0' + k));
}

void Place(const TValues &v, const TCMDJRuleSet::TRule &rule, std::array<std::string, 12> &layout)
{
    if (rule.AtHere) {
        Add(layout, v[RingSlots + 1], rule.K);
    } else if (rule.AtAll) {
        for (int p = 0; p < 9; ++p)
            Add(layout, p, rule.K);
    } else {
        const int x = v[rule.At];
        if (!rule.AtRing)
            Add(layout, x, rule.K);
        else if (x >= 0 && x < 8) // a door position off the ring places nothing
            Add(layout, RingToPalace[x], rule.K);
    }
}

} // namespace

TCMDJRuleSet::TCMDJRuleSet(const std::vector<TCMDJRuleRow> &Rows)
{
    for (int m = 0; m < 4; ++m) {
        TProgram &program = FPrograms[m];
        char open = 0; // the block letter the last row served went into
        for (const TCMDJRuleRow &row : Rows) {
            if (!Serves(row.Modes, m))
                continue;
            // Rules read once in a row form one block: read in order, they
            // place their codes in the same order as one block each.
            if (row.Block != open)
                program.Blocks.push_back({row.Block != '-', static_cast<std::uint16_t>(program.Rules.size()), 0});
            open = row.Block;
            Compile(row, program);
            ++program.Blocks.back().Count;
        }
    }
}

void TCMDJRuleSet::Apply(const TCMDJRuleBoard &Board, int LayoutMode, std::array<std::string, 12> &Layout) const
{
    const TProgram &program = FPrograms[LayoutMode >= 0 && LayoutMode < 3 ? LayoutMode : 3];
    std::array<TValues, 9> v; // the board, then the board at each ring position
    FillBoard(Board, v[8]);
    for (int r = 0; r < 8; ++r) {
        v[r] = v[8];
        FillRing(Board, r, v[r]);
    }
    const TProgramView view{program.Rules.data(), program.Alternatives.data(), program.Clauses.data()};
    for (const TBlock &block : program.Blocks) {
        const TRule *first = view.Rules + block.First, *last = first + block.Count;
        for (int r = block.Ring ? 0 : 8; r < (block.Ring ? 8 : 9); ++r)
            for (const TRule *rule = first; rule != last; ++rule)
                if (Holds(v[r], view, *rule))
                    Place(v[r], *rule, Layout);
    }
}

const TCMDJRuleSet &TCMDJRuleSet::Patterns()
{
    static const TCMDJRuleSet set(CMDJPatternRows());
    return set;
}
