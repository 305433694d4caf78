// Fixed-seed fuzzing of the settings file and the chart-options file: a
// mutated file either is refused with the settings error and changes
// nothing, or loads values that save and load back to the same file.
#include "support/CoreTestEnv.h"

#include "core/settings/VojSettingsError.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "support/FuzzMutator.h"

namespace {

// Pieces of the file format and extreme numbers for the mutator to use. The hash fragment asks for
// 10000000 rounds, above the 1000000 that are accepted, so it is refused without being run.
const QStringList kTokens = {"<TSysOp>",
                             "</TSysOp>",
                             "<MpOp>",
                             "<Password Data=\"",
                             "pbkdf2-sha256$10000000$",
                             " Data=\"",
                             "\"",
                             "/>",
                             "<",
                             "2147483647",
                             "-1",
                             "nan",
                             "1e308",
                             "PK"};

class SettingsFuzz : public CoreTest
{};

} // namespace

TEST_F(SettingsFuzz, MutatedSettingsFilesAreRefusedOrRoundTrip)
{
    // A style file and a password are set so that the seed has these parts to damage as well.
    TSysOp seed;
    seed.StyleFile = "Light.fsf";
    seed.SetPassword("pw");
    const QString seedPath = UserFile("seed.set");
    ASSERT_TRUE(seed.SaveToFile(seedPath));
    const QByteArray seedBytes = FileBytes(seedPath);

    fuzz::TMutator mutator(61039, kTokens);
    fuzz::FuzzFor(80, [&](int Round) {
        const QByteArray bytes = mutator.Mutate(seedBytes);
        const QString path = UserFile("fuzz.set");
        WriteFile(path, bytes);
        TSysOp op;
        // Saves the untouched defaults; after a refusal the same object must save to the same
        // bytes, which shows that nothing was half applied.
        ASSERT_TRUE(op.SaveToFile(UserFile("before.set")));
        try {
            op.LoadFromFile(path);
        } catch (const EVojSettingsError &) {
            ASSERT_TRUE(op.SaveToFile(UserFile("after.set")));
            EXPECT_EQ(FileBytes(UserFile("after.set")), FileBytes(UserFile("before.set"))) << "round " << Round;
            // Ends only this round, since the body is a lambda.
            return;
        }
        // The mutated file may be written differently from what a save produces, so the comparison
        // starts from this first save and not from fuzz.set.
        ASSERT_TRUE(op.SaveToFile(UserFile("loaded.set")));
        TSysOp back;
        back.LoadFromFile(UserFile("loaded.set"));
        ASSERT_TRUE(back.SaveToFile(UserFile("back.set")));
        EXPECT_EQ(FileBytes(UserFile("back.set")), FileBytes(UserFile("loaded.set"))) << "round " << Round;
    });
}

TEST_F(SettingsFuzz, MutatedChartOptionsAreRefusedOrRoundTrip)
{
    // One object serves all rounds, so options loaded in one round are the starting point of the
    // next; that is why the state before is saved anew each time. Section 3 holds the seed, 4 the
    // mutated file and 5 the saved state.
    TVojSoft soft(1, false);
    ASSERT_TRUE(soft.MpOpSave(-1, 3));
    const QByteArray seedBytes = FileBytes(TVojSoft::MpOpSectPathFile(3));
    fuzz::TMutator mutator(71039, kTokens);
    fuzz::FuzzFor(6, [&](int Round) {
        WriteFile(TVojSoft::MpOpSectPathFile(4), mutator.Mutate(seedBytes));
        ASSERT_TRUE(soft.MpOpSave(-1, 5));
        const QByteArray before = FileBytes(TVojSoft::MpOpSectPathFile(5));
        try {
            soft.MpOpLoad(-1, 4);
        } catch (const EVojSettingsError &) {
            ASSERT_TRUE(soft.MpOpSave(-1, 5));
            EXPECT_EQ(FileBytes(TVojSoft::MpOpSectPathFile(5)), before) << "round " << Round;
            return;
        }
        ASSERT_TRUE(soft.MpOpSave(-1, 5));
        // Kept in memory because the last save writes over the same section 5 file.
        const QByteArray loaded = FileBytes(TVojSoft::MpOpSectPathFile(5));
        soft.MpOpLoad(-1, 5);
        ASSERT_TRUE(soft.MpOpSave(-1, 5));
        EXPECT_EQ(FileBytes(TVojSoft::MpOpSectPathFile(5)), loaded) << "round " << Round;
    });
}
