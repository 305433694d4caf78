#pragma once
// The thread variant of the script program object: a thread that owns one
// program object marked IsThread and runs it once, without an output file.
// Such a run lets no events run between items, and every command that
// would show a dialog fails with error 13 instead. The thread is created
// without starting; the caller loads the program through VojProg, then
// calls start(). Destruction waits for the run to end, then frees the
// program object.
//
// The run reads and changes the core object's charts and records without
// locks, as every run does: nothing else may use them while it runs.
#include "script/interpreter/VojProg.h"

#include <QThread>

#include <memory>

class TVojSoft;

class TVojProgThread : public QThread
{
public:
    explicit TVojProgThread(TVojSoft *VojSoft2);
    ~TVojProgThread() override;

    std::unique_ptr<TVojProg> VojProg;

protected:
    void run() override;
};
