#pragma once
// Angles kept as degrees, minutes and seconds with a sign, and the longitude
// and latitude built on them, with their display texts in the system's words.
#include <QString>
#include <QtGlobal>

enum class TLongitudeDir { West, East };
enum class TLatitudeDir { North, South };
// The web service used for place lookups; Sys lets the program choose.
enum class TMapType { Sys, Google, Baidu, Amap };

class TAngle
{
public:
    TAngle() = default;
    explicit TAngle(double value) { SetValue(value); }
    virtual ~TAngle() = default;

    // Copies the four parts as they are, without normalising them.
    virtual void Assign(const TAngle &source);

    bool Negative() const { return FNegative; }
    void SetNegative(bool value) { FNegative = value; }
    quint16 Degrees() const { return FDegrees; }
    // Brings the degrees into the range of the kind of angle.
    virtual void SetDegrees(quint16 n);
    quint16 Minutes() const { return FMinutes; }
    // Minutes of 60 or more carry into the degrees.
    void SetMinutes(quint16 n);
    double Seconds() const { return FSeconds; }
    // Seconds of 60 or more carry into the minutes.
    void SetSeconds(double s);

    // Signed decimal degrees; writing splits the value, seconds kept to 1/10000.
    double Value() const;
    void SetValue(double value);
    double Radians() const;
    void SetRadians(double value);

protected:
    // The shared texts of the longitude and latitude, given their seat symbol.
    QString FormatAngle(const QString &seatSymbol) const;  // 121°E33' 45.00"
    QString FormatAngle1() const;                          // 121度33分
    QString FormatAngle2(const QString &seatSymbol) const; // 121°E33'

private:
    quint16 FDegrees = 0;
    quint16 FMinutes = 0;
    double FSeconds = 0;
    bool FNegative = false;
};

// The display texts that longitudes and latitudes share; Angle supplies
// DisplaySeat (the hemisphere word) and DisplaySeatSymbol (its letter).
template <class Angle>
class TGlobeAngle : public TAngle
{
public:
    QString DisplayAngle() const { return FormatAngle(Self().DisplaySeatSymbol()); }
    QString DisplayAngle1() const { return FormatAngle1(); }
    QString DisplayAngle2() const { return FormatAngle2(Self().DisplaySeatSymbol()); }
    QString DisplayAngle3() const { return DisplayAngle(); }

    // The texts of a temporary angle of the given value.
    static QString DisplaySeatAngle(double value)
    {
        const Angle a(value);
        return a.DisplaySeat() + QLatin1Char(' ') + a.DisplayAngle();
    }
    static QString DisplaySeatAngle2(double value) { return Angle(value).DisplayAngle2(); }
    static QString DisplaySeatAngle3(double value) { return Angle(value).DisplayAngle3(); }

private:
    const Angle &Self() const { return static_cast<const Angle &>(*this); }
};

class TLongitude : public TGlobeAngle<TLongitude>
{
public:
    TLongitude() = default;
    explicit TLongitude(double value) { SetValue(value); }

    void SetDegrees(quint16 n) override;

    TLongitudeDir Dir() const { return Negative() ? TLongitudeDir::West : TLongitudeDir::East; }
    void SetDir(TLongitudeDir dir);

    QString DisplaySeat() const;
    QString DisplaySeatSymbol() const;
};

class TLatitude : public TGlobeAngle<TLatitude>
{
public:
    TLatitude() = default;
    explicit TLatitude(double value) { SetValue(value); }

    void SetDegrees(quint16 n) override;

    TLatitudeDir Dir() const { return Negative() ? TLatitudeDir::South : TLatitudeDir::North; }
    void SetDir(TLatitudeDir dir);

    QString DisplaySeat() const;
    QString DisplaySeatSymbol() const;
};
