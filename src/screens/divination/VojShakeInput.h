#pragma once
// The shake input of the coin and number pages: while it runs, a 50 ms
// timer reads the accelerometer and calls OnShake when the reading moved
// by more than the threshold of the settings. The build links no sensor
// module, so no accelerometer is known unless one is handed in
// (Accelerometer); without one the input never starts and the pages hide
// their shake hint.
#include "screens/divination/VojDivinInput.h"

#include <QObject>

#include <functional>

class QTimer;

class TShakeInput : public QObject
{
    Q_OBJECT
public:
    explicit TShakeInput(QObject *Parent);

    // Reads X, Y and Z; false when no reading is available.
    using TAccelerometer = std::function<bool(float &X, float &Y, float &Z)>;
    TAccelerometer Accelerometer;
    std::function<void()> OnShake;

    // Starts the timer when the setting asks for shaking (ShakeDivin above 0)
    // and an accelerometer exists; clears the last reading.
    void Start(int ShakeDivin, int SharkThreshold);
    void Stop();
    bool Active() const;
    // One timer tick (the timer's handler).
    void Tick();

    QTimer *Timer1 = nullptr;
    TShakeTest Test;
    float Threshold = 1.0f;
};
