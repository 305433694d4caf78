/*
 * Detaches a replaced chart from the screen at once but leaves its deletion to a timer, with
 * Waiting holding it between the two calls.
 */
#include "screens/chart/VojRetiredChart.h"

#include "controls/paint/VojCustomPaint.h"

#include <QTimer>

void RetireChart(TVojCustomPaint *&Now, QPointer<TVojCustomPaint> &Waiting, QTimer *Timer)
{
    if (!Now)
        return;
    Now->hide();
    Now->setParent(nullptr);
    if (Waiting)
        Waiting->deleteLater();
    Waiting = Now;
    Now = nullptr;
    Timer->start();
}

void FreeRetiredChart(QPointer<TVojCustomPaint> &Waiting)
{
    delete Waiting.data();
    Waiting = nullptr;
}
