#pragma once
// The place picker: the place name, longitude and latitude in degrees,
// minutes and seconds with their directions, and the zone, edited in a place
// and zone object its owner keeps. The name is looked up in the delivered
// place index first (a list to pick from when several places bear it); the
// web services answer when the index has no such name and they are
// configured, or when the user asks for them (off the GUI thread, with a
// time-out). The device's location is offered where the machine has a
// location sensor (the button is hidden otherwise). What a lookup has to
// say stands in a wrapped line inside the dialog.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "calendar/zone/VojPlaceIndex.h"
#include "calendar/zone/VojTimeZone.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGeoPositionInfo;
class QGeoPositionInfoSource;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TGeoLookup;
class TTimeZoneFrame;
class TTopToolBar;

class TLLFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TLLFrame(QWidget *AOwner = nullptr);
    ~TLLFrame() override;

    // Edits VojTimeZone1 (not owned); UseTimeZone1 offers the time-correction
    // box. OK writes the form into the object; Cancel puts back what the
    // object held when shown (a lookup writes the object at once).
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojTimeZone *VojTimeZone1, bool UseTimeZone1);

    void OpToForm();
    void FormToOp();
    void FrameResize() override;
    void OkButtonClick();
    void CancelButtonClick();
    // Looks the name up in the place index; the web when the index has no
    // such name and a service is configured.
    void NetTimeZoneButtonClick();
    // Asks the configured web services, whatever the index holds.
    void WebLookupButtonClick();
    // Takes the place of the pick list's row into the place and zone.
    void PlaceListPick(int Row);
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
    // The index the lookup reads; the delivered one when null.
    const TPlaceIndex *Places = nullptr;
    std::vector<TPlaceMatch> PlaceMatches; // the pick list's places, in its order
    TVojTimeZone Shown;                    // the object as shown, which Cancel puts back

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *LocationButton = nullptr;
    QWidget *LLRectangle = nullptr;
    QLineEdit *ToponymEdit = nullptr;
    QPushButton *NetTimeZoneButton = nullptr;
    QPushButton *WebLookupButton = nullptr;
    QListWidget *PlaceList = nullptr;
    QLabel *LookupMessage = nullptr; // wraps within the dialog; hidden when empty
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
    // Whether the web lookup may run, without a word to the user.
    static bool WebLookupReady();
    void StartWebLookup(const QString &Toponym);
    void ApplyMatch(const TPlaceMatch &Match);
    void ShowPickList(const QString &Toponym);
    // The message line's text (empty hides it), the dialog's height refitted.
    void ShowMessage(const QString &Text);
    void FitHeight();
    // The panel's height for its content at Width: what shows of the title
    // bar, the rectangle and the check box.
    int ContentHeight(int Width) const;
    int LangID() const;
    void LookupDone(const struct TGeoLookupResult &Result);
    void StopSensor();
    QWidget *BuildCoordinates();
};
