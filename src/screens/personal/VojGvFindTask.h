#pragma once
// The walk of the star-palace date finder: every two hours from the first
// day's midnight to the last day's midnight, the chart of the moment is
// computed and the condition runs as a two-line program; a run that writes
// anything is a hit. The walk works on a core object of its own (its own
// natal engine, date and program object, copied from the source when the
// task is made), so the source's record, birth moment and clock mode are
// never touched and the walk may run on a worker thread; its program shows
// no dialogs and lets no events run.
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TVojDate;
class TVojProg;
class TVojSoft;

class TGvFindTask
{
public:
    enum TFindMode : int { FindFlow = 0, FindBirth = 1 };
    // One two-hour step.
    static constexpr double StepDays = 1.0 / 12;
    // Progress is reported every this many steps.
    static constexpr int ProgressEvery = 100;

    // Copies the person, the chart options and the dictionary choices of
    // Source. Main thread (it reads Source).
    TGvFindTask(const TVojSoft &Source, int FindMode);
    ~TGvFindTask();

    // "如果:" + Condition + "\n ok".
    static QString ProgramText(const QString &Condition);
    // Moments tested between the whole days of Start and End (End >= Start).
    static int StepCount(double StartDay, double EndDay);

    // Walks the range; OnHit gets each hit's moment (a day number) in order,
    // OnProgress the moment every ProgressEvery steps. Stops after the step
    // in which Stop was seen set, or after the first run that failed (its
    // report in Error). Answers the number of steps taken.
    int Run(double StartDay, double EndDay, const std::atomic<bool> &Stop,
            const std::function<void(double Moment)> &OnHit, const std::function<void(double Moment)> &OnProgress = {});

    // The date the walk moves: the flow date, or the birth moment.
    TVojDate &WalkDate() const;
    QString Condition;
    int FindMode = FindFlow;
    // The report of a run that failed: a condition that cannot be read
    // holds nowhere, which is no answer to give as "nothing found".
    QString Error;

private:
    std::unique_ptr<TVojSoft> Soft;
    std::unique_ptr<TVojProg> Prog;
    bool TestMoment();
};
