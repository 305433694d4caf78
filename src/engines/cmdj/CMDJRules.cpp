// Compiling the pattern rows into terms and reading them off a board.
#include "engines/cmdj/CMDJRules.h"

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

enum TKind {
    Number,
    HeavenGon, EarthGon, HeavenRing, EarthRing, DoorRing, SpiritRing, StarGon,
    DutyDoorGon, XunHead, BoardIndex, HourCycle, FiveNotMet,
    // Terms of a ring position.
    RingPos, RingPalace, Heaven, Earth, Star, DoorAt, SpiritAt, GoodDoor, Quiet,
    Opposite, OppositePalace, Clash, DoorElem, PalaceElem, DoorProduces, PalaceProduces,
    DoorOvercomes, PalaceOvercomes,
};
// Stem designators after H, E, HR, ER.
enum TStemRef { StemXunHead = 10, StemBoard, StemYear, StemMonth, StemDay, StemHour };

using TTerm = TCMDJRuleSet::TTerm;

[[noreturn]] void Bad(const char *text)
{
    throw std::logic_error(std::string("bad pattern rule: ") + text);
}

int StemRef(char c, const char *text)
{
    if (std::isdigit(static_cast<unsigned char>(c)))
        return c - '0';
    const char *refs = "FTymdh";
    const char *at = std::strchr(refs, c);
    if (c == 0 || !at)
        Bad(text);
    return StemXunHead + static_cast<int>(at - refs);
}

// Reads one term at text[i], moving i past it.
TTerm ParseTerm(const std::string &text, size_t &i)
{
    const auto at = [&](size_t j) { return j < text.size() ? text[j] : '\0'; };
    const char c = at(i);
    if (std::isdigit(static_cast<unsigned char>(c))) {
        int v = 0;
        while (std::isdigit(static_cast<unsigned char>(at(i))))
            v = v * 10 + (text[i++] - '0');
        return {Number, v};
    }
    const auto stemTerm = [&](int kind, int ringKind) {
        const bool ring = at(i + 1) == 'R';
        i += ring ? 2 : 1;
        return TTerm{ring ? ringKind : kind, StemRef(at(i++), text.c_str())};
    };
    if (c == 'H')
        return stemTerm(HeavenGon, HeavenRing);
    if (c == 'E')
        return stemTerm(EarthGon, EarthRing);
    if ((c == 'D' || c == 'S') && (at(i + 1) == 'R' || at(i + 1) == 'P')) {
        const int kind = c == 'D' ? DoorRing : at(i + 1) == 'R' ? SpiritRing : StarGon;
        const char n = at(i + 2);
        if (!std::isdigit(static_cast<unsigned char>(n)))
            Bad(text.c_str());
        i += 3;
        return {kind, n - '0'};
    }
    static const char letters[] = "GFsNWrphexdkgqoPcabABXZ";
    static const int kinds[] = {DutyDoorGon, XunHead, BoardIndex, HourCycle, FiveNotMet, RingPos,
                                RingPalace, Heaven, Earth, Star, DoorAt, SpiritAt, GoodDoor, Quiet,
                                Opposite, OppositePalace, Clash, DoorElem, PalaceElem, DoorProduces,
                                PalaceProduces, DoorOvercomes, PalaceOvercomes};
    const char *found = c ? std::strchr(letters, c) : nullptr;
    if (!found)
        Bad(text.c_str());
    ++i;
    return {kinds[found - letters], 0};
}

std::vector<TTerm> ParseTerms(const std::string &text, size_t &i)
{
    std::vector<TTerm> terms{ParseTerm(text, i)};
    while (i < text.size() && text[i] == '|')
        terms.push_back(ParseTerm(text, ++i));
    return terms;
}

TCMDJRuleSet::TClause ParseClause(const std::string &text)
{
    size_t i = 0;
    TCMDJRuleSet::TClause clause;
    clause.Left = ParseTerms(text, i);
    while (i < text.size() && text[i] == '=')
        clause.Groups.push_back(ParseTerms(text, ++i));
    if (i != text.size() || clause.Groups.empty())
        Bad(text.c_str());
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

TCMDJRuleSet::TRule Compile(const TCMDJRuleRow &row)
{
    TCMDJRuleSet::TRule rule;
    rule.K = row.K;
    const std::string modes = row.Modes;
    for (int m = 0; m < 3; ++m) {
        const bool listed = modes.find(char('0' + m)) != std::string::npos;
        rule.Modes[m] = modes == "*" || (modes[0] == '!' ? !listed : listed);
    }
    rule.OtherModes = modes == "*" || modes[0] == '!';
    for (const std::string &alt : Split(row.Cond, ';')) {
        TCMDJRuleSet::TAlternative clauses;
        for (const std::string &c : Split(alt, ' '))
            clauses.push_back(ParseClause(c));
        rule.Alternatives.push_back(std::move(clauses));
    }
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
            Bad(row.At);
    }
    return rule;
}

// One board as the terms read it, at ring position R (-1 outside a ring block).
struct TReader
{
    const TCMDJRuleBoard &B;
    int R = -1;

    int Stem(int ref) const
    {
        switch (ref) {
        case StemXunHead: return B.FuTu;
        case StemBoard: return B.Stem;
        case StemYear:
        case StemMonth:
        case StemDay:
        case StemHour: return B.DateStems[ref - StemYear];
        default: return ref;
        }
    }
    static int At(const std::array<int, 10> &a, int stem) { return a[((stem % 10) + 10) % 10]; }
    static int Elem(const auto &table, int v) { return v >= 0 && v < int(table.size()) ? table[v] : None; }
    static int Then(int e, int n) { return e == None ? None : (e + n) % 5; }

    int Palace() const { return RingToPalace[R]; }
    int Door() const { return (*B.Door)[R]; }
    int HeavenHere() const { return (*B.TP)[Palace()]; }

    int operator()(const TTerm &t) const
    {
        if (t.Kind >= RingPos && R < 0)
            return None;
        switch (t.Kind) {
        case Number: return t.Arg;
        case HeavenGon: return At(*B.TPGon, Stem(t.Arg));
        case EarthGon: return At(*B.DPGon, Stem(t.Arg));
        case HeavenRing: return At(*B.TPPos, Stem(t.Arg));
        case EarthRing: return At(*B.DPPos, Stem(t.Arg));
        case DoorRing: return (*B.DoorPos)[t.Arg];
        case SpiritRing: return (*B.GodPos)[t.Arg];
        case StarGon: return (*B.StarGon)[t.Arg];
        case DutyDoorGon: return B.GesGon;
        case XunHead: return B.FuTu;
        case BoardIndex: return B.S;
        case HourCycle: return B.HourFG;
        case FiveNotMet: return B.FiveNotMet;
        case RingPos: return R;
        case RingPalace: return Palace();
        case Heaven: return HeavenHere();
        case Earth: return (*B.DP)[Palace()];
        case Star: return (*B.Star)[Palace()];
        case DoorAt: return Door();
        case SpiritAt: return (*B.God)[R];
        case GoodDoor: return Door() == 0 || Door() == 1 || Door() == 7;
        case Quiet: {
            const int k = (*B.God)[R];
            return k == 2 || k == 3 || k == 6;
        }
        case Opposite: return (R + 4) % 8;
        case OppositePalace: return RingToPalace[(R + 4) % 8];
        case Clash: {
            const int h = HeavenHere();
            if (h >= 5 && h <= 7)
                return (h + 3) % 10;
            return h == 8 || h == 9 || h == 0 ? (h + 7) % 10 : None;
        }
        case DoorElem: return Elem(DoorElement, Door());
        case PalaceElem: return PalaceElement[Palace()];
        case DoorProduces: return Then(Elem(DoorElement, Door()), 1);
        case PalaceProduces: return Then(PalaceElement[Palace()], 1);
        case DoorOvercomes: return Then(Elem(DoorElement, Door()), 2);
        case PalaceOvercomes: return Then(PalaceElement[Palace()], 2);
        default: return None;
        }
    }

    bool Holds(const TCMDJRuleSet::TClause &c) const
    {
        for (const TTerm &l : c.Left) {
            const int v = (*this)(l);
            if (v == None)
                continue;
            bool all = true;
            for (const auto &group : c.Groups) {
                bool any = false;
                for (const TTerm &g : group)
                    any = any || (*this)(g) == v;
                all = all && any;
            }
            if (all)
                return true;
        }
        return false;
    }

    bool Holds(const TCMDJRuleSet::TRule &rule) const
    {
        for (const auto &alt : rule.Alternatives) {
            bool all = true;
            for (const auto &c : alt)
                all = all && Holds(c);
            if (all)
                return true;
        }
        return false;
    }
};

void Add(std::array<std::string, 12> &layout, int palace, int k)
{
    if (palace >= 0 && palace < 9)
        layout[palace].push_back(static_cast<char>('0' + k));
}

} // namespace

TCMDJRuleSet::TCMDJRuleSet(const std::vector<TCMDJRuleRow> &Rows)
{
    char last = 0;
    for (const TCMDJRuleRow &row : Rows) {
        if (row.Block == '-' || row.Block != last)
            FBlocks.push_back({row.Block != '-', {}});
        FBlocks.back().Rules.push_back(Compile(row));
        last = row.Block;
    }
}

void TCMDJRuleSet::Apply(const TCMDJRuleBoard &Board, int LayoutMode, std::array<std::string, 12> &Layout) const
{
    const auto active = [&](const TRule &rule) {
        return LayoutMode >= 0 && LayoutMode < 3 ? rule.Modes[LayoutMode] : rule.OtherModes;
    };
    const auto place = [&](const TReader &read, const TRule &rule) {
        if (rule.AtHere) {
            Add(Layout, read.Palace(), rule.K);
        } else if (rule.AtAll) {
            for (int p = 0; p < 9; ++p)
                Add(Layout, p, rule.K);
        } else {
            const int v = read(rule.At);
            if (!rule.AtRing)
                Add(Layout, v, rule.K);
            else if (v >= 0 && v < 8)
                Add(Layout, RingToPalace[v], rule.K);
        }
    };
    for (const TBlock &block : FBlocks) {
        for (int r = block.Ring ? 0 : -1; r < (block.Ring ? 8 : 0); ++r) {
            const TReader read{Board, r};
            for (const TRule &rule : block.Rules)
                if (active(rule) && read.Holds(rule))
                    place(read, rule);
        }
    }
}

const TCMDJRuleSet &TCMDJRuleSet::Patterns()
{
    static const TCMDJRuleSet set(CMDJPatternRows());
    return set;
}
