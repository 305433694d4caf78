// The name analysis over the generated character dictionary: the strokes
// of real characters under the dictionary settings, the traditional form's
// count, digits for a missing character, and when the characters are looked
// up again.
#include "core/db/VojDBSoft.h"

#include "GeneratedWordData.h"
#include "support/TempHome.h"

#include "calendar/date/VojDateTestEnv.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <QDir>
#include <QFile>

namespace {

class NameWordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.IsValid());
        OpenGeneratedDictionary(db_);
        EnsureDefaultZone();
        LoadTermTableText(BuiltInTermText());
        fate_ = std::make_unique<TVojFate>(nullptr, &db_);
        fate_->MyData->FateDate().SetVojDate(1, 1990, 3, 15, 10, 0, 0, 0);
        fate_->FlowDate().SetVojDate(1, 2024, 6, 1, 12, 0, 0, 0);
        fate_->VojFateOp->SurMode = 0;
        fate_->VojFateOp->OutMode = 0;
    }
    std::array<int, NameGridCount> Grids(const QString &Name, int Stroke, int TS, int SurName = 1)
    {
        fate_->MyData->NameSrc = Name;
        fate_->MyData->SurName = SurName;
        fate_->AccName(Stroke, TS, 1, 0);
        std::array<int, NameGridCount> g{};
        for (int i = 0; i < NameGridCount; ++i)
            g[i] = fate_->NameLayout.Layout[i].NumSrc;
        return g;
    }

    TempHome home_;
    TVojDB db_;
    std::unique_ptr<TVojFate> fate_;
};

TEST_F(NameWordTest, StrokesComeFromTheDictionaryUnderItsSettings)
{
    using G = std::array<int, NameGridCount>;
    // 文 4, 大 3, 林 8 in either count.
    EXPECT_EQ(Grids(QStringLiteral("文大林"), 0, 0), (G{5, 7, 11, 15, 9}));
    // 陳 16 by the Kangxi count (阜 8), 11 in the modern; 河 9 / 8.
    EXPECT_EQ(Grids(QStringLiteral("陳河"), 0, 0), (G{17, 25, 10, 25, 2}));
    fate_->ReloadWord();
    EXPECT_EQ(Grids(QStringLiteral("陳河"), 1, 0), (G{12, 19, 9, 19, 2}));
    // The simplified 陈 counted in its traditional form.
    fate_->ReloadWord();
    EXPECT_EQ(Grids(QStringLiteral("陈河"), 0, 1)[NameHeaven], 17);
    EXPECT_EQ(fate_->NameWord[0].Unicode, u"陳");
    fate_->ReloadWord();
    EXPECT_EQ(Grids(QStringLiteral("陈河"), 0, 0)[NameHeaven], 14); // 阜 8 + 5
    // A digit gives the count of a character the dictionary lacks.
    fate_->ReloadWord();
    EXPECT_EQ(Grids(QStringLiteral("陳 12"), 0, 0)[NameEarth], 13);
    EXPECT_EQ(fate_->MyData->NameShow, u"陳?");
    EXPECT_EQ(fate_->NameWord[1].Stroke, 12);
}

TEST_F(NameWordTest, CharactersAreLookedUpAgainOnlyWhenTheNameChangesOrOnReload)
{
    Grids(QStringLiteral("陳河"), 0, 0);
    EXPECT_EQ(fate_->NameWord[0].Stroke, 16);
    // New settings alone keep the loaded records ...
    Grids(QStringLiteral("陳河"), 1, 0);
    EXPECT_EQ(fate_->NameWord[0].Stroke, 16);
    // ... a new name or a reload applies them.
    Grids(QStringLiteral("陳清"), 1, 0);
    EXPECT_EQ(fate_->NameWord[0].Stroke, 11);
    EXPECT_EQ(fate_->NameWord[1].Stroke, 11);
    Grids(QStringLiteral("陳清"), 0, 0);
    EXPECT_EQ(fate_->NameWord[0].Stroke, 11);
    fate_->ReloadWord();
    EXPECT_TRUE(fate_->_NameLast.isEmpty());
    EXPECT_EQ(fate_->NameWord[0].Unicode, u"?");
    Grids(QStringLiteral("陳清"), 0, 0);
    EXPECT_EQ(fate_->NameWord[0].Stroke, 16);
    EXPECT_EQ(fate_->NameWord[1].Stroke, 12);
}

TEST_F(NameWordTest, CompanyNameUsesTheDictionaryToo)
{
    fate_->MyData->CompanySrc = QStringLiteral("河清");
    fate_->MyData->CompanySubSrc = QStringLiteral("公司");
    fate_->AccComp(0, 0, 1, 0);
    const TCompLayout &r = fate_->CompLayout;
    EXPECT_EQ(r.Layout[CompMain].NumSrc, 21); // 9 + 12
    EXPECT_EQ(r.Layout[CompBase].NumSrc, 9);  // 公 4 + 司 5
    EXPECT_EQ(r.Layout[CompTotal].NumSrc, 30);
    EXPECT_EQ(fate_->MyData->CompanyShow, u"河清");
}

} // namespace
