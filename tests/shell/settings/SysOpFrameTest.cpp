// The settings screen as a user drives it: pages and sub-pages, the
// sub-dialogs, questions and resets, the password, the logo menu, and the
// saving on every close.
#include "SettingsFixture.h"
#include "support/UserWords.h"
#include "support/Pictures.h"
#include "support/StyleScope.h"
#include "support/TestEnv.h"
#include "support/WindowKeys.h"

#include "shell/settings/FrmChange4.h"
#include "shell/settings/FrmColor.h"
#include "shell/settings/FrmDgHide.h"
#include "shell/settings/FrmFont.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/FrmSysOpRow.h"
#include "shell/settings/VojOpDisplay.h"
#include "shell/settings/VojOpPages.h"
#include "shell/settings/VojOpResets.h"
#include "core/cloud/VojSecretStore.h"
#include "shell/settings/VojSettingsScreen.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/main/VojModuleScreens.h"

#include "controls/style/VojImageDM.h"
#include "controls/style/VojStyleManager.h"
#include "controls/toast/VojToastParts.h"
#include "core/soft/VojSoft.h"
#include "engines/cmdj/VojCMDJ.h"
#include "engines/fate/VojFate.h"
#include "engines/fate/VojFateOp.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/platform/VojFuncFont.h"
#include "foundation/widgets/VojFontListBox.h"
#include "foundation/platform/VojStartup.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/TextFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QFontDatabase>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>

#include <sqlite3.h>

#include <algorithm>

namespace {

struct Closes
{
    QList<int> Results;
    TNotifyEvent Handler(TSysOpFrame *Frame)
    {
        return [this, Frame](QObject *) { Results.append(Frame->ModalResult); };
    }
};

// The web addresses handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Catch(const QUrl &Url) { Urls << Url; }
};

QByteArray ReadAll(const QString &File)
{
    QFile f(File);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class SysOpFrameTest : public SettingsTest
{
protected:
    // The page is attached to the host form, which frees it with itself.
    void TearDown() override
    {
        page.reset();
        SettingsTest::TearDown();
    }
    void ShowTop()
    {
        page = std::make_unique<TSysOpFrame>();
        page->ShowFrame(Translate(QStringLiteral("Option")), closes.Handler(page.get()), 0, SysOpStr(), 0xFFFFFF00,
                        false);
        QCoreApplication::processEvents();
    }
    void Tap(TSysOpFrame *Page, const QString &Key)
    {
        const int row = Page->RowOf(Key);
        ASSERT_GE(row, 0) << Key.toStdString();
        Page->OpListView->setCurrentRow(row);
        Page->OpListViewItemClickEx(row);
        QCoreApplication::processEvents();
    }
    static QString Detail(TSysOpFrame *Page, const QString &Key) { return Page->RowWidget(Page->RowOf(Key))->Detail(); }
    static bool Attached(const TVojFrame *Frame) { return Frame && Frame->IsAttached() && Frame->isVisible(); }
    // The settings screen through its module-screen entry, as the main form
    // opens it; its closes append their results to Results.
    TSysOpFrame *OpenAsTheMainFormDoes(std::unique_ptr<TVojFrame> &Frame, QList<int> &Results)
    {
        RegisterSettingsScreen();
        const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
        if (!entry)
            return nullptr;
        Frame.reset(entry->Create(form.get()));
        auto *top = static_cast<TSysOpFrame *>(Frame.get());
        entry->Show(Frame.get(), {Translate(QStringLiteral("Option")), 0, 0},
                    [&Results, top](QObject *) { Results << top->ModalResult; });
        return top;
    }

    std::unique_ptr<TSysOpFrame> page;
    Closes closes;
};

TEST_F(SysOpFrameTest, TopPageShowsEveryRowWithItsValue)
{
    ShowTop();
    EXPECT_EQ(page->OpListView->count(), int(ParseOpPage(SysOpStr()).Items.size()));
    EXPECT_FALSE(page->CheckToolBar->isVisible());
    soft->SysOp->MpFontScale = 0.95f;
    page->OpToForm();
    EXPECT_EQ(Detail(page.get(), QStringLiteral("MpFontScale")), QStringLiteral("95%（預設／默認）"));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("MpMark")), Translate(QStringLiteral("SetNo")));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("Password")), Translate(QStringLiteral("PasswordOff")));
    EXPECT_TRUE(page->RowWidget(page->RowOf(QStringLiteral("BgOp")))->A->isVisible());
    EXPECT_TRUE(page->RowWidget(page->RowOf(QStringLiteral("MpTitle[Color]")))->Swatch->isVisible());
    testpics::Save(page.get(), QStringLiteral("settings-top"));
    page->OpListView->scrollToBottom();
    testpics::Save(page.get(), QStringLiteral("settings-top-bottom"));
}

// The dictionary row counts the characters; a dictionary that cannot be
// read says so rather than showing a count it could not make.
TEST_F(SysOpFrameTest, DictionaryRowSaysWhenTheDictionaryCannotBeRead)
{
    RegisterSettingsScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
    ASSERT_TRUE(entry);
    const QString dictionary = UserFolder() + QStringLiteral("VojWord.sqlite");
    const auto writeDictionary = [&dictionary](int Words) {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(dictionary.toUtf8().constData(), &db), SQLITE_OK);
        QString script = QStringLiteral("CREATE TABLE Word (tWord TEXT);");
        for (int i = 0; i < Words; ++i)
            script += QStringLiteral("INSERT INTO Word (tWord) VALUES ('%1');").arg(i);
        const int rc = sqlite3_exec(db, script.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    };
    struct Case
    {
        const char *Name;
        int Words;        // a dictionary of that many characters; -1 none
        QByteArray Bytes; // else these bytes in its place
        QString Shown;
    };
    const std::vector<Case> cases{
        {"three characters", 3, {}, QStringLiteral("(共 3 字)")},
        {"empty", 0, {}, QStringLiteral("(共 0 字)")},
        {"not a database", -1, QByteArray(4096, 'x'), QStringLiteral("(字典無法讀取)")},
        {"missing", -1, {}, QStringLiteral("(字典無法讀取)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        soft->VojDB->CloseWordDB();
        QFile::remove(dictionary);
        if (c.Words >= 0) {
            writeDictionary(c.Words);
        } else if (!c.Bytes.isEmpty()) {
            QFile file(dictionary);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Bytes);
        }
        soft->VojDB->OpenWordDB();
        std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
        entry->Show(frame.get(), {Translate(QStringLiteral("Option")), 0, 0}, [](QObject *) {});
        auto *top = static_cast<TSysOpFrame *>(frame.get());
        EXPECT_EQ(Detail(top, QStringLiteral("WordList")), c.Shown);
        top->CancelButton->click();
        WaitForRelease();
    }
    soft->VojDB->CloseWordDB();
    QFile::remove(dictionary);
    ClearModuleScreens();
}

TEST_F(SysOpFrameTest, EveryRowWithAnIconKindShowsItsPicture)
{
    // Module kinds take the module pictures; the other kinds their signs.
    InitImageDM();
    const std::optional<TOpSubPage> natal = OpSubPage(QStringLiteral("BgOp"));
    ASSERT_TRUE(natal);
    struct PageCase
    {
        const char *What;
        int Module;
        QString Text;
    };
    const PageCase pages[] = {{"top page", 0, SysOpStr()}, {"natal page", natal->Module, natal->OpStr}};
    for (const PageCase &c : pages) {
        page = std::make_unique<TSysOpFrame>();
        page->ShowFrame(QString::fromLatin1(c.What), closes.Handler(page.get()), c.Module, c.Text, 0xFFFFFF00, false);
        int shown = 0;
        for (int row = 0; row < page->OpListView->count(); ++row) {
            const TOpItem &op = page->Item(row);
            if (op.IsHeading() || op.Kind.isEmpty() || page->RowWidget(row)->I->isHidden())
                continue;
            EXPECT_FALSE(page->RowWidget(row)->I->pixmap().isNull()) << c.What << " " << op.KeyID.toStdString();
            ++shown;
        }
        EXPECT_GT(shown, 5) << c.What;
        testpics::Save(page.get(), QStringLiteral("settings-icons-%1").arg(c.Module));
    }
    DoneImageDM();
}

// A module's settings row shows that module's picture (the icon names are
// the icons' own, not module numbers).
TEST_F(SysOpFrameTest, ModuleSettingsRowsShowTheirModulesPictures)
{
    InitImageDM();
    ShowTop();
    const std::pair<const char *, int> rows[] = {
        {"BgOp", 1},       {"GvOp", 3},       {"NameOp", 6},     {"SeldayOp", 4},   {"DivinOp", 5}, {"PlumOp", 15},
        {"BgDivinOp", 16}, {"GvDivinOp", 3},  {"CMDJOp", 2},     {"SixzOp", 12},    {"GoldOp", 11}, {"HouseOp21", 8},
        {"HouseOp22", 9},  {"HouseOp23", 10}, {"HouseOp61", 21}, {"HouseOp60", 20},
    };
    for (const auto &[key, module] : rows) {
        SCOPED_TRACE(key);
        const int row = page->RowOf(QLatin1String(key));
        ASSERT_GE(row, 0);
        const QLabel *icon = page->RowWidget(row)->I;
        const QImage picture = ImageDM->SoftImageList.Bitmap(module);
        ASSERT_FALSE(picture.isNull());
        const QImage expected =
            QPixmap::fromImage(picture).scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        EXPECT_EQ(icon->pixmap().toImage(), expected);
    }
    DoneImageDM();
}

// In English the top page's rows, headings and values read in English: the
// page texts come from the delivered English table, and a caption missing
// from it shows here in Chinese. The settings group's name and the charts'
// own title are the user's texts (their defaults print on the charts) and
// stay as stored.
// A row whose caption and value do not both fit shows the value whole and
// ends the caption in "…"; every row of the six-line page, scrolled into
// view in turn, in English.
TEST_F(SysOpFrameTest, ARowTooNarrowForCaptionAndValueKeepsTheValueWhole)
{
    QStringList cut;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        page = std::make_unique<TSysOpFrame>();
        page->ShowFrame(QStringLiteral("Settings"), closes.Handler(page.get()), 5, DivinOpStr(), 0xFFFFFF00, false);
        // The page's designed width, as on a phone-sized window.
        page->resize(360, 600);
        QCoreApplication::processEvents();
        for (int row = 0; row < page->OpListView->count(); ++row) {
            page->OpListView->scrollToItem(page->OpListView->item(row));
            QCoreApplication::processEvents();
            const TOpRowWidget *widget = page->RowWidget(row);
            const auto *value = widget ? widget->findChild<QLabel *>(QStringLiteral("D")) : nullptr;
            if (value && value->isVisible() && value->width() < value->sizeHint().width())
                cut << Tag + QLatin1Char(' ') + page->Item(row).KeyID + QStringLiteral(": ") + value->text();
        }
        page.reset();
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SysOpFrameTest, TopPageInEnglishShowsNoChinese)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    ShowTop();
    // The section's own name, as the caption shows it in English.
    const QStringList own{Detail(page.get(), QStringLiteral("MpOpSectName")),
                          Detail(page.get(), QStringLiteral("MpTitle")), soft->SysOp->MpOpSectShow(),
                          soft->SysOp->WithMpOpSect(QString()) + QLatin1Char(')')};
    QStringList han = englishforms::HanTexts(page.get());
    han.removeIf([&own](const QString &Line) {
        return std::any_of(own.begin(), own.end(),
                           [&Line](const QString &Text) { return !Text.isEmpty() && Line.endsWith(Text); });
    });
    for (int row = 0; row < page->OpListView->count(); ++row)
        if (englishforms::HasHan(page->OpListView->item(row)->text()))
            han.append(QStringLiteral("heading: ") + page->OpListView->item(row)->text());
    EXPECT_TRUE(han.isEmpty()) << englishforms::Lines(han);
    soft->SysOp->MpFontScale = 0.95f;
    page->OpToForm();
    EXPECT_EQ(Detail(page.get(), QStringLiteral("MpFontScale")), QStringLiteral("95% (default)"));
    EXPECT_EQ(page->RowWidget(page->RowOf(QStringLiteral("BirRemind")))->T->text(),
              QStringLiteral("Birthday reminder"));
    testpics::Save(page.get(), QStringLiteral("settings-top-en"));
}

// In English every page the settings lead to reads in English: headings,
// captions, choices and the values shown, the rows of the list pages aside
// where they are the domain's terms. A text missing from the delivered
// table shows here with the page's first row.
TEST_F(SysOpFrameTest, EveryPageInEnglishShowsNoChineseBesideTheDomainTerms)
{
    englishforms::TEnglishScope english;
    GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    QList<std::pair<int, QString>> pages;
    QSet<QString> seen;
    CollectOpPages(SysOpStr(), 0, pages, seen);
    NowProDataDG = NowProDataID = -1;
    ASSERT_GT(pages.size(), 40);
    const QStringList terms = englishforms::OpPageTerms();
    const QStringList own{soft->SysOp->MpOpSectName, soft->SysOp->MpTitle, soft->SysOp->MpOpSectShow(),
                          soft->SysOp->WithMpOpSect(QString()) + QLatin1Char(')')};
    const auto chinese = [&terms, &own](QString Text) {
        for (const QString &mine : own)
            if (!mine.isEmpty() && Text.endsWith(mine))
                Text.chop(mine.size());
        return englishforms::HasHanBesideTerms(Text, terms);
    };
    QStringList han, cut;
    for (const auto &[module, text] : pages) {
        page = std::make_unique<TSysOpFrame>();
        // The school page opens with large rows, as the settings screen shows it.
        const bool large = text == CMDJSectOpStr();
        page->ShowFrame(QStringLiteral("Page"), closes.Handler(page.get()), module, text, 0xFFFFFF00, large);
        int first = 0;
        while (first + 1 < page->OpListView->count() && page->Item(first).IsHeading())
            ++first;
        const QString where = page->Item(first).KeyID + QStringLiteral(" page: ");
        QStringList texts = englishforms::HanTexts(page.get());
        for (int row = 0; row < page->OpListView->count(); ++row) {
            texts << page->Item(row).Text << page->Item(row).Items;
            if (const TOpRowWidget *widget = page->RowWidget(row))
                texts << widget->Detail();
        }
        for (const QString &shown : texts)
            if (chinese(shown))
                han.append(where + shown);
        QCoreApplication::processEvents();
        for (const QString &line : textfit::CutTexts(page.get()))
            cut.append(where + line);
    }
    han.removeDuplicates();
    EXPECT_TRUE(han.isEmpty()) << englishforms::Lines(han);
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);

    // Module pages as a user sees them.
    for (const char *key : {"BgOp", "CMDJOp", "GvOp", "NameOp"}) {
        const std::optional<TOpSubPage> sub = OpSubPage(QString::fromLatin1(key));
        ASSERT_TRUE(sub);
        page = std::make_unique<TSysOpFrame>();
        page->ShowFrame(QStringLiteral("Settings"), closes.Handler(page.get()), sub->Module, sub->OpStr, sub->Color,
                        false);
        testpics::Save(page.get(), QStringLiteral("settings-%1-en").arg(QString::fromLatin1(key)));
        page->OpListView->scrollToItem(page->OpListView->item(page->OpListView->count() / 2),
                                       QAbstractItemView::PositionAtTop);
        testpics::Save(page.get(), QStringLiteral("settings-%1-en-middle").arg(QString::fromLatin1(key)));
    }
}

TEST_F(SysOpFrameTest, EveryPageReadsInBothDeliveredStylesAndLanguages)
{
    QList<std::pair<int, QString>> pages;
    QSet<QString> seen;
    CollectOpPages(SysOpStr(), 0, pages, seen);
    NowProDataDG = NowProDataID = -1;
    ASSERT_GT(pages.size(), 40);
    QStringList faint;
    // The top page and every fourth page besides: each kind of row and
    // header shows, and the walk stays short.
    QList<std::pair<int, QString>> walked;
    for (qsizetype i = 0; i < pages.size(); i += 4)
        walked.append(pages[i]);
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        for (const auto &[module, text] : walked) {
            page = std::make_unique<TSysOpFrame>();
            page->ShowFrame(QStringLiteral("Page"), closes.Handler(page.get()), module, text, 0xFFFFFF00, false);
            // One value row chosen: its caption and value on the selection.
            for (int row = 0; row < page->OpListView->count(); ++row)
                if (page->RowWidget(row)) {
                    page->OpListView->setCurrentRow(row);
                    break;
                }
            const QString where = QStringLiteral("%1 page %2: ").arg(Tag, page->Item(0).Text);
            for (const QString &line : contrastwalk::Faint(page.get()))
                faint.append(where + line);
            if (text == walked.first().second)
                testpics::Save(page.get(), QStringLiteral("settings-") + Tag);
        }
    });
    faint.removeDuplicates();
    EXPECT_TRUE(faint.isEmpty()) << faint.size() << " faint texts:\n" << englishforms::Lines(faint.mid(0, 60));
}

TEST_F(SysOpFrameTest, ChoiceSubPageAndOkSaveTheChange)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("BirRemind"));
    EXPECT_EQ(page->OpCB->count(), 2);
    page->OpCBChange(1);
    EXPECT_TRUE(page->IsModify);
    EXPECT_EQ(Detail(page.get(), QStringLiteral("BirRemind")), QStringLiteral("開啟"));
    EXPECT_EQ(soft->SysOp->BirRemind, 0); // only the row until OK

    Tap(page.get(), QStringLiteral("BgOp"));
    TSysOpFrame *bazi = page->SysOpFrame.Frame();
    ASSERT_TRUE(bazi && bazi->isVisible());
    EXPECT_FALSE(page->DialogPanel->isVisible());
    EXPECT_EQ(bazi->OpVojSoft, 1);
    testpics::Save(bazi, QStringLiteral("settings-bazi-page"));
    bazi->CancelButton->click();
    WaitForRelease();
    EXPECT_TRUE(page->DialogPanel->isVisible());
    // The sub-page's close refreshed the rows: the unwritten choice is gone.
    EXPECT_EQ(Detail(page.get(), QStringLiteral("BirRemind")), QStringLiteral("關閉"));

    Tap(page.get(), QStringLiteral("BirRemind"));
    page->OpCBChange(1);
    page->OkButton->click();
    ASSERT_EQ(closes.Results, QList<int>{mrOk});
    RestartCore();
    EXPECT_EQ(soft->SysOp->BirRemind, 1);
}

TEST_F(SysOpFrameTest, BackWithAChangeAsksOnceClosesOnceAndSavesOnce)
{
    for (const bool save : {true, false}) {
        closes.Results.clear();
        ShowTop();
        const int before = soft->SysOp->ShowBirPhoto, chosen = (before + 1) % 3;
        Tap(page.get(), QStringLiteral("ShowBirPhoto"));
        page->OpCBChange(chosen);
        int key = vkEscape;
        QChar ch;
        page->FrameKeyUp(nullptr, key, ch, {});
        EXPECT_EQ(key, 0);
        ASSERT_TRUE(page->MessageDlgFrame && page->MessageDlgFrame->isVisible());
        EXPECT_TRUE(closes.Results.isEmpty());
        if (save)
            page->MessageDlgFrame->OkButton->click();
        else
            page->MessageDlgFrame->CancelButton->click();
        WaitForRelease();
        WaitForRelease();
        EXPECT_EQ(closes.Results, QList<int>{save ? mrOk : mrCancel});
        RestartCore();
        EXPECT_EQ(soft->SysOp->ShowBirPhoto, save ? chosen : before);
    }
}

TEST_F(SysOpFrameTest, ASaveThatFailsOnBackKeepsThePageAndSaysWhy)
{
    ShowTop();
    const int chosen = (soft->SysOp->ShowBirPhoto + 1) % 3;
    Tap(page.get(), QStringLiteral("ShowBirPhoto"));
    page->OpCBChange(chosen);
    // The settings file cannot be written: a folder stands in its place.
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(sysFile);
    ASSERT_TRUE(QDir().mkpath(sysFile));
    auto back = [this] {
        int key = vkEscape;
        QChar ch;
        page->FrameKeyUp(nullptr, key, ch, {});
        ASSERT_TRUE(page->MessageDlgFrame && page->MessageDlgFrame->isVisible());
        page->MessageDlgFrame->OkButton->click();
        WaitForRelease();
        WaitForRelease();
    };
    back();
    EXPECT_TRUE(closes.Results.isEmpty());
    EXPECT_TRUE(page->isVisible());
    ASSERT_TRUE(page->MessageBoxFrame && page->MessageBoxFrame->isVisible());
    EXPECT_TRUE(page->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！\n")));
    page->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    // Once the file can be written the same answer saves and closes.
    ASSERT_TRUE(QDir(sysFile).removeRecursively());
    back();
    EXPECT_EQ(closes.Results, QList<int>{mrOk});
    RestartCore();
    EXPECT_EQ(soft->SysOp->ShowBirPhoto, chosen);
}

// Every close of the page saves; when the section's file cannot be written
// the page stays and says so, whichever button closed it, as the program
// opens it from the main form.
TEST_F(SysOpFrameTest, OkAndCancelThatCannotSaveKeepThePageAndSayWhy)
{
    RegisterSettingsScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
    ASSERT_TRUE(entry);
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    const auto unwritable = [&sysFile] {
        QFile::remove(sysFile);
        return QDir().mkpath(sysFile);
    };
    const auto message = [](TSysOpFrame *Page) {
        return Page->MessageBoxFrame && Page->MessageBoxFrame->isVisible() ? Page->MessageBoxFrame->CaptionLabel->text()
                                                                           : QString();
    };
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
        auto *top = static_cast<TSysOpFrame *>(frame.get());
        QList<int> results;
        entry->Show(frame.get(), {Translate(QStringLiteral("Option")), 0, 0},
                    [&results, top](QObject *) { results << top->ModalResult; });
        const int chosen = (soft->SysOp->ShowBirPhoto + 1) % 3;
        Tap(top, QStringLiteral("ShowBirPhoto"));
        top->OpCBChange(chosen);
        ASSERT_TRUE(unwritable());
        QToolButton *button = ok ? top->OkButton : top->CancelButton;
        button->click();
        EXPECT_TRUE(results.isEmpty());
        EXPECT_TRUE(Attached(top));
        ASSERT_TRUE(top->MessageBoxFrame && top->MessageBoxFrame->isVisible());
        // In the screen's language, naming the file; the system's reason goes to the log.
        EXPECT_EQ(message(top), QStringLiteral("儲存檔案錯誤！\n") + QDir::toNativeSeparators(sysFile));
        testpics::Save(form.get(),
                       ok ? QStringLiteral("settings-save-failed-ok") : QStringLiteral("settings-save-failed-cancel"));
        top->MessageBoxFrame->OkButton->click();
        WaitForRelease();
        if (ok) {
            // OK keeps asking until the file can be written, then saves.
            button->click();
            EXPECT_TRUE(results.isEmpty());
            top->MessageBoxFrame->OkButton->click();
            WaitForRelease();
            ASSERT_TRUE(QDir(sysFile).removeRecursively());
            button->click();
            EXPECT_EQ(results, QList<int>{mrOk});
            RestartCore();
            EXPECT_EQ(soft->SysOp->ShowBirPhoto, chosen);
        } else {
            // The user was told: a second Cancel leaves.
            button->click();
            EXPECT_EQ(results, QList<int>{mrCancel});
            ASSERT_TRUE(QDir(sysFile).removeRecursively());
        }
        WaitForRelease();
    }
    ClearModuleScreens();
}

TEST_F(SysOpFrameTest, ConfirmedResetAndPasswordThatCannotSaveSayWhy)
{
    ShowTop();
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(sysFile);
    ASSERT_TRUE(QDir().mkpath(sysFile));
    Tap(page.get(), QStringLiteral("Password"));
    TPasswordFrame *frame = page->PasswordFrame.Frame();
    frame->PasswordEdit1->setText(QStringLiteral("abc1"));
    frame->PasswordEdit2->setText(QStringLiteral("abc1"));
    frame->OkButtonClick();
    ASSERT_TRUE(page->MessageBoxFrame && page->MessageBoxFrame->isVisible());
    EXPECT_TRUE(page->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！\n")));
    page->MessageBoxFrame->OkButtonClick();
    WaitForRelease();
    // A confirmed module reset closes its page only once the options are saved.
    Tap(page.get(), QStringLiteral("SixzOp"));
    TSysOpFrame *sixz = page->SysOpFrame.Frame();
    Tap(sixz, QStringLiteral("Def.Sixz"));
    sixz->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    WaitForRelease();
    EXPECT_TRUE(Attached(sixz));
    ASSERT_TRUE(sixz->MessageBoxFrame && sixz->MessageBoxFrame->isVisible());
    EXPECT_TRUE(sixz->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！\n")));
    ASSERT_TRUE(QDir(sysFile).removeRecursively());
}

TEST_F(SysOpFrameTest, OkAndCancelWriteSettingsThatReloadEqual)
{
    ShowTop();
    page->CancelButton->click();
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    const QString mpFile = TVojSoft::MpOpSectPathFile(soft->SysOp->MpOpSectSrn);
    const QByteArray sysCancel = ReadAll(sysFile), mpCancel = ReadAll(mpFile);
    ASSERT_FALSE(sysCancel.isEmpty());
    ASSERT_FALSE(mpCancel.isEmpty());
    RestartCore();
    ShowTop();
    page->OkButton->click();
    EXPECT_EQ(closes.Results, (QList<int>{mrCancel, mrOk}));
    EXPECT_EQ(ReadAll(sysFile), sysCancel);
    EXPECT_EQ(ReadAll(mpFile), mpCancel);
}

TEST_F(SysOpFrameTest, CheckListPageSelectsAllAndOkWritesEveryRow)
{
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("顯示星曜"), closes.Handler(page.get()), 3,
                    StarShowOpStr(QStringLiteral("ShowStar")), 0xFFFFFF00, false);
    ASSERT_TRUE(page->CheckMode());
    EXPECT_TRUE(page->CheckToolBar->isVisible());
    EXPECT_EQ(page->OpListView->count(), 96);
    testpics::Save(page.get(), QStringLiteral("settings-stars-page"));
    page->UnSelAllButton->click();
    page->OkButton->click();
    for (int i = 0; i < 96; ++i)
        ASSERT_EQ(soft->VojFate->VojFateOp->ShowStar[size_t(i)], 0) << i;
    page->ShowFrame(QStringLiteral("顯示星曜"), closes.Handler(page.get()), 3,
                    StarShowOpStr(QStringLiteral("ShowStar")), 0xFFFFFF00, false);
    page->SelAllButton->click();
    // A tap on a row toggles it.
    Tap(page.get(), QStringLiteral("ShowStar.4"));
    EXPECT_EQ(page->Item(page->RowOf(QStringLiteral("ShowStar.4"))).Value.toInt(), 0);
    page->OkButton->click();
    EXPECT_EQ(soft->VojFate->VojFateOp->ShowStar[95], 1);
    EXPECT_EQ(soft->VojFate->VojFateOp->ShowStar[4], 0);
}

TEST_F(SysOpFrameTest, HiddenStemDialogRoundTripsItsValue)
{
    TDgHideFrame dialog;
    int closed = 0;
    for (const QString &value : {QStringLiteral("---"), QStringLiteral("041")}) {
        dialog.ShowFrame(
            QStringLiteral("子藏"), [&closed](QObject *) { ++closed; }, 1, value);
        dialog.OkButtonClick();
        EXPECT_EQ(dialog.DgHideData, value);
        EXPECT_EQ(dialog.DG, 1);
    }
    dialog.ShowFrame(
        QStringLiteral("子藏"), [](QObject *) {}, 1, QStringLiteral("041"));
    EXPECT_EQ(SelectedRow(dialog.ListView_[0]), 0);
    EXPECT_EQ(SelectedRow(dialog.ListView_[1]), 4);
    EXPECT_EQ(SelectedRow(dialog.ListView_[2]), 1);
    testpics::Save(&dialog, QStringLiteral("settings-dialog-hidden-stems"));
    EXPECT_EQ(closed, 2);
}

TEST_F(SysOpFrameTest, HiddenStemRowsTakeTheDialogValueAndRebuildTheTable)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("BgOp"));
    TSysOpFrame *bazi = page->SysOpFrame.Frame();
    Tap(bazi, QStringLiteral("DgHide"));
    TSysOpFrame *stems = bazi->SysOpFrame.Frame();
    ASSERT_TRUE(stems);
    Tap(stems, QStringLiteral("DgHideData.1"));
    TDgHideFrame *dialog = stems->DgHideFrame.Frame();
    ASSERT_TRUE(dialog && dialog->isVisible());
    SelectRow(dialog->ListView_[0], 10);
    SelectRow(dialog->ListView_[1], 10);
    SelectRow(dialog->ListView_[2], 1);
    dialog->OkButtonClick();
    EXPECT_EQ(soft->VojFate->VojFateOp->DgHideData[1], QStringLiteral("--1"));
    const QString none = Translate(QStringLiteral("NoDgHide"));
    EXPECT_EQ(Detail(stems, QStringLiteral("DgHideData.1")),
              Term::Stem[1] + QChar(0x3000) + none + QChar(0x3000) + none + QChar(0x3000));
    testpics::Save(stems, QStringLiteral("settings-hidden-stems-page"));
}

// Return on the row opens the hidden-stem dialog, and the release of that
// key confirms nothing; Return on one of its lists takes all three lists.
TEST_F(SysOpFrameTest, HiddenStemDialogOpensAndConfirmsWithReturn)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("BgOp"));
    TSysOpFrame *bazi = page->SysOpFrame.Frame();
    ASSERT_TRUE(bazi);
    Tap(bazi, QStringLiteral("DgHide"));
    TSysOpFrame *stems = bazi->SysOpFrame.Frame();
    ASSERT_TRUE(stems);
    const QString before = soft->VojFate->VojFateOp->DgHideData[1];
    ASSERT_NE(before, QStringLiteral("1--"));
    stems->OpListView->setFocus();
    stems->OpListView->setCurrentRow(stems->RowOf(QStringLiteral("DgHideData.1")));
    testkeys::Click(form.get(), Qt::Key_Return);
    WaitForRelease();
    TDgHideFrame *dialog = stems->DgHideFrame.Frame();
    ASSERT_TRUE(Attached(dialog));
    EXPECT_EQ(soft->VojFate->VojFateOp->DgHideData[1], before);
    SelectRow(dialog->ListView_[0], 1);
    SelectRow(dialog->ListView_[1], 10);
    SelectRow(dialog->ListView_[2], 10);
    dialog->ListView_[2]->setFocus();
    testkeys::Click(form.get(), Qt::Key_Return);
    WaitForRelease();
    EXPECT_FALSE(Attached(dialog));
    EXPECT_TRUE(Attached(stems));
    EXPECT_EQ(dialog->ModalResult, mrOk);
    EXPECT_EQ(soft->VojFate->VojFateOp->DgHideData[1], QStringLiteral("1--"));
}

TEST_F(SysOpFrameTest, FourTransformationDialogCodesReachE)
{
    TChange4Frame dialog;
    dialog.ShowFrame(
        QStringLiteral("甲"), [](QObject *) {}, 1, QStringLiteral("0000"));
    for (QListWidget *list : dialog.ListView_)
        EXPECT_EQ(SelectedRow(list), 0);
    SelectRow(dialog.ListView_[3], TChange4Frame::StarCount - 1);
    dialog.OkButtonClick();
    EXPECT_EQ(dialog.C4, QStringLiteral("000e"));
    EXPECT_EQ(dialog.TG, 1);
    dialog.ShowFrame(
        QStringLiteral("甲"), [](QObject *) {}, 1, QStringLiteral("5a3e"));
    testpics::Save(&dialog, QStringLiteral("settings-dialog-four-transformations"));
}

// The font row opens the font list of the font settings: each family in
// its own face at the sample size, under its local name.
TEST_F(SysOpFrameTest, FontRowListsEveryFamilyByItsLocalNameAtTheSampleSize)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("SysFontOp"));
    TSysOpFrame *fontPage = page->SysOpFrame.Frame();
    ASSERT_TRUE(fontPage);
    Tap(fontPage, QStringLiteral("SysFont.1"));
    TFontFrame *fonts = fontPage->FontFrame.Frame();
    ASSERT_TRUE(fonts && fonts->isVisible());
    QStringList families;
    GetFontFamilyList(families, true);
    ASSERT_EQ(fonts->FontListView->count(), families.size() + 1);
    EXPECT_EQ(fonts->FontListView->item(0)->text(), Translate(QStringLiteral("DefFont")));
    for (int i = 1; i <= families.size(); ++i) {
        const QString entry = families.at(i - 1);
        const QListWidgetItem *item = fonts->FontListView->item(i);
        EXPECT_EQ(item->text(), Translate(QStringLiteral("FontSample")) + entry.section(u'=', 1)) << i;
        EXPECT_EQ(item->font().family(), entry.section(u'=', 0, 0)) << i;
        EXPECT_EQ(item->font().pointSize(), 20) << i;
    }
    // No two rows read alike: a condensed face is listed under its own name,
    // not its parent's.
    QSet<QString> texts;
    for (int i = 0; i < fonts->FontListView->count(); ++i) {
        const QString text = fonts->FontListView->item(i)->text();
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        texts.insert(text);
    }
    if (QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Condensed"))) {
        EXPECT_TRUE(texts.contains(Translate(QStringLiteral("FontSample")) + QStringLiteral("DejaVu Sans Condensed")));
        EXPECT_TRUE(texts.contains(Translate(QStringLiteral("FontSample")) + QStringLiteral("DejaVu Sans")));
    }
    testpics::Save(fonts, QStringLiteral("settings-font-list"));
    // The default row hands back the default family.
    SelectRow(fonts->FontListView, 0);
    fonts->OkButton->click();
    WaitForRelease();
    EXPECT_EQ(soft->SysOp->Font[1], DefFontName[1]);
}

TEST_F(SysOpFrameTest, FontAndColourDialogs)
{
    TFontFrame fonts;
    fonts.ShowFrame(
        QStringLiteral("介面字型"), [](QObject *) {}, QStringLiteral("NoSuchFamily"), DefFontName[0]);
    const int rows = fonts.FontListView->count();
    ASSERT_GE(rows, 2);
    // A family that is not installed falls back to the default row.
    EXPECT_EQ(SelectedRow(fonts.FontListView), 0);
    EXPECT_EQ(fonts.SelectedFamily(), DefFontName[0]);
    {
        const QString installed = fonts.FontListView->item(rows - 1)->data(Qt::UserRole).toString();
        TFontFrame other;
        other.ShowFrame(
            QStringLiteral("介面字型"), [](QObject *) {}, installed, DefFontName[0]);
        EXPECT_EQ(other.SelectedFamily(), installed);
    }
    SelectRow(fonts.FontListView, 1);
    const QString chosen = fonts.SelectedFamily();
    fonts.ShowFrame(
        QStringLiteral("介面字型"), [](QObject *) {}, QString(), DefFontName[0]);
    EXPECT_EQ(fonts.FontListView->count(), rows);
    EXPECT_EQ(fonts.SelectedFamily(), chosen);
    testpics::Save(&fonts, QStringLiteral("settings-dialog-font"));

    TColorFrame colours;
    colours.ShowFrame(
        QStringLiteral("顏色"), [](QObject *) {}, 0xFFFF0000);
    EXPECT_EQ(colours.SelectedColor(), 0xFFFF0000u);
    colours.ShowFrame(
        QStringLiteral("顏色"), [](QObject *) {}, 0xFF123456);
    EXPECT_EQ(colours.SelectedColor(), 0xFF123456u);
    testpics::Save(&colours, QStringLiteral("settings-dialog-colour"));
}

// The font and colour rows as a keyboard user drives them on the screen the
// main form opens: Esc closes the dialog alone and keeps the value, Return
// takes the chosen row, the row shows it, and the screen's OK stores it or
// says why it could not.
TEST_F(SysOpFrameTest, FontAndColourRowsTakeReturnAndEscAndStoreTheChoice)
{
    std::unique_ptr<TVojFrame> frame;
    QList<int> results;
    TSysOpFrame *top = OpenAsTheMainFormDoes(frame, results);
    ASSERT_TRUE(top);
    const auto key = [this](Qt::Key Key) {
        testkeys::Click(form.get(), Key);
        WaitForRelease();
    };

    Tap(top, QStringLiteral("SysFontOp"));
    TSysOpFrame *fontPage = top->SysOpFrame.Frame();
    ASSERT_TRUE(fontPage);
    const QString before = soft->SysOp->Font[1];
    Tap(fontPage, QStringLiteral("SysFont.1"));
    TFontFrame *fonts = fontPage->FontFrame.Frame();
    ASSERT_TRUE(Attached(fonts));
    const int last = fonts->FontListView->count() - 1;
    const QString family = fonts->FontListView->item(last)->data(FontItemDetailRole).toString();
    ASSERT_NE(family, before);
    fonts->FontListView->setFocus();
    SelectRow(fonts->FontListView, last);
    key(Qt::Key_Escape);
    EXPECT_FALSE(Attached(fonts));
    EXPECT_TRUE(Attached(fontPage));
    EXPECT_EQ(soft->SysOp->Font[1], before);

    Tap(fontPage, QStringLiteral("SysFont.1"));
    ASSERT_TRUE(Attached(fonts));
    EXPECT_EQ(SelectedRow(fonts->FontListView), last); // the reused dialog keeps its choice
    fonts->FontListView->setFocus();
    testpics::Save(form.get(), QStringLiteral("settings-font-dialog-from-its-row"));
    key(Qt::Key_Return);
    EXPECT_FALSE(Attached(fonts));
    ASSERT_TRUE(Attached(fontPage));
    EXPECT_EQ(fonts->ModalResult, mrOk);
    EXPECT_EQ(soft->SysOp->Font[1], family);
    EXPECT_TRUE(soft->SysOp->RestartSoft);
    EXPECT_TRUE(Detail(fontPage, QStringLiteral("SysFont.1")).contains(family));
    fontPage->OkButton->click();
    WaitForRelease();
    EXPECT_TRUE(results.isEmpty());

    Tap(top, QStringLiteral("BgOp"));
    TSysOpFrame *bazi = top->SysOpFrame.Frame();
    ASSERT_TRUE(bazi);
    Tap(bazi, QStringLiteral("FiveColor"));
    TSysOpFrame *colourPage = bazi->SysOpFrame.Frame();
    ASSERT_TRUE(colourPage);
    const std::uint32_t wood = soft->VojFate->VojFateOp->FiveColor[0];
    Tap(colourPage, QStringLiteral("Five[Color]0"));
    TColorFrame *colours = colourPage->ColorFrame.Frame();
    ASSERT_TRUE(Attached(colours));
    int teal = -1;
    for (int i = 0; i < colours->ColorListBox1->count() && teal < 0; ++i)
        if (colours->ColorListBox1->item(i)->text() == QStringLiteral("teal"))
            teal = i;
    ASSERT_GE(teal, 0);
    colours->ColorListBox1->setFocus();
    SelectRow(colours->ColorListBox1, teal);
    key(Qt::Key_Escape);
    EXPECT_FALSE(Attached(colours));
    EXPECT_TRUE(Attached(colourPage));
    EXPECT_EQ(soft->VojFate->VojFateOp->FiveColor[0], wood);

    Tap(colourPage, QStringLiteral("Five[Color]0"));
    ASSERT_TRUE(Attached(colours));
    colours->ColorListBox1->setFocus();
    SelectRow(colours->ColorListBox1, teal);
    testpics::Save(form.get(), QStringLiteral("settings-colour-dialog-from-its-row"));
    key(Qt::Key_Return);
    EXPECT_FALSE(Attached(colours));
    ASSERT_TRUE(Attached(colourPage));
    const std::uint32_t chosen = QColor(QStringLiteral("teal")).rgba();
    EXPECT_EQ(soft->VojFate->VojFateOp->FiveColor[0], chosen);
    const QLabel *swatch = colourPage->RowWidget(colourPage->RowOf(QStringLiteral("Five[Color]0")))->Swatch;
    ASSERT_TRUE(swatch && swatch->isVisible());
    const QImage shown = swatch->pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2).rgba(), chosen);
    colourPage->OkButton->click();
    WaitForRelease();
    bazi->OkButton->click();
    WaitForRelease();

    // The screen's OK writes both; a file that cannot be written is told.
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(sysFile);
    ASSERT_TRUE(QDir().mkpath(sysFile));
    top->OkButton->click();
    EXPECT_TRUE(results.isEmpty());
    ASSERT_TRUE(top->MessageBoxFrame && top->MessageBoxFrame->isVisible());
    EXPECT_TRUE(top->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！\n")));
    top->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    ASSERT_TRUE(QDir(sysFile).removeRecursively());
    top->OkButton->click();
    EXPECT_EQ(results, QList<int>{mrOk});
    WaitForRelease();
    ClearModuleScreens();
    RestartCore();
    EXPECT_EQ(soft->SysOp->Font[1], family);
    EXPECT_EQ(soft->VojFate->VojFateOp->FiveColor[0], chosen);
}

// The font and colour dialogs opened from their rows in each delivered
// style and language: captions in the one language, texts readable.
TEST_F(SysOpFrameTest, FontAndColourDialogsReadInBothStylesAndLanguages)
{
    QStringList faults;
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        const bool english = Tag.endsWith(QStringLiteral("-en"));
        ShowTop();
        Tap(page.get(), QStringLiteral("SysFontOp"));
        TSysOpFrame *fontPage = page->SysOpFrame.Frame();
        ASSERT_TRUE(fontPage);
        Tap(fontPage, QStringLiteral("SysFont.1"));
        TFontFrame *fonts = fontPage->FontFrame.Frame();
        ASSERT_TRUE(Attached(fonts));
        if (english && fonts->CaptionLabel->text().contains(han))
            faults << Tag + ": font caption " + fonts->CaptionLabel->text();
        for (const QString &line : contrastwalk::Faint(fonts))
            faults << Tag + ": font " + line;
        testpics::Save(form.get(), QStringLiteral("settings-font-dialog-") + Tag);
        fonts->CancelButton->click();
        WaitForRelease();

        Tap(page.get(), QStringLiteral("BgOp"));
        TSysOpFrame *bazi = page->SysOpFrame.Frame();
        ASSERT_TRUE(bazi);
        Tap(bazi, QStringLiteral("FiveColor"));
        TSysOpFrame *colourPage = bazi->SysOpFrame.Frame();
        ASSERT_TRUE(colourPage);
        Tap(colourPage, QStringLiteral("Five[Color]0"));
        TColorFrame *colours = colourPage->ColorFrame.Frame();
        ASSERT_TRUE(Attached(colours));
        for (const QString &line : contrastwalk::Faint(colours))
            faults << Tag + ": colour " + line;
        testpics::Save(form.get(), QStringLiteral("settings-colour-dialog-") + Tag);
        colours->CancelButton->click();
        WaitForRelease();
        page.reset();
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SysOpFrameTest, PasswordIsSetCheckedAndClearedAgainstItsHash)
{
    ShowTop();
    const auto enter = [this](const QString &First, const QString &Second) {
        Tap(page.get(), QStringLiteral("Password"));
        TPasswordFrame *frame = page->PasswordFrame.Frame();
        frame->PasswordEdit1->setText(First);
        frame->PasswordEdit2->setText(Second);
        frame->OkButtonClick();
        const QString message = page->MessageBoxFrame->CaptionLabel->text();
        page->MessageBoxFrame->OkButtonClick();
        WaitForRelease();
        return message;
    };
    TSysOp &op = *soft->SysOp;
    EXPECT_EQ(enter(QStringLiteral("abc1"), QStringLiteral("abc2")), Translate(QStringLiteral("PasswordDiff")));
    EXPECT_FALSE(op.HasPassword());
    EXPECT_EQ(enter(QString(), QString()), Translate(QStringLiteral("PasswordDiff")));
    EXPECT_EQ(enter(QStringLiteral("abc1"), QStringLiteral("abc1")), Translate(QStringLiteral("PasswordSetOk")));
    EXPECT_TRUE(op.CheckPassword(QStringLiteral("abc1")));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("Password")), Translate(QStringLiteral("PasswordOn")));
    // The saved file holds no clear text.
    EXPECT_FALSE(ReadAll(TSysOp::SysOpSectPathFile(op.MpOpSectSrn)).contains("abc1"));
    EXPECT_EQ(enter(QStringLiteral("wrong"), QString()), Translate(QStringLiteral("PasswordError")));
    EXPECT_TRUE(op.CheckPassword(QStringLiteral("abc1")));
    EXPECT_EQ(enter(QStringLiteral("abc1"), QString()), Translate(QStringLiteral("PasswordCleared")));
    EXPECT_FALSE(op.HasPassword());
}

TEST_F(SysOpFrameTest, LoginResetDeletesTheCloudSignInsAndStays)
{
    QDir().mkpath(BackupFolder());
    for (const QString &file : CloudLoginFiles().mid(0, 2)) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("token=secret\n");
    }
    // and one login of the secret store
    ASSERT_TRUE(WriteLogin(QStringLiteral("VojCloud"), {{QStringLiteral("Id"), QStringLiteral("x")}}));
    ShowTop();
    Tap(page.get(), QStringLiteral("Def.Login"));
    ASSERT_TRUE(page->MessageDlgFrame && page->MessageDlgFrame->isVisible());
    page->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    for (const QString &file : CloudLoginFiles())
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString &key : LoginKeys()) {
        bool found = true;
        SecretStore().Read(key, &found);
        EXPECT_FALSE(found) << key.toStdString();
    }
    QStringList toasts;
    for (const TVojToastText *toast : form->findChildren<TVojToastText *>())
        toasts << toast->Text();
    EXPECT_TRUE(toasts.contains(QStringLiteral("刪除雲端硬碟登入密碼\n已刪除 3 個登入")))
        << toasts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(closes.Results.isEmpty());
    EXPECT_TRUE(page->isVisible());
}

TEST_F(SysOpFrameTest, ModuleResetClosesItsPageWithOk)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("SixzOp"));
    TSysOpFrame *sixz = page->SysOpFrame.Frame();
    soft->VojSixz->VojSixzOp().ShowTW = 2;
    Tap(sixz, QStringLiteral("Def.Sixz"));
    sixz->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    WaitForRelease();
    EXPECT_EQ(soft->VojSixz->VojSixzOp().ShowTW, 1);
    EXPECT_TRUE(page->DialogPanel->isVisible());
}

TEST_F(SysOpFrameTest, TextInputStoresTypedTextsAndIgnoresBlanks)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("MpTitle"));
    ASSERT_TRUE(page->InputDialog);
    page->InputDialog->setTextValue(QStringLiteral("  我的命盤 "));
    page->InputDialog->accept();
    EXPECT_EQ(soft->SysOp->MpTitle, QStringLiteral("我的命盤"));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("MpTitle")), QStringLiteral("我的命盤"));
    Tap(page.get(), QStringLiteral("MpTitle"));
    page->InputDialog->setTextValue(QStringLiteral("   "));
    page->InputDialog->accept();
    EXPECT_EQ(soft->SysOp->MpTitle, QStringLiteral("我的命盤"));
}

TEST_F(SysOpFrameTest, LogoMenuOffersEditSaveAndDeleteOnlyWithALogo)
{
    ShowTop();
    soft->SysOp->MpMark = QImage();
    Tap(page.get(), QStringLiteral("MpMark"));
    EXPECT_EQ(page->ImageCB->count(), 1);
    EXPECT_EQ(page->PhotoMenuID, 0);
    EXPECT_EQ(page->PhotoEditMenuID, -999);
    EXPECT_EQ(page->PhotoDelMenuID, -999);
    page->ImageCB->hidePopup();
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    soft->SysOp->MpMark = logo;
    Tap(page.get(), QStringLiteral("MpMark"));
    ASSERT_EQ(page->ImageCB->count(), 4);
    EXPECT_EQ(page->ImageCB->itemText(3), Translate(QStringLiteral("mmPhotoDel")));
    const QRect row = page->OpListView->visualItemRect(page->OpListView->item(page->RowOf(QStringLiteral("MpMark"))));
    EXPECT_EQ(page->ImageCB->width(), row.width() * 4 / 10);
    page->ImageCB->hidePopup();
    page->ImageCBChange(page->PhotoDelMenuID);
    page->MessageDlgFrame->OkButton->click();
    EXPECT_TRUE(soft->SysOp->MpMark.isNull());
    WaitForRelease();
    EXPECT_EQ(closes.Results, QList<int>{mrOk});
}

// The logo's chooser lists the picture kinds; a text file named as a
// picture, chosen for the logo, is told by its name and keeps the logo the
// charts print.
TEST_F(SysOpFrameTest, AnUnreadableLogoFileIsToldAndKeepsTheLogo)
{
    ShowTop();
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    soft->SysOp->MpMark = logo;
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("notes.png"));
    ASSERT_TRUE(testpics::WriteTextAsPicture(bad));
    Tap(page.get(), QStringLiteral("MpMark"));
    page->ImageCB->hidePopup();
    page->ImageCBChange(page->PhotoMenuID);
    ASSERT_TRUE(page->FileDialog);
    // The chooser lists the kinds the program reads, as the birth entry's
    // does, with no word of another language before them.
    ASSERT_EQ(page->FileDialog->nameFilters().size(), 1);
    const QString kinds = page->FileDialog->nameFilters().front();
    EXPECT_TRUE(kinds.startsWith(u'(') && kinds.contains(QLatin1String("*.png")) &&
                kinds.contains(QLatin1String("*.jpg")))
        << kinds.toStdString();
    emit page->FileDialog->fileSelected(bad);
    ASSERT_TRUE(page->MessageBoxFrame && page->MessageBoxFrame->IsAttached());
    EXPECT_EQ(page->MessageBoxFrame->CaptionLabel->text(),
              QStringLiteral("「notes.png」不是可讀取的圖檔，相片未變更。"));
    EXPECT_EQ(soft->SysOp->MpMark, logo);
    page->FileDialog->reject();
}

// The Esc that closes the logo menu closes only the menu: the screen, opened
// as the program opens it, stays and writes nothing; the next Esc closes it.
TEST_F(SysOpFrameTest, EscOnTheLogoMenuClosesOnlyTheMenu)
{
    RegisterSettingsScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
    ASSERT_TRUE(entry);
    std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
    auto *top = static_cast<TSysOpFrame *>(frame.get());
    QList<int> results;
    entry->Show(frame.get(), {Translate(QStringLiteral("Option")), 0, 0},
                [&results, top](QObject *) { results << top->ModalResult; });
    const QString sysFile = TSysOp::SysOpSectPathFile(soft->SysOp->MpOpSectSrn);
    QFile::remove(sysFile);
    Tap(top, QStringLiteral("MpMark"));
    QWidget *menu = top->ImageCB->view()->window();
    ASSERT_TRUE(menu->isVisible());
    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(results.isEmpty());
    EXPECT_TRUE(Attached(top));
    EXPECT_FALSE(top->MessageDlgFrame && top->MessageDlgFrame->isVisible());
    EXPECT_FALSE(QFile::exists(sysFile)); // nothing saved
    testpics::Save(form.get(), QStringLiteral("keys-logo-menu-closed-by-esc"));
    testkeys::Click(form.get(), Qt::Key_Escape);
    EXPECT_EQ(results, QList<int>{mrCancel});
    EXPECT_TRUE(QFile::exists(sysFile)); // the screen saves as it closes
    WaitForRelease();
    ClearModuleScreens();
}

// Saving the logo as a picture where no file can be written says so, in
// the screen's language and naming the file; the logo stays.
TEST_F(SysOpFrameTest, ALogoPictureThatCannotBeWrittenSaysWhy)
{
    RegisterSettingsScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
    ASSERT_TRUE(entry);
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    soft->SysOp->MpMark = logo;
    // A folder stands where the chosen file would go.
    const QString chosen = UserFolder() + QStringLiteral("logo");
    ASSERT_TRUE(QDir().mkpath(chosen + QStringLiteral(".png")));
    SetSavePanel([&chosen](const QString &) { return chosen; });
    std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
    auto *top = static_cast<TSysOpFrame *>(frame.get());
    entry->Show(frame.get(), {Translate(QStringLiteral("Option")), 0, 0}, [](QObject *) {});
    Tap(top, QStringLiteral("MpMark"));
    ASSERT_GE(top->SaveMpMenuID, 0);
    top->ImageCB->hidePopup();
    emit top->ImageCB->activated(top->SaveMpMenuID);
    ASSERT_TRUE(top->MessageBoxFrame && top->MessageBoxFrame->isVisible());
    EXPECT_EQ(top->MessageBoxFrame->CaptionLabel->text(),
              QStringLiteral("儲存檔案錯誤！\n") + QDir::toNativeSeparators(chosen + QStringLiteral(".png")));
    EXPECT_FALSE(soft->SysOp->MpMark.isNull());
    testpics::Save(form.get(), QStringLiteral("settings-logo-save-failed"));
    top->MessageBoxFrame->OkButton->click();
    WaitForRelease();
    // Cancelled in the panel: nothing to tell.
    SetSavePanel([](const QString &) { return QString(); });
    Tap(top, QStringLiteral("MpMark"));
    top->ImageCB->hidePopup();
    emit top->ImageCB->activated(top->SaveMpMenuID);
    EXPECT_FALSE(top->MessageBoxFrame->isVisible());
    SetSavePanel({});
    top->CancelButton->click();
    WaitForRelease();
    ClearModuleScreens();
}

TEST_F(SysOpFrameTest, MainFormKindOpensTheTopPage)
{
    ClearModuleScreens();
    RegisterSettingsScreen();
    const TModuleScreenEntry *entry = FindModuleScreen(TModuleScreenKind::SysOp);
    ASSERT_TRUE(entry);
    std::unique_ptr<TVojFrame> frame(entry->Create(form.get()));
    bool closed = false;
    entry->Show(frame.get(), {Translate(QStringLiteral("Option")), 0, 0}, [&closed](QObject *) { closed = true; });
    auto *top = static_cast<TSysOpFrame *>(frame.get());
    EXPECT_GE(top->RowOf(QStringLiteral("Def.All")), 0);
    top->CancelButton->click();
    EXPECT_TRUE(closed);
    ClearModuleScreens();
}

TEST_F(SysOpFrameTest, ResetAllRestoresEveryDefaultAndClosesWithOk)
{
    soft->SysOp->ShowBirPhoto = 2;
    soft->VojCMDJ->VojCMDJOp().DoorMode = 5;
    soft->VojFate->VojFateOp->BgBigMode = 4;
    // A light style chosen and showing; the default is a dark one. The
    // program's style folder holds the delivered styles.
    QDir().mkpath(StyleFolder());
    for (const QString &name : {QStringLiteral("Android.fsf"), QStringLiteral("Light.fsf")}) {
        QFile::remove(StyleFolder() + name);
        ASSERT_TRUE(QFile::copy(testenv::SourceDir() + QStringLiteral("/data/style/") + name, StyleFolder() + name));
    }
    soft->SysOp->StyleFile = QStringLiteral("Light.fsf");
    const TStyleScope scope;
    ASSERT_TRUE(TStyleManager::LoadActiveStyle(StyleFolder() + QStringLiteral("Light.fsf")));
    soft->IsStyleLight = true;
    ShowTop();
    Tap(page.get(), QStringLiteral("Def.All"));
    page->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    WaitForRelease();
    // The default style is on screen at once, not at the next start.
    ASSERT_NE(TStyleManager::ActiveStyle(), nullptr);
    EXPECT_EQ(TStyleManager::ActiveStyle()->objectName(), QStringLiteral("Android"));
    EXPECT_FALSE(soft->IsStyleLight);
    EXPECT_NE(soft->SysOp->StyleFile, QStringLiteral("Light.fsf"));
    EXPECT_EQ(soft->SysOp->ShowBirPhoto, 1);
    EXPECT_EQ(soft->VojCMDJ->VojCMDJOp().DoorMode, 0);
    EXPECT_EQ(soft->VojFate->VojFateOp->BgBigMode, 1);
    EXPECT_FALSE(page->IsModify);
    EXPECT_EQ(closes.Results, QList<int>{mrOk});
    RestartCore();
    EXPECT_EQ(soft->VojCMDJ->VojCMDJOp().DoorMode, 0);
}

TEST_F(SysOpFrameTest, TenStarRenameTakesTheTrimmedText)
{
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("十神名稱"), closes.Handler(page.get()), 1, TenStarShowOpStr(), 0xFFFFA500, false);
    Tap(page.get(), QStringLiteral("TenStarShow.3"));
    ASSERT_TRUE(page->InputDialog);
    EXPECT_EQ(page->InputDialog->textValue(), soft->VojFate->VojFateOp->TenStarShowStr[3]);
    page->InputDialog->setTextValue(QStringLiteral(" 傷 "));
    page->InputDialog->accept();
    EXPECT_EQ(soft->VojFate->VojFateOp->TenStarShowStr[3], QStringLiteral("傷"));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("TenStarShow.3")), QStringLiteral("傷"));
}

TEST_F(SysOpFrameTest, FourTransformationRowsShowTheStarsOfEachStem)
{
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("十干四化"), closes.Handler(page.get()), 3, Change4OpStr(), 0xFFFFFF00, false);
    ASSERT_EQ(page->OpListView->count(), 10);
    const QString value = ReadOpValue(Scope(3), QStringLiteral("C4.1")).toString();
    EXPECT_EQ(Detail(page.get(), QStringLiteral("C4.1")), Change4Text(value));
    EXPECT_EQ(Detail(page.get(), QStringLiteral("C4.1")).split(QLatin1Char(' ')).size(), 4);
    testpics::Save(page.get(), QStringLiteral("settings-four-transformations-page"));
}

// The school page lists every preset by what it sets, in the Qi Men page's
// words, with its number drawn as the row's picture; a tap asks, OK applies
// the preset, closes the school page and refreshes the page below.
TEST_F(SysOpFrameTest, QiMenSchoolPageSaysWhatEachPresetSetsAndAppliesIt)
{
    ShowTop();
    Tap(page.get(), QStringLiteral("CMDJOp"));
    TSysOpFrame *cmdj = page->SysOpFrame.Frame();
    ASSERT_TRUE(cmdj && cmdj->isVisible());
    Tap(cmdj, QStringLiteral("CMDJSect_"));
    TSysOpFrame *school = cmdj->SysOpFrame.Frame();
    ASSERT_TRUE(school && school->isVisible());
    EXPECT_EQ(school->OpVojSoft, 2);
    ASSERT_EQ(school->OpListView->count(), 2 + TVojCMDJOp::PresetCount + 1);
    for (int preset = 0; preset <= TVojCMDJOp::PresetCount; ++preset) {
        const int row = school->RowOf(QStringLiteral("CMDJSect.%1").arg(preset));
        ASSERT_GE(row, 0) << preset;
        EXPECT_EQ(school->OpListView->item(row)->sizeHint().height(), 100);
        TOpRowWidget *widget = school->RowWidget(row);
        EXPECT_EQ(widget->I->size(), QSize(60, 80));
        EXPECT_TRUE(widget->T->wordWrap());
        EXPECT_FALSE(widget->I->pixmap().isNull()) << preset;
        EXPECT_EQ(widget->T->text(), CMDJSectCaption(preset));
        EXPECT_TRUE(widget->T->text().startsWith(QStringLiteral("設為:"))) << preset;
    }
    // Two presets that keep the defaults, and presets that share their rules.
    const std::pair<int, const char *> captions[] = {
        {0, "設為:預設（默認）參數"},
        {23, "設為:預設（默認）參數（同 0）"},
        {12, "設為:方位顯示「上北下南」、日盤定局「置閏法」、九宮排法「方法3」、中宮天地盤「中宮及寄宮」"},
        {22, "設為:日盤定局「日家八門順逆」"},
        {9, "設為:時盤定局「拆補十辰一局」、中宮排法「寄四維」、年盤定局「一年一局」、月盤定局「十月一局」 +2"},
        {18, "設為:置閏天數「8.00」、年盤定局「一年一局」、月盤定局「十月一局」、日盤定局「拆補法」 +1"},
    };
    for (const auto &[preset, caption] : captions)
        EXPECT_EQ(CMDJSectCaption(preset), QString::fromUtf8(caption)) << preset;
    for (const auto &[later, earlier] : {std::pair{29, 1}, {30, 3}, {16, 6}, {14, 10}, {15, 10}})
        EXPECT_TRUE(CMDJSectCaption(later).endsWith(QStringLiteral("（同 %1）").arg(earlier))) << later;
    EXPECT_FALSE(CMDJSectCaption(10).contains(QStringLiteral("同")));
    // The hidden-stem rule and the hidden-stem display name what they do.
    EXPECT_EQ(CMDJSectRuleText(QStringLiteral("ATGMode"), 1), QStringLiteral("暗干換甲「換甲」"));
    EXPECT_EQ(CMDJSectRuleText(QStringLiteral("ShowATG"), 2), QStringLiteral("顯示暗干「陰盤暗干」"));
    testpics::Save(school, QStringLiteral("settings-cmdj-schools"));

    soft->VojCMDJ->VojCMDJOp().PosMode = 0;
    Tap(school, QStringLiteral("CMDJSect.12"));
    ASSERT_TRUE(Attached(school->MessageDlgFrame.Frame()));
    school->MessageDlgFrame->OkButton->click();
    WaitForRelease();
    WaitForRelease();
    const TVojCMDJOp &op = soft->VojCMDJ->VojCMDJOp();
    EXPECT_EQ(op.PosMode, 1);
    EXPECT_EQ(op.Gon9Mode, 2);
    EXPECT_EQ(op.Gon5TDMode, 2);
    EXPECT_FALSE(school->IsAttached()) << "a confirmed preset closes the school page";
    EXPECT_TRUE(cmdj->DialogPanel->isVisible());
    EXPECT_EQ(Detail(cmdj, QStringLiteral("PosMode")), QStringLiteral("上北下南"));
}

// The notes on the schools: the deployment's address in the browser, or, in
// the user's words, that the site is not set up when there is none.
TEST_F(SysOpFrameTest, SchoolNotesOpenTheirAddressOrSayWhatIsMissing)
{
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("奇門"), closes.Handler(page.get()), 2, CMDJSectOpStr(), 0xFFFFFF00, true);
    Tap(page.get(), QStringLiteral("CMDJSectDoc"));
    ASSERT_TRUE(Attached(page->MessageBoxFrame.Frame()));
    const QString said = page->MessageBoxFrame->CaptionLabel->text();
    EXPECT_EQ(said, Translate(QStringLiteral("NoSite")));
    EXPECT_FALSE(userwords::NamesASetting(said)) << said.toStdString();
    page->MessageBoxFrame->OkButton->click();
    WaitForRelease();

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Catch");
    {
        QFile ini(UserFolder() + QStringLiteral("Deploy.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Web]\nCMDJSectDocUrl=https://docs.example.org/qimen/schools\n");
    }
    InitConsts();
    Tap(page.get(), QStringLiteral("CMDJSectDoc"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QFile::remove(UserFolder() + QStringLiteral("Deploy.ini"));
    InitConsts();
    EXPECT_EQ(catcher.Urls, QList<QUrl>{QUrl(QStringLiteral("https://docs.example.org/qimen/schools"))});
    EXPECT_FALSE(Attached(page->MessageBoxFrame.Frame()));
}

// The house and date-selection pages read as their screens give them.
TEST_F(SysOpFrameTest, ModulePagesUseTheirOptionsOwnWords)
{
    const struct
    {
        const char *Page, *Key, *Caption, *Choices;
    } rows[] = {
        {"HouseOp22", "AccLoHiType", "衰旺計算", "依建檔日期之元運,依行運日期之元運"},
        {"HouseOp22", "Star9LoHiLevel", "衰旺等級", "旺生退衰死殺,旺生衰死"},
        {"HouseOp22", "ShowSKBoxAngleType", "玄空方盤山度", "山:度數 向:度數,山:度數 向:24山,山:24山 向:度數"},
        {"HouseOp22", "UserSK[Color]", "自訂玄空顏色", ""},
        {"HouseOp21", "ShowFollowSeat", "方盤隨坐山轉", "不隨坐山轉,隨坐山轉"},
        {"HouseOp21", "ShowBJSmallType", "小遊年顯示", "九星,遊年星"},
        {"HouseOp61", "GBStarNumSymbol", "紫白數字",
         "１２３４５６７８９,➀➁➂➃➄➅➆➇➈,❶❷❸❹❺❻❼❽❾,一二三四五六七八九,壹貳參肆伍陸柒捌玖"},
        {"HouseOp23", "CKChangeMode", "變局排法", "無變局,有變局 (卦末半山變局)"},
        {"HouseOp60", "DieCrimeSeat", "仙命：刑山", "不使用,使用 (藍色)"},
        {"HouseOp60", "HouseHourMode", "風水子時排法", "分早晚子,晚子算隔天"},
        {"SeldayOp", "UseKaiShiZT", "開市周堂", "不用,使用"},
        {"SeldayOp", "DivinMode", "六十四卦模式", "玄空卦,河洛卦"},
        {"SeldayOp", "SeldayHourMode", "擇日子時排法", "分早晚子,晚子算隔天"},
        {"SeldayOp", "SeldayBookMode", "通書", "內定通書,第二通書"},
    };
    for (const auto &r : rows) {
        const std::optional<TOpSubPage> sub = OpSubPage(QString::fromLatin1(r.Page));
        ASSERT_TRUE(sub) << r.Page;
        const TOpPage parsed = ParseOpPage(sub->OpStr);
        const auto row = std::find_if(parsed.Items.begin(), parsed.Items.end(),
                                      [&](const TOpItem &Item) { return Item.KeyID == QString::fromLatin1(r.Key); });
        ASSERT_NE(row, parsed.Items.end()) << r.Page << " " << r.Key;
        EXPECT_EQ(row->Text, QString::fromUtf8(r.Caption)) << r.Key;
        EXPECT_EQ(row->Items.join(QLatin1Char(',')), QString::fromUtf8(r.Choices)) << r.Key;
    }
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("玄空"), closes.Handler(page.get()), 9, HouseOp22Str(), 0xFFFFFF00, false);
    EXPECT_EQ(Detail(page.get(), QStringLiteral("AccLoHiType")), QStringLiteral("依行運日期之元運"));
    testpics::Save(page.get(), QStringLiteral("settings-house-flying-stars"));
    page = std::make_unique<TSysOpFrame>();
    page->ShowFrame(QStringLiteral("擇日"), closes.Handler(page.get()), 4, SeldayOpStr(), 0xFFFF0000, false);
    EXPECT_EQ(Detail(page.get(), QStringLiteral("SeldayBookMode")), QStringLiteral("內定通書"));
    testpics::Save(page.get(), QStringLiteral("settings-date-selection"));
}

#include "SysOpFrameTest.moc"
