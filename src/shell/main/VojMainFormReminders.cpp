// The update check, the questions of the main form, the backup and birthday
// reminders and the tip line.
#include "shell/main/VojMainForm.h"

#include "foundation/platform/VojClock.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojWordFormat.h"
#include "shell/main/VojMainRules.h"
#include "shell/main/VojModuleListView.h"

#include "calendar/date/VojDateFunc.h"
#include "core/db/VojDBSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojDeploySettings.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojFuncVer.h"
#include "foundation/text/VojDownload.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace {

constexpr int KindUpdate = 11;
constexpr int KindRestart = 12;

// Runs on the check's own thread: only its own list and result.
TUpdateCheckResult CheckUpdateThread()
{
    TUpdateCheckResult result;
    QString url = DeploySetting(QStringLiteral("Update/Url"));
    url.replace(QLatin1String("{host}"), SiteHost());
    QStringList lines;
    // The published version decides what the user is told to fetch: it is
    // read over HTTPS only (plain addresses on this machine aside).
    result.Ok = IsSecureServiceUrl(QUrl(url)) && DownloadStrings(url, lines);
    if (result.Ok)
        result.Published = PublishedVersion(lines, QString(PlatformLetter));
    return result;
}

int FileDayNumber(const QString &FileName)
{
    const QFileInfo info(FileName);
    const QDateTime modified = info.lastModified().toTimeZone(VojClock::LocalZone());
    if (!info.exists() || !modified.isValid())
        return 0;
    return int(std::floor(DayNumberToDateTime(DateTimeToDayNumber(modified))));
}

} // namespace

void TMainForm::StartUpdateCheck()
{
    // The host is chosen on the thread too: probing hosts must not hold the screen.
    ++updateChecks_;
    (void)QtConcurrent::run(NetworkPool(), [] {
        const bool online = InitSiteHost();
        const TUpdateCheckResult result = online ? CheckUpdateThread() : TUpdateCheckResult{};
        // The main thread takes the result over; a form gone by then gets nothing.
        QMetaObject::invokeMethod(
            qApp,
            [result] {
                if (TMainForm *form = MainForm())
                    form->ShowUpdateNotice(result);
            },
            Qt::QueuedConnection);
    });
}

void TMainForm::ShowUpdateNotice(const TUpdateCheckResult &Result)
{
    if (updateChecks_ > 0)
        --updateChecks_;
    if (!Result.Ok || !CoreSoft)
        return;
    if (!UpdateNoticeDue(Result.Published, GetBundleVersion(), CoreSoft->SysOp->TodayAgree(NowDateTime())))
        return;
    if (!PasswordOk) {
        pendingUpdate_ = Result.Published; // shown once the lock is passed
        return;
    }
    MessageDlgFrameShow(KindUpdate, Result.Published);
}

void TMainForm::MessageDlgFrameShow(int Tag1, const QString &MsgStr)
{
    TMessageDlgFrame *dlg = MessageDlgFrame.Ensure();
    messageDlgTag_ = Tag1;
    const float height = 140 * CoreSoft->SysOp->FontScale;
    const QString text = Tag1 == KindUpdate ? FormatWord(Translate(QStringLiteral("Update")), {MsgStr})
                                            : Translate(QStringLiteral("Restart"));
    dlg->ShowFrame(
        text, [this](QObject *S) { MessageDlgFrameClose(S); }, mbOK | mbCancel, height, 0);
}

void TMainForm::MessageDlgFrameClose(QObject *)
{
    const int result = MessageDlgFrame->ModalResult;
    const int kind = messageDlgTag_;
    MessageDlgFrame.DeferRelease(this);
    if (kind == KindUpdate && result == mrOk)
        OpenWebPage(QStringLiteral("https://") + SiteHost() + DeploySetting(QStringLiteral("Web/SitePath"), "/"));
    else if (kind == KindRestart && result == mrOk)
        Restart();
    SoftListView->clearSelection();
}

void TMainForm::AskRestart()
{
    MessageDlgFrameShow(KindRestart, QString());
}

void TMainForm::Restart()
{
    // The settings and the window's place are on disk before the new
    // instance starts and reads them.
    FormClose();
    StartProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("restart")});
    close();
}

void TMainForm::CheckBackupRemind()
{
    if (!PasswordOk) {
        backupRemindPending_ = true; // asked once the lock is passed
        return;
    }
    TSysOp &op = *CoreSoft->SysOp;
    TBackupRemindState state;
    state.BackupRemind = op.BackupRemind;
    state.Today = TodayDayNumber();
    state.LastBackupRemind = op.LastBackupRemind;
    state.DatabaseDay = FileDayNumber(UserFolder() + QStringLiteral("VojBir.sqlite"));
    state.LastBackupDate = op.LastBackupDate;
    state.LastBirModify = op.LastBirModify;
    state.Handled = ShowBackupMsg;
    const int days = BackupRemindDue(state);
    if (days == 0)
        return;
    ShowBackupMsg = true;
    if (!InitSiteHost())
        return;
    op.LastBackupRemind = state.Today;
    if (PlatformConfirm(FormatCounts(Translate(QStringLiteral("BackupRemind")), {days}), true))
        BackupFrameShow(0);
}

void TMainForm::BirRemindTimerTimer()
{
    BirRemindTimer.stop();
    if (!PasswordOk) {
        birRemindPending_ = true; // shown once the lock is passed
        return;
    }
    if (!CoreSoft->VojDB)
        return;
    const int window = CoreSoft->SysOp->FindYearDays;
    const int count = CoreSoft->VojDB->YearDaysCount(CoreSoft->VojDB->YearDaysCountSQL(window));
    if (count > 0)
        PlatformMessage(FormatCounts(Translate(QStringLiteral("BirRemind")), {window, count}));
}

void TMainForm::ShowRandomTip()
{
    FoLabel1->setText(TipText(Term::FO4, QRandomGenerator::global()->generate()));
    FitTipLine();
}

void TMainForm::StartConnectivityTest()
{
    (void)QtConcurrent::run(NetworkPool(), [] { SetInternetAvailable(IsInternetOnline()); });
}
