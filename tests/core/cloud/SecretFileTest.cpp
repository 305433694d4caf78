// The private secrets file where no keyring runs: a damaged file is kept
// aside as it was, never overwritten by the next sign-in, and the store
// starts empty so that every drive signs in again; what it writes is the
// owner's alone.
#include "support/CoreTestEnv.h"

#include "core/cloud/VojSecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class SecretFileTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("conf/VojSecrets.json"));
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    QStringList Names() const
    {
        return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SecretFileTest, ADamagedFileIsKeptAsideAndTheNextSignInStartsANewOne)
{
    const struct
    {
        const char *Name;
        QByteArray Bytes;
    } cases[] = {
        {"cut short", R"({"GoogleDrive":"eyJBY2Nlc3NUb2tlbiI6)"},
        {"not an object", R"(["GoogleDrive"])"},
        {"empty", ""},
        {"not text", QByteArray("\x00\xff\xfe{", 4)},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFile(path, c.Bytes);
        const auto store = MakeFileSecretStore(path);
        bool found = true;
        EXPECT_EQ(store->Read(QStringLiteral("GoogleDrive"), &found), QByteArray());
        EXPECT_FALSE(found);
        const QString aside = path + (round ? QStringLiteral(".damaged.%1").arg(round) : QStringLiteral(".damaged"));
        EXPECT_EQ(FileBytes(aside), c.Bytes);
        // The next sign-in keeps its own key in a new file; the damaged one
        // stays as it was.
        ASSERT_TRUE(store->Write(QStringLiteral("OneDrive"), "token"));
        EXPECT_EQ(store->Read(QStringLiteral("OneDrive")), "token");
        EXPECT_EQ(FileBytes(aside), c.Bytes);
        const QFileDevice::Permissions mode = QFileInfo(path).permissions();
        EXPECT_TRUE(mode & QFileDevice::ReadOwner);
        EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                             QFileDevice::WriteOther));
        QFile::remove(path);
        ++round;
    }
    EXPECT_EQ(Names().size(), 4);
}

TEST_F(SecretFileTest, ASoundFileKeepsEveryLoginAcrossWrites)
{
    const auto store = MakeFileSecretStore(path);
    ASSERT_TRUE(store->Write(QStringLiteral("GoogleDrive"), "g"));
    ASSERT_TRUE(store->Write(QStringLiteral("DropBox"), "d"));
    const auto again = MakeFileSecretStore(path);
    EXPECT_EQ(again->Read(QStringLiteral("GoogleDrive")), "g");
    EXPECT_EQ(again->Read(QStringLiteral("DropBox")), "d");
    EXPECT_EQ(Names(), QStringList{QStringLiteral("VojSecrets.json")});
    const QFileDevice::Permissions folder = QFileInfo(QFileInfo(path).absolutePath()).permissions();
    EXPECT_FALSE(folder & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
}

TEST_F(SecretFileTest, NothingIsWrittenWhereTheFileNameIsNoPlainFile)
{
    // A link or a folder under the file's name is left alone.
    ASSERT_TRUE(QDir().mkpath(path));
    const auto store = MakeFileSecretStore(path);
    EXPECT_FALSE(store->Write(QStringLiteral("OneDrive"), "token"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(Names(), QStringList());
}

} // namespace
