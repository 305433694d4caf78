// The five option pages of the cast modules: their texts against the
// committed expected files, every row understood by the settings screen's
// page parser, and the page as the settings screen shows it on a
// simplified-Chinese language (captions converted, keys unchanged).
#include "screens/personal/PersonalFixture.h"

#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/VojDivinOpPages.h"

#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpItem.h"

#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QDir>
#include <QFile>

namespace {

QString Expected(int Module)
{
    QFile file(QStringLiteral(VOJ_DIVIN_EXPECTED_DIR "/op-page-%1.txt").arg(Module));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing %1)").arg(file.fileName());
    return QString::fromUtf8(file.readAll()).trimmed();
}

class DivinOpPagesTest : public PersonalTest
{
};

TEST_F(DivinOpPagesTest, PagesMatchTheExpectedFilesAndParse)
{
    for (int module : {5, 15, 11, 12, 16}) {
        SCOPED_TRACE(module);
        const QString page = DivinOpPage(module);
        EXPECT_EQ(page, Expected(module));
        const TOpPage parsed = ParseOpPage(page);
        EXPECT_EQ(int(parsed.Items.size()), int(page.split(QLatin1Char('\n')).size()));
    }
    EXPECT_TRUE(DivinOpPage(2).isEmpty());
    EXPECT_TRUE(DivinOpPage(1).isEmpty());
    EXPECT_TRUE(DivinOpPage(12).contains("\nSizeShowItemText,TG,顯示事由,不顯示,顯示\n"));
}

TEST_F(DivinOpPagesTest, TheOptionItemOpensTheModulesPageConvertedInSimplifiedMode)
{
    soft->UseBirDB = true;
    soft->SysOp->Remind.fill(false);
    soft->NowVojSoft = 5;
    auto frame = std::make_unique<TMpDivinFrame>();
    frame->ShowFrame(QString(), [](QObject *) {});
    soft->UpdateLangID(LangCN);
    frame->SysOpFrameShow();
    ASSERT_TRUE(frame->SysOpFrame && frame->SysOpFrame->IsAttached());
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    TSysOpFrame &page = *frame->SysOpFrame.Frame();
    for (const char *key : {"Divin3Mode", "GetDivin6Type", "Def.Divin"})
        EXPECT_GE(page.RowOf(key), 0) << key;
    const int row = page.RowOf("Divin3Mode");
    ASSERT_GE(row, 0);
    EXPECT_EQ(page.Item(row).Text, "三数排法(米卦)");
    testpics::Save(form.get(), QStringLiteral("divin-option-page-5"));
    frame->SysOpFrame->CancelButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    soft->UpdateLangID(LangTW);
}

} // namespace
