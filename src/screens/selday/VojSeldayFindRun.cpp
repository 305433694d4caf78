/*
 * Copies an engine's options and date, runs the search on a pool thread and takes the result back
 * through a future watcher, which stores it before Finished goes out.
 */
#include "screens/selday/VojSeldayFindRun.h"

#include "engines/selday/VojSelday.h"

#include "calendar/date/VojDate.h"
#include "foundation/platform/VojWorkPools.h"

#include <QtConcurrent/QtConcurrentRun>

TSeldayFindRun::TSeldayFindRun(QObject *Parent) : QObject(Parent)
{
    connect(&watcher_, &QFutureWatcher<TSeldayFindResult>::finished, this, [this] {
        result_ = watcher_.result();
        emit Finished();
    });
}

TSeldayFindRun::~TSeldayFindRun()
{
    // The task uses this object's stop_ and engine_, so the wait must end before either is
    // destroyed.
    stop_ = true;
    watcher_.waitForFinished();
}

bool TSeldayFindRun::Start(const TVojSelday &Source, TSeldayFindConditions Conditions)
{
    if (watcher_.isRunning())
        return false;
    engine_ = std::make_unique<TVojSelday>();
    engine_->VojSeldayOp->Assign(*Source.VojSeldayOp);
    engine_->SeldayDate->Assign(*Source.SeldayDate);
    engine_->SeldayDate->DetachZone();
    stop_ = false;
    // engine_ stays put while the task uses it, since Start returns early during a run.
    TVojSelday *engine = engine_.get();
    watcher_.setFuture(QtConcurrent::run(SearchPool(), [this, engine, c = std::move(Conditions)] {
        SeldayFind::TRunHooks hooks;
        hooks.Stop = &stop_;
        hooks.Progress = [this](double Day) { emit Progress(Day); };
        return SeldayFind::Run(*engine, c, hooks);
    }));
    return true;
}
