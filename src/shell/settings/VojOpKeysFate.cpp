// Keys of the natal options (BaZi, star palace, name analysis) in the
// general group.
#include "shell/settings/VojOpKeys.h"
#include "shell/settings/VojOpMapping.h"

#include "core/soft/VojSoftOptions.h"
#include "foundation/lang/TermTable.h"

using namespace opkey;
using F = TVojFateOpFields;

namespace {

using SoftOptions::Fate;

constexpr int AgeNumValues[12] = {1, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132};

// The field stores an age while the screen holds its position in AgeNumValues: choice 2 writes 24.
// A position outside 0 to 11 leaves the field as it is, and a stored age missing from the table
// reads as position 0.
TOpKey AgeNum(TFateByte F::*Member)
{
    return {[=](TVojSoft &S, int) { return AgeNumToIndex(Fate(S).*Member); },
            [=](TVojSoft &S, int, const QVariant &V) {
                const int i = V.toInt();
                if (i >= 0 && i < 12)
                    Fate(S).*Member = TFateByte(AgeNumValues[i]);
            }};
}

// One character per stem, read as a branch index counted from "0".
TOpKey StemBranch(QString F::*Member)
{
    return {[=](TVojSoft &S, int I) {
                const QString &text = Fate(S).*Member;
                return I < text.size() ? text.at(I).unicode() - '0' : 0;
            },
            [=](TVojSoft &S, int I, const QVariant &V) {
                QString &text = Fate(S).*Member;
                // Assigning text[I] needs that position to exist, so a short text is first filled
                // with '0': "12" written at index 5 becomes "120000" before its last character is
                // replaced.
                if (text.size() <= I)
                    text = text.leftJustified(I + 1, QLatin1Char('0'));
                // Branches above 9 run on past the digits in character order: 11 is stored as ';'
                // and read back as 11 by subtracting '0'.
                text[I] = QChar(char16_t('0' + V.toInt()));
            }};
}

TOpKey Change4Key()
{
    return {[](TVojSoft &S, int I) {
                QString value;
                for (const QString &text : Fate(S).Change4Data)
                    value += I < text.size() ? text.at(I) : QLatin1Char('0');
                return QVariant(value);
            },
            [](TVojSoft &S, int I, const QVariant &V) {
                const QString value = V.toString();
                for (int k = 0; k < 4 && k < value.size(); ++k) {
                    QString &text = Fate(S).Change4Data[k];
                    if (text.size() <= I)
                        text = text.leftJustified(I + 1, QLatin1Char('0'));
                    text[I] = value.at(k);
                }
            }};
}

// The index names a star, but the list it belongs to is chosen by the globals NowProDataDG and
// NowProDataID, which must be set before the key is read or written. While either is out of range,
// reading gives 0 and writing does nothing.
TOpKey ProDataStarKey()
{
    const auto entry = [](TVojSoft &S) -> QString * {
        if (NowProDataDG < 0 || NowProDataDG > 11 || NowProDataID < 0 || NowProDataID >= GvProLevelCount)
            return nullptr;
        return &Fate(S).ProData[NowProDataDG][NowProDataID];
    };
    return {[=](TVojSoft &S, int I) {
                const QString *text = entry(S);
                // A star is on when its character occurs anywhere in the text; star 12 is '<',
                // twelve places after '0'.
                return QVariant(int(text && text->contains(QChar(char16_t('0' + I)))));
            },
            [=](TVojSoft &S, int I, const QVariant &V) {
                // Only a nonzero value acts, by appending; writing 0 does not take a star out of
                // the text.
                if (QString *text = entry(S); text && V.toInt() != 0)
                    text->append(QChar(char16_t('0' + I)));
            }};
}

TOpKey ProSymbolKey()
{
    return {[](TVojSoft &S, int) {
                const int i = int(Term::ProSymbol.indexOf(Fate(S).ProSymbol));
                // A text that is not in the list reads as the list's size, one past its last
                // entry. Writing that position changes nothing, so a text typed by the user and
                // stored by InputBoxDone survives it.
                return i < 0 ? int(Term::ProSymbol.size()) : i;
            },
            [](TVojSoft &S, int, const QVariant &V) {
                const int i = V.toInt();
                if (i >= 0 && i < Term::ProSymbol.size())
                    Fate(S).ProSymbol = Term::ProSymbol.at(i);
            }};
}

// A table by chart level: read row 0, write every row (AllRows) or row 0.
template <std::size_t N>
TOpKey LevelTable(std::array<std::array<TFateByte, N>, GvMpTypeCount> F::*Member, bool AllRows)
{
    return {[=](TVojSoft &S, int I) { return int((Fate(S).*Member)[0][I]); },
            [=](TVojSoft &S, int I, const QVariant &V) {
                auto &table = Fate(S).*Member;
                for (int row = 0; row < (AllRows ? GvMpTypeCount : 1); ++row)
                    table[row][I] = TFateByte(V.toInt());
            }};
}

TOpKey FlowStarRow(int Row)
{
    return {[=](TVojSoft &S, int I) { return int(Fate(S).ShowFlowStar[Row][I]); },
            [=](TVojSoft &S, int I, const QVariant &V) { Fate(S).ShowFlowStar[Row][I] = TFateByte(V.toInt()); }};
}

// The keys that do more than reach one element of a row, then the rows.
void AddBgKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("BgHourMode"),
          {[](TVojSoft &S, int) { return int(Fate(S).BgHourMode); },
           [](TVojSoft &S, int, const QVariant &V) {
               // The hour mode is held twice, in the options and in the natal date's calendar
               // options. Both are written together, or the date would go on computing with the
               // old mode.
               Fate(S).BgHourMode = TFateByte(V.toInt());
               S.VojFate->MyData->FateDate().DateOp.SetHourMode(std::uint16_t(Fate(S).BgHourMode));
           }});
    // The rows come last because a group keeps the first key of a name: a row named like a key
    // above cannot replace it.
    AddFieldKeys(G, Fate, TVojFateOp::BgFields());
}

void AddGvKeys(TOpKeyGroup &G)
{
    G.AddIndexed(QStringLiteral("C4"), 0, 9, Change4Key());
    G.AddIndexed(QStringLiteral("TK"), 0, 9, StemBranch(&F::TKData));
    G.AddIndexed(QStringLiteral("TU"), 0, 9, StemBranch(&F::TUData));
    G.Add(QStringLiteral("Change4Symbol"),
          SymbolSet([](TVojSoft &S) -> QString & { return Fate(S).Change4Symbol; }, QStringLiteral("Change4Symbol")));
    G.Add(QStringLiteral("ProSymbol"), ProSymbolKey());
    G.AddIndexed(QStringLiteral("ProDataStar"), 0, GvStarCount - 1, ProDataStarKey());
    // LevelTable and FlowStarRow index their arrays without a test of their own. The bounds given
    // here, which FindKey checks first, are what keeps the index inside, so they must not exceed
    // the array sizes.
    G.AddIndexed(QStringLiteral("ShowBorshyh"), 0, 11, LevelTable(&F::ShowBorshyh, true));
    G.AddIndexed(QStringLiteral("ShowJC"), 0, 11, LevelTable(&F::ShowJC, true));
    G.AddIndexed(QStringLiteral("ShowSC"), 0, 11, LevelTable(&F::ShowSC, true));
    G.AddIndexed(QStringLiteral("ShowMiscStar"), 0, 30, LevelTable(&F::ShowMiscStar, false));
    // Each listed row gets its own prefix, so "ShowFlowStar3.5" reaches ShowFlowStar[3][5].
    for (int row : {1, 3, 4, 5, 6, 7})
        G.AddIndexed(QStringLiteral("ShowFlowStar%1").arg(row), 0, 15, FlowStarRow(row));
    G.Add(QStringLiteral("AgeNumMin"), AgeNum(&F::AgeNumMin));
    G.Add(QStringLiteral("AgeNumMax"), AgeNum(&F::AgeNumMax));
    AddFieldKeys(G, Fate, TVojFateOp::GvFields());
}

void AddNameKeys(TOpKeyGroup &G)
{
    G.Add(QStringLiteral("GoodBadSymbol"),
          SymbolSet([](TVojSoft &S) -> QString & { return Fate(S).GoodBadSymbol; }, QStringLiteral("GoodBadSymbol")));
    AddFieldKeys(G, Fate, TVojFateOp::NameFields());
}

} // namespace

// An age that is not listed gives 0, so 30 shows as the first choice and not as the nearest one.
int AgeNumToIndex(int Age)
{
    for (int i = 0; i < 12; ++i)
        if (AgeNumValues[i] == Age)
            return i;
    return 0;
}

void AddFateOpKeys(TOpKeyGroup &G)
{
    AddBgKeys(G);
    AddGvKeys(G);
    AddNameKeys(G);
}
