// The name and company-name analysis by stroke numbers: the characters'
// records come from the dictionary, their strokes are summed into the grids,
// and each grid number is read in the ways the options choose.
#include "engines/fate/VojFate.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "calendar/stems/VojFatePalaces.h"
#include "calendar/stems/VojFateRelations.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Characters of a personal name that are analysed.
constexpr int NameCharsMax = 80;

// The hexagram ("Divin64" index) of a lower and an upper trigram, each
// remainder 0..7 first turned into a trigram by TrigramOfRemainder.
constexpr int TrigramOfRemainder[8] = {7, 0, 1, 2, 3, 4, 5, 6};
constexpr int HexagramTable[8][8] = {
    {0, 53, 7, 52, 33, 54, 18, 51},   {21, 56, 20, 63, 22, 9, 19, 50}, {47, 12, 40, 13, 34, 11, 17, 14},
    {36, 31, 37, 24, 35, 10, 38, 49}, {1, 30, 42, 27, 32, 29, 39, 28}, {46, 57, 43, 26, 45, 8, 44, 15},
    {2, 59, 41, 62, 23, 60, 16, 61},  {3, 58, 6, 25, 4, 55, 5, 48},
};

int DigitOf(QChar C)
{
    const char16_t u = C.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0xFF10 && u <= 0xFF19) // full-width digits
        return u - 0xFF10;
    return -1;
}

// The strokes of the first Count records (st[i] of the grids).
QList<int> StrokesOf(const TVojWordAry &Words, int Count)
{
    QList<int> st;
    for (int i = 0; i < Count; ++i)
        st << (i < VojWordAryCount ? Words[i].Stroke : 0);
    return st;
}

// The characters of Show whose strokes St[i] are none, each once.
QString UnknownChars(const QString &Show, const QList<int> &St)
{
    QString unknown;
    qsizetype pos = 0;
    for (int i = 0; i < St.size() && pos < Show.size(); ++i) {
        const qsizetype start = pos;
        NextCharCode(Show, pos);
        const QString c = Show.mid(start, pos - start);
        if (St[i] <= 0 && !unknown.contains(c))
            unknown += c;
    }
    return unknown;
}

int SumOf(const QList<int> &St, int From, int To)
{
    int sum = 0;
    for (int i = From; i < To; ++i)
        sum += St[i];
    return sum;
}

// The chained remainders of DivinMode 4: the first stroke, then for each
// further character (chain mod 8) * 10 + its strokes mod 8.
int ChainOf(const QList<int> &St, int From, int To)
{
    if (From >= To)
        return 0;
    int chain = St[From];
    for (int i = From + 1; i < To; ++i)
        chain = (chain % 8) * 10 + St[i] % 8;
    return chain;
}

struct TNameSums
{
    int N = 0, S = 0, a = 0, b = 0, ca = 0, cb = 0;
    QList<int> st; // N + 1 entries, st[N] = 0
    int At(int i) const { return i >= 0 && i < st.size() ? st[i] : 0; }
    bool SingleGiven() const { return N - S == 1; }
};

std::array<int, NameGridCount> NameGrids(const TNameSums &s, const TVojFateOp &O)
{
    std::array<int, NameGridCount> g{};
    const int earth = s.SingleGiven() ? s.b + 1 : s.b;
    g[NameEarth] = earth;
    g[NameTotal] = s.a + s.b;
    if (O.NameLayoutMode == 1) {
        g[NameHeaven] = 0;
        g[NamePerson] = s.a + s.At(s.S);
        g[NameOuter] = s.SingleGiven() ? s.a + 1 : s.a + s.At(s.N - 1);
        return g;
    }
    g[NameHeaven] = s.S == 1 ? s.a + 1 : s.a;
    g[NamePerson] = O.SurMode == 1 ? s.At(s.S - 1) + s.At(s.S) : s.a + s.At(s.S);
    if (O.OutMode == 2)
        g[NameOuter] = s.At(s.N - 1) + s.a;
    else if (s.S == 1)
        g[NameOuter] = s.N == 2 ? 2 : s.At(s.N - 1) + 1;
    else if (s.SingleGiven())
        g[NameOuter] = s.At(0) + 1;
    else
        g[NameOuter] = O.OutMode == 0 ? s.At(s.N - 1) + s.At(0) : s.At(s.N - 1) + 1;
    return g;
}

void NameSideTexts(TNameLayout &R, const TVojWordAry &W, const TNameSums &s)
{
    auto word = [&](int i) -> const TVojWord * { return i >= 0 && i < s.N && i < VojWordAryCount ? &W[i] : nullptr; };
    TVojLayout &heaven = R.Layout[NameHeaven];
    if (s.S == 2) {
        heaven.IWord = W[1].Unicode;
        heaven.YWord = W[0].Unicode;
    } else if (const TVojWord *w = word(0)) {
        heaven.IWord = w->tIWord;
        heaven.YWord = w->tYWord;
    }
    TVojLayout &earth = R.Layout[NameEarth];
    if (const TVojWord *w = word(s.N - 1)) {
        earth.IWord = w->tIWord;
        earth.YWord = w->tYWord;
    }
    TVojLayout &person = R.Layout[NamePerson];
    if (s.SingleGiven()) {
        person.IWord = earth.YWord;
        person.YWord = heaven.IWord;
    } else if (const TVojWord *w = word(s.S)) {
        person.IWord = w->tIWord;
        person.YWord = w->tYWord;
    }
}

// Cycle number, rating, element and the relation to the year pillar's
// nayin element, which both kinds of name read.
void RateNumber(TVojLayout &L, const TVojFateOp &O, int YearFive)
{
    const int n = L.NumSrc;
    L.NumCyc = (n - 1) % int(O.NumCycle()) + 1;
    L.GoodBad = n < 1 ? 0 : O.GoodBad81[L.NumCyc - 1];
    L.Five = GetNumberFive(n, O.FiveMode);
    const int relation = GetFiveMutualRelation(YearFive, L.Five);
    L.GoodBadTU = relation == 2 ? 0 : relation;
}

} // namespace

TNameParse ParseNameText(const QString &Text)
{
    QString text = Text;
    text.removeIf([](QChar c) { return c.isSpace(); });
    TNameParse parse;
    for (qsizetype pos = 0; pos < text.size();) {
        const int digit = DigitOf(text.at(pos));
        if (digit < 0) {
            const qsizetype start = pos;
            parse.Codes << NextCharCode(text, pos);
            parse.Show += text.mid(start, pos - start);
            parse.Strokes << 0;
            continue;
        }
        int strokes = digit;
        ++pos;
        if (pos < text.size() && DigitOf(text.at(pos)) >= 0)
            strokes = strokes * 10 + DigitOf(text.at(pos++));
        parse.Codes << TCharCode(u'?');
        parse.Show += u'?';
        parse.Strokes << strokes;
    }
    return parse;
}

void TVojFate::ReloadWord()
{
    _NameLast.clear();
    _CompanyLast.clear();
    _CompanySubLast.clear();
    for (TVojWord &w : NameWord)
        InitWord(w, 0);
    for (TVojWord &w : CompWord)
        InitWord(w, 0);
}

void TVojFate::LoadNameWords(TVojWordAry &Words, const TNameParse &Parse, int UseWordStroke, int UseWordTS,
                             int UseWordFive, int UseWordFiveSound)
{
    for (TVojWord &w : Words)
        InitWord(w, 0);
    const int count = std::min<int>(int(Parse.Codes.size()), VojWordAryCount);
    for (int i = 0; i < count; ++i) {
        if (VojDB_)
            VojDB_->LoadVojWord(Parse.Codes[i], Words[i], UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound,
                                Parse.Strokes[i]);
        else
            InitWord(Words[i], Parse.Strokes[i]); // a given stroke count needs no dictionary
    }
}

void TVojFate::AccName(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound)
{
    // The shown name is set every time: a record loaded again (with the
    // same name) starts without it; only the dictionary look-up is kept.
    const TNameParse parse = ParseNameText(MyData->NameSrc);
    MyData->NameShow = parse.Show;
    if (MyData->NameSrc != _NameLast || _NameLast.isEmpty()) {
        _NameLast = MyData->NameSrc;
        LoadNameWords(NameWord, parse, UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound);
    }
    AccNameBase(NameLayout, false);
    AccNameBase(AdjNameLayout, true);
}

void TVojFate::AccComp(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound)
{
    const QString joined = MyData->CompanySrc + MyData->CompanySubSrc;
    MyData->CompanyShow = ParseNameText(MyData->CompanySrc).Show;
    MyData->CompanySubShow = ParseNameText(MyData->CompanySubSrc).Show;
    if (joined != _CompanyLast + _CompanySubLast || joined.isEmpty()) {
        _CompanyLast = MyData->CompanySrc;
        _CompanySubLast = MyData->CompanySubSrc;
        LoadNameWords(CompWord, ParseNameText(joined), UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound);
    }
    AccCompBase(CompLayout, false);
    AccCompBase(AdjCompLayout, true);
}

void TVojFate::AccNameComp(int UseWordStroke, int UseWordTS, int UseWordFive, int UseWordFiveSound)
{
    AccName(UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound);
    AccComp(UseWordStroke, UseWordTS, UseWordFive, UseWordFiveSound);
}

void TVojFate::AccLayoutNumber(TVojLayout &L, int PersonNum, int HalfYears, int Gon9Adj) const
{
    const int n = L.NumSrc;
    RateNumber(L, *VojFateOp, MyData->FateDate().P4[0].Five());
    L.TenStar = GetTenStar(PersonNum % 10, n % 10);
    L.FG = n % 60;
    L.ML = std::max(0, ((Gon9Adj % 9) - (n % 9) + 10) % 9);
    L.LL = ((HalfYears % 10) - (n % 10) + 11) % 10;
    L.War = IsNinePalaceMove(n, Age);
}

void TVojFate::AccNameBase(TNameLayout &R, bool Adj1)
{
    (void)Adj1; // the adjusted result is computed by the same steps
    R.NameAll = 0;
    R.Gon9Layout = 0;
    R.Divin = R.DivinUp = R.DivinDown = R.DivinChg = 0;
    R.Layout = {};
    R.Unknown.clear();
    TNameSums s;
    s.N = std::min(GetCharCount(MyData->NameShow), NameCharsMax);
    R.NameAll = s.N;
    if (MyData->SurName <= 0 || s.N == 0)
        return;
    if (s.N < MyData->SurName)
        MyData->SurName = s.N;
    s.S = MyData->SurName;
    s.st = StrokesOf(NameWord, s.N);
    // Grids over a character counted as nothing would be wrong numbers.
    R.Unknown = UnknownChars(MyData->NameShow, s.st);
    if (!R.Unknown.isEmpty())
        return;
    s.st << 0;
    s.a = SumOf(s.st, 0, s.S);
    s.b = SumOf(s.st, s.S, s.N);
    s.ca = ChainOf(s.st, 0, s.S);
    s.cb = ChainOf(s.st, s.S, s.N);

    const std::array<int, NameGridCount> grids = NameGrids(s, *VojFateOp);
    for (int g = 0; g < NameGridCount; ++g)
        R.Layout[g].NumSrc = grids[g];
    NameSideTexts(R, NameWord, s);

    // The half-years counted from the birth month to the flow date.
    const TVojDate &B = MyData->FateDate();
    const TVojDate &F = FlowDate();
    const int bm = B.Month();
    const int d = bm > 6 ? bm - 6 : bm + 6;
    int halfYears = bm > 6 ? F.Year() - B.Year() : F.Year() - B.Year() + 1;
    if (d < F.Month() || (d == F.Month() && F.Day() >= B.Day()))
        ++halfYears;
    for (TVojLayout &L : R.Layout)
        AccLayoutNumber(L, grids[NamePerson], halfYears, R.Gon9DateAdj);

    const int total = grids[NameTotal];
    int up = 0, down = 0;
    bool chosen = true;
    switch (VojFateOp->DivinMode) {
    case 0: up = s.a, down = total - s.a; break;
    case 1: up = total, down = total - s.a; break;
    case 2: up = total, down = grids[NameEarth]; break;
    case 3: up = total, down = total + B.P4[3].DG(); break;
    case 4:
        up = (bm * 10 + B.Day()) % 8 + (B.Year() % 8) * 10;
        down = s.cb % 8 + (s.ca % 8) * 10;
        break;
    default: chosen = false;
    }
    if (chosen) {
        R.DivinUp = up % 8;
        R.DivinDown = down % 8;
        R.DivinChg = (up + down) % 6;
    }
    R.Divin = HexagramTable[TrigramOfRemainder[R.DivinDown]][TrigramOfRemainder[R.DivinUp]];
    const int g9 = std::abs(total % 10 - total / 10);
    R.Gon9Layout = g9 > 4 ? 9 - g9 : g9;
}

void TVojFate::AccCompBase(TCompLayout &R, bool Adj1)
{
    (void)Adj1;
    R = TCompLayout{};
    const int main = GetCharCount(MyData->CompanyShow);
    const int all = main + GetCharCount(MyData->CompanySubShow);
    R.CompMasAll = main;
    R.CompAll = all;
    // Characters past the 81 records have none and count no strokes.
    const QList<int> st = StrokesOf(CompWord, std::min(all, VojWordAryCount));
    R.Unknown = UnknownChars(MyData->CompanyShow + MyData->CompanySubShow, st);
    if (!R.Unknown.isEmpty())
        return;
    const int mainCount = std::min(main, int(st.size()));
    R.Layout[CompMain].NumSrc = SumOf(st, 0, mainCount);
    R.Layout[CompBase].NumSrc = SumOf(st, mainCount, int(st.size()));
    R.Layout[CompTotal].NumSrc = R.Layout[CompMain].NumSrc + R.Layout[CompBase].NumSrc;
    for (TVojLayout &L : R.Layout)
        RateNumber(L, *VojFateOp, MyData->FateDate().P4[0].Five());
}

void TVojFate::AccGon9Date()
{
    const double reference = MyData->MyGon9Date;
    TWord y = 0, m = 0, d = 0;
    DecodeDayNumber(reference, y, m, d);
    const TDaySpan span = GetDayNumberSpan(reference, FlowDate().DateTime());
    for (TNameLayout *R : {&NameLayout, &AdjNameLayout}) {
        R->Gon9DateAdj = FlowDate().Year() - int(y) + 1;
        R->Gon9DateYear = span.Years;
        R->Gon9DateMonth = span.Months;
        R->Gon9DateDay = span.Days;
        R->Gon9DateCaption = VojFateOp->Gon9DateCaption(reference);
    }
}
