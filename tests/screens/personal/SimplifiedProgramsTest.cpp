// The delivered programs in simplified Chinese. Under that language the term
// table, and with it every command word and property word a program is
// read with, is simplified: a traditional program fails at its first
// command there. So every traditional program of "data/prog/tw" has its
// copy in "data/prog/cn", converted as the term table is (the help
// programs of the common folder come from their own sources,
// HelpProgramsTest). Run with VOJ_WRITE_PROGRAMS=1 to write the copies.
#include "PersonalFixture.h"

#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojTermKeepC2C.h"
#include "foundation/platform/VojFolders.h"
#include "script/interpreter/VojProg.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

QString ProgRoot(int Lang)
{
    return testenv::SourceDir() + QStringLiteral("/data/prog/") + LangIDNames[Lang] + QLatin1Char('/');
}

// The traditional programs, by their paths below the language folder.
QStringList TraditionalPrograms()
{
    QStringList found;
    const QString root = ProgRoot(LangTW);
    for (QDirIterator it(root, {QStringLiteral("*.prg")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString rel = it.next().mid(root.size());
        if (!rel.startsWith(GetModuleFolder(0) + QLatin1Char('/')))
            found << rel;
    }
    found.sort();
    return found;
}

QByteArray ReadBytes(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program files' own form: UTF-16 little-endian with a byte-order mark.
QByteArray SimplifiedCopy(const QByteArray &Traditional)
{
    QStringDecoder decode(QStringDecoder::Utf16LE);
    QString text = decode(Traditional.startsWith("\xFF\xFE") ? Traditional.mid(2) : Traditional);
    text = InterfaceToSimplified(text);
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

TEST(SimplifiedPrograms, EveryTraditionalProgramHasItsSimplifiedCopy)
{
    const bool write = qEnvironmentVariableIsSet("VOJ_WRITE_PROGRAMS");
    const QStringList programs = TraditionalPrograms();
    ASSERT_FALSE(programs.isEmpty());
    QStringList expected;
    for (const QString &rel : programs) {
        SCOPED_TRACE(rel.toStdString());
        const QString copy = ProgRoot(LangCN) + InterfaceToSimplified(rel);
        expected << QFileInfo(copy).canonicalFilePath();
        const QByteArray bytes = SimplifiedCopy(ReadBytes(ProgRoot(LangTW) + rel));
        if (write) {
            QDir().mkpath(QFileInfo(copy).path());
            QFile out(copy);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
            out.close();
            expected.last() = QFileInfo(copy).canonicalFilePath();
        }
        EXPECT_EQ(ReadBytes(copy), bytes) << "out of step: run with VOJ_WRITE_PROGRAMS=1";
    }
    // No copy outlives its traditional program.
    for (QDirIterator it(ProgRoot(LangCN), {QStringLiteral("*.prg")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (!path.mid(ProgRoot(LangCN).size()).startsWith(GetModuleFolder(0) + QLatin1Char('/'))) {
            EXPECT_TRUE(expected.contains(QFileInfo(path).canonicalFilePath())) << path.toStdString();
        }
    }
}

class SimplifiedProgramsRun : public PersonalTest
{
protected:
    void TearDown() override
    {
        GlobalLang->SetLangID(LangTW);
        PersonalTest::TearDown();
    }
};

// Each traditional program runs to its page under traditional Chinese, and
// each copy under simplified Chinese, where its traditional program stops at
// its first command.
TEST_F(SimplifiedProgramsRun, EachCopyRunsWhereItsTraditionalProgramCannot)
{
    soft->MyData().FateDate().SetVojDate(1, 1990, 6, 15, 10, 30, 0, 0);
    soft->AccFate();
    for (const QString &rel : TraditionalPrograms()) {
        SCOPED_TRACE(rel.toStdString());
        TVojProg traditional(soft.get());
        ASSERT_TRUE(traditional.LoadFromFile(ProgRoot(LangTW) + rel, true));
        traditional.ProgRun(TempFolder() + QStringLiteral("tw.htm"), true);
        EXPECT_EQ(traditional.ProgError.ID, 0) << traditional.ProgError.Report().toStdString();
        EXPECT_FALSE(traditional.DocResult.isEmpty());
    }
    GlobalLang->SetLangID(LangCN);
    for (const QString &rel : TraditionalPrograms()) {
        SCOPED_TRACE(rel.toStdString());
        TVojProg traditional(soft.get());
        ASSERT_TRUE(traditional.LoadFromFile(ProgRoot(LangTW) + rel, true));
        traditional.ProgRun(TempFolder() + QStringLiteral("tw.htm"), true);
        EXPECT_NE(traditional.ProgError.ID, 0) << "the traditional program runs under simplified Chinese";
        TVojProg copy(soft.get());
        ASSERT_TRUE(copy.LoadFromFile(ProgRoot(LangCN) + InterfaceToSimplified(rel), true));
        copy.ProgRun(TempFolder() + QStringLiteral("cn.htm"), true);
        EXPECT_EQ(copy.ProgError.ID, 0) << copy.ProgError.Report().toStdString();
        EXPECT_FALSE(copy.DocResult.isEmpty());
    }
}

} // namespace
