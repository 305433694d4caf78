// Fixed-seed fuzzing of compass files: a mutated file, read afresh or
// appended, either fails with the readers' own error and leaves the
// compass as it was, or loads a compass that saves and reads back to the
// same file. Files that rounds once found stay in fuzz/ as fixed cases. The
// crafted files of the named cases are in CompassFileTest.
#include "../ControlsTestSupport.h"
#include "controls/compass/VojCompass.h"
#include "foundation/xml/VojXML.h"
#include "support/FuzzMutator.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

using namespace controlstest;

namespace {

const QStringList kTokens = {
    "LayerCount=\"2000000000\"",
    "GridCount=\"99999\"",
    "ItemCount=\"7\"",
    "Size=\"16000\"",
    "Size=\"-5\"",
    "GridV=\"1000000\"",
    "Angle=\"nan\"",
    "DegStart=\"inf\"",
    "DegEnd=\"-1e400\"",
    "Type=\"3\"",
    "Type=\"9\"",
    "InStroke=\"1,NoColour,0,0,0,1\"",
    "Fill=\"#zz,1\"",
    "Font=\"'x',1e9,B\"",
    "<Layer1 Size=\"5\"/>",
    "<Grid1 Type=\"1\"/>",
    "<Item2 Text=\"x\"/>",
    "</Layer0>",
    "\"",
    "=",
    "0",
    "-1",
    "1e308",
};

// The file the compass saves, for comparing compasses whole.
std::string SavedCompass(const TVojCompass &C, const QString &Path)
{
    QString error;
    EXPECT_TRUE(C.SaveToFile(Path, nullptr, &error)) << error.toStdString();
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Text read into a compass holding one ring (afresh when New1, else
// appended): refused with the readers' error and the compass unchanged, or
// loaded and then saved, read and saved again to the same bytes.
void ExpectRefusedOrRoundTrip(const QTemporaryDir &Dir, const QString &Text, bool New1, const std::string &Case)
{
    TVojCompass c;
    c.AddSampleLS(-1);
    const std::string before = SavedCompass(c, Dir.filePath("before.cmp"));
    try {
        c.LoadFromString(Text, New1);
    } catch (const EVojXMLError &) {
        EXPECT_EQ(SavedCompass(c, Dir.filePath("after.cmp")), before) << Case;
        return;
    }
    const std::string loaded = SavedCompass(c, Dir.filePath("loaded.cmp"));
    TVojCompass back;
    ASSERT_NO_THROW(back.LoadFromFile(Dir.filePath("loaded.cmp"), true)) << Case;
    EXPECT_EQ(SavedCompass(back, Dir.filePath("back.cmp")), loaded) << Case;
    if (::testing::Test::HasFailure())
        FAIL() << Case << ": " << Text.toStdString();
}

} // namespace

TEST(CompassFileFuzz, MutatedFilesFailCleanlyOrRoundTrip)
{
    ScopedScreenScale scale(1);
    QTemporaryDir dir;
    TVojCompass seed;
    seed.AddSampleLS(-1);
    seed.AddSampleDivin(-1, 0, 3, 1, 5, 3);
    seed.SetCompassName(QStringLiteral("Fuzz Seed"));
    ASSERT_TRUE(seed.SaveToFile(dir.filePath("seed.cmp")));
    TVojXMLDocument doc;
    doc.LoadFromFile(dir.filePath("seed.cmp"));
    const QString seedText = doc.SaveToString();

    fuzz::TMutator mutator(39, kTokens);
    fuzz::FuzzFor(40, [&](int Round) {
        const QString text = mutator.Mutate(seedText);
        const bool New1 = mutator.Below(2) == 0;
        ExpectRefusedOrRoundTrip(dir, text, New1, "round " + std::to_string(Round));
    });
}

// Round 94 of the loop above (seed 39): "LayerCount" lost to an edit, so a
// compass of no rings, whose settings its own file then did not bring back.
TEST(CompassFileFuzz, FilesFoundByEarlierRoundsFailCleanlyOrRoundTrip)
{
    ScopedScreenScale scale(1);
    QTemporaryDir dir;
    const struct
    {
        const char *File;
        bool New1;
    } cases[] = {{"round-94.cmp", true}, {"round-94.cmp", false}};
    for (const auto &c : cases) {
        QFile file(testenv::SourceDir() + QStringLiteral("/tests/controls/compass/fuzz/") + QLatin1String(c.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.File;
        ExpectRefusedOrRoundTrip(dir, QString::fromUtf8(file.readAll()), c.New1, c.File);
    }
}
