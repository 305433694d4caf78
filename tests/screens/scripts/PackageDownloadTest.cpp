/*
 * Drives the package download screen and the installer behind it against a local server that hands
 * out lists and zip archives. Tests describe packages as records, turn them into a list with
 * ListXml and serve the bodies separately, so a digest, a body or an answer can be made to
 * disagree with the list. The screen tests load the list through ShowFrame, press the frame's
 * buttons by calling its methods, and then look at rows, counters, files and the database. The
 * last test calls the installer directly, without screen or server.
 */
#include "ScriptScreensFixture.h"
#include "support/Pictures.h"
#include "LocalHttpServer.h"
#include "support/ContrastWalk.h"
#include "support/TextFit.h"
#include "support/ZipMaker.h"

#include "screens/scripts/FrmProgDownload.h"
#include "screens/scripts/VojPackageRowDelegate.h"
#include "screens/scripts/VojProgPackage.h"

#include "core/db/VojDBSoft.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Gives the digest as lower-case hex text, the form the list's SHA256 attribute carries.
QString Sha(const QByteArray &Data)
{
    return QString::fromLatin1(QCryptographicHash::hash(Data, QCryptographicHash::Sha256).toHex());
}

class PackageDownloadTest : public ScriptScreensTest
{
protected:
    // Digest is kept apart from Body instead of being worked out from it, so that a test can
    // announce a digest the archive does not have.
    struct Package
    {
        QString Name, File, Path;
        QByteArray Body;
        QString Digest;
    };
    // Puts a group for module a07 ahead of the given packages, which go under a second header for
    // a01 and a03. The screen should drop the first group, so it shows one row more than there are
    // packages, and package i stands in row i + 1.
    QByteArray ListXml(const QList<Package> &Packages)
    {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<List>\n"
                                     " <Header Name=\"其他\" Soft=\"a07\"/>\n"
                                     " <Prog Name=\"不列\" Ver=\"1\" File=\"a07/x.prg\" URL=\"%1\"/>\n"
                                     " <Header Name=\"八字套件\" Soft=\"a01,a03\"/>\n")
                          .arg(server.Url(QStringLiteral("/other.zip")));
        for (const Package &p : Packages)
            xml += QStringLiteral(" <Prog Name=\"%1\" Ver=\"1.0\" File=\"%2\" URL=\"%3\" SHA256=\"%4\"/>\n")
                       .arg(p.Name, p.File, server.Url(p.Path), p.Digest);
        xml += QStringLiteral("</List>\n");
        // The list comes in the form of the program's XML files: UTF-16
        // with a byte-order mark.
        xml.prepend(QChar(0xFEFF));
        return QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2);
    }
    // The test framework builds a new fixture for each test, so each starts with a server that
    // knows no paths.
    TLocalHttpServer server;
};

// The package list reads in each delivered style and in English: its
// header, rows, details and buttons are neither too faint nor cut off.
TEST_F(PackageDownloadTest, TheListReadsInEveryStyleAndLanguage)
{
    // Inside the archive the path starts with the language folder, tw/a01/甲.prg, while the list
    // names the same program without it, a01/甲.prg.
    const QByteArray body = MakeZip({{QStringLiteral("tw/a01/甲.prg"), QByteArray("<Prog/>")}});
    const QList<Package> packages = {
        {QStringLiteral("八字基礎套件"), QStringLiteral("a01/甲.prg"), QStringLiteral("/p1.zip"), body, Sha(body)}};
    server.Serve(QStringLiteral("/list.xml"), ListXml(packages));
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Name) {
        SCOPED_TRACE(Name.toStdString());
        // Made inside the lambda, so each combination of style and language builds its own frame,
        // which is gone before the next is set up.
        TProgDownloadFrame frame(form.get());
        frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
        frame.ShowFrame(QString(), [](QObject *) {});
        ASSERT_EQ(frame.ProgListView->count(), 2) << messages.join(QLatin1Char('\n')).toStdString();
        testpics::Save(form.get(), QStringLiteral("prog-download-") + Name);
        // Both checks return the offending places as text; comparing with an empty text makes a
        // failure print them.
        EXPECT_EQ(contrastwalk::Faint(form.get()).join(u'\n').toStdString(), "");
        EXPECT_EQ(textfit::NotWholeLines(form.get()), "");
        frame.CancelButtonClick();
    });
}

// Sends two good packages and four bad ones through one press of OK, to show that a bad one
// neither stops the others nor leaves anything behind.
TEST_F(PackageDownloadTest, InstallsTheSoundPackagesAndReportsTheRest)
{
    const QByteArray prg = QByteArray("<?xml version=\"1.0\"?>\n<Prog/>\n");
    const QByteArray good1 = MakeZip({{QStringLiteral("tw/a01.甲/甲.prg"), prg}});
    const QByteArray good2 =
        MakeZip({{QStringLiteral("tw/a01/乙.prg"), prg}, {QStringLiteral("tw/a01/乙.img/p.png"), "png"}});
    // The first entry alone would be fine. It is there to show that one bad path refuses the whole
    // archive and that ok.prg is not written either.
    const QByteArray escape = MakeZip({{QStringLiteral("tw/a01/ok.prg"), prg}, {QStringLiteral("../x.prg"), prg}});
    const QByteArray notZip("this is no archive");
    // The four bad ones fail in different ways: 缺 is never served and gets a 404, 壞 has the right
    // digest but is no archive, 逃 has an entry outside the folders, and 改 is a sound archive that
    // does not match its announced digest.
    const QList<Package> packages = {
        {QStringLiteral("甲"), QStringLiteral("a01.甲/甲.prg"), QStringLiteral("/p1.zip"), good1, Sha(good1)},
        {QStringLiteral("乙"), QStringLiteral("a01/乙.prg"), QStringLiteral("/p2.zip"), good2, Sha(good2)},
        {QStringLiteral("缺"), QStringLiteral("a01/缺.prg"), QStringLiteral("/missing.zip"), {}, Sha("x")},
        {QStringLiteral("壞"), QStringLiteral("a01/壞.prg"), QStringLiteral("/bad.zip"), notZip, Sha(notZip)},
        {QStringLiteral("逃"), QStringLiteral("a01/ok.prg"), QStringLiteral("/escape.zip"), escape, Sha(escape)},
        {QStringLiteral("改"), QStringLiteral("a01/改.prg"), QStringLiteral("/tampered.zip"), good1, Sha("other")},
    };
    for (const Package &p : packages)
        if (!p.Body.isEmpty())
            server.Serve(p.Path, p.Body);
    server.Serve(QStringLiteral("/list.xml"), ListXml(packages));

    TProgDownloadFrame frame(form.get());
    frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
    int closed = 0;
    frame.ShowFrame(QString(), [&](QObject *) { ++closed; });
    // The group for another module is not listed; the module's header is.
    ASSERT_EQ(frame.ProgListView->count(), 7) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(frame.ProgListView->item(0)->text(), QStringLiteral("八字套件"));
    EXPECT_EQ(frame.ProgListView->item(1)->checkState(), Qt::Checked);
    testpics::Save(form.get(), QStringLiteral("prog-download"));

    frame.OkButtonClick();
    // The count stands as soon as the press returns, before any transfer has finished, and
    // includes the packages that will fail.
    EXPECT_EQ(frame.DownloadCount, 6);
    EXPECT_EQ(CoreSoft->VojDB->VojBirDB(), nullptr); // closed while packages travel
    frame.OkButtonClick();                           // a second press starts nothing
    EXPECT_EQ(frame.DownloadCount, 6);
    // Runs the event loop until the frame reports that it closed, for at most 20 seconds; the
    // transfers and installs happen meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 20000));

    EXPECT_EQ(frame.Installed, 2);
    // The lists are compared in order, so the failed names must come in the order of the package
    // list.
    EXPECT_EQ(frame.Failed, (QStringList{"缺", "壞", "逃", "改"})) << frame.Failed.join(',').toStdString();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains(QStringLiteral("2"))) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains(QStringLiteral("逃")));
    EXPECT_EQ(frame.ModalResult, mrOk);
    EXPECT_TRUE(QFile::exists(UserLangFolder() + QStringLiteral("a01.甲/甲.prg")));
    EXPECT_TRUE(QFile::exists(UserLangFolder() + QStringLiteral("a01/乙.img/p.png")));
    // Nothing of a refused package is written, inside or outside.
    EXPECT_FALSE(QFile::exists(UserLangFolder() + QStringLiteral("a01/ok.prg")));
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("x.prg")));
    EXPECT_FALSE(QFile::exists(UserProgFolder() + QStringLiteral("x.prg")));
    EXPECT_FALSE(QFile::exists(UserLangFolder() + QStringLiteral("a01/改.prg")));
    // One temporary archive per package, prog0.zip to prog5.zip, must be gone, for the failed ones
    // too.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(QFile::exists(TempFolder() + QStringLiteral("prog%1.zip").arg(i)));
    // The pointer was null during the transfers, so it is asserted before the next line uses it.
    ASSERT_NE(CoreSoft->VojDB->VojBirDB(), nullptr);
    EXPECT_TRUE(CoreSoft->VojDB->VojBirDB()->Connected());

    // Shown again: installed packages start unticked and say so.
    closed = 0;
    // The same frame is shown a second time, so its rows must be built anew from what is now
    // installed.
    frame.ShowFrame(QString(), [&](QObject *) { ++closed; });
    EXPECT_EQ(frame.ProgListView->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(frame.ProgListView->item(1)->text(), QStringLiteral("甲"));
    EXPECT_EQ(frame.ProgListView->item(1)->data(TPackageRowDelegate::DetailRole).toString(),
              QStringLiteral("（已安裝 v1.0）"));
    // Row 3 is 缺, whose download failed, so its detail gives the version without the installed
    // mark.
    EXPECT_EQ(frame.ProgListView->item(3)->data(TPackageRowDelegate::DetailRole).toString(),
              QStringLiteral("（v1.0）"));
    // Deleting removes only the named file in the user's program folder.
    frame.SelAllSBClick(frame.UnSelAllSB);
    // 甲 is the one row ticked for deletion; 乙 is installed as well and has to survive.
    frame.ProgListView->item(1)->setCheckState(Qt::Checked);
    frame.DelSBClick();
    EXPECT_FALSE(QFile::exists(UserLangFolder() + QStringLiteral("a01.甲/甲.prg")));
    EXPECT_TRUE(QFile::exists(UserLangFolder() + QStringLiteral("a01/乙.prg")));
    EXPECT_EQ(closed, 1);
}

// The bodies are empty and never served, because listing and searching need nothing but the list.
TEST_F(PackageDownloadTest, TheSearchBoxKeepsTheMatchingPackagesUnderTheirHeaders)
{
    const QList<Package> packages = {
        {QStringLiteral("紫微斗數"), QStringLiteral("a01/紫.prg"), QStringLiteral("/z.zip"), {}, Sha("z")},
        {QStringLiteral("八字流年"), QStringLiteral("a01/流.prg"), QStringLiteral("/l.zip"), {}, Sha("l")},
        {QStringLiteral("Bazi Notes"), QStringLiteral("a01/n.prg"), QStringLiteral("/n.zip"), {}, Sha("n")},
    };
    server.Serve(QStringLiteral("/list.xml"), ListXml(packages));
    // Set before the frame is made, so that the colour check below sees the light scheme.
    CoreSoft->IsStyleLight = true;
    TProgDownloadFrame frame(form.get());
    frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
    frame.ShowFrame(QString(), [](QObject *) {});
    ASSERT_EQ(frame.ProgListView->count(), 4) << messages.join(QLatin1Char('\n')).toStdString();
    // The light style gives the list its green scheme.
    EXPECT_EQ(frame.ProgListView->palette().color(QPalette::Highlight), QColor::fromRgba(0xFF008000));
    // A header stays in view as long as a package under it matches. "流年" leaves rows 0 and 2,
    // "bazi" finds "Bazi Notes" whatever the case of its letters, and "六壬" matches nothing and
    // hides the header too.
    struct TCase
    {
        const char *Text;
        QList<bool> Shown; // header, then the three packages
    };
    const TCase cases[] = {
        {"", {true, true, true, true}},         {"流年", {true, false, true, false}},
        {"bazi", {true, false, false, true}},   {"v1.0", {false, false, false, false}}, // the detail is not searched
        {"六壬", {false, false, false, false}},
    };
    // The texts follow one another in the same box, so the filter must also bring rows back: row
    // 3, hidden by "流年", shows again for "bazi".
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        frame.SearchEdit->setText(QString::fromUtf8(c.Text));
        QList<bool> shown;
        for (int i = 0; i < frame.ProgListView->count(); ++i)
            shown << !frame.ProgListView->item(i)->isHidden();
        EXPECT_EQ(shown, c.Shown);
    }
    frame.resize(320, 455);
    frame.SearchEdit->clear();
    frame.ProgListView->setCurrentRow(2);
    testpics::Save(&frame, QStringLiteral("prog-download-light"));
    frame.SearchEdit->setText(QStringLiteral("流年"));
    testpics::Save(&frame, QStringLiteral("prog-download-search-light"));
    frame.CancelButtonClick();
}

// Cancels with one package installed and one transfer hanging. The installed one stays, the
// hanging one counts as failed, and the screen still closes once with the database open again.
TEST_F(PackageDownloadTest, CancelWhileInstallingCountsTheTransfersDownAndReopensTheDatabase)
{
    const QByteArray good = MakeZip({{QStringLiteral("tw/a01/快.prg"), QByteArray("<Prog/>")}});
    const QList<Package> packages = {
        {QStringLiteral("快"), QStringLiteral("a01/快.prg"), QStringLiteral("/fast.zip"), good, Sha(good)},
        {QStringLiteral("慢"), QStringLiteral("a01/慢.prg"), QStringLiteral("/slow.zip"), good, Sha(good)},
    };
    server.Serve(QStringLiteral("/fast.zip"), good);
    // Status 0 makes the server take the request and never reply, so this transfer stays pending
    // until it is cancelled.
    server.Serve(QStringLiteral("/slow.zip"), good, 0);
    server.Serve(QStringLiteral("/list.xml"), ListXml(packages));
    TProgDownloadFrame frame(form.get());
    frame.ListUrl = server.Url(QStringLiteral("/list.xml"));
    int closed = 0;
    frame.ShowFrame(QString(), [&](QObject *) { ++closed; });
    frame.OkButtonClick();
    // Waits for the count to fall from 2 to 1, which means the fast package is through. Cancelling
    // sooner could catch both in transit and make the result a matter of timing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.DownloadPending == 1; }, 10000));
    frame.CancelButtonClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed == 1; }, 10000));
    EXPECT_EQ(frame.Installed, 1);
    EXPECT_EQ(frame.Failed, QStringList{QStringLiteral("慢")});
    EXPECT_TRUE(CoreSoft->VojDB->VojBirDB()->Connected());
}

// The list's path is not served, so the fetch ends in a 404: one message, no rows, and the screen
// stays open until OK is pressed.
TEST_F(PackageDownloadTest, AnUnreachableListLeavesTheScreenOpenAndEmpty)
{
    TProgDownloadFrame frame(form.get());
    frame.ListUrl = server.Url(QStringLiteral("/nolist.xml"));
    int closed = 0;
    frame.ShowFrame(QString(), [&](QObject *) { ++closed; });
    EXPECT_EQ(frame.ProgListView->count(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(closed, 0);
    // Nothing ticked: the database is reopened and the screen closes.
    frame.OkButtonClick();
    // Checked without waiting, since with nothing to download the press itself closes the screen.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(CoreSoft->VojDB->VojBirDB()->Connected());
}

TEST(ProgPackage, EntriesMustStayInsideTheModulesFoldersWithKnownSuffixes)
{
    QTemporaryDir root;
    // The first two fields both get the temporary folder, so whatever is installed disappears with
    // it at the end of the test. The language is tw and the module a01.
    const TPackageTarget target{root.path(), root.path(), QStringLiteral("tw"), QStringLiteral("a01"), {}};
    const QByteArray prg("<Prog/>");
    // The folder must be a01 itself or go on with a dot: tw/a01.more passes, tw/a01x does not.
    // Another language, another module, an absolute path, a step upwards, backslashes and the
    // suffix .sh are each refused.
    struct Case
    {
        const char *Entry;
        bool Installs;
    } cases[] = {
        {"tw/a01/x.prg", true},        {"tw/a01.more/x.mnu", true}, {"tw/a02/x.prg", false},
        {"tw/a01/../../x.prg", false}, {"/tmp/x.prg", false},       {"tw\\a01\\x.prg", false},
        {"tw/a01/x.sh", false},        {"cn/a01/x.prg", false},     {"tw/a01x/x.prg", false},
    };
    for (const Case &c : cases) {
        const QByteArray zip = MakeZip({{QString::fromUtf8(c.Entry), prg}});
        QString error;
        // The digest is taken from the very archive passed in, so the entry's path alone decides
        // the result.
        EXPECT_EQ(InstallPackage(zip, Sha(zip), false, target, error), c.Installs) << c.Entry;
    }
    const QByteArray zip = MakeZip({{QStringLiteral("tw/a01/y.prg"), prg}});
    QString error;
    // Path and archive are fine here; the empty digest is the reason for the refusal.
    EXPECT_FALSE(InstallPackage(zip, QString(), false, target, error)) << "a package without digest";
    // A highly compressed large entry is refused (ratio cap).
    const QByteArray bomb = MakeZip({{QStringLiteral("tw/a01/big.txt"), QByteArray(8 * 1024 * 1024, 'a')}});
    EXPECT_FALSE(InstallPackage(bomb, Sha(bomb), false, target, error));
    // The dictionary package must hold a sound "VojWord.sqlite".
    const QByteArray fakeWord = MakeZip({{QStringLiteral("VojWord.sqlite"), QByteArray("not a database")}});
    // The digest matches and the name is the expected one, so the refusal rests on the content,
    // which is no database. The check below makes sure that nothing was left under the name.
    EXPECT_FALSE(InstallPackage(fakeWord, Sha(fakeWord), true, target, error));
    EXPECT_FALSE(QFile::exists(root.path() + QStringLiteral("/VojWord.sqlite")));
}

} // namespace
