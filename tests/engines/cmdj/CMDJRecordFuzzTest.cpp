// Fixed-seed fuzzing of the Qi Men cast record's extra-data text.
#include "engines/cmdj/VojMyCMDJ.h"
#include "support/RecordDataFuzz.h"
#include "engines/base/EngineTestEnv.h"

TEST(CMDJRecordFuzz, MutatedExtraDataFailsCleanlyOrRoundTrips)
{
    EnsureEngineEnv();
    TMyCMDJ seed;
    seed.GonStep = {1, 2, 3, 7};
    fuzz::FuzzRecordData(seed, 3902, 400);
}
