// The main form in English: its delivered translation file is generated from
// its source table (support/EnglishForms.h), and the screen a new user
// meets first shows no Chinese outside the module pictures and the almanac.
#include "MainFormFixture.h"

#include "support/EnglishForms.h"
#include "support/TextFit.h"

#include "core/soft/VojSoft.h"
#include "core/settings/VojSysOp.h"
#include "foundation/widgets/VojLangWidgetTexts.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainFormEnglishTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        InstallLangWidgetTexts();
        savedPath = GlobalLang->FormPath();
    }
    void TearDown() override
    {
        GlobalLang->SetFormPath(savedPath);
        MainFormTest::TearDown();
        GlobalLang->SetLangID(LangTW);
    }
    TMainForm *StartEnglish()
    {
        return StartForm([](TMainForm &) { CoreSoft->SysOp->LangID = LangEN; }, {1024, 768});
    }

    QString savedPath;
};

// The almanac of the date panel and the module list's own names (the
// domain's terms) stay Chinese.
const QStringList Exempt{QStringLiteral("DateLayout")};

TEST_F(MainFormEnglishTest, DeliveredFileIsGeneratedFromTheSourceTable)
{
    GlobalLang->SetFormPath(QString());
    TMainForm *main = StartEnglish();
    QTemporaryDir root;
    EXPECT_EQ(englishforms::ApplyTable(main, root.path() + QLatin1Char('/')), QStringList());
    const QByteArray generated = englishforms::WrittenFile(main, root.path() + QStringLiteral("/out/"));
    QFile delivered(englishforms::DeliveredPath(QStringLiteral("MainForm")));
    if (englishforms::WriteMode()) {
        ASSERT_TRUE(delivered.open(QIODevice::WriteOnly | QIODevice::Truncate));
        delivered.write(generated);
        return;
    }
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly)) << "run with VOJ_WRITE_LANG_FILES=1 to generate it";
    EXPECT_EQ(delivered.readAll(), generated) << "out of step: run with VOJ_WRITE_LANG_FILES=1";
}

TEST_F(MainFormEnglishTest, MainScreenInEnglishShowsNoChineseOutsideTheAlmanac)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    TMainForm *main = StartEnglish();
    EXPECT_EQ(englishforms::HanTexts(main, Exempt), QStringList());
}

// The main screen at both window sizes in both languages: every text
// whole. Pictures go to /work/pictures/h40/.
TEST_F(MainFormEnglishTest, MainScreenShowsEveryTextWholeAtBothSizes)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const int lang : {LangTW, LangEN}) {
        for (const QSize size : {QSize(1024, 768), QSize(1400, 900)}) {
            const QString tag =
                QStringLiteral("%1-%2x%3").arg(lang == LangEN ? "en" : "tw").arg(size.width()).arg(size.height());
            SCOPED_TRACE(tag.toStdString());
            TMainForm *main = StartForm([lang](TMainForm &) { CoreSoft->SysOp->LangID = lang; }, size);
            QTest::qWait(200);
            EXPECT_EQ(textfit::CutTexts(main, Exempt), QStringList());
            QDir().mkpath(QStringLiteral("/work/pictures/h40"));
            main->grab().save(QStringLiteral("/work/pictures/h40/main-%1.png").arg(tag));
            form.reset();
            WaitForRelease();
        }
    }
}

} // namespace
