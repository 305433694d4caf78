// Fixed-seed fuzzing of compass files: a mutated file, read afresh or
// appended, either fails with the readers' own error and leaves the
// compass as it was, or loads a compass that saves and reads back to the
// same file. The crafted files of the named cases are in CompassFileTest.
#include "../ControlsTestSupport.h"
#include "controls/compass/VojCompass.h"
#include "foundation/xml/VojXML.h"
#include "support/FuzzMutator.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace controlstest;

namespace {

const QStringList kTokens = {
    "LayerCount=\"2000000000\"", "GridCount=\"99999\"", "ItemCount=\"7\"", "Size=\"16000\"", "Size=\"-5\"",
    "GridV=\"1000000\"", "Angle=\"nan\"", "DegStart=\"inf\"", "DegEnd=\"-1e400\"", "Type=\"3\"", "Type=\"9\"",
    "InStroke=\"1,NoColour,0,0,0,1\"", "Fill=\"#zz,1\"", "Font=\"'x',1e9,B\"", "<Layer1 Size=\"5\"/>",
    "<Grid1 Type=\"1\"/>", "<Item2 Text=\"x\"/>", "</Layer0>", "\"", "=", "0", "-1", "1e308",
};

// The file text the compass saves, for comparing compasses whole.
QString Saved(const TVojCompass &C, const QString &Path)
{
    QString error;
    EXPECT_TRUE(C.SaveToFile(Path, nullptr, &error)) << error.toStdString();
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().toHex()) : QString();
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
    fuzz::FuzzFor(150, std::chrono::seconds(3), [&](int Round) {
        const QString text = mutator.Mutate(seedText);
        const bool New1 = mutator.Below(2) == 0;
        TVojCompass c;
        c.AddSampleLS(-1);
        const QString before = Saved(c, dir.filePath("before.cmp"));
        try {
            c.LoadFromString(text, New1);
        } catch (const EVojXMLError &) {
            EXPECT_EQ(Saved(c, dir.filePath("after.cmp")), before) << "round " << Round;
            return;
        }
        const QString loaded = Saved(c, dir.filePath("loaded.cmp"));
        TVojCompass back;
        ASSERT_NO_THROW(back.LoadFromFile(dir.filePath("loaded.cmp"), true)) << "round " << Round;
        EXPECT_EQ(Saved(back, dir.filePath("back.cmp")), loaded) << "round " << Round;
        if (::testing::Test::HasFailure())
            FAIL() << "round " << Round << ": " << text.toStdString();
    });
}
