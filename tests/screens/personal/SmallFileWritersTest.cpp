// Every writer of the program's small files (settings, compass, groups,
// festivals, history, the scripts' text and picture files, plain text) on
// a disk that takes no more bytes: each reports the failure and leaves the
// old file whole, with no scratch file beside it.
#include "PersonalFixture.h"

#include "calendar/date/VojDateFete.h"
#include "controls/compass/VojCompass.h"
#include "core/settings/VojSysOp.h"
#include "screens/dictionary/VojWordHistory.h"
#include "screens/chart/VojBirGroups.h"
#include "script/interpreter/VojProgCanvas.h"
#include "script/interpreter/VojProgPaths.h"
#include "shell/main/VojTextFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// Runs eight writers from one table through the same two rounds: round 0 writes a file normally,
// round 1 changes the data and writes again under a file size limit of 0. WrittenBytes reads the
// file after each round for comparison. It gives an empty array when a file cannot be opened, so
// the test first insists that round 0 left some bytes; otherwise two unreadable files would pass
// as equal. The table's lambdas hold the local objects by reference and must not outlive them.
QByteArray WrittenBytes(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SmallFileWritersTest : public PersonalTest
{};

TEST_F(SmallFileWritersTest, AFullDiskKeepsEveryOldFileWholeAndTheWriterSaysSo)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QTreeWidget groups;
    FillDefaultBirGroups(&groups);
    TVojCompass compass;
    compass.AddSampleLS(-1);
    TVojFete fete(nullptr);
    fete.FeteData.resize(2);
    TWordHistory history;
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);

    // Each writer, called with the round (0 the old file, 1 the new one
    // that grows) and an error text to fill where it gives one.
    const struct
    {
        const char *Name;
        QString File;
        std::function<bool(int, QString *)> Write;
        // Rows that leave this out get false, and the error text is then not checked for the
        // file's name.
        bool GivesReason = false;
    } writers[] = {
        {"settings", folder + "SysOp.dat",
         [&](int Round, QString *Error) {
             soft->SysOp->Font[2] = QStringLiteral("Font%1").arg(Round);
             return soft->SysOp->SaveToFile(folder + "SysOp.dat", Error);
         },
         true},
        {"compass", folder + "My.cmp",
         [&](int Round, QString *Error) {
             compass.SetCompassName(QStringLiteral("Compass %1").arg(Round));
             return compass.SaveToFile(folder + "My.cmp", nullptr, Error);
         },
         true},
        {"groups", folder + "VojBirGroup.dat",
         [&](int Round, QString *) {
             if (Round)
                 AddBirGroup(&groups, QStringLiteral("同事"));
             return SaveBirGroupTree(&groups, folder + "VojBirGroup.dat");
         }},
        {"festivals", folder + "Fete.dat",
         [&](int Round, QString *) {
             // Two entries in round 0, three in round 1. The writer is given only the folder, so
             // the File of this row has to match the name it chooses itself.
             fete.FeteData.resize(2 + Round);
             return fete.SaveToFile(folder);
         }},
        {"history", TWordHistory::FileName(),
         [&](int Round, QString *) {
             history.Items.append(QStringLiteral("字%1").arg(Round));
             return history.Save();
         }},
        {"script text", folder + "Lines.txt",
         [&](int Round, QString *) {
             return WriteTextLines(folder + "Lines.txt", QString("line\n").repeated(1 + Round));
         }},
        {"script picture", folder + "Picture.png",
         [&](int Round, QString *) {
             // The side is 8 << 0 = 8 pixels in round 0 and 8 << 1 = 16 in round 1.
             return SavePictureFile(picture.scaled(8 << Round, 8 << Round), folder + "Picture.png");
         }},
        {"text", folder + "Note.txt",
         [&](int Round, QString *) { return SaveUtf8File(folder + "Note.txt", QString("note ").repeated(1 + Round)); }},
    };
    for (const auto &w : writers) {
        QString error;
        ASSERT_TRUE(w.Write(0, &error)) << w.Name << ": " << error.toStdString();
        const QByteArray old = WrittenBytes(w.File);
        ASSERT_FALSE(old.isEmpty()) << w.Name;
        bool saved = true;
        // Emptied so that a text found below can only come from the failing round.
        error.clear();
        {
            // The limit lives only in this block, so that the checks and their messages run after
            // it has ended.
            fsizetest::TFileSizeLimit full(0);
            ASSERT_TRUE(full.Ok());
            saved = w.Write(1, &error);
        }
        EXPECT_FALSE(saved) << w.Name << " answered saved on a full disk";
        EXPECT_EQ(WrittenBytes(w.File), old) << w.Name;
        // The pattern is the full name plus a dot and anything more: for SysOp.dat it finds
        // SysOp.dat.x1 but neither SysOp.dat itself nor the other rows' files in the same folder.
        // Hidden files are listed too, since a scratch file may be one.
        const QStringList beside = QFileInfo(w.File).dir().entryList(
            {QFileInfo(w.File).fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(beside.isEmpty()) << w.Name << ": " << beside.join(u' ').toStdString();
        if (w.GivesReason) {
            EXPECT_TRUE(error.contains(QFileInfo(w.File).fileName())) << w.Name << ": " << error.toStdString();
        }
    }
}

} // namespace
