// The main form's start, keys, screen lock, layout and closing.
#include "MainFormFixture.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPassword.h"
#include "shell/frames/VojFrameHost.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/main/VojMainPictures.h"
#include "shell/main/VojModuleListView.h"

#include "charts/calendar/VojDateLayout.h"
#include "core/backup/VojRestoreJournal.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/lang/TermTable.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QString ReadText(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(MainFormTest, FirstShowingPublishesItsPartsAndRunsTheFirstRunSequence)
{
    StartForm();
    EXPECT_EQ(MainForm(), form.get());
    EXPECT_EQ(MainFrameHost(), form->FrameHost);
    EXPECT_EQ(FrameTimer(), form->FrameTimer);
    EXPECT_EQ(GlobalWaitImage.data(), form->WaitImage);
    EXPECT_EQ(CoreSoft->ForegroundUpdate != nullptr, true);
    // Without a password there is no lock: the sequence passes it.
    EXPECT_TRUE(form->PasswordOk);
    EXPECT_FALSE(form->PasswordFrame);
    EXPECT_FALSE(form->FirstRun);
    EXPECT_FALSE(form->FirstRunTimer.isActive());
    EXPECT_TRUE(form->VojMpDateTimer.isActive());
    EXPECT_TRUE(form->WaitImage->isHidden());
    // The tip line: the prefix and one of the tips.
    EXPECT_TRUE(form->FoLabel1->text().startsWith(Term::FO4.value(0)));
    EXPECT_GT(form->FoLabel1->text().size(), Term::FO4.value(0).size());
    EXPECT_EQ(form->FoLabel2->text(), "本軟件內容僅供參考, 命運掌握在自己手裡!");
    // The running version is recorded for the next start's copy.
    EXPECT_EQ(ReadText(UserFolder() + "ver.txt").trimmed(), GetBundleVersion());
    const QString caption = Term::ModuleNameList.value(0) + " (L) v" + GetBundleVersion();
    EXPECT_EQ(form->CaptionLabel->text(), caption);
    EXPECT_EQ(form->windowTitle(), caption);
    ASSERT_NE(form->VojDateLayout, nullptr);
    EXPECT_EQ(form->VojDateLayout->parentWidget(), form->MainLayout);
    // The moon picture is the strip of 30 phase frames the month table cuts.
    EXPECT_EQ(CoreSoft->MoonBitmap.width(), 30 * CoreSoft->MoonBitmap.height());
    // Showing again runs nothing a second time.
    form->hide();
    form->show();
    EXPECT_FALSE(form->FirstRunTimer.isActive());
}

// The tip line never wraps and is centred: a tip wider than the panel takes
// a smaller size and shows whole, its first character included, in a narrow
// and in a wide window; a short tip keeps the designed size.
// The chart mark of the almanac head: its word stands inside the frame
// with room on both sides, in whatever bold face the machine has.
TEST(MainFormPictures, TheMarksWordStandsInsideItsFrame)
{
    const QImage mark = MainFormPicture(QStringLiteral("VojMark"));
    ASSERT_EQ(mark.size(), QSize(200, 200));
    // The frame's stroke ends at 15 and begins again at 185: the columns
    // next to it hold no ink of the word.
    int inked = 0, touching = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 16; x < 184; ++x) {
            const bool ink = qAlpha(mark.pixel(x, y)) > 96;
            inked += ink ? 1 : 0;
            touching += ink && (x < 21 || x >= 179) ? 1 : 0;
        }
    EXPECT_GT(inked, 1000) << "the word is drawn";
    EXPECT_EQ(touching, 0);
}

TEST_F(MainFormTest, ALongTipShowsWholeOnItsLine)
{
    const QStringList tips = Term::FO4;
    const QString prefix = tips.value(0);
    StartForm();
    const struct
    {
        QSize Size;
        const char *Tip;
        bool Designed;
    } cases[] = {
        {{320, 560}, "欲知前世因，今生受者是；欲知來世果，今生作者是。", false},
        {{900, 500}, "欲知前世因，今生受者是；欲知來世果，今生作者是。", false},
        {{320, 560}, "善易者不卜。", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tip);
        Term::FO4 = {prefix, QString::fromUtf8(c.Tip)};
        form->resize(c.Size);
        QCoreApplication::processEvents();
        form->FoLabel1Click();
        const QLabel *line = form->FoLabel1;
        ASSERT_EQ(line->text(), prefix + QString::fromUtf8(c.Tip));
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->contentsRect().width());
        if (c.Designed)
            EXPECT_EQ(line->font().pixelSize(), 20);
        else
            EXPECT_LT(line->font().pixelSize(), 20);
        testpics::Save(form.get(), QStringLiteral("tip-line-%1x%2-%3")
                                       .arg(c.Size.width())
                                       .arg(c.Size.height())
                                       .arg(c.Designed ? QStringLiteral("short") : QStringLiteral("long")));
    }
    Term::FO4 = tips;
}
TEST_F(MainFormTest, WithAPasswordTheLockShowsAndHoldsTheRemindersBack)
{
    RegisterProbeScreens();
    StartForm([this](TMainForm &Form) {
        TSysOp &op = *CoreSoft->SysOp;
        op.SetPassword("2468");
        // A backup reminder that is due, and a reachable web host.
        op.BackupRemind = 3;
        op.LastBirModify = true;
        op.LastBackupDate = Form.TodayDayNumber() - 30;
        op.LastBackupRemind = 0;
        SetSiteHost("127.0.0.1:1");
        confirmAnswer = false;
    });
    ASSERT_TRUE(form->PasswordFrame);
    EXPECT_TRUE(Attached(form->PasswordFrame.Frame()));
    EXPECT_FALSE(form->PasswordOk);
    EXPECT_EQ(form->PasswordFrame->CaptionLabel->text(), "輸入密碼 (剩3次)");
    // The list is built under the lock, but nothing was asked over it.
    EXPECT_GT(form->SoftListView->count(), 0);
    EXPECT_TRUE(confirms.isEmpty());
    // Neither a module, the menu key nor the menu button opens anything.
    form->SoftListView->TapRow(RowOf(30), false);
    form->SoftListView->TapRow(RowOf(1), true);
    PressKey(18);
    form->MenuButton->click();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(form->MenuFrame);
    // The right password lets the held-back reminder through.
    form->PasswordFrame->PasswordEdit1->setText("2468");
    form->PasswordFrame->OkButton->click();
    EXPECT_TRUE(form->PasswordOk);
    ASSERT_EQ(confirms.size(), 1);
    EXPECT_EQ(confirms[0], "您已 1 天沒有備份資料，是否備份資料？");
}

TEST_F(MainFormTest, ScreenLockTriesAndTheirEnds)
{
    const struct
    {
        const char *Case;
        QStringList Answers; // "" cancels, anything else is typed and confirmed
        bool Closed;
        int CountLeft;
    } rows[] = {
        {"three wrong passwords close the program", {"1", "2", "3"}, true, 0},
        {"cancel counts as a wrong password", {"", "", ""}, true, 0},
        {"right on the second try", {"0", "2468"}, false, 2},
        {"right at once", {"2468"}, false, 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Case);
        StartForm([](TMainForm &) { CoreSoft->SysOp->SetPassword("2468"); });
        int tries = 0;
        for (const QString &answer : row.Answers) {
            ASSERT_TRUE(WaitFor([this] { return Attached(form->PasswordFrame.Frame()); }));
            EXPECT_EQ(form->PasswordFrame->CaptionLabel->text(), QString("輸入密碼 (剩%1次)").arg(3 - tries));
            if (answer.isEmpty()) {
                form->PasswordFrame->CancelButton->click();
            } else {
                form->PasswordFrame->PasswordEdit1->setText(answer);
                form->PasswordFrame->OkButton->click();
            }
            if (form->PasswordOk)
                break;
            ASSERT_TRUE(Attached(form->MessageBoxFrame.Frame()));
            EXPECT_EQ(form->MessageBoxFrame->CaptionLabel->text(), "密碼錯誤！");
            // At once, before the frame timer released anything.
            form->MessageBoxFrame->OkButton->click();
            ++tries;
        }
        WaitForRelease();
        EXPECT_EQ(form->isVisible(), !row.Closed);
        EXPECT_EQ(form->PasswordCount, row.CountLeft);
        EXPECT_EQ(form->PasswordOk, !row.Closed);
        if (!row.Closed) {
            // The lock is gone and the main screen answers.
            EXPECT_FALSE(Attached(form->PasswordFrame.Frame()));
            EXPECT_FALSE(form->SoftLayout->isHidden());
        }
        form.reset();
    }
}

TEST_F(MainFormTest, BackTwiceClosesAndTheToastRearmsIt)
{
    StartForm();
    PressKey(27);
    EXPECT_FALSE(form->IsFirstBack);
    EXPECT_TRUE(form->isVisible());
    // After the toast has gone, Back shows it again instead of closing.
    ASSERT_TRUE(WaitFor([this] { return form->IsFirstBack; }, 8000));
    PressKey(137);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->IsFirstBack);
    // Backs in a quick run, before the toast could be read, never close.
    for (int i = 0; i < 8; ++i)
        PressKey(27);
    EXPECT_TRUE(form->isVisible());
    QTest::qWait(TMainForm::SecondBackDelayMs + 50);
    PressKey(27);
    EXPECT_FALSE(form->isVisible());
    // Closing saved the settings and the window's place.
    EXPECT_TRUE(QFileInfo::exists(TSysOp::SysOpSectPathFile(CoreSoft->SysOp->MpOpSectSrn)));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "VojSoft.pos"));
}

TEST_F(MainFormTest, BackInAQuickRunNeverClosesOnlyAfterAPause)
{
    // Times of Back presses in milliseconds on the form's clock; the first
    // shows the toast. Only a press after the toast has been up long enough
    // and after a pause in the presses closes.
    struct Case
    {
        const char *Name;
        QList<qint64> Presses;
        bool Closes;
    };
    const QList<qint64> run{0, 200, 400, 600, 800, 1000, 1200, 1400};
    const Case cases[] = {
        {"eight presses 0.2 s apart", run, false},
        {"the run, then a pause", run + QList<qint64>{1400 + TMainForm::BackPauseMs}, true},
        {"a second press after the toast was seen", {0, TMainForm::SecondBackDelayMs}, true},
        {"a second press too soon", {0, TMainForm::SecondBackDelayMs - 1}, false},
        {"a pause too short after the toast was seen", {0, 300, 300 + TMainForm::BackPauseMs - 1}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        StartForm();
        qint64 now = 0;
        form->BackClock = [&now] { return now + 100000; };
        for (const qint64 at : c.Presses) {
            now = at;
            PressKey(27);
        }
        EXPECT_EQ(form->isVisible(), !c.Closes);
        form.reset();
    }
}

TEST_F(MainFormTest, OrientationMovesTheListAndSizesTheTipPanel)
{
    StartForm({}, {400, 700});
    EXPECT_EQ(form->SoftListView->parentWidget(), form->MainLayout);
    EXPECT_TRUE(form->BackImage->isHidden());
    EXPECT_EQ(form->SoftListView->width(), form->MainLayout->width());
    EXPECT_FLOAT_EQ(form->FoDesignWidth, 320);
    const struct
    {
        QSize Size;
        bool Landscape;
        float Design;
    } rows[] = {
        {{1000, 600}, true, 500},
        {{640, 480}, true, 320},
        {{641, 480}, true, 320.5f},
        {{400, 700}, false, 320},
    };
    for (const auto &row : rows) {
        form->resize(row.Size);
        form->FormResize();
        SCOPED_TRACE(row.Size.width());
        EXPECT_EQ(form->SoftListView->parentWidget(), row.Landscape ? form->SoftLayout : form->MainLayout);
        EXPECT_EQ(form->BackImage->isHidden(), !row.Landscape);
        if (row.Landscape) {
            EXPECT_EQ(form->SoftListView->width(), qRound(row.Size.width() * 0.4));
        }
        EXPECT_FLOAT_EQ(form->FoDesignWidth, row.Design);
    }
}

TEST_F(MainFormTest, DatePanelTapTogglesTheZoneSwitch)
{
    StartForm();
    const int before = CoreSoft->SysOp->LastUseTimeZone;
    form->DateLayoutClick();
    EXPECT_EQ(CoreSoft->SysOp->LastUseTimeZone, (before + 1) % 2);
    EXPECT_EQ(DateLayoutUseTimeZone, CoreSoft->SysOp->LastUseTimeZone);
    form->DateLayoutClick();
    EXPECT_EQ(CoreSoft->SysOp->LastUseTimeZone, before);
}

TEST_F(MainFormTest, BecomingActiveRebuildsAndInactiveStopsTheDateTimer)
{
    StartForm();
    form->AppEvent(Qt::ApplicationInactive);
    EXPECT_FALSE(form->VojMpDateTimer.isActive());
    form->SoftListView->clear();
    form->AppEvent(Qt::ApplicationActive);
    EXPECT_TRUE(form->VojMpDateTimer.isActive());
    EXPECT_GT(form->SoftListView->count(), 0);
}

TEST_F(MainFormTest, ASecondStartRestoresTheSettingsAndThePlace)
{
    StartForm({}, {500, 420});
    form->setWindowState(Qt::WindowNoState);
    form->resize(500, 420);
    WaitFor([] { return false; }, 50);
    form->DateLayoutClick();
    const int zone = CoreSoft->SysOp->LastUseTimeZone;
    form->close();
    form.reset();
    StartForm({}, {300, 300});
    EXPECT_EQ(CoreSoft->SysOp->LastUseTimeZone, zone);
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->size(), QSize(500, 420));
}

TEST_F(MainFormTest, RestartSavesEverythingBeforeTheNewInstanceStarts)
{
    StartForm();
    QStringList started;
    bool savedFirst = false;
    form->StartProgram = [&](const QString &Program, const QStringList &Arguments) {
        started = QStringList{Program} + Arguments;
        savedFirst = QFileInfo::exists(TSysOp::SysOpSectPathFile(CoreSoft->SysOp->MpOpSectSrn)) &&
                     QFileInfo::exists(UserFolder() + "VojSoft.pos");
        return true;
    };
    form->MessageDlgFrameShow(12, QString());
    ASSERT_TRUE(Attached(form->MessageDlgFrame.Frame()));
    EXPECT_EQ(form->MessageDlgFrame->CaptionLabel->text(), "重啟才能更新參數，是否重啟？");
    form->MessageDlgFrame->OkButton->click();
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1], "restart");
    EXPECT_TRUE(savedFirst);
    EXPECT_FALSE(form->isVisible());
}

} // namespace

namespace {

// Pictures of the main screen for a person to look at.
// A restore journal the program cannot trust, found at the start, is kept
// aside; the user is told once, when the lock is passed.
TEST_F(MainFormTest, AnUntrustedRestoreJournalIsToldOnceAfterTheLock)
{
    QFile journal(UserFolder() + QStringLiteral(".VojRestore_journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("VojRestore journal 1\nmove\t0\tVojBir.sqlite\t../outside/VojBir.sqlite\t1:2\nend\n");
    journal.close();
    StartForm([](TMainForm &) { CoreSoft->SysOp->SetPassword("2468"); });
    ASSERT_TRUE(form->PasswordFrame);
    EXPECT_FALSE(form->MessageBoxFrame);
    form->PasswordFrame->PasswordEdit1->setText("2468");
    form->PasswordFrame->OkButton->click();
    ASSERT_TRUE(form->MessageBoxFrame && Attached(form->MessageBoxFrame.Frame()));
    EXPECT_EQ(form->MessageBoxFrame->CaptionLabel->text(), Translate(QStringLiteral("RestoreJournalKept")));
    WaitFor([] { return false; }, 200);
    testpics::Save(form->grab().toImage(), QStringLiteral("main-form-restore-not-applied"));
    form->MessageBoxFrame->OkButton->click();
    EXPECT_TRUE(form->PasswordOk);
    EXPECT_TRUE(QFile::exists(UserFolder() + QLatin1String(RejectedJournalName)));

    form.reset();
    StartForm();
    EXPECT_TRUE(CoreSoft->StartNote.isEmpty());
    EXPECT_FALSE(form->MessageBoxFrame && Attached(form->MessageBoxFrame.Frame()));
}

TEST_F(MainFormTest, PicturesOfTheMainScreen)
{
    const struct
    {
        QSize Size;
        const char *Name;
    } rows[] = {{{400, 720}, "main-form-portrait"}, {{1024, 640}, "main-form-landscape"}};
    StartForm();
    for (const auto &row : rows) {
        form->resize(row.Size);
        WaitFor([] { return false; }, 200);
        const QImage picture = form->grab().toImage();
        EXPECT_EQ(picture.size(), row.Size);
        testpics::Save(picture, QString::fromLatin1(row.Name));
    }
}

} // namespace
