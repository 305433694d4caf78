// Keys of the natal options (BaZi, star palace, name analysis) in the
// general group.
#include "shell/settings/VojOpKeys.h"
#include "shell/settings/VojOpMapping.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"

using namespace opkey;
using F = TVojFateOpFields;

namespace {

TVojFateOp &Fate(TVojSoft &S) { return *S.VojFate->VojFateOp; }

constexpr int AgeNumValues[12] = {1, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132};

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
                if (text.size() <= I)
                    text = text.leftJustified(I + 1, QLatin1Char('0'));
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

TOpKey ProDataStarKey()
{
    const auto entry = [](TVojSoft &S) -> QString * {
        if (NowProDataDG < 0 || NowProDataDG > 11 || NowProDataID < 0 || NowProDataID >= GvProLevelCount)
            return nullptr;
        return &Fate(S).ProData[NowProDataDG][NowProDataID];
    };
    return {[=](TVojSoft &S, int I) {
                const QString *text = entry(S);
                return QVariant(int(text && text->contains(QChar(char16_t('0' + I)))));
            },
            [=](TVojSoft &S, int I, const QVariant &V) {
                if (QString *text = entry(S); text && V.toInt() != 0)
                    text->append(QChar(char16_t('0' + I)));
            }};
}

TOpKey ProSymbolKey()
{
    return {[](TVojSoft &S, int) {
                const int i = int(Term::ProSymbol.indexOf(Fate(S).ProSymbol));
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

void AddBgKeys(TOpKeyGroup &G)
{
    const auto fate = Fate;
    G.Add(QStringLiteral("BgHourMode"),
          {[](TVojSoft &S, int) { return int(Fate(S).BgHourMode); },
           [](TVojSoft &S, int, const QVariant &V) {
               Fate(S).BgHourMode = TFateByte(V.toInt());
               S.VojFate->MyData->FateDate().DateOp.SetHourMode(std::uint16_t(Fate(S).BgHourMode));
           }});
    AddFields<TFateByte, F>(G, fate, {{"BgWeightMode", &F::BgWeightMode}, {"BgLive12Mode", &F::BgLive12Mode},
                                      {"AgeMode", &F::AgeMode}, {"BgLayoutWonSUSMode", &F::BgLayoutWonSUSMode},
                                      {"TaiSacMode", &F::TaiSacMode}, {"YangRenMode", &F::YangRenMode},
                                      {"DgGodMode", &F::DgGodMode}, {"Dg2DgGodMode", &F::Dg2DgGodMode},
                                      {"IYMode", &F::IYMode}, {"BgBigMode", &F::BgBigMode},
                                      {"BgBigYearMode", &F::BgBigYearMode}, {"BgBodyMode", &F::BgBodyMode},
                                      {"ShowGuGuaMode", &F::ShowGuGuaMode}});
    G.Add(QStringLiteral("DgHidePos"), Field(fate, &F::DgHidePos));
    G.AddIndexed(QStringLiteral("DgHideData"), 0, 11, Entry(fate, &F::DgHideData));
    G.AddIndexed(QStringLiteral("GodShow"), 0, 51, Entry(fate, &F::GodShow));
    AddFields<TFateByte, F>(G, fate, {{"ShowFGFontMode", &F::ShowFGFontMode},
                                      {"SyncSUSFiveColor", &F::SyncSUSFiveColor},
                                      {"SyncWonFiveColor", &F::SyncWonFiveColor},
                                      {"SyncFGColor", &F::SyncFGColor}, {"ShowSpaceDieBg", &F::ShowSpaceDieBg}});
    AddColors(G, QStringLiteral("BgDayWon[Color]"), fate, &F::BgDayWonColor, 2);
    AddColors(G, QStringLiteral("BgSUS[Color]"), fate, &F::BgSUSColor, 5);
    AddColors(G, QStringLiteral("BgWon[Color]"), fate, &F::BgWonColor, 5);
    AddColors(G, QStringLiteral("Five[Color]"), fate, &F::FiveColor, 5);
}

void AddGvRuleKeys(TOpKeyGroup &G)
{
    const auto fate = Fate;
    G.AddIndexed(QStringLiteral("C4"), 0, 9, Change4Key());
    AddFields<TFateByte, F>(
        G, fate,
        {{"GvHourMode", &F::GvHourMode}, {"EMMode", &F::EMMode}, {"EMGon", &F::EMGon},
         {"EMMonthStar", &F::EMMonthStar}, {"GvEMSum", &F::GvEMSum}, {"MPJHMode", &F::MPJHMode},
         {"MPJHGonDG", &F::MPJHGonDG}, {"MainMasMode", &F::MainMasMode}, {"BodyMasMode", &F::BodyMasMode},
         {"FiveBoardMode", &F::FiveBoardMode}, {"GvCasePZL", &F::GvAltRules}, {"GvBigMode", &F::GvBigMode},
         {"GvBigTGMode", &F::GvBigTGMode}, {"SmallMode", &F::SmallMode}, {"SmallNextMode", &F::SmallNextMode},
         {"BabyMode", &F::BabyMode}, {"MainChange4Mode", &F::MainChange4Mode}, {"Change4Mode", &F::Change4Mode},
         {"YangTwoMode", &F::YangTwoMode}, {"MarsStarMode", &F::MarsStarMode}, {"TMStarMode", &F::TMStarMode},
         {"SkyStarMode", &F::SkyStarMode}, {"ShienShernMode", &F::ShienShernMode},
         {"SueyPohMode", &F::SueyPohMode}, {"BorshyhMode", &F::BorshyhMode}, {"SSMode", &F::SSMode},
         {"NKStarMode", &F::NKStarMode}, {"JKStarMode", &F::JKStarMode}, {"SKStarMode", &F::SKStarMode},
         {"LongLifeMode", &F::LongLifeMode}, {"LongLifeFlowMode", &F::LongLifeFlowMode},
         {"SCStarMode", &F::SCStarMode}, {"Bg5Mode", &F::Bg5Mode}});
    G.AddIndexed(QStringLiteral("TK"), 0, 9, StemBranch(&F::TKData));
    G.AddIndexed(QStringLiteral("TU"), 0, 9, StemBranch(&F::TUData));
    AddFields<TFateByte, F>(G, fate, {{"FlowYearMode", &F::FlowYearMode}, {"FlowMonthMode", &F::FlowMonthMode},
                                      {"FlowMPJHMode", &F::FlowMPJHMode}, {"UseGvSK", &F::UseGvSK}});
    G.Add(QStringLiteral("Change4Symbol"),
          SymbolSet([](TVojSoft &S) -> QString & { return Fate(S).Change4Symbol; }, QStringLiteral("Change4Symbol")));
    G.Add(QStringLiteral("ProSymbol"), ProSymbolKey());
    G.AddIndexed(QStringLiteral("ProDataStar"), 0, GvStarCount - 1, ProDataStarKey());
}

void AddGvShowKeys(TOpKeyGroup &G)
{
    const auto fate = Fate;
    G.AddIndexed(QStringLiteral("ShowStar"), 0, GvStarCount - 1, Entry(fate, &F::ShowStar));
    G.AddIndexed(QStringLiteral("ShowBorshyh"), 0, 11, LevelTable(&F::ShowBorshyh, true));
    G.AddIndexed(QStringLiteral("ShowJC"), 0, 11, LevelTable(&F::ShowJC, true));
    G.AddIndexed(QStringLiteral("ShowSC"), 0, 11, LevelTable(&F::ShowSC, true));
    G.AddIndexed(QStringLiteral("ShowMiscStar"), 0, 30, LevelTable(&F::ShowMiscStar, false));
    for (int row : {1, 3, 4, 5, 6, 7})
        G.AddIndexed(QStringLiteral("ShowFlowStar%1").arg(row), 0, 15, FlowStarRow(row));
    G.AddIndexed(QStringLiteral("GvItemShowPos"), 0, 18, Entry(fate, &F::GvItemShowPos));
    AddFields<TFateByte, F>(
        G, fate,
        {{"Show34Mode", &F::Show34Mode}, {"ShowBig", &F::ShowBig}, {"ShowBigYear", &F::ShowBigYear},
         {"ShowSmall", &F::ShowSmall}});
    G.Add(QStringLiteral("AgeNumMin"), AgeNum(&F::AgeNumMin));
    G.Add(QStringLiteral("AgeNumMax"), AgeNum(&F::AgeNumMax));
    AddFields<TFateByte, F>(
        G, fate,
        {{"ShowGonFix", &F::ShowGonFix}, {"Change4Space", &F::Change4Space}, {"ShowGon12Mode", &F::ShowGon12Mode},
         {"ShowCenterFG", &F::ShowCenterFG}, {"ShowCenterFiveSound", &F::ShowCenterFiveSound},
         {"ShowCenterFlowDoouJiun", &F::ShowCenterFlowDoouJiun}, {"ShowGvHint", &F::ShowGvHint},
         {"Show3In1Flow", &F::Show3In1Flow}, {"ShowFull", &F::ShowFull}, {"ShowBoxC4Center", &F::ShowBoxC4Center},
         {"ShowIn4Out", &F::ShowIn4Out}, {"ShowLaiYin", &F::ShowLaiYin}, {"ShowFiveSound60", &F::ShowFiveSound60},
         {"ShowFiveSound5", &F::ShowFiveSound5}, {"ShowGonColorMode", &F::ShowGonColorMode}});
    AddColors(G, QStringLiteral("Gon[Color]"), fate, &F::GonColor, GvMpTypeCount);
    AddColors(G, QStringLiteral("FlowStar[Color]"), fate, &F::FlowStarColor, GvMpTypeCount);
    AddColors(G, QStringLiteral("C4[Color]"), fate, &F::C4Color, GvMpTypeCount);
    AddColors(G, QStringLiteral("C4Sect[Color]"), fate, &F::C4SectColor, GvMpTypeCount);
}

void AddNameKeys(TOpKeyGroup &G)
{
    const auto fate = Fate;
    AddFields<TFateByte, F>(G, fate, {{"FiveMode", &F::FiveMode}, {"NumCycleMode", &F::NumCycleMode},
                                      {"NameLayoutMode", &F::NameLayoutMode}, {"SurMode", &F::SurMode},
                                      {"OutMode", &F::OutMode}, {"DivinMode", &F::DivinMode}});
    G.Add(QStringLiteral("GoodBadSymbol"),
          SymbolSet([](TVojSoft &S) -> QString & { return Fate(S).GoodBadSymbol; }, QStringLiteral("GoodBadSymbol")));
    const TOpKey gb81 = Entry(fate, &F::GoodBad81);
    G.AddIndexed(QStringLiteral("GB81"), 1, 81,
                 {[gb81](TVojSoft &S, int I) { return gb81.Read(S, I - 1); },
                  [gb81](TVojSoft &S, int I, const QVariant &V) { gb81.Write(S, I - 1, V); }});
    AddFields<TFateByte, F>(G, fate, {{"ShowWord", &F::ShowWord}, {"ShowWordRadical", &F::ShowWordRadical},
                                      {"ShowWordFive", &F::ShowWordFive}});
}

} // namespace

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
    AddGvRuleKeys(G);
    AddGvShowKeys(G);
    AddNameKeys(G);
}
