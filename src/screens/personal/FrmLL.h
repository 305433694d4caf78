#pragma once
// The place picker: the place name, longitude and latitude in degrees,
// minutes and seconds with their directions, and the zone, edited in a place
// and zone object its owner keeps; a web lookup of coordinates and zone from
// the name (off the GUI thread, with a time-out) and the device's location
// where the machine has a location sensor (the button is hidden otherwise).
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

class QCheckBox;
class QComboBox;
class QGeoPositionInfo;
class QGeoPositionInfoSource;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TGeoLookup;
class TTimeZoneFrame;
class TTopToolBar;
class TVojTimeZone;

class TLLFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TLLFrame(QWidget *AOwner = nullptr);
    ~TLLFrame() override;

    // Edits VojTimeZone1 (not owned); UseTimeZone1 offers the time-correction
    // box. OK writes the form into the object; Cancel leaves it, except what
    // a web lookup or the location sensor wrote.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojTimeZone *VojTimeZone1, bool UseTimeZone1);

    void OpToForm();
    void FormToOp();
    void OkButtonClick();
    void CancelButtonClick();
    void NetTimeZoneButtonClick();
    void LocationButtonClick();
    void LocationChanged(double Latitude, double Longitude);
    void TimeZoneButtonClick();
    void TimeZoneFrameClose(QObject *Sender);
    void UseTimeZoneChkChange();

    TVojTimeZone *VojTimeZone_ = nullptr;
    bool UseTimeZone = false;
    float LLRectangleHeight = 0;
    TFrameField<TTimeZoneFrame> TimeZoneFrame;
    TGeoLookup *GeoLookup = nullptr;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *LocationButton = nullptr;
    QWidget *LLRectangle = nullptr;
    QLineEdit *ToponymEdit = nullptr;
    QPushButton *NetTimeZoneButton = nullptr;
    QComboBox *LongitudeCB = nullptr;
    QLineEdit *LongitudeEdit1 = nullptr, *LongitudeEdit2 = nullptr, *LongitudeEdit3 = nullptr;
    QComboBox *LatitudeCB = nullptr;
    QLineEdit *LatitudeEdit1 = nullptr, *LatitudeEdit2 = nullptr, *LatitudeEdit3 = nullptr;
    QLabel *TimeZoneLabel = nullptr;
    QToolButton *TimeZoneButton = nullptr;
    QCheckBox *UseTimeZoneChk = nullptr;
    QGeoPositionInfoSource *LocationSensor1 = nullptr; // null where the machine has none

protected:
    void CloseWrapUp() override;

private:
    // Whether the site and the place service are configured; says what to
    // configure when not.
    bool LookupConfigured();
    void LookupDone(const struct TGeoLookupResult &Result);
    void StopSensor();
    QWidget *BuildCoordinates();
};
