/*
 * Polls the accelerometer on a timer and reports a shake through a callback: Start makes the
 * sensor and arms the timer, Tick tests one reading against the threshold, and Stop ends both.
 */
#include "screens/divination/VojShakeInput.h"

#include "screens/chart/VojMotionSensors.h"

#include <QTimer>
#include <QtSensors/QAccelerometer>

TShakeInput::TShakeInput(QObject *Parent) : QObject(Parent), Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TShakeInput::Tick);
}

void TShakeInput::Start(int ShakeDivin, int SharkThreshold)
{
    // Deletes the sensor of an earlier run first, so that a repeated Start does not leave two
    // behind.
    Stop();
    Test.Reset();
    Threshold = ShakeThreshold(SharkThreshold);
    if (ShakeDivin > 0)
        MotionSensor1 = StartMotionSensor(QAccelerometer::sensorType, this);
    if (MotionSensor1)
        Timer1->start();
}

void TShakeInput::Stop()
{
    Timer1->stop();
    delete MotionSensor1;
    MotionSensor1 = nullptr;
}

bool TShakeInput::Active() const
{
    return Timer1->isActive();
}

void TShakeInput::Tick()
{
    auto *reading = MotionSensor1 ? qobject_cast<QAccelerometerReading *>(MotionSensor1->reading()) : nullptr;
    if (!reading)
        return;
    if (Test.Tick(float(reading->x()), float(reading->y()), float(reading->z()), Threshold) && OnShake)
        OnShake();
}
