#pragma once
// The pattern rules of a Qi Men board, kept as rows of text (one row per
// rule) and compiled once into terms that are read off the board.
//
// A row's condition is one or more alternatives split by ';' (the pattern
// is added once when any holds). An alternative is clauses split by spaces,
// all of which must hold. A clause "L=R=S" holds when some term of L (terms
// split by '|') equals some term of R and some term of S.
//
// Terms of the board: H<t>, E<t> palace of stem t on the heaven / earth
// plate, HR<t>, ER<t> its ring position (-1 in the centre), with t a digit
// or F (xun head stem), T (board pillar stem), y m d h (stems of the date's
// four pillars); DR<n>, SR<n> ring position of door / spirit n; SP<n> palace
// of star n; G palace of the duty door; F xun head stem; s board index;
// N sixty-cycle number of the hour pillar; W 1 when the board's five
// not-meeting test holds; a number stands for itself.
// Terms of ring position r (rows of a ring block): r, p (its palace),
// h e x heaven stem, earth stem and star at p, d door and k spirit at r,
// g 1 for a good door, q 1 for a quiet spirit, o opposite ring position,
// P palace of o, c the stem that clashes with h, a element of d, b element
// of p, A and B what a and b produce, X and Z what a and b overcome.
//
// A row's place is a palace term, '@' and a ring term (the palace at that
// ring position), '*' for every palace, or empty in a ring block (p).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the rules read of one board.
struct TCMDJRuleBoard
{
    int S = 0;
    const std::array<int, 9> *TP = nullptr, *DP = nullptr, *Star = nullptr;
    const std::array<int, 9> *Door = nullptr, *God = nullptr;
    const std::array<int, 9> *DoorPos = nullptr, *GodPos = nullptr, *StarGon = nullptr;
    const std::array<int, 10> *TPGon = nullptr, *DPGon = nullptr, *TPPos = nullptr, *DPPos = nullptr;
    int GesGon = 0, FuTu = 0, Stem = 0, HourFG = 0, FiveNotMet = 0;
    std::array<int, 4> DateStems{};
};

struct TCMDJRuleRow
{
    char Block;        // '-' a rule read once; a letter: rows read together per ring position
    int K;             // pattern number
    const char *Modes; // LayoutMode values: "*", digits, or '!' and the one excluded
    const char *Cond;
    const char *At;
};

class TCMDJRuleSet
{
public:
    explicit TCMDJRuleSet(const std::vector<TCMDJRuleRow> &Rows);

    // Appends the codes of the patterns found to Layout (palaces 0..8).
    void Apply(const TCMDJRuleBoard &Board, int LayoutMode, std::array<std::string, 12> &Layout) const;

    // The rules of the boards other than the day-family board.
    static const TCMDJRuleSet &Patterns();

    // A term is compiled to the place of its value among the board's values;
    // the compiled rules are flat arrays of small fixed records.
    using TSlot = std::uint8_t;
    static constexpr int MaxTerms = 4;
    // Thirty-two bytes, so that finding a clause by its index is a shift.
    struct alignas(32) TClause
    {
        std::uint8_t NLeft = 0, NGroups = 0;
        std::array<TSlot, MaxTerms> Left{};
        std::array<std::uint8_t, MaxTerms> GroupSize{};
        std::array<std::array<TSlot, MaxTerms>, MaxTerms> Groups{};
    };
    struct TAlternative
    {
        std::uint16_t First = 0, Count = 0; // clauses
    };
    struct TRule
    {
        int K = 0;
        std::uint16_t FirstAlt = 0, AltCount = 0;
        TSlot At = 0;
        bool AtRing = false, AtAll = false, AtHere = false;
    };
    struct TBlock
    {
        bool Ring = false;
        std::uint16_t First = 0, Count = 0; // rules
    };
    // The compiled rules of one LayoutMode.
    struct TProgram
    {
        std::vector<TBlock> Blocks;
        std::vector<TRule> Rules;
        std::vector<TAlternative> Alternatives;
        std::vector<TClause> Clauses;
    };

private:
    // LayoutMode 0, 1, 2 and the values above, with the rules of other
    // schools left out.
    std::array<TProgram, 4> FPrograms;
};

// The rows of TCMDJRuleSet::Patterns, in the order the rules are read.
const std::vector<TCMDJRuleRow> &CMDJPatternRows();
