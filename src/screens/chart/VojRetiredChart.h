#pragma once
// A chart screen's control taken off the screen when another replaces it.
#include <QPointer>

class QTimer;
class TVojCustomPaint;

// The control is freed by Timer, outside any event of its own (its tap may
// be what replaced it); a control still waiting from an earlier switch goes
// now, so no more than one ever waits.
void RetireChart(TVojCustomPaint *&Now, QPointer<TVojCustomPaint> &Waiting, QTimer *Timer);
// Timer's work: frees the waiting control.
void FreeRetiredChart(QPointer<TVojCustomPaint> &Waiting);
