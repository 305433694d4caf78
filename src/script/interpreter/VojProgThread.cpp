#include "script/interpreter/VojProgThread.h"

TVojProgThread::TVojProgThread(TVojSoft *VojSoft2) : VojProg(std::make_unique<TVojProg>(VojSoft2))
{
    VojProg->IsThread = true;
}

TVojProgThread::~TVojProgThread()
{
    wait();
    VojProg.reset();
}

void TVojProgThread::run()
{
    VojProg->ProgRun(QString(), true);
}
