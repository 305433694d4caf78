#pragma once
// The shake input of the coin and number pages: while it runs, a 50 ms
// timer reads the machine's accelerometer and calls OnShake when the
// reading moved by more than the threshold of the settings. Without an
// accelerometer (the usual desktop) the input never starts and the pages
// hide their shake hint.
#include "screens/divination/VojDivinInput.h"

#include <QObject>

#include <functional>

class QSensor;
class QTimer;

class TShakeInput : public QObject
{
    Q_OBJECT
public:
    explicit TShakeInput(QObject *Parent);

    std::function<void()> OnShake;

    // Starts the accelerometer and the timer when the setting asks for
    // shaking (ShakeDivin above 0) and the machine has one; clears the last
    // reading.
    void Start(int ShakeDivin, int SharkThreshold);
    void Stop();
    bool Active() const;
    // One timer tick (the timer's handler).
    void Tick();

    QTimer *Timer1 = nullptr;
    // The accelerometer while the input runs.
    QSensor *MotionSensor1 = nullptr;
    TShakeTest Test;
    float Threshold = 1.0f;
};
