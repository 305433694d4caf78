// The shown hidden-stem table is shared by the whole process: a search on a
// worker thread reads it while the main thread may publish a new choice.
#include "EngineTestEnv.h"

#include "engines/fate/VojFateOp.h"

#include "calendar/stems/VojFateConsts.h"
#include "calendar/stems/VojFateRelations.h"

#include <atomic>
#include <thread>
#include <gtest/gtest.h>

namespace {

TEST(HiddenStemSync, WorkerSeesWholeTablesOnly)
{
    EnsureEngineEnv();
    TVojFateOp classic(nullptr);
    TVojFateOp single(nullptr);
    single.DgHideData.fill(QStringLiteral("9--"));
    const VojFateConsts::THiddenStemTable &classicTable = classic.DgHideData;

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0}, torn{0}, seenSingle{0};
    std::atomic<bool> workerSynced{true};
    std::thread worker([&] {
        // Only the main thread may publish; a worker's request is refused.
        workerSynced = single.SyncDgHideData();
        while (!stop) {
            const auto snapshot = VojFateConsts::HiddenStemShownTable();
            int singles = 0;
            for (int branch = 0; branch < 12; ++branch)
                singles += GetHiddenStemShown(*snapshot, branch, 0) == 9 &&
                           GetHiddenStemShown(*snapshot, branch, 1) == -1;
            if (singles == 12)
                ++seenSingle;
            else if (*snapshot != classicTable)
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 2000 || reads < 200; ++i) {
        ASSERT_TRUE((i % 2 ? classic : single).SyncDgHideData());
        if (i > 200000)
            break;
    }
    stop = true;
    worker.join();
    EXPECT_FALSE(workerSynced);
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 0);
    classic.SyncDgHideData();
    EXPECT_EQ(GetHiddenStemShown(1, 0), 0);
    VojFateConsts::ResetHiddenStemShown();
}

} // namespace
