#pragma once
// Thread pools of the program's own for work that runs off the GUI thread.
//
// None of it runs in Qt's global pool: the raster painter borrows that
// pool's threads to fill large areas and waits for them. On a machine with
// one core the global pool holds one thread, so a long task there would
// stall every paint of the window, and with it the Stop button and whatever
// else the GUI thread serves, until the task ends.
class QThreadPool;

// Work that waits on the network (lookups, probes, downloads): a few
// threads on any machine, so the waits leave the cores free.
QThreadPool *NetworkPool();

// Long computations a user starts and can stop (date searches over years).
QThreadPool *SearchPool();
