// The name and company-name analysis without a dictionary: stroke counts
// given as digits in the name text (two digits each), the grids under every
// rule of the options, the readings of a grid number, the hexagram and the
// parse of the name text.
#include "FateTestEnv.h"

#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <gtest/gtest.h>

namespace {

class FateName : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureDefaultZone();
        LoadTermTableText(BuiltInTermText());
        fate_ = std::make_unique<TVojFate>(nullptr, nullptr);
        // Born 15 March 1990 (year pillar 庚午, nayin earth), read on 1 June 2024.
        fate_->MyData->FateDate().SetVojDate(1, 1990, 3, 15, 10, 0, 0, 0);
        fate_->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
        fate_->AccFate();
    }
    const TNameLayout &Name(const QString &Src, int SurName = 1)
    {
        fate_->MyData->NameSrc = Src;
        fate_->MyData->SurName = SurName;
        fate_->AccName(0, 0, 0, 0);
        return fate_->NameLayout;
    }
    std::array<int, NameGridCount> Grids(const QString &Src, int SurName)
    {
        const TNameLayout &r = Name(Src, SurName);
        std::array<int, NameGridCount> g{};
        for (int i = 0; i < NameGridCount; ++i)
            g[i] = r.Layout[i].NumSrc;
        return g;
    }
    TVojFateOp &Op() { return *fate_->VojFateOp; }

    std::unique_ptr<TVojFate> fate_;
};

TEST_F(FateName, GridsUnderEveryRule)
{
    struct Case
    {
        const char *Src;
        int SurName, LayoutMode, SurMode, OutMode;
        std::array<int, NameGridCount> Grids; // heaven, person, earth, total, outer
    };
    const Case cases[] = {
        {"040308", 1, 0, 0, 0, {5, 7, 11, 15, 9}},     {"040308", 1, 0, 1, 0, {5, 7, 11, 15, 9}},
        {"040308", 1, 0, 0, 2, {5, 7, 11, 15, 12}},    {"0403", 1, 0, 0, 0, {5, 7, 4, 7, 2}}, // two characters: outer 2
        {"04030812", 2, 0, 0, 0, {7, 15, 20, 27, 16}}, {"04030812", 2, 0, 1, 0, {7, 11, 20, 27, 16}},
        {"04030812", 2, 0, 0, 1, {7, 15, 20, 27, 13}}, {"04030812", 2, 0, 0, 2, {7, 15, 20, 27, 19}},
        {"040308", 2, 0, 0, 0, {7, 15, 9, 15, 5}},  // compound surname, one given character
        {"040308", 1, 1, 0, 0, {0, 7, 11, 15, 12}}, // form school
        {"0403", 1, 1, 0, 0, {0, 7, 4, 7, 5}},
    };
    for (const Case &c : cases) {
        Op().NameLayoutMode = TFateByte(c.LayoutMode);
        Op().SurMode = TFateByte(c.SurMode);
        Op().OutMode = TFateByte(c.OutMode);
        EXPECT_EQ(Grids(QString::fromLatin1(c.Src), c.SurName), c.Grids)
            << c.Src << " surname " << c.SurName << " modes " << c.LayoutMode << c.SurMode << c.OutMode;
    }
}

TEST_F(FateName, ReadingsOfTheGridNumbers)
{
    Op().SurMode = 0;
    Op().FiveMode = 0;
    const TNameLayout &r = Name(QStringLiteral("040308"));
    EXPECT_EQ(r.NameAll, 3);
    const TVojLayout &person = r.Layout[NamePerson]; // 7
    EXPECT_EQ(person.NumCyc, 7);
    EXPECT_EQ(person.GoodBad, Op().GoodBad81[6]);
    EXPECT_EQ(person.Five, 3);      // 7: metal
    EXPECT_EQ(person.GoodBadTU, 0); // earth produces metal
    EXPECT_EQ(Term::TenStar.at(person.TenStar), u"比肩");
    EXPECT_EQ(person.FG, 7);
    const TVojLayout &earth = r.Layout[NameEarth]; // 11: wood, overcomes earth
    EXPECT_EQ(earth.Five, 0);
    EXPECT_EQ(earth.GoodBadTU, 1);
    EXPECT_EQ(earth.FG, 11);
    EXPECT_EQ(r.Layout[NameTotal].GoodBadTU, 0); // 15: earth, the same element
    // Reference year 1912: 2024 - 1912 + 1 = 113 years, 113 mod 9 = 5.
    EXPECT_EQ(r.Gon9DateAdj, 113);
    EXPECT_EQ(r.Layout[NameHeaven].ML, 1); // (5 - 5 + 10) mod 9
    EXPECT_EQ(r.Layout[NameTotal].ML, 0);  // (5 - 6 + 10) mod 9
    // Half-years: born in March, counted from September: 2024 - 1990 + 1 = 35.
    EXPECT_EQ(r.Layout[NameHeaven].LL, 1); // (5 - 5 + 11) mod 10
    EXPECT_EQ(r.Layout[NamePerson].LL, 9); // (5 - 7 + 11) mod 10
    // Total 15: |5 - 1| = 4; the nine-palace number.
    EXPECT_EQ(r.Gon9Layout, 4);
}

TEST_F(FateName, AgeTriggersTheGridsItMovesInto)
{
    Op().SurMode = 0;
    struct Case
    {
        int Age;
        std::array<bool, NameGridCount> War; // grids 5, 7, 11, 15, 9
    };
    const Case cases[] = {{16, {false, false, false, true, false}},
                          {25, {false, false, false, true, false}},
                          {8, {false, true, false, false, false}},
                          {14, {false, false, false, false, false}}};
    for (const Case &c : cases) {
        fate_->Age = c.Age;
        fate_->MyData->NameSrc.clear();
        const TNameLayout &r = Name(QStringLiteral("040308"));
        for (int g = 0; g < NameGridCount; ++g)
            EXPECT_EQ(r.Layout[g].War, c.War[g]) << "age " << c.Age << " grid " << g;
    }
}

TEST_F(FateName, CycleOfEightyFoldsEightyOne)
{
    Op().NumCycleMode = 0;
    EXPECT_EQ(Name(QStringLiteral("4041")).Layout[NameTotal].NumCyc, 1);
    Op().NumCycleMode = 1;
    EXPECT_EQ(Name(QStringLiteral("4041")).Layout[NameTotal].NumCyc, 81);
    EXPECT_EQ(Name(QStringLiteral("4041")).Layout[NameTotal].GoodBad, Op().GoodBad81[80]);
}

TEST_F(FateName, HexagramFromTheSurnameAndGivenNameSums)
{
    struct Case
    {
        const char *Src;
        const char16_t *Hexagram;
        int Chg;
    };
    // Remainder 1 乾 2 兌 3 離 4 震 5 巽 6 坎 7 艮 0 坤; upper from the
    // surname, lower from the given name.
    const Case cases[] = {{"0105", u"天風姤", 0},
                          {"0306", u"火水未濟", 3},
                          {"0802", u"地澤臨", 4},
                          {"0909", u"乾為天", 0},
                          {"1608", u"坤為地", 0}};
    Op().DivinMode = 0;
    for (const Case &c : cases) {
        const TNameLayout &r = Name(QString::fromLatin1(c.Src));
        EXPECT_EQ(Term::Divin64.at(r.Divin), QString::fromUtf16(c.Hexagram)) << c.Src;
        EXPECT_EQ(r.DivinChg, c.Chg) << c.Src;
    }
    Op().DivinMode = 2; // total over earth: 14 over 6 (one given character: 5 + 1)
    const TNameLayout &r = Name(QStringLiteral("0905"));
    EXPECT_EQ(r.DivinUp, 6);
    EXPECT_EQ(r.DivinDown, 6);
    EXPECT_EQ(Term::Divin64.at(r.Divin), u"坎為水");
}

TEST_F(FateName, NameTextLimitsAndCorrections)
{
    // Empty: every grid stays 0.
    const TNameLayout &empty = Name(QString());
    EXPECT_EQ(empty.NameAll, 0);
    for (const TVojLayout &l : empty.Layout)
        EXPECT_EQ(l.NumSrc, 0);
    // Only 80 characters are analysed.
    const TNameLayout &longName = Name(QStringLiteral("01").repeated(90));
    EXPECT_EQ(longName.NameAll, 80);
    EXPECT_EQ(longName.Layout[NameTotal].NumSrc, 80);
    // A surname longer than the name is shortened on the record.
    Name(QStringLiteral("0403"), 3);
    EXPECT_EQ(fate_->MyData->SurName, 2);
    // No surname: nothing is computed.
    EXPECT_EQ(Name(QStringLiteral("0403"), 0).Layout[NameTotal].NumSrc, 0);
}

TEST_F(FateName, CharactersWithoutStrokesAreNamedAndNothingIsComputed)
{
    // Without a dictionary only typed stroke counts are known.
    struct Case
    {
        const char *Src;
        const char *Unknown;
    };
    const Case cases[] = {
        {"04😀08", "😀"},
        {"😀04🐉😀", "😀🐉"},
        {"王0408", "王"},
        {"040308", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Src);
        const TNameLayout &r = Name(QString::fromUtf8(c.Src));
        EXPECT_EQ(r.Unknown, QString::fromUtf8(c.Unknown));
        EXPECT_EQ(r.NameAll, GetCharCount(fate_->MyData->NameShow));
        if (r.Unknown.isEmpty())
            continue;
        for (const TVojLayout &l : r.Layout)
            EXPECT_EQ(l.NumSrc, 0);
        EXPECT_EQ(r.Divin, 0);
        EXPECT_EQ(r.DivinUp, 0);
        EXPECT_EQ(r.DivinDown, 0);
    }
    // A name computed before leaves nothing behind.
    EXPECT_EQ(Name(QStringLiteral("040308")).Layout[NameTotal].NumSrc, 15);
    EXPECT_EQ(Name(QString::fromUtf8("04😀08")).Layout[NameTotal].NumSrc, 0);
    // The company name likewise.
    fate_->MyData->CompanySrc = QString::fromUtf8("01🐉");
    fate_->MyData->CompanySubSrc = QStringLiteral("03");
    fate_->AccComp(0, 0, 0, 0);
    EXPECT_EQ(fate_->CompLayout.Unknown, QString::fromUtf8("🐉"));
    EXPECT_EQ(fate_->CompLayout.Layout[CompTotal].NumSrc, 0);
}

TEST_F(FateName, CompanyNameSumsMainAndSubName)
{
    fate_->MyData->CompanySrc = QStringLiteral("01 02");
    fate_->MyData->CompanySubSrc = QStringLiteral("03");
    fate_->AccComp(0, 0, 0, 0);
    const TCompLayout &r = fate_->CompLayout;
    EXPECT_EQ(fate_->MyData->CompanyShow, u"??");
    EXPECT_EQ(fate_->MyData->CompanySubShow, u"?");
    EXPECT_EQ(r.CompMasAll, 2);
    EXPECT_EQ(r.CompAll, 3);
    EXPECT_EQ(r.Layout[CompMain].NumSrc, 3);
    EXPECT_EQ(r.Layout[CompBase].NumSrc, 3);
    EXPECT_EQ(r.Layout[CompTotal].NumSrc, 6);
    EXPECT_EQ(r.Layout[CompTotal].Five, 2); // 6: earth
    EXPECT_EQ(fate_->AdjCompLayout.Layout[CompTotal].NumSrc, 6);
    // A name of more than 81 characters counts the first 81.
    fate_->MyData->CompanySrc = QStringLiteral("01").repeated(85);
    fate_->MyData->CompanySubSrc.clear();
    fate_->AccComp(0, 0, 0, 0);
    EXPECT_EQ(fate_->CompLayout.CompAll, 85);
    EXPECT_EQ(fate_->CompLayout.Layout[CompTotal].NumSrc, 81);
}

TEST_F(FateName, ChartRunsTheNameAnalysis)
{
    fate_->MyData->NameSrc = QStringLiteral("040308");
    fate_->MyData->SurName = 1;
    fate_->AccFate();
    EXPECT_EQ(fate_->MyData->NameShow, u"???");
    EXPECT_EQ(fate_->NameLayout.Layout[NameTotal].NumSrc, 15);
    EXPECT_EQ(fate_->AdjNameLayout.Layout[NameTotal].NumSrc, 15);
    EXPECT_EQ(fate_->NameLayout.Gon9DateCaption, Op().Gon9DateCaption(fate_->MyData->MyGon9Date));
}

TEST(NameParse, DigitsGiveStrokeCountsAndBlanksVanish)
{
    struct Case
    {
        const char16_t *Text, *Show;
        TCharCodes Codes;
        QList<int> Strokes;
    };
    const Case cases[] = {
        {u"河 12", u"河?", {0x6CB3, 63}, {0, 12}},
        {u"123", u"??", {63, 63}, {12, 3}},
        {u"１２陳", u"?陳", {63, 0x9673}, {12, 0}},
        {u" 𠀀 5\t", u"𠀀?", {0xD840DC00, 63}, {0, 5}},
        {u"  ", u"", {}, {}},
    };
    for (const Case &c : cases) {
        const TNameParse p = ParseNameText(QString::fromUtf16(c.Text));
        EXPECT_EQ(p.Show, QString::fromUtf16(c.Show));
        EXPECT_EQ(p.Codes, c.Codes) << QString::fromUtf16(c.Text).toStdString();
        EXPECT_EQ(p.Strokes, c.Strokes) << QString::fromUtf16(c.Text).toStdString();
    }
}

} // namespace
