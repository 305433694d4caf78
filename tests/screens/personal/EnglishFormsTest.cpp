// Every frame in English: its delivered translation file is generated from
// its source table (see support/EnglishForms.h), and built in English it
// shows no Chinese outside the chart areas and the domain's own terms.
//
// A new frame adds its source table and one row to Frames() below.
#include "PersonalFixture.h"

#include "support/EnglishForms.h"

#include "screens/dictionary/FrmWord.h"
#include "screens/dictionary/FrmWordFind.h"
#include "screens/dictionary/FrmWordList.h"
#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmFG.h"
#include "screens/personal/FrmInputComp.h"
#include "screens/personal/FrmLL.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/FrmMyBg.h"
#include "screens/personal/FrmTimeZone.h"
#include "screens/records/FrmBirDB.h"
#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/FrmProgress.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmHtmlPrint.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmMemo.h"
#include "shell/main/FrmAgree.h"
#include "shell/settings/FrmChange4.h"
#include "shell/settings/FrmColor.h"
#include "shell/settings/FrmDgHide.h"
#include "shell/settings/FrmFont.h"
#include "shell/settings/FrmSysOp.h"

#include "foundation/lang/VojConsts.h"
#include "foundation/widgets/VojLangWidgetTexts.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

struct TFormEntry
{
    QString Name;
    std::function<QWidget *(QWidget *)> Make;
    // Chart areas and pickers of the domain's terms, which stay Chinese.
    QStringList Exempt;
};

template <class T>
std::function<QWidget *(QWidget *)> Maker()
{
    return [](QWidget *Owner) -> QWidget * { return new T(Owner); };
}

QStringList Numbered(const QString &Stem, int Count)
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        names.append(Stem + QString::number(i));
    return names;
}

// The frames of the shell (with the settings), the personal, record and
// dictionary screens. The main form has its own table and test
// (tests/shell/main).
const std::vector<TFormEntry> &Frames()
{
    static const std::vector<TFormEntry> frames = {
        {"AgreeFrame", Maker<TAgreeFrame>(), {}},
        {"BirDBFrame", Maker<TBirDBFrame>(), {}},
        {"BirFrame", Maker<TBirFrame>(), {"HourCB"}},
        {"Change4Frame", Maker<TChange4Frame>(), Numbered("Label", 4)}, // the four transformations
        {"ColorFrame", Maker<TColorFrame>(), {}},
        {"DatesFrame", Maker<TDatesFrame>(), {"HourCB"}}, // the branch hours
        {"DgHideFrame", Maker<TDgHideFrame>(), {}},
        {"FGFrame", Maker<TFGFrame>(), {}},
        {"FontFrame", Maker<TFontFrame>(), {}},
        {"HtmlPrintFrame", Maker<THtmlPrintFrame>(), {}},
        {"HtmlViewFrame", Maker<THtmlViewFrame>(), {}},
        {"InputCompFrame", Maker<TInputCompFrame>(), {"CompanySubCB"}},
        {"InputDateFrame", Maker<TInputDateFrame>(), {"HourCB"}},
        {"LLFrame", Maker<TLLFrame>(), {}},
        {"ListViewFrame", Maker<TListViewFrame>(), {}},
        {"MemoFrame", Maker<TMemoFrame>(), {}},
        {"MenuFrame", Maker<TMenuFrame>(), {}},
        {"MessageBoxFrame", Maker<TMessageBoxFrame>(), {}},
        {"MessageDlgFrame", Maker<TMessageDlgFrame>(), {}},
        {"MpFateFrame", Maker<TMpFateFrame>(), {}},
        {"MyBgFrame", Maker<TMyBgFrame>(),
         Numbered("TGWonLabel", 10) + Numbered("MyBgSUSLabel", 5) + Numbered("MyBgSUSCB", 5) +
             QStringList{"MyBgLayoutCB"}},
        {"PasswordFrame", Maker<TPasswordFrame>(), {}},
        {"PhotoEditFrame", Maker<TPhotoEditFrame>(), {}},
        {"ProgressFrame", Maker<TProgressFrame>(), {}},
        {"SysOpFrame", Maker<TSysOpFrame>(), {}},
        {"TimeZoneFrame", Maker<TTimeZoneFrame>(), {}},
        {"TreeFrame", Maker<TTreeFrame>(), {}},
        {"WordFindFrame", Maker<TWordFindFrame>(), {"RadicalCB"}}, // the zodiac radical templates
        {"WordFrame", Maker<TWordFrame>(), {}},
        {"WordListFrame", Maker<TWordListFrame>(), {}},
    };
    return frames;
}

class EnglishFormsTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        InstallLangWidgetTexts();
        savedPath = GlobalLang->FormPath();
        GlobalLang->SetLangID(LangEN);
    }
    void TearDown() override
    {
        GlobalLang->SetFormPath(savedPath);
        GlobalLang->SetLangID(LangTW);
        PersonalTest::TearDown();
    }

    QString savedPath;
};

TEST_F(EnglishFormsTest, DeliveredFilesAreGeneratedFromTheSourceTables)
{
    // Built without the delivered files: the designed texts, and the code's
    // own texts already in English.
    GlobalLang->SetFormPath(QString());
    for (const TFormEntry &entry : Frames()) {
        SCOPED_TRACE(entry.Name.toStdString());
        QTemporaryDir root;
        std::unique_ptr<QWidget> frame(entry.Make(form.get()));
        ASSERT_EQ(frame->objectName(), entry.Name);
        EXPECT_TRUE(QFile::exists(testenv::SourceDir() + QLatin1Char('/') + englishforms::TablePath(entry.Name)))
            << "no source table";
        const QStringList problems = englishforms::ApplyTable(frame.get(), root.path() + QLatin1Char('/'));
        EXPECT_TRUE(problems.isEmpty()) << "rows naming no component or text:\n" << englishforms::Lines(problems);
        const QStringList left = englishforms::HanTexts(frame.get(), entry.Exempt);
        EXPECT_TRUE(left.isEmpty()) << "left untranslated (" << entry.Exempt.join(',').toStdString() << "):\n"
                                    << englishforms::Lines(left);
        const QByteArray generated = englishforms::WrittenFile(frame.get(), root.path() + QStringLiteral("/out/"));
        ASSERT_FALSE(generated.isEmpty());
        QFile delivered(englishforms::DeliveredPath(entry.Name));
        if (englishforms::WriteMode()) {
            ASSERT_TRUE(delivered.open(QIODevice::WriteOnly | QIODevice::Truncate));
            delivered.write(generated);
            continue;
        }
        ASSERT_TRUE(delivered.open(QIODevice::ReadOnly)) << "run with VOJ_WRITE_LANG_FILES=1 to generate it";
        EXPECT_EQ(delivered.readAll(), generated) << "out of step: run with VOJ_WRITE_LANG_FILES=1";
    }
}

TEST_F(EnglishFormsTest, EveryFrameOfTheSourcesHasItsTable)
{
    QStringList listed{"MainForm"}; // tested with the main form
    for (const TFormEntry &entry : Frames())
        listed.append(entry.Name);
    for (const QString &name : englishforms::FrameNamesInSources())
        EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " has no English table in Frames()";
    const QDir tables(testenv::SourceDir() + QStringLiteral("/tools/lang/en_"));
    for (const QString &file : tables.entryList({QStringLiteral("*.tsv")}))
        EXPECT_TRUE(listed.contains(QFileInfo(file).completeBaseName())) << file.toStdString() << " belongs to no form";
}

TEST_F(EnglishFormsTest, FramesInEnglishShowNoChineseOutsideChartsAndTerms)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    for (const TFormEntry &entry : Frames()) {
        SCOPED_TRACE(entry.Name.toStdString());
        std::unique_ptr<QWidget> frame(entry.Make(form.get()));
        const QStringList left = englishforms::HanTexts(frame.get(), entry.Exempt);
        EXPECT_TRUE(left.isEmpty()) << englishforms::Lines(left);
    }
}

TEST_F(EnglishFormsTest, JapaneseKeepsTheDesignedTexts)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    GlobalLang->SetLangID(LangJP);
    TPasswordFrame frame(form.get());
    EXPECT_TRUE(englishforms::HasHan(frame.OkButton->text()));
}

} // namespace
