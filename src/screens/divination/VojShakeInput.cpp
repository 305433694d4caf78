#include "screens/divination/VojShakeInput.h"

#include <QTimer>

TShakeInput::TShakeInput(QObject *Parent) : QObject(Parent), Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &TShakeInput::Tick);
}

void TShakeInput::Start(int ShakeDivin, int SharkThreshold)
{
    Test.Reset();
    Threshold = ShakeThreshold(SharkThreshold);
    if (ShakeDivin > 0 && Accelerometer)
        Timer1->start();
    else
        Timer1->stop();
}

void TShakeInput::Stop()
{
    Timer1->stop();
}

bool TShakeInput::Active() const
{
    return Timer1->isActive();
}

void TShakeInput::Tick()
{
    float x = 0, y = 0, z = 0;
    if (!Accelerometer || !Accelerometer(x, y, z))
        return;
    if (Test.Tick(x, y, z, Threshold) && OnShake)
        OnShake();
}
