#pragma once
// The machine's motion sensors through Qt Sensors: the accelerometer for
// shaking and tilt, the magnetometer for the live compass's heading. A
// sensor is taken only when one of the offered backends really starts;
// the "dummy" plugin, whose readings are made up, is never taken, so a
// desktop without sensors has none.
#include <QByteArray>

class QObject;
class QSensor;

// A started sensor of Type (for example QAccelerometer::sensorType) owned
// by Parent, or null when no backend of the kind starts.
QSensor *StartMotionSensor(const QByteArray &Type, QObject *Parent);
