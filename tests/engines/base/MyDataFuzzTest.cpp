// Fixed-seed fuzzing of the person record's extra-data text.
#include "engines/base/VojMyData.h"
#include "support/RecordDataFuzz.h"
#include "EngineTestEnv.h"

// Fills fields of different shapes, a string, an array and a list, so that the mutated text starts
// from more than a default record.
TEST(MyDataFuzz, MutatedExtraDataFailsCleanlyOrRoundTrips)
{
    EnsureEngineEnv();
    TMyData seed;
    seed.MyBgLayout = QStringLiteral("正官格");
    seed.MyBgTGWon = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    seed.AidName = QStringList{QStringLiteral("甲"), QStringLiteral("乙")};
    fuzz::FuzzRecordData(seed, 3901, 400);
}
