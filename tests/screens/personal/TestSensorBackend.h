#pragma once
// A sensor backend of the tests, registered with Qt Sensors under its own
// identifier for one kind (accelerometer or magnetometer): the program
// finds it as it would a machine's sensor, and the test feeds readings.
#include <QtSensors/QAccelerometer>
#include <QtSensors/QMagnetometer>
#include <QtSensors/QSensorBackend>
#include <QtSensors/QSensorManager>

#include <QPointer>

template <class TReading>
class TTestSensorBackend : public QSensorBackend
{
public:
    explicit TTestSensorBackend(QSensor *Sensor) : QSensorBackend(Sensor)
    {
        Reading = setReading<TReading>(nullptr);
        addDataRate(1, 100);
        setDescription(QStringLiteral("test sensor"));
    }
    void start() override {}
    void stop() override {}
    // One reading of X, Y and Z in the kind's own units.
    void Feed(double X, double Y, double Z)
    {
        Reading->setX(X);
        Reading->setY(Y);
        Reading->setZ(Z);
        Reading->setTimestamp(++Stamp);
        newReadingAvailable();
    }
    TReading *Reading = nullptr;
    quint64 Stamp = 0;
};

template <class TReading>
class TTestSensorKind : public QSensorBackendFactory
{
public:
    TTestSensorKind(const QByteArray &Type, const QByteArray &Id) : type_(Type), id_(Id)
    {
        QSensorManager::registerBackend(type_, id_, this);
    }
    ~TTestSensorKind() { QSensorManager::unregisterBackend(type_, id_); }
    TTestSensorKind(const TTestSensorKind &) = delete;
    TTestSensorKind &operator=(const TTestSensorKind &) = delete;
    QSensorBackend *createBackend(QSensor *Sensor) override
    {
        auto *backend = new TTestSensorBackend<TReading>(Sensor);
        Last = backend;
        return backend;
    }
    // The backend of the last sensor made, null once that sensor is gone.
    TTestSensorBackend<TReading> *Backend() const { return Last.data(); }
    QPointer<TTestSensorBackend<TReading>> Last;

private:
    QByteArray type_, id_;
};

using TTestAccelerometer = TTestSensorKind<QAccelerometerReading>;
using TTestMagnetometer = TTestSensorKind<QMagnetometerReading>;
