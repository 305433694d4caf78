#pragma once
// The map place picker: a web map around a place, so that the user finds
// the building and takes a picture of the map for the chart-over-picture
// page. Five kinds of map (VojMapPages.h): a map site's page, two script
// maps of the program's own page, a script map with a marker and an
// address search, and a free browser with an address bar. It centres on the
// opener's point or on the machine's location where a location source
// exists. OK takes the picture; a picture that stays blank ends the showing
// with a failure, so that the opener keeps what it had.
//
// The web pages are kept apart from the program: no object of the program
// is offered to them, local pages cannot read the web, and the pages may
// only lead to http and https addresses.
#include "shell/frames/VojFrame.h"

#include <QElapsedTimer>
#include <QImage>

#include <memory>

class QGeoPositionInfoSource;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class QWebEngineView;
class TMapWebPage;
class TVojTimeZone;

class TMapFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMapFrame(QWidget *AOwner = nullptr);
    ~TMapFrame() override;

    // Set by the opener before showing.
    bool UserLL = false;
    double Longitude = 0, Latitude = 0;
    QLineEdit *AddressEdit = nullptr;

    int MapMode = 0;
    // The picture OK took; null until one was taken.
    QImage MapBitmap;
    // The place of the last successful address search; PlaceFound tells
    // whether one succeeded during this showing.
    std::unique_ptr<TVojTimeZone> VojTimeZone1;
    bool PlaceFound = false;

    void ShowFrame(int MapMode1, TNotifyEvent DoClose1);
    void OkButtonClick();
    void CancelButtonClick();
    void SearchButtonClick();
    void RefreshButtonClick();
    void LocationChanged(double Latitude1, double Longitude1);
    // The location source in use (the machine's by default); the frame
    // takes it over. Null, or a source without a method: none.
    void SetLocationSensor(QGeoPositionInfoSource *Source);
    void ShowMarker(double Latitude1, double Longitude1);
    // Ticks of the picture wait so far (at most 11 before the frame closes
    // on the next).
    int CloseTicks() const { return closeTicks_; }

    QToolButton *CancelButton = nullptr, *OkButton = nullptr, *GPSButton = nullptr;
    QToolButton *PrevButton = nullptr, *NextButton = nullptr, *RefreshButton = nullptr;
    QToolButton *NormalSB = nullptr, *SatelliteSB = nullptr, *HybridSB = nullptr;
    QToolButton *ClearEditButton1 = nullptr, *ClearEditButton2 = nullptr, *SearchButton = nullptr;
    QLabel *AddressLabel = nullptr, *UrlLabel = nullptr, *NoSiteLabel = nullptr;
    QLineEdit *UrlEdit = nullptr;
    QWidget *WebGridPanelLayout = nullptr, *MapTypeGridPanelLayout = nullptr, *SearchLayout = nullptr,
            *MapArea = nullptr;
    QProgressBar *LoadAniIndicator = nullptr;
    QWebEngineView *MapWebBrowser = nullptr;
    QTimer *FirstTimer = nullptr, *MapTimer = nullptr, *CloseTimer = nullptr;
    QGeoPositionInfoSource *LocationSensor1 = nullptr; // null where the machine has none

protected:
    void CloseWrapUp() override;

private:
    QWidget *BuildButtonRow(const char *Name, std::initializer_list<QToolButton **> Buttons,
                            std::initializer_list<const char *> Names, std::initializer_list<const char *> Texts);
    QWidget *BuildSearchLayout();
    void FirstTimerTimer();
    void MapTimerTimer();
    void CloseTimerTimer();
    void GPSButtonClick();
    void MoveMapTo();
    void ShowNoSite();
    void EnsureWebView();
    void FreeWebView();
    void LoadScriptPage();
    void RunMapScript(const QString &Script);
    void StopSensor();
    int closeTicks_ = 0;
    QElapsedTimer waitClock_;
    bool sensorActive_ = false;
    quint64 searchRun_ = 0;
    TMapWebPage *page_ = nullptr;
};
