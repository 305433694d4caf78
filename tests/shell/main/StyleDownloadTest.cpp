/*
 * Drives the style screen of the main form against a local HTTP server, from a served list through
 * a package download to the file on disk, the setting in SysOp->StyleFile and the active style.
 * SetUp first gives the program its delivered styles. A test calls StartForm before anything that
 * needs the form, then serves its list, then opens the screen, because ShowFrame is what reads the
 * list. Rows are found by file name through RowOfFile and picked with Choose, and the callback
 * handed to ShowFrame adds to a counter, which is how a test sees that the screen has closed.
 * Several tests open the screen without a site, or through the main menu, instead of using
 * OpenScreen.
 */
#include "MainFormFixture.h"
#include "screens/scripts/LocalHttpServer.h"
#include "support/TestEnv.h"
#include "support/ZipMaker.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/main/FrmStyleDownload.h"
#include "shell/main/VojStylePackage.h"
#include "shell/main/VojShellScreens.h"
#include "shell/dialogs/FrmMenu.h"
#include "foundation/lang/VojLangWords.h"

#include "controls/style/VojStyleManager.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/platform/VojFolders.h"
#include "support/ContrastWalk.h"
#include "support/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The smallest style the tests need: one named object with a fill. Tests recognise an applied
// style by comparing Name with the active style's objectName. Name goes into the JSON as it is, so
// it must hold no quote or backslash.
QByteArray StyleJson(const QString &Name)
{
    return QStringLiteral("{\"Name\": \"%1\", \"Objects\": [{\"StyleName\": \"backgroundstyle\", "
                          "\"Class\": \"Rectangle\", \"Fill\": \"#FF203040\"}]}")
        .arg(Name)
        .toUtf8();
}

class StyleDownloadTest : public MainFormTest
{
protected:
    // The styles delivered with the program in its style folder.
    void SetUp() override
    {
        MainFormTest::SetUp();
        // QFile::copy creates no folders, so the target has to exist before the loop.
        QDir().mkpath(StyleFolder());
        const QString delivered = testenv::SourceDir() + "/data/style/";
        // Only missing files are copied; QFile::copy does not overwrite, and a style already in
        // the folder stays as it is.
        for (const QString &file : QDir(delivered).entryList({"*.fsf"}, QDir::Files))
            if (!QFile::exists(StyleFolder() + file))
                QFile::copy(delivered + file, StyleFolder() + file);
    }
    // One item of the served list. File is the name the style is installed and found under; Path
    // and Preview are paths on the test server, which ServeList turns into full addresses. Preview
    // may be left out and then gives an empty PreviewURL.
    struct TOffer
    {
        QString Name, File, Path, Preview = {};
    };
    // The list in the form of the program's XML files (UTF-16 with a
    // byte-order mark); an item not named "Style" stands among the styles.
    void ServeList(const QList<TOffer> &Offers)
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<List>\n");
        // The four values are put in by one call of arg, so a percent sign in a name is not taken
        // for a place marker. Nothing is escaped for XML: an offer must hold no quote, ampersand
        // or angle bracket.
        for (const TOffer &o : Offers)
            xml +=
                QStringLiteral(
                    " <Style Name=\"%1\" Ver=\"1.0\" Size=\"2048\" File=\"%2\" PreviewURL=\"%3\" URL=\"%4\"/>\n")
                    .arg(o.Name, o.File, o.Preview.isEmpty() ? QString() : server.Url(o.Preview), server.Url(o.Path));
        xml += QStringLiteral(" <Note Name=\"不是樣式\"/>\n</List>\n");
        // utf16() returns the units in the byte order of the machine. The mark goes in as one more
        // unit in the same order, so it tells the reader the right order on either kind of
        // machine.
        xml.prepend(QChar(0xFEFF));
        // The length is given explicitly because ASCII characters in UTF-16 contain zero bytes,
        // which would end a plain C string early. size() counts 16-bit units, hence two bytes for
        // each.
        server.Serve("/styles.xml", QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2));
    }
    // The frame is made once and reused, so rows from one opening can be checked after the next.
    // The list address is set only on a frame made here; one a test has already put in the field
    // keeps its own.
    TStyleDownloadFrame *OpenScreen()
    {
        if (!frame) {
            frame = new TStyleDownloadFrame(form.get());
            frame->ListUrl = server.Url("/styles.xml");
        }
        frame->ShowFrame(QString(), [this](QObject *) { ++closed; });
        return frame;
    }
    // Gives the first row with that file name, or -1. The index also serves for the tree, so Rows
    // and the top-level items must stay in the same order.
    int RowOfFile(const QString &File) const
    {
        for (int i = 0; i < frame->Rows.size(); ++i)
            if (frame->Rows.at(i).File == File)
                return i;
        return -1;
    }
    // An unknown file gives row -1, for which the tree has no item, so the current item is then
    // cleared instead of the test crashing.
    void Choose(const QString &File)
    {
        frame->StyleListView->setCurrentItem(frame->StyleListView->topLevelItem(RowOfFile(File)));
    }
    // The count runs over the whole test, so a test notes it before an action and compares
    // afterwards.
    int PackageRequests(const QString &Path) const { return int(server.Requests().count(Path)); }

    TLocalHttpServer server;
    // Points to a frame made with the form, or to the one the form itself opens from the menu; the
    // fixture never deletes it.
    TStyleDownloadFrame *frame = nullptr;
    // Goes on counting over several openings, so a second close is expected as 2 and not as 1.
    int closed = 0;
};

// One style goes through its whole life here: download, reuse from disk, removal. Red.fsf is
// offered with a package that the server never gets, so it serves only as a row without preview or
// installed file.
TEST_F(StyleDownloadTest, InstallsAppliesWithoutNetworkAndUninstalls)
{
    StartForm();
    server.Serve("/blue.zip", MakeZip({{"Blue.fsf", StyleJson("Blue")}}));
    QImage preview(120, 80, QImage::Format_RGB32);
    preview.fill(QColor(0x20, 0x30, 0x40));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    preview.save(&buffer, "PNG");
    server.Serve("/blue.png", png);
    ServeList({{"藍色", "Blue.fsf", "/blue.zip", "/blue.png"}, {"紅色", "Red.fsf", "/red.zip"}});
    // Counted before the download, while Blue.fsf is still only offered. With two styles on the
    // machine the list must show 2 + 2 = 4 rows, the Note item not among them.
    const int installed = int(InstalledStyles().size());
    OpenScreen();
    ASSERT_EQ(frame->StyleListView->topLevelItemCount(), 2 + installed)
        << "only the items named Style, then the styles on this machine";
    EXPECT_EQ(frame->Rows.at(1).File, "Red.fsf");
    EXPECT_EQ(frame->SelectedRow(), RowOfFile("Android.fsf")) << "the default style is a delivered one";
    EXPECT_FALSE(frame->RowDetail(0).contains("已安裝"));
    EXPECT_TRUE(frame->RowDetail(RowOfFile("Light.fsf")).startsWith("（已安裝）"));
    Choose("Blue.fsf");
    frame->OkButtonClick();
    // The package comes over the network, so closing has to be waited for. The later choice of the
    // installed style is checked without a wait, which shows that it needs no request.
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_TRUE(QFile::exists(UserStyleFolder() + "Blue.fsf"));
    EXPECT_EQ(CoreSoft->SysOp->StyleFile, "Blue.fsf");
    EXPECT_EQ(TStyleManager::ActiveStyle()->objectName(), "Blue");
    WaitForRelease();

    // Installed now: the row says so before its size, is chosen on opening,
    // and applies again with the package gone from the server.
    TStyleManager::LoadActiveStyle(StyleFolder() + "Android.fsf");
    server.Serve("/blue.zip", QByteArray(), 404);
    OpenScreen();
    // The selection follows the stored StyleFile, still Blue.fsf, although the active style has
    // just been switched to Android. That switch also makes the later check of the active style
    // tell something.
    EXPECT_EQ(frame->SelectedRow(), RowOfFile("Blue.fsf"));
    EXPECT_TRUE(frame->RowDetail(RowOfFile("Blue.fsf")).startsWith("（已安裝）"));
    EXPECT_TRUE(WaitFor([&] { return !frame->PreviewImage->pixmap().isNull(); })) << "the chosen row's preview";
    testpics::Save(form.get(), QStringLiteral("style-download"));
    Choose("Red.fsf");
    EXPECT_TRUE(frame->PreviewImage->pixmap().isNull()) << "a row without preview shows none";
    Choose("Blue.fsf");
    // The first installation has already asked for this package, so the check is that the number
    // does not grow, not that it is zero.
    const int asked = PackageRequests("/blue.zip");
    frame->OkButtonClick();
    EXPECT_EQ(closed, 2) << "an installed style applies at once";
    EXPECT_EQ(PackageRequests("/blue.zip"), asked);
    EXPECT_EQ(TStyleManager::ActiveStyle()->objectName(), "Blue");
    WaitForRelease();

    // Removing another style leaves the current one; removing the current
    // one clears it and deletes the file.
    const auto removeRow = [&](const QString &File) {
        // Removal takes two steps: the click only brings up a question, and its OK button deletes.
        // WaitForRelease then lets the dialog go before the next one is opened. A failed ASSERT
        // leaves just this lambda, not the test.
        Choose(File);
        frame->DelSBClick();
        ASSERT_TRUE(Attached(frame->MessageDlgFrame.Frame()));
        EXPECT_TRUE(frame->MessageDlgFrame->CaptionLabel->text().contains("樣式"));
        frame->MessageDlgFrame->OkButton->click();
        WaitForRelease();
    };
    // The copy still calls itself Blue inside, so removing Red.fsf without touching the current
    // style shows that removal goes by file name and not by the style's own name.
    ASSERT_TRUE(QFile::copy(UserStyleFolder() + "Blue.fsf", UserStyleFolder() + "Red.fsf"));
    OpenScreen();
    removeRow("Red.fsf");
    EXPECT_FALSE(QFile::exists(UserStyleFolder() + "Red.fsf"));
    EXPECT_EQ(CoreSoft->SysOp->StyleFile, "Blue.fsf");
    removeRow("Blue.fsf");
    EXPECT_TRUE(CoreSoft->SysOp->StyleFile.isEmpty());
    EXPECT_FALSE(QFile::exists(UserStyleFolder() + "Blue.fsf"));
    // The server still offers Blue.fsf, so its row remains after the removal and only loses the
    // installed mark.
    EXPECT_FALSE(frame->RowDetail(RowOfFile("Blue.fsf")).contains("已安裝"));
    EXPECT_FALSE(frame->DelSB->isEnabled()) << "nothing left to remove";
    testpics::Save(form.get(), QStringLiteral("style-after-uninstall"));
}

TEST_F(StyleDownloadTest, UnsafeOrBrokenPackagesInstallNothing)
{
    StartForm();
    const QByteArray style = StyleJson("Bad");
    // The first three packages hold a good Bad.fsf beside the entry to be refused, so a package
    // has to be refused as a whole: unpacking just its good part would fail the check below. The
    // last one is a good archive that only the status 500 spoils.
    const struct
    {
        const char *Why;
        QByteArray Body;
        int Status;
    } cases[] = {
        {"an entry climbing out", MakeZip({{"Bad.fsf", style}, {"../Escape.fsf", style}}), 200},
        {"an absolute entry", MakeZip({{"Bad.fsf", style}, {"/tmp/Escape.fsf", style}}), 200},
        {"a link entry", MakeZip({{"Bad.fsf", style}, {"Link.fsf", "/etc/passwd"}}, {"Link.fsf"}), 200},
        {"no zip archive", QByteArray("<html>moved</html>"), 200},
        {"an error status", MakeZip({{"Bad.fsf", style}}), 500},
    };
    for (const auto &c : cases) {
        server.Serve("/bad.zip", c.Body, c.Status);
        ServeList({{"壞", "Bad.fsf", "/bad.zip"}});
        OpenScreen();
        // Every case uses the same path, so requests of earlier cases are in the count. Waiting
        // for a higher number and for the message together makes sure that the message belongs to
        // this case's download.
        const int asked = PackageRequests("/bad.zip");
        Choose("Bad.fsf");
        frame->OkButtonClick();
        ASSERT_TRUE(WaitFor([&] {
            return PackageRequests("/bad.zip") > asked && Attached(frame->MessageBoxFrame.Frame());
        })) << c.Why;
        EXPECT_EQ(closed, 0) << c.Why;
        EXPECT_FALSE(QFile::exists(UserStyleFolder() + "Bad.fsf")) << c.Why;
        EXPECT_FALSE(QFile::exists(UserFolder() + "Escape.fsf")) << c.Why;
        EXPECT_FALSE(QFile::exists(UserStyleFolder() + "Link.fsf")) << c.Why;
        frame->MessageBoxFrame->OkButton->click();
        WaitForRelease();
        // The refused package leaves the screen open, so it is closed here for the next case. The
        // counter then goes back to 0 because each case expects 0 after its own failure.
        frame->CancelButtonClick();
        closed = 0;
        WaitForRelease();
    }
}

// The list comes from a server, so a file name in it may lead out of the style folder. The user's
// database stands for such a target: the file functions are tried directly first, then the screen
// with a list that carries the name.
TEST_F(StyleDownloadTest, AFileNameOutsideTheStyleFolderIsNeverDeleted)
{
    StartForm();
    const QString database = UserFolder() + "VojBir.sqlite";
    // Without this the last check would prove nothing about deletion, as the file might never have
    // been there.
    ASSERT_TRUE(QFile::exists(database));
    EXPECT_FALSE(RemoveStyleFile("../VojBir.sqlite"));
    EXPECT_TRUE(FindStyleFile("../VojBir.sqlite").isEmpty());
    ServeList({{"惡意", "../VojBir.sqlite", "/x.zip"}});
    OpenScreen();
    EXPECT_FALSE(frame->DelSB->isEnabled());
    // Calls the handler directly, past the disabled button, so the handler has to refuse by
    // itself.
    frame->DelSBClick();
    EXPECT_FALSE(Attached(frame->MessageDlgFrame.Frame())) << "no such style to remove";
    WaitForRelease();
    EXPECT_TRUE(QFile::exists(database));
}

// The styles delivered with the program belong to its folder: the screen
// does not offer to remove them, and the choice stays with nothing to
// restart for, as the main menu opens the screen.
TEST_F(StyleDownloadTest, ADeliveredStyleIsNotOfferedForRemoval)
{
    RegisterShellScreens();
    StartForm();
    // Set before the screen opens, since the opening screen selects the row of the stored style.
    CoreSoft->SysOp->StyleFile = QStringLiteral("Light.fsf");
    form->MenuButton->click();
    // Item 8 leads to the style screen. The form supplies the frame here, so the fixture's list
    // address is not set on it.
    form->MenuFrame->MenuListViewItemClickEx(8, false);
    frame = qobject_cast<TStyleDownloadFrame *>(form->ModuleScreenFrame(TModuleScreenKind::StyleDownload));
    ASSERT_TRUE(frame && Attached(frame));
    const int light = RowOfFile(QStringLiteral("Light.fsf"));
    ASSERT_EQ(frame->SelectedRow(), light);
    EXPECT_FALSE(frame->DelSB->isEnabled());
    frame->DelSBClick();
    EXPECT_FALSE(Attached(frame->MessageDlgFrame.Frame()));
    EXPECT_EQ(CoreSoft->SysOp->StyleFile, QStringLiteral("Light.fsf"));
    EXPECT_TRUE(frame->RowDetail(light).startsWith(QStringLiteral("（已安裝）")));
    EXPECT_TRUE(QFile::exists(StyleFolder() + "Light.fsf"));
    // A style the user installed can be removed.
    ASSERT_TRUE(QDir().mkpath(UserStyleFolder()));
    // The same content under a new name in the user's folder: only the place of the file differs
    // from the delivered style, and that decides whether it can be removed.
    ASSERT_TRUE(QFile::copy(StyleFolder() + "Light.fsf", UserStyleFolder() + "Mine.fsf"));
    // The rows were read when the screen opened, before the copy existed; without reading them
    // again Choose would find no row.
    frame->LoadStyleList();
    Choose(QStringLiteral("Mine.fsf"));
    EXPECT_TRUE(frame->DelSB->isEnabled());
    frame->CancelButtonClick();
    WaitForRelease();
    // The form may not have made its dialog yet, so the pointer is tested before its frame.
    EXPECT_FALSE(form->MessageDlgFrame && Attached(form->MessageDlgFrame.Frame())) << "no restart question";
}

TEST_F(StyleDownloadTest, ListFailuresAreToldAndTheInstalledStylesStay)
{
    StartForm();
    // No list has been served yet, so the request fails. The message is checked with no wait:
    // ShowFrame has to be done with the list when it returns.
    OpenScreen();
    ASSERT_TRUE(Attached(frame->MessageBoxFrame.Frame()));
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), "網路連線逾時！");
    frame->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    EXPECT_EQ(closed, 0) << "a failed list leaves the screen open";
    EXPECT_EQ(frame->Rows.size(), InstalledStyles().size()) << "the installed styles are listed all the same";
    frame->CancelButtonClick();
    WaitForRelease();
    // A list that came once and fails on the next opening keeps its rows.
    ServeList({{"藍色", "Blue.fsf", "/blue.zip"}});
    OpenScreen();
    ASSERT_GE(RowOfFile("Blue.fsf"), 0);
    frame->CancelButtonClick();
    WaitForRelease();
    server.Serve("/styles.xml", QByteArray(), 404);
    OpenScreen();
    ASSERT_TRUE(Attached(frame->MessageBoxFrame.Frame()));
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), "網路連線逾時！");
    EXPECT_GE(RowOfFile("Blue.fsf"), 0) << "the rows the list had stay";
    // The installed styles plus the one offered row kept from the earlier opening.
    EXPECT_EQ(frame->Rows.size(), InstalledStyles().size() + 1);
    testpics::Save(form.get(), QStringLiteral("style-after-failed-list"));
    frame->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    frame->CancelButtonClick();
    WaitForRelease();
    const int closedBefore = closed;
    // This list still arrives and parses, but holds only the Note item. That is a different case
    // from a failed request and has its own message.
    ServeList({});
    OpenScreen();
    ASSERT_TRUE(Attached(frame->MessageBoxFrame.Frame()));
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), "沒有介面樣式可供下載！");
    frame->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    EXPECT_EQ(closed, closedBefore) << "the installed styles can still be chosen";
}

TEST_F(StyleDownloadTest, WithoutASiteTheInstalledStylesAreListedAndChosen)
{
    StartForm();
    // Made by hand because OpenScreen would set a list address, and this test needs the frame
    // without one.
    frame = new TStyleDownloadFrame(form.get());
    ASSERT_TRUE(StyleListUrl().isEmpty()) << "a fresh install has no site";
    frame->ShowFrame(QString(), [this](QObject *) { ++closed; });
    EXPECT_FALSE(Attached(frame->MessageBoxFrame.Frame())) << "nothing to say: no site is needed here";
    const QList<TStyleRow> installed = InstalledStyles();
    ASSERT_GE(installed.size(), 2);
    ASSERT_EQ(frame->Rows.size(), installed.size());
    const int light = RowOfFile("Light.fsf");
    ASSERT_GE(light, 0);
    EXPECT_EQ(frame->Rows.at(light).Name, "Light") << "the name the file gives itself";
    EXPECT_EQ(frame->SelectedRow(), RowOfFile("Android.fsf"));
    testpics::Save(form.get(), QStringLiteral("style-installed"));
    Choose("Light.fsf");
    frame->OkButtonClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CoreSoft->SysOp->StyleFile, "Light.fsf");
    EXPECT_EQ(TStyleManager::ActiveStyle()->objectName(), "Light");
    EXPECT_TRUE(server.Requests().isEmpty());
}

// The chosen style shows at once; when the settings cannot keep it the
// screen says so before it closes.
TEST_F(StyleDownloadTest, AChoiceTheSettingsCannotKeepIsToldBeforeClosing)
{
    StartForm();
    frame = new TStyleDownloadFrame(form.get());
    frame->ShowFrame(QString(), [this](QObject *) { ++closed; });
    // A folder at the path of the settings file makes saving fail, as a folder cannot be opened
    // for writing as a file.
    const QString sysFile = TSysOp::SysOpSectPathFile(CoreSoft->SysOp->MpOpSectSrn);
    QFile::remove(sysFile);
    ASSERT_TRUE(QDir().mkpath(sysFile));
    Choose("Light.fsf");
    frame->OkButtonClick();
    EXPECT_EQ(TStyleManager::ActiveStyle()->objectName(), "Light");
    ASSERT_TRUE(Attached(frame->MessageBoxFrame.Frame()));
    EXPECT_TRUE(frame->MessageBoxFrame->CaptionLabel->text().startsWith("儲存檔案錯誤！\n"));
    // The screen stays open behind the message and closes only after its OK button.
    EXPECT_EQ(closed, 0);
    frame->MessageBoxFrame->OkButton->click();
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    // The folder must go again, or the settings could not be saved at this path afterwards.
    ASSERT_TRUE(QDir(sysFile).removeRecursively());
}

// Opened from the main menu: leaving the screen without a change asks
// nothing; a style chosen there asks whether to restart for it.
TEST_F(StyleDownloadTest, TheMainMenusStyleScreenAsksToRestartOnlyForAChangedStyle)
{
    RegisterShellScreens();
    StartForm();
    // Fetches the frame again at each opening instead of relying on the pointer from the last one.
    const auto open = [this] {
        form->MenuButton->click();
        form->MenuFrame->MenuListViewItemClickEx(8, false);
        frame = qobject_cast<TStyleDownloadFrame *>(form->ModuleScreenFrame(TModuleScreenKind::StyleDownload));
        return frame && Attached(frame);
    };
    // The form uses one dialog for several questions, so its caption is compared too; being
    // attached alone would not show that it asks about the restart.
    const auto asked = [this] {
        return form->MessageDlgFrame && Attached(form->MessageDlgFrame.Frame()) &&
               form->MessageDlgFrame->CaptionLabel->text() == Translate(QStringLiteral("Restart"));
    };
    ASSERT_TRUE(open());
    frame->CancelButtonClick();
    WaitForRelease();
    EXPECT_FALSE(asked()) << "nothing changed";
    ASSERT_TRUE(open());
    Choose(QStringLiteral("Android.fsf"));
    frame->OkButtonClick();
    WaitForRelease();
    EXPECT_FALSE(asked()) << "the style in force chosen again";
    ASSERT_TRUE(open());
    Choose(QStringLiteral("Light.fsf"));
    frame->OkButtonClick();
    WaitForRelease();
    EXPECT_EQ(CoreSoft->SysOp->StyleFile, QStringLiteral("Light.fsf"));
    EXPECT_TRUE(asked());
    testpics::Save(form.get(), QStringLiteral("style-restart-question"));
    // Declines the restart, so the test ends with the form still running.
    form->MessageDlgFrame->CancelButton->click();
    WaitForRelease();
}

// A style on this machine with no picture from the site shows itself: its
// ground, its chosen row and pressed button in its selection colour; each
// style its own, in each style and language of the screen.
TEST_F(StyleDownloadTest, EachStyleOnThisMachineShowsItsOwnPreview)
{
    StartForm();
    frame = new TStyleDownloadFrame(form.get());
    // Ground and Selection are RRGGBB without alpha, as these two delivered files are expected to
    // show them. A changed colour in a file needs the same change here.
    const struct
    {
        const char *File;
        QRgb Ground, Selection;
    } styles[] = {{"Android.fsf", 0x303030, 0x64B5F6}, {"Light.fsf", 0xF5F5F5, 0x1565C0}};
    // The screen is shown and closed once per style and language, and both files are previewed
    // each time. The previews must keep their own colours whichever style the screen itself wears.
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame->ShowFrame(QString(), [this](QObject *) { ++closed; });
        for (const auto &style : styles) {
            SCOPED_TRACE((Tag + QLatin1Char(' ') + QLatin1String(style.File)).toStdString());
            Choose(QLatin1String(style.File));
            const QImage shown = frame->PreviewImage->pixmap().toImage();
            ASSERT_FALSE(shown.isNull()) << "the preview pane stays empty";
            // Looks near the lower left corner, where the ground is expected to be bare. The mask
            // drops the alpha byte: 0xFF303030 becomes 0x303030.
            EXPECT_EQ(shown.pixel(2, shown.height() - 3) & 0xFFFFFF, style.Ground);
            bool selection = false;
            // One pixel of the exact colour is enough; both loops stop at the first.
            for (int y = 0; y < shown.height() && !selection; ++y)
                for (int x = 0; x < shown.width() && !selection; ++x)
                    selection = (shown.pixel(x, y) & 0xFFFFFF) == style.Selection;
            EXPECT_TRUE(selection) << "the chosen row in the style's selection colour";
            testpics::Save(form.get(), QStringLiteral("style-preview-%1-%2").arg(Tag, QLatin1String(style.File)));
        }
        frame->CancelButtonClick();
        WaitForRelease();
    });
}

} // namespace
