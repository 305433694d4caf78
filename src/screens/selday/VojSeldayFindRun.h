#pragma once
// One run of the auspicious-date search on a thread-pool task. The task
// computes on an engine of its own, made on the main thread from a copy of
// the given engine's options and date (its zone detached), so the engine the
// screens share keeps its date and moment whatever the run does. Progress
// and the end reach the owner as signals on the main thread.
#include "engines/selday/VojSeldayFind.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

class TVojSelday;

class TSeldayFindRun : public QObject
{
    Q_OBJECT
public:
    explicit TSeldayFindRun(QObject *Parent = nullptr);
    // Stops a run still going and waits for its task.
    ~TSeldayFindRun() override;

    // False while a run is going (nothing starts).
    bool Start(const TVojSelday &Source, TSeldayFindConditions Conditions);
    // The task ends before its next day.
    void Stop() { stop_ = true; }
    bool Running() const { return watcher_.isRunning(); }
    // The rows and copy text of the last run that ended.
    const TSeldayFindResult &Result() const { return result_; }

signals:
    void Progress(double DayNumber);
    void Finished();

private:
    std::unique_ptr<TVojSelday> engine_;
    std::atomic<bool> stop_{false};
    QFutureWatcher<TSeldayFindResult> watcher_;
    TSeldayFindResult result_;
};
