#include "screens/personal/VojGvFindTask.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "script/interpreter/VojProg.h"

#include <cmath>

TGvFindTask::TGvFindTask(const TVojSoft &Source, int FindMode1)
    : FindMode(FindMode1), Soft(std::make_unique<TVojSoft>(Source.NowVojSoft, false))
{
    TSysOp &op = *Soft->SysOp;
    const TSysOp &src = *Source.SysOp;
    op.UseWordStroke = src.UseWordStroke;
    op.UseWordTS = src.UseWordTS;
    op.UseWordFive = src.UseWordFive;
    op.UseWordFiveSound = src.UseWordFiveSound;
    static_cast<TVojFateOpFields &>(*Soft->VojFate->VojFateOp) = *Source.VojFate->VojFateOp;
    Soft->MyData().Assign(Source.MyData());
    Soft->VojFate->FlowDate().Assign(Source.VojFate->FlowDate());
    Prog = std::make_unique<TVojProg>(Soft.get());
    Prog->IsThread = true;
}

TGvFindTask::~TGvFindTask() = default;

QString TGvFindTask::ProgramText(const QString &Condition)
{
    return Term::ProgCmd.value(1) + QLatin1Char(':') + Condition + QStringLiteral("\n ok");
}

int TGvFindTask::StepCount(double StartDay, double EndDay)
{
    const double s = std::floor(StartDay), e = std::floor(EndDay);
    return e < s ? 0 : int(std::lround((e - s) / StepDays)) + 1;
}

TVojDate &TGvFindTask::WalkDate() const
{
    return FindMode == FindBirth ? Soft->MyData().FateDate() : Soft->VojFate->FlowDate();
}

bool TGvFindTask::TestMoment()
{
    Prog->ProgRun(QString(), false);
    if (Prog->ProgError.ID != 0) {
        Error = Prog->ProgError.Report();
        return false;
    }
    return !Prog->DocResult.trimmed().isEmpty();
}

int TGvFindTask::Run(double StartDay, double EndDay, const std::atomic<bool> &Stop,
                     const std::function<void(double)> &OnHit, const std::function<void(double)> &OnProgress)
{
    Error.clear();
    Prog->LoadFromText(ProgramText(Condition));
    TVojDate &date = WalkDate();
    date.SetUseDateType(TUseDateType::Input);
    const double start = std::floor(StartDay);
    const int steps = StepCount(StartDay, EndDay);
    int taken = 0;
    // Each moment from the start: adding steps one by one would drift.
    while (taken < steps && !Stop.load() && Error.isEmpty()) {
        const double moment = start + taken * StepDays;
        date.SetInputDateTime(moment);
        Soft->AccFate();
        if (TestMoment() && OnHit)
            OnHit(moment);
        ++taken;
        if (taken % ProgressEvery == 0 && OnProgress)
            OnProgress(moment);
    }
    return taken;
}
