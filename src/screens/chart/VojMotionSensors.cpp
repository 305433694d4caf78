#include "screens/chart/VojMotionSensors.h"

#include <QSensor>

QSensor *StartMotionSensor(const QByteArray &Type, QObject *Parent)
{
    for (const QByteArray &id : QSensor::sensorsForType(Type)) {
        if (id.startsWith("dummy."))
            continue;
        // A sensor object keeps the backend it first connected to: each
        // candidate gets its own.
        auto *sensor = new QSensor(Type, Parent);
        sensor->setIdentifier(id);
        if (sensor->connectToBackend() && sensor->start() && sensor->isActive())
            return sensor;
        delete sensor;
    }
    return nullptr;
}
