// The star-palace finder's walk: the program a condition becomes, the steps
// of a range, hits that match what the engine says of each moment, Stop,
// and the source record left as it was.
#include "PersonalFixture.h"

#include "screens/personal/VojGvFindTask.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "script/bindings/VojProgBindings.h"

#include <thread>

namespace {

class GvFindTaskTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        RegisterProgBindings(); // as the program does at start
        soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->AccFate();
    }
    // The moments from Start at which the engine's life master star is Star.
    QList<double> EngineMoments(double Start, int Steps, int Star)
    {
        TVojDate &birth = soft->MyData().FateDate();
        const double saved = birth.DateTime();
        QList<double> moments;
        for (int i = 0; i < Steps; ++i) {
            birth.SetInputDateTime(Start + i * TGvFindTask::StepDays);
            soft->AccFate();
            if (soft->VojFate->MainMas == Star)
                moments << Start + i * TGvFindTask::StepDays;
        }
        birth.SetInputDateTime(saved);
        soft->AccFate();
        return moments;
    }
};

TEST_F(GvFindTaskTest, ConditionBecomesAnIfProgramAndARangeItsSteps)
{
    EXPECT_EQ(TGvFindTask::ProgramText(QStringLiteral("(A)")), QStringLiteral("如果:(A)\n ok"));
    const struct {
        double Start, End;
        int Steps;
    } ranges[] = {{46000.0, 46030.0, 361}, {46000.75, 46030.2, 361}, {46000, 46000, 1}, {46001, 46000, 0}};
    for (const auto &r : ranges)
        EXPECT_EQ(TGvFindTask::StepCount(r.Start, r.End), r.Steps) << r.Start << " " << r.End;
}

TEST_F(GvFindTaskTest, BirthSearchFindsExactlyTheMomentsTheEngineGives)
{
    const double start = 45000;
    const int steps = TGvFindTask::StepCount(start, start + 3);
    soft->MyData().FateDate().SetInputDateTime(start);
    soft->AccFate();
    const int star = soft->VojFate->MainMas;
    const QList<double> expected = EngineMoments(start, steps, star);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_LT(expected.size(), steps) << "the condition must fail somewhere";

    TMyData &person = soft->MyData();
    person.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    person.FateDate().SetUseDateType(TUseDateType::Zone);
    const double birth = person.FateDate().DateTime();
    TGvFindTask task(*soft, TGvFindTask::FindBirth);
    task.Condition = QStringLiteral("紫微.命主=%1").arg(star);
    std::atomic<bool> stop{false};
    QList<double> hits;
    int taken = 0;
    // On a worker, as the finder runs it.
    std::thread worker([&] { taken = task.Run(start, start + 3, stop, [&](double M) { hits << M; }); });
    worker.join();
    EXPECT_EQ(taken, steps);
    EXPECT_EQ(hits, expected);
    // The source record is as it was.
    EXPECT_DOUBLE_EQ(person.FateDate().DateTime(), birth);
    EXPECT_EQ(person.FateDate().UseDateType(), TUseDateType::Zone);

    // Stop after the second hit keeps the two.
    QList<double> some;
    TGvFindTask again(*soft, TGvFindTask::FindBirth);
    again.Condition = task.Condition;
    stop = false;
    const int part = again.Run(start, start + 3, stop, [&](double M) {
        some << M;
        if (some.size() == 2)
            stop = true;
    });
    EXPECT_EQ(some, expected.mid(0, 2));
    EXPECT_LT(part, steps);
}

} // namespace
