// Every frame in English: its delivered translation file is generated from
// its source table (see support/EnglishForms.h), and built in English it
// shows no Chinese outside the chart areas and the domain's own terms.
//
// A new frame adds its source table and one row to Frames() below.
#include "PersonalFixture.h"

#include "support/EnglishForms.h"

#include "controls/style/VojStyleManager.h"
#include "screens/chart/VojScreenWidgets.h"

#include <QRawFont>
#include <QToolButton>

#include "screens/divination/FrmDivin3.h"
#include "screens/divination/FrmDivin6.h"
#include "screens/divination/FrmDivinGrid.h"
#include "screens/divination/FrmDivinText.h"
#include "screens/divination/FrmDivins.h"
#include "screens/divination/FrmEditDivin.h"
#include "screens/divination/FrmEditSSS.h"
#include "screens/divination/FrmInputFG4.h"
#include "screens/divination/FrmCMDJFind.h"
#include "screens/divination/FrmMpDivin.h"
#include "screens/divination/FrmUserCMDJs.h"
#include "screens/divination/FrmUserRens.h"
#include "screens/house/FrmHouse.h"
#include "screens/house/FrmCompass.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmHouseData.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/house/FrmMap.h"
#include "screens/house/FrmList2.h"
#include "screens/chart/FrmBgTG.h"
#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/chart/FrmFG.h"
#include "screens/personal/FrmInputComp.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMpFate.h"
#include "screens/personal/FrmMyBg.h"
#include "screens/personal/FrmMyGv.h"
#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmProgGv.h"
#include "screens/chart/FrmTimeZone.h"
#include "screens/records/FrmBackup.h"
#include "screens/records/FrmBirDB.h"
#include "screens/records/FrmBirsDB.h"
#include "screens/records/FrmGvDivinFront.h"
#include "screens/scriptdialogs/FrmInputDates.h"
#include "screens/scriptdialogs/FrmInputMenu.h"
#include "screens/selday/FrmMonth.h"
#include "screens/selday/FrmSelday.h"
#include "screens/selday/FrmSeldayFind.h"
#include "screens/scripts/FrmProg.h"
#include "screens/scripts/FrmProgDownload.h"
#include "screens/scripts/FrmProgList.h"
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
#include "shell/main/FrmMenuA08.h"
#include "shell/main/FrmStyleDownload.h"
#include "shell/settings/FrmChange4.h"
#include "shell/settings/FrmColor.h"
#include "shell/settings/FrmDgHide.h"
#include "shell/settings/FrmFont.h"
#include "shell/settings/FrmSysOp.h"

#include "support/ContrastWalk.h"
#include "foundation/widgets/VojLangWidgetTexts.h"
#include "support/Pictures.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

using englishforms::Maker;
using englishforms::TFormEntry;

QStringList Numbered(const QString &Stem, int Count)
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        names.append(Stem + QString::number(i));
    return names;
}

// The frames of the shell (with the settings), the personal and record
// screens. The main form and the dictionary screens have their own tests
// (tests/shell/main, tests/screens/dictionary).
const std::vector<TFormEntry> &Frames()
{
    static const std::vector<TFormEntry> frames = {
        {"AgreeFrame", Maker<TAgreeFrame>(), {}},
        {"BackupFrame", Maker<TBackupFrame>(), {}},
        {"BirDBFrame", Maker<TBirDBFrame>(), {}},
        {"BgTGFrame", Maker<TBgTGFrame>(), Numbered("BgTGSB", 10)}, // the stems
        {"BirsDBFrame", Maker<TBirsDBFrame>(), {}},
        {"BirFrame", Maker<TBirFrame>(), {"HourCB"}},
        {"Change4Frame", Maker<TChange4Frame>(), Numbered("Label", 4)}, // the four transformations
        // The condition buttons are the domain's terms.
        {"CMDJFindFrame",
         Maker<TCMDJFindFrame>(),
         {"CMDJTypeExpanderGrid", "Seat8ExpanderGrid", "TPExpanderGrid", "CMDJGod8ExpanderGrid",
          "CMDJStar9ExpanderGrid", "CMDJDoorExpanderGrid", "DPExpanderGrid", "CMDJLayoutExpanderGrid",
          "NotCMDJLayoutExpanderGrid", "SpaceDieExpanderGrid", "HourDGExpanderGrid", "DayTGExpanderGrid",
          "HourTGExpanderGrid"}},
        {"ColorFrame", Maker<TColorFrame>(), {}},
        {"DateAdjFrame", Maker<TDateAdjFrame>(), {}},
        {"CompassFrame", Maker<TCompassFrame>(), {"TowardLabel", "SeatLabel"}}, // the mountains
        {"DatesFrame", Maker<TDatesFrame>(), {"HourCB"}},                       // the branch hours
        {"DgHideFrame", Maker<TDgHideFrame>(), {}},
        {"Divin3Frame", Maker<TDivin3Frame>(), {}},
        // The line kinds, and their symbols on the coins without the pictures.
        {"Divin6Frame", Maker<TDivin6Frame>(),
         Numbered("GetDivin6CB", 7) + Numbered("GetDivin6SB1", 4) + Numbered("GetDivin6SB2", 4) +
             Numbered("GetDivin6SB3", 4) + Numbered("GetDivin6SB4", 4) + Numbered("GetDivin6SB5", 4) +
             Numbered("GetDivin6SB6", 4)},
        {"DivinGridFrame", Maker<TDivinGridFrame>(), {}},
        {"DivinTextFrame", Maker<TDivinTextFrame>(), {}},
        {"DivinsFrame", Maker<TDivinsFrame>(), {"DivinUpCB", "DivinDownCB"}},   // the trigrams
        {"EditDivinFrame", Maker<TEditDivinFrame>(), {"UseGodCB"}},             // the relations
        {"EditSSSFrame", Maker<TEditSSSFrame>(), {"UserFlowYearDGCB", "DFCB"}}, // the branches
        {"FGFrame", Maker<TFGFrame>(), {}},
        {"FontFrame", Maker<TFontFrame>(), {}},
        {"GvDivinFrontFrame", Maker<TGvDivinFrontFrame>(), {}},
        {"HouseBirFrame", Maker<THouseBirFrame>(), {"YearListView", "HourCB"}}, // the years' pillars
        {"HouseDataFrame", Maker<THouseDataFrame>(), {}},
        {"HouseDrawFrame", Maker<THouseDrawFrame>(), {}},
        {"HouseFrame", Maker<THouseFrame>(), {"MyBJDivinCB"}}, // the trigram names
        {"GvFindFrame", Maker<TGvFindFrame>(), {}},
        {"HtmlPrintFrame", Maker<THtmlPrintFrame>(), {}},
        {"HtmlViewFrame", Maker<THtmlViewFrame>(), {}},
        {"InputCompFrame", Maker<TInputCompFrame>(), {"CompanySubCB"}},
        {"InputDateFrame", Maker<TInputDateFrame>(), {"HourCB"}},
        {"InputFG4Frame", Maker<TInputFG4Frame>(), {}},
        {"InputDateRangeFrame",
         [](QWidget *Owner) -> QWidget * { return new TInputDateRangeFrame(CoreSoft, Owner); },
         {"HourPopupBox1", "HourPopupBox2"}}, // the branch hours
        {"InputFlowFrame",
         [](QWidget *Owner) -> QWidget * { return new TInputFlowFrame(CoreSoft, Owner); },
         {"HourStartPopupBox", "HourEndPopupBox"}},
        {"InputMenuFrame", Maker<TInputMenuFrame>(), {}},
        {"InputMonthFrame",
         [](QWidget *Owner) -> QWidget * { return new TInputMonthFrame(CoreSoft, Owner); },
         {"VojCalendar1", "DateLabel0", "DateLabel1", "HourPopupBox"}}, // the calendar and its dates
        {"LLFrame", Maker<TLLFrame>(), {}},
        {"List2Frame", Maker<TList2Frame>(), {}},
        {"ListViewFrame", Maker<TListViewFrame>(), {}},
        {"MapFrame", Maker<TMapFrame>(), {}},
        {"MemoFrame", Maker<TMemoFrame>(), {}},
        {"MenuA08Frame", Maker<TMenuA08Frame>(), {}},
        {"MenuFrame", Maker<TMenuFrame>(), {}},
        {"MessageBoxFrame", Maker<TMessageBoxFrame>(), {}},
        {"MessageDlgFrame", Maker<TMessageDlgFrame>(), {}},
        {"MonthFrame", Maker<TMonthFrame>(), {"VojCalendar1"}},
        {"MpDivinFrame",
         Maker<TMpDivinFrame>(),
         {"UserTGGodSB", "UserMonthGenCB", "UserTGGodCB", "UserInningCB", "UserLayoutNumCB", "HourTypeCB"}},
        {"MpFateFrame", Maker<TMpFateFrame>(), {}},
        {"MyBgFrame", Maker<TMyBgFrame>(),
         Numbered("TGWonLabel", 10) + Numbered("MyBgSUSLabel", 5) + Numbered("MyBgSUSCB", 5) +
             QStringList{"MyBgLayoutCB"}},
        // The palace lists hold the branches.
        {"MyGvFrame", Maker<TMyGvFrame>(), {"MyGvMainCB", "MyGvBodyCB", "MyGvMasStarCB"}},
        {"PasswordFrame", Maker<TPasswordFrame>(), {}},
        {"PhotoEditFrame", Maker<TPhotoEditFrame>(), {}},
        {"ProgDownloadFrame", Maker<TProgDownloadFrame>(), {}},
        {"ProgFrame", Maker<TProgFrame>(), {}},
        {"ProgListFrame", Maker<TProgListFrame>(), {}},
        // The lists hold palaces, relations, stars and the flow levels.
        {"ProgGvFrame",
         Maker<TProgGvFrame>(),
         {"SrcFlowCB", "SrcGonCB", "SrcGonsCB", "StarFlowCB", "StarCB", "InCB", "DesFlowCB", "DesGonCB", "DesGonsCB"}},
        {"ProgressFrame", Maker<TProgressFrame>(), {}},
        {"StyleDownloadFrame", Maker<TStyleDownloadFrame>(), {}},
        {"SeldayFrame", Maker<TSeldayFrame>(), {"HourCB"}},
        {"SeldayFindFrame", Maker<TSeldayFindFrame>(), {}},
        {"SysOpFrame", Maker<TSysOpFrame>(), {}},
        {"TimeZoneFrame", Maker<TTimeZoneFrame>(), {}},
        {"TreeFrame", Maker<TTreeFrame>(), {}},
        // The pages' lists hold the terms: trigrams and stars, ju numbers, branches, lessons.
        {"UserCMDJsFrame", Maker<TUserCMDJsFrame>(), Numbered("UserInningCB", 4) + QStringList{"UserGon5CB"}},
        {"UserGoldsFrame", Maker<TUserGoldsFrame>(), {"UserMonthGenCB"}},
        {"UserSixzsFrame", Maker<TUserSixzsFrame>(), {"UserMonthGenCB", "UserTGGodCB", "UserLayoutNumCB"}},
    };
    return frames;
}

class EnglishFormsTest : public englishforms::EnglishTest<PersonalTest>
{};

TEST_F(EnglishFormsTest, DeliveredFilesAreGeneratedFromTheSourceTables)
{
    englishforms::CheckTables(Frames(), form.get());
}

TEST_F(EnglishFormsTest, EveryFrameOfTheSourcesHasItsTable)
{
    // Tested with the main form and with the dictionary screens.
    QStringList listed{"MainForm", "WordFindFrame", "WordFrame", "WordListFrame"};
    // Frames whose English tables are still to be written: a frame leaves
    // this list when its table and its row in Frames() arrive.
    const QStringList pending{};
    listed.append(pending);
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
    englishforms::CheckNoChinese(Frames(), form.get());
}

TEST_F(EnglishFormsTest, EveryFrameReadsInBothDeliveredStyles)
{
    // Pictures of the frames whose own colours were deepened or lightened.
    const QStringList pictured{"BgTGFrame",      "CMDJFindFrame",  "Change4Frame", "DateAdjFrame", "GvDivinFrontFrame",
                               "HouseDataFrame", "HouseDrawFrame", "MapFrame",     "MpFateFrame"};
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    QStringList faint;
    for (const QString &style : contrastwalk::DeliveredStyles) {
        const contrastwalk::TDeliveredStyle scope(style);
        ASSERT_TRUE(scope.Loaded) << style.toStdString();
        for (const TFormEntry &entry : Frames()) {
            std::unique_ptr<QWidget> frame(entry.Make(form.get()));
            frame->window()->show();
            frame->resize(1024, 768);
            frame->show();
            for (const QString &line : contrastwalk::Faint(frame.get()))
                faint.append(style + QLatin1Char(' ') + entry.Name + QStringLiteral(": ") + line);
            if (pictured.contains(entry.Name))
                testpics::Save(frame.get(), QStringLiteral("frame-%1-%2").arg(entry.Name, style));
        }
    }
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " faint texts:\n" << englishforms::Lines(faint.mid(0, 80));
}

// The walk itself on the dark style's shaded button face (where no shade
// outnumbers the text's own ink): the designed red fails it, the red made
// readable for the button passes, in its own hue.
TEST_F(EnglishFormsTest, TheWalkMeasuresOwnColoursOnAShadedFace)
{
    const contrastwalk::TDeliveredStyle dark(QStringLiteral("Android"));
    ASSERT_TRUE(dark.Loaded);
    QWidget root;
    root.resize(240, 60);
    auto *button = new QToolButton(&root);
    button->setObjectName(QStringLiteral("Shaded"));
    button->setGeometry(10, 10, 200, 40);
    button->setText(QStringLiteral("關閉 Close"));
    root.show();
    button->setStyleSheet(QStringLiteral("color: #FF0000;"));
    EXPECT_EQ(contrastwalk::Faint(&root).size(), 1);
    const QColor mended = ReadableTextColor(button, Qt::red);
    EXPECT_NEAR(mended.hslHueF(), QColor(Qt::red).hslHueF(), 0.01);
    EXPECT_GE(ContrastRatio(mended, button->palette().color(QPalette::Button).lighter(145)), 4.5);
    button->setStyleSheet(QStringLiteral("color: %1;").arg(mended.name()));
    EXPECT_TRUE(contrastwalk::Faint(&root).isEmpty()) << englishforms::Lines(contrastwalk::Faint(&root));
    // A light ground darkens the colour instead.
    EXPECT_GE(ContrastRatio(ReadableOn(Qt::yellow, Qt::white), Qt::white), 4.5);
}

// The heavy signs of the step buttons are drawn by the button's own font,
// in the text's colour, or become the full-width ones: never left to a
// colour emoji font, whose dark glyphs vanish on a dark style.
TEST_F(EnglishFormsTest, StepSignsAreDrawnInTheTextColour)
{
    QToolButton button;
    for (const QString &designed : {QStringLiteral("➖月"), QStringLiteral("➕Month")}) {
        button.setText(designed);
        UseDrawableSigns(&button);
        const QRawFont own = QRawFont::fromFont(button.font());
        const char32_t sign = button.text().toUcs4().value(0);
        EXPECT_TRUE(own.supportsCharacter(sign) || sign == U'＋' || sign == U'－') << button.text().toStdString();
        EXPECT_EQ(button.text().mid(1), designed.mid(1));
        if (!own.supportsCharacter(char32_t(designed.at(0).unicode()))) {
            EXPECT_TRUE(sign == U'＋' || sign == U'－') << button.text().toStdString();
        }
    }
}

TEST_F(EnglishFormsTest, JapaneseKeepsTheDesignedTexts)
{
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    GlobalLang->SetLangID(LangJP);
    TPasswordFrame frame(form.get());
    EXPECT_TRUE(englishforms::HasHan(frame.OkButton->text()));
}

class ScriptFormsTest : public PersonalTest
{};

// Each frame converted to either script keeps its chart terms whole.
TEST_F(ScriptFormsTest, ConversionLeavesTheTermsOfEveryFrameWhole)
{
    englishforms::CheckTermsKeptByConversion(Frames(), form.get());
}

} // namespace
