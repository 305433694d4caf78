// The update check against a server on 127.0.0.1, and the backup and
// birthday reminders with the form's clock.
#include "foundation/platform/VojClock.h"
#include "MainFormFixture.h"

#include "shell/dialogs/FrmMessageDlg.h"

#include "calendar/date/VojDate.h"
#include "calendar/date/VojDateFunc.h"
#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/platform/VojConnectivity.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>

namespace {

// Publishes one text at every path with one status; counts the requests.
class TVersionServer
{
public:
    explicit TVersionServer(QByteArray Body, QByteArray Status = "200 OK")
        : body_(std::move(Body)), status_(std::move(Status))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    request_.clear();
                    ++hits_;
                    socket->write("HTTP/1.1 " + status_ + "\r\nContent-Length: " + QByteArray::number(body_.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body_);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/update.txt").arg(server_.serverPort()); }
    // The same server named by an address that is no name of this machine
    // the program trusts in plain HTTP.
    QString MappedUrl() const
    {
        return QStringLiteral("http://[::ffff:127.0.0.1]:%1/update.txt").arg(server_.serverPort());
    }
    void Close() { server_.close(); }
    int Hits() const { return hits_; }

private:
    QTcpServer server_;
    QByteArray body_;
    QByteArray status_;
    QByteArray request_;
    int hits_ = 0;
};

class RemindersTest : public MainFormTest
{
protected:
    void TearDown() override
    {
        QFile::remove(UserFolder() + "Deploy.ini");
        InitConsts();
        MainFormTest::TearDown();
    }
    // The update address as a deployment setting of the user's folder.
    static void DeployUpdateUrl(const QString &Url)
    {
        QFile ini(UserFolder() + "Deploy.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Update]\nUrl=" + Url.toUtf8() + "\n");
        ini.close();
        InitConsts(); // the deployment settings are read at start
        QDir().mkpath(UserFolder());
    }
};

TEST_F(RemindersTest, UpdateNoticeForANewerPublishedVersionOnly)
{
    const struct
    {
        const char *Body;
        bool AgreedToday;
        const char *Notice; // empty: none
    } rows[] = {
        {"W=0.0.1\r\nL=99.0.0\r\n", false, "已有更新版本 v99.0.0\n請前往本公司網站更新！"},
        {"L=0.1.0\n", false, ""}, // the running version itself
        {"L=0.0.9\n", false, ""},
        {"W=99.0.0\n", false, ""}, // not published for this platform
        {"L=99.0.0\n", true, ""},  // statement accepted today
        {"L=0.1.10\n", false, "已有更新版本 v0.1.10\n請前往本公司網站更新！"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Body);
        TVersionServer server(row.Body);
        DeployUpdateUrl(server.Url());
        SetSiteHost("127.0.0.1:1");
        StartForm(
            [&row](TMainForm &Form) { CoreSoft->SysOp->SoftAgree[5] = row.AgreedToday ? Form.TodayDayNumber() : 0; });
        ASSERT_TRUE(WaitFor([this] { return !form->UpdateCheckRunning(); }, 10000));
        EXPECT_EQ(server.Hits(), 1);
        const bool noticed = Attached(form->MessageDlgFrame.Frame());
        EXPECT_EQ(noticed, QString(row.Notice) != "");
        if (noticed) {
            EXPECT_EQ(form->MessageDlgFrame->CaptionLabel->text(), row.Notice);
        }
        form.reset();
    }
}

// A check that could not read a version ends quietly; a plain address that
// is not this machine's is never read at all.
TEST_F(RemindersTest, NoNoticeWhenTheVersionCannotBeReadSafely)
{
    const struct
    {
        const char *Case;
        QByteArray Status, Body;
        bool Mapped, Closed;
        int Hits;
    } rows[] = {
        {"not found", "404 Not Found", "L=99.0.0\n", false, false, 1},
        {"server error", "500 Internal Server Error", "L=99.0.0\n", false, false, 1},
        {"empty reply", "200 OK", "", false, false, 1},
        {"no server", "200 OK", "L=99.0.0\n", false, true, 0},
        {"plain HTTP elsewhere", "200 OK", "L=99.0.0\n", true, false, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Case);
        TVersionServer server(row.Body, row.Status);
        DeployUpdateUrl(row.Mapped ? server.MappedUrl() : server.Url());
        if (row.Closed)
            server.Close();
        SetSiteHost("127.0.0.1:1");
        StartForm();
        ASSERT_TRUE(WaitFor([this] { return !form->UpdateCheckRunning(); }, 10000));
        EXPECT_EQ(server.Hits(), row.Hits);
        EXPECT_FALSE(Attached(form->MessageDlgFrame.Frame()));
        form.reset();
    }
}

TEST_F(RemindersTest, NoAnsweringHostMeansNoCheck)
{
    TVersionServer server("L=99.0.0\n");
    DeployUpdateUrl(server.Url());
    StartForm(); // no web host is configured
    ASSERT_TRUE(WaitFor([this] { return !form->UpdateCheckRunning(); }, 10000));
    EXPECT_EQ(server.Hits(), 0);
    EXPECT_FALSE(form->MessageDlgFrame);
}

TEST_F(RemindersTest, BackupReminderOnceUntilItsDaysHavePassed)
{
    QDateTime now = VojClock::Now();
    const VojClock::TFixedNow clock(now);
    const auto prepare = [](TMainForm &) {
        TSysOp &op = *CoreSoft->SysOp;
        op.BackupRemind = 2; // every 3 days
        op.LastBirModify = true;
        SetSiteHost("127.0.0.1:1");
    };
    StartForm([&](TMainForm &Form) {
        prepare(Form);
        // The last backup 5 days before the record file's date, never reminded.
        const QDateTime fileTime =
            QFileInfo(UserFolder() + "VojBir.sqlite").lastModified().toTimeZone(VojClock::LocalZone());
        const int fileDay = int(std::floor(DayNumberToDateTime(DateTimeToDayNumber(fileTime))));
        CoreSoft->SysOp->LastBackupDate = fileDay - 5;
        CoreSoft->SysOp->LastBackupRemind = 0;
    });
    ASSERT_EQ(confirms.size(), 1);
    EXPECT_EQ(confirms[0], "您已 3 天沒有備份資料，是否備份資料？");
    EXPECT_EQ(CoreSoft->SysOp->LastBackupRemind, form->TodayDayNumber());
    EXPECT_TRUE(form->ShowBackupMsg);
    // Once per run, even when the program comes back to the foreground.
    form->ForegroundUpdate(nullptr);
    EXPECT_EQ(confirms.size(), 1);
    // Answered No; a restart the same day does not ask again.
    form->close();
    form.reset();
    StartForm(prepare);
    EXPECT_EQ(confirms.size(), 1);
    form->close();
    form.reset();
    // Three days later it asks again.
    now = now.addDays(3);
    VojClock::SetNow(now);
    StartForm(prepare);
    EXPECT_EQ(confirms.size(), 2);
}

TEST_F(RemindersTest, BirthdayReminderCountsTheWindow)
{
    // The delivered sample people have birthdays too: the reminder counts
    // theirs in the window as well, whatever today is.
    int before = 0;
    StartForm([&before](TMainForm &) {
        TSysOp &op = *CoreSoft->SysOp;
        op.BirRemind = 1;
        op.FindYearDays = 7;
        TVojDB &db = *CoreSoft->VojDB;
        db.RenewYearDays();
        before = db.YearDaysCount(db.YearDaysCountSQL(7));
        const QDate today = VojClock::Now().date();
        for (const int ahead : {3, 8}) {
            TMyData person;
            const QDate birthday = today.addDays(ahead).addYears(-30);
            // A solar birthday (date type 1), as the window counts them.
            person.FateDate().AccDate(1, birthday.year(), birthday.month(), birthday.day(), 12, 0, 0, 0);
            db.MyDataToDB(person, true, 0);
        }
        db.RenewYearDays();
    });
    ASSERT_TRUE(WaitFor([this] { return !messages.isEmpty(); }, 4000));
    EXPECT_EQ(messages, QStringList{QStringLiteral("【生日提醒】\n7 天內生日，共有 %1 人").arg(before + 1)});
}

} // namespace
