#include "screens/house/FrmMap.h"

#include "controls/style/VojStyleManager.h"

#include "screens/house/VojMapPages.h"
#include "screens/chart/VojScreenToast.h"

#include "shell/html/VojFrameBars.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojWebPage.h"

#include "calendar/zone/VojTimeZone.h"
#include "foundation/graphics/VojBitmapHelper.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QGeoPositionInfoSource>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtConcurrent/QtConcurrentRun>

// The picker's web page: scripts run (the maps need them), but the page
// reads nothing local, has no channel to the program and leads only to web
// addresses; the program's own page is let in while it loads.
class TMapWebPage : public TVojWebPage
{
public:
    explicit TMapWebPage(QObject *Parent) : TVojWebPage(Parent)
    {
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    }
    bool BuiltInPending = false;

protected:
    bool acceptNavigationRequest(const QUrl &Url, NavigationType, bool IsMainFrame) override
    {
        return MapNavigationAllowed(Url, IsMainFrame, BuiltInPending);
    }
};

namespace {

constexpr int MapCloseTickMs = 200;
constexpr int MapCloseMaxTag = 10;
constexpr TAlphaColor MapToastColor = 0xD9000000;

QTimer *MapFrameTimer(QObject *Parent, const char *Name, int Ms, bool SingleShot)
{
    auto *timer = new QTimer(Parent);
    timer->setObjectName(QLatin1String(Name));
    timer->setInterval(Ms);
    timer->setSingleShot(SingleShot);
    return timer;
}

QToolButton *MapFrameButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setText(Text);
    return button;
}

bool IsScriptMap(int Mode)
{
    return Mode == MapModeScript1 || Mode == MapModeMarker || Mode == MapModeScript2;
}

} // namespace

TMapFrame::TMapFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MapFrame"), TFrameShowType::Margin, 600, 700, AOwner),
      VojTimeZone1(std::make_unique<TVojTimeZone>())
{
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    bar->AddCancelOk(CancelButton, OkButton);
    GPSButton = bar->AddRight(QStringLiteral("GPSButton"), QStringLiteral("衛星 定位"));
    GPSButton->setStyleSheet(QStringLiteral("color: %1;").arg(ReadableTextColor(GPSButton, Qt::blue).name()));
    LoadAniIndicator = new QProgressBar(bar);
    LoadAniIndicator->setObjectName(QStringLiteral("LoadAniIndicator"));
    LoadAniIndicator->setRange(0, 0);
    LoadAniIndicator->setTextVisible(false);
    LoadAniIndicator->setFixedWidth(60);
    LoadAniIndicator->hide();
    bar->AddRightWidget(LoadAniIndicator);
    WebGridPanelLayout = BuildButtonRow("WebGridPanelLayout", {&PrevButton, &NextButton, &RefreshButton},
                                        {"PrevButton", "NextButton", "RefreshButton"},
                                        {"上一頁", "下一頁", "重新整理"});
    MapTypeGridPanelLayout = BuildButtonRow("MapTypeGridPanelLayout", {&NormalSB, &SatelliteSB, &HybridSB},
                                            {"NormalSB", "SatelliteSB", "HybridSB"}, {"正常", "衛星", "混合"});
    SearchLayout = BuildSearchLayout();
    MapArea = new QWidget(DialogPanel);
    MapArea->setObjectName(QStringLiteral("MapArea"));
    auto *area = new QVBoxLayout(MapArea);
    area->setContentsMargins(0, 0, 0, 0);
    NoSiteLabel = new QLabel(MapArea);
    NoSiteLabel->setObjectName(QStringLiteral("NoSiteLabel"));
    NoSiteLabel->setWordWrap(true);
    NoSiteLabel->setTextFormat(Qt::PlainText);
    NoSiteLabel->setAlignment(Qt::AlignCenter);
    NoSiteLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NoSiteLabel->setMargin(16);
    NoSiteLabel->hide();
    area->addWidget(NoSiteLabel);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *w : {static_cast<QWidget *>(bar), WebGridPanelLayout, MapTypeGridPanelLayout, SearchLayout})
        layout->addWidget(w);
    layout->addWidget(MapArea, 1);

    FirstTimer = MapFrameTimer(this, "FirstTimer", 100, true);
    MapTimer = MapFrameTimer(this, "MapTimer", 500, true);
    CloseTimer = MapFrameTimer(this, "CloseTimer", MapCloseTickMs, false);
    connect(FirstTimer, &QTimer::timeout, this, [this] { FirstTimerTimer(); });
    connect(MapTimer, &QTimer::timeout, this, [this] { MapTimerTimer(); });
    connect(CloseTimer, &QTimer::timeout, this, [this] { CloseTimerTimer(); });
    connect(CancelButton, &QToolButton::clicked, this, [this] { CancelButtonClick(); });
    connect(OkButton, &QToolButton::clicked, this, [this] { OkButtonClick(); });
    connect(GPSButton, &QToolButton::clicked, this, [this] { GPSButtonClick(); });
    connect(PrevButton, &QToolButton::clicked, this, [this] {
        if (MapWebBrowser)
            MapWebBrowser->back();
    });
    connect(NextButton, &QToolButton::clicked, this, [this] {
        if (MapWebBrowser)
            MapWebBrowser->forward();
    });
    connect(RefreshButton, &QToolButton::clicked, this, [this] { RefreshButtonClick(); });
    int type = 0;
    for (QToolButton *b : {NormalSB, SatelliteSB, HybridSB})
        connect(b, &QToolButton::clicked, this, [this, t = type++] {
            if (MapMode == MapModeMarker)
                RunMapScript(MapTypeCall(t));
        });

    SetLocationSensor(QGeoPositionInfoSource::createDefaultSource(this));
    BackButton = CancelButton;
    TranslateFrame();
    TTopToolBar::FitWordedButton(GPSButton, GPSButton->text()); // the translated word
}

TMapFrame::~TMapFrame()
{
    StopSensor();
}

QWidget *TMapFrame::BuildButtonRow(const char *Name, std::initializer_list<QToolButton **> Buttons,
                                   std::initializer_list<const char *> Names, std::initializer_list<const char *> Texts)
{
    auto *row = new QWidget(DialogPanel);
    row->setObjectName(QLatin1String(Name));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    auto name = Names.begin();
    auto text = Texts.begin();
    for (QToolButton **button : Buttons) {
        *button = MapFrameButton(row, *name++, QString::fromUtf8(*text++));
        (*button)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(*button);
    }
    return row;
}

QWidget *TMapFrame::BuildSearchLayout()
{
    auto *row = new QWidget(DialogPanel);
    row->setObjectName(QStringLiteral("SearchLayout"));
    AddressLabel = new QLabel(QStringLiteral("地址"), row);
    AddressLabel->setObjectName(QStringLiteral("AddressLabel"));
    AddressEdit = new QLineEdit(row);
    AddressEdit->setObjectName(QStringLiteral("AddressEdit"));
    AddressEdit->setPlaceholderText(QStringLiteral("請輸入地址或地名"));
    ClearEditButton1 = MapFrameButton(row, "ClearEditButton1", QStringLiteral("ㄨ"));
    UrlLabel = new QLabel(QStringLiteral("網址"), row);
    UrlLabel->setObjectName(QStringLiteral("UrlLabel"));
    UrlEdit = new QLineEdit(row);
    UrlEdit->setObjectName(QStringLiteral("UrlEdit"));
    UrlEdit->setPlaceholderText(QStringLiteral("請輸入網址"));
    ClearEditButton2 = MapFrameButton(row, "ClearEditButton2", QStringLiteral("ㄨ"));
    SearchButton = MapFrameButton(row, "SearchButton", QStringLiteral("搜尋"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    for (QWidget *w : std::initializer_list<QWidget *>{AddressLabel, AddressEdit, ClearEditButton1, UrlLabel, UrlEdit,
                                                       ClearEditButton2, SearchButton})
        layout->addWidget(w, w == AddressEdit || w == UrlEdit ? 1 : 0);
    connect(ClearEditButton1, &QToolButton::clicked, AddressEdit, &QLineEdit::clear);
    connect(ClearEditButton2, &QToolButton::clicked, UrlEdit, &QLineEdit::clear);
    connect(SearchButton, &QToolButton::clicked, this, [this] { SearchButtonClick(); });
    connect(AddressEdit, &QLineEdit::returnPressed, this, [this] { SearchButtonClick(); });
    connect(UrlEdit, &QLineEdit::returnPressed, this, [this] { SearchButtonClick(); });
    return row;
}

void TMapFrame::ShowFrame(int MapMode1, TNotifyEvent DoClose1)
{
    AttachFrame(QString());
    MapMode = MapMode1;
    ModalResult = mrNone;
    PlaceFound = false;
    MapBitmap = QImage();
    closeTicks_ = 0;
    WebGridPanelLayout->setVisible(MapMode != MapModeMarker);
    MapTypeGridPanelLayout->setVisible(MapMode == MapModeMarker);
    SearchLayout->hide();
    GPSButton->hide();
    NoSiteLabel->hide();
    OkButton->setEnabled(false);
    FinishShow(std::move(DoClose1));
    show();
    raise();
    FirstTimer->start();
}

void TMapFrame::FirstTimerTimer()
{
    const bool marker = MapMode == MapModeMarker, browser = MapMode == MapModeBrowser;
    for (QWidget *w : std::initializer_list<QWidget *>{AddressLabel, AddressEdit, ClearEditButton1})
        w->setVisible(marker);
    for (QWidget *w : std::initializer_list<QWidget *>{UrlLabel, UrlEdit, ClearEditButton2})
        w->setVisible(browser);
    const TMapSite site = MapSiteOf(MapMode);
    if (browser) {
        // A refused address left in the field from the last showing gives
        // way to the start page.
        QString start = FreeBrowserStart(UrlEdit->text(), site.PageUrl.toString());
        if (!IsBrowsableUrl(QUrl::fromUserInput(start)))
            start = site.PageUrl.toString();
        UrlEdit->setText(start);
        if (start.isEmpty())
            ShowNoSite();
        else
            SearchButtonClick();
    } else if (!site.Configured()) {
        ShowNoSite();
    } else if (MapMode == MapModeWebPage) {
        EnsureWebView();
        MapWebBrowser->load(UserLL ? MapPointUrl(site.PageUrl, Latitude, Longitude) : site.PageUrl);
    } else {
        LoadScriptPage();
    }
    SearchLayout->setVisible(marker || browser);
    GPSButton->setVisible(!browser && LocationSensor1);
}

void TMapFrame::ShowNoSite()
{
    NoSiteLabel->setText(NoSiteMessage(MapSiteSetting(MapMode)));
    NoSiteLabel->show();
    OkButton->setEnabled(MapWebBrowser != nullptr);
}

void TMapFrame::EnsureWebView()
{
    NoSiteLabel->hide();
    OkButton->setEnabled(true);
    if (MapWebBrowser)
        return;
    MapWebBrowser = new QWebEngineView(MapArea);
    MapWebBrowser->setObjectName(QStringLiteral("MapWebBrowser"));
    page_ = new TMapWebPage(MapWebBrowser);
    MapWebBrowser->setPage(page_);
    MapArea->layout()->addWidget(MapWebBrowser);
    connect(MapWebBrowser, &QWebEngineView::loadStarted, LoadAniIndicator, &QWidget::show);
    connect(MapWebBrowser, &QWebEngineView::loadFinished, this, [this](bool Ok) {
        LoadAniIndicator->hide();
        if (MapMode == MapModeBrowser && MapWebBrowser)
            UrlEdit->setText(MapWebBrowser->url().toString());
        // The script map is made once its page and the map script are in.
        if (page_ && page_->BuiltInPending) {
            page_->BuiltInPending = false;
            if (Ok)
                MapTimer->start();
        }
    });
}

void TMapFrame::FreeWebView()
{
    if (!MapWebBrowser)
        return;
    MapWebBrowser->hide();
    MapWebBrowser->deleteLater();
    MapWebBrowser = nullptr;
    page_ = nullptr;
}

void TMapFrame::LoadScriptPage()
{
    EnsureWebView();
    const TMapSite site = MapSiteOf(MapMode);
    page_->BuiltInPending = true;
    MapWebBrowser->setHtml(MapPageHtml(MapMode, site), site.Base);
}

void TMapFrame::RunMapScript(const QString &Script)
{
    if (page_ && IsScriptMap(MapMode))
        page_->runJavaScript(Script);
}

void TMapFrame::MapTimerTimer()
{
    if (!MapWebBrowser || !IsScriptMap(MapMode))
        return;
    RunMapScript(UserLL ? MapShowCall(MapMode, Longitude, Latitude)
                        : MapShowCall(MapMode, MapDefaultLongitude, MapDefaultLatitude));
    if (MapMode != MapModeMarker)
        return;
    if (!AddressEdit->text().trimmed().isEmpty())
        SearchButtonClick();
    else if (UserLL)
        ShowMarker(Latitude, Longitude);
}

void TMapFrame::RefreshButtonClick()
{
    if (!MapWebBrowser)
        return;
    if (IsScriptMap(MapMode))
        LoadScriptPage();
    else
        MapWebBrowser->reload();
}

void TMapFrame::ShowMarker(double Latitude1, double Longitude1)
{
    if (MapMode == MapModeMarker)
        RunMapScript(MapMarkerCall(Latitude1, Longitude1));
}

void TMapFrame::MoveMapTo()
{
    if (MapMode == MapModeMarker) {
        ShowMarker(Latitude, Longitude);
    } else if (MapMode == MapModeWebPage && MapWebBrowser) {
        MapWebBrowser->load(MapPointUrl(MapSiteOf(MapMode).PageUrl, Latitude, Longitude));
    } else {
        RunMapScript(MapShowCall(MapMode, Longitude, Latitude));
    }
}

void TMapFrame::SearchButtonClick()
{
    if (MapMode == MapModeBrowser) {
        const QUrl url = QUrl::fromUserInput(UrlEdit->text().trimmed());
        if (!IsBrowsableUrl(url)) {
            PersonalToast(Translate(QStringLiteral("NoWebUrl")), MapToastColor);
            return;
        }
        EnsureWebView();
        MapWebBrowser->load(url);
        return;
    }
    if (MapMode != MapModeMarker)
        return;
    StopSensor();
    const QString address = AddressEdit->text().trimmed();
    // The lookup waits on the network: it runs on a copy of the place, off
    // the screen's thread, and only the answer of the latest search counts.
    auto zone = std::make_shared<TVojTimeZone>();
    zone->Assign(*VojTimeZone1);
    const quint64 run = ++searchRun_;
    LoadAniIndicator->show();
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, zone, run] {
        watcher->deleteLater();
        if (run != searchRun_)
            return;
        LoadAniIndicator->hide();
        if (!watcher->result()) {
            PersonalToast(Translate(QStringLiteral("NoAddToLL")), MapToastColor);
            return;
        }
        VojTimeZone1->Assign(*zone);
        PlaceFound = true;
        ShowMarker(zone->Location().Latitude().Value(), zone->Location().Longitude().Value());
    });
    watcher->setFuture(
        QtConcurrent::run(NetworkPool(), [zone, address] { return zone->ToponymToLL(address, TMapType::Google); }));
}

void TMapFrame::GPSButtonClick()
{
    if (!LocationSensor1 || sensorActive_)
        return;
    LoadAniIndicator->show();
    sensorActive_ = true;
    LocationSensor1->startUpdates();
}

void TMapFrame::LocationChanged(double Latitude1, double Longitude1)
{
    LoadAniIndicator->hide();
    // A reading on the equator or the prime meridian is taken for a sensor
    // that has no fix yet: it keeps running.
    if (Latitude1 == 0 || Longitude1 == 0 || !sensorActive_)
        return;
    Latitude = Latitude1;
    Longitude = Longitude1;
    UserLL = true;
    StopSensor();
    MoveMapTo();
}

void TMapFrame::SetLocationSensor(QGeoPositionInfoSource *Source)
{
    StopSensor();
    delete LocationSensor1;
    LocationSensor1 = Source;
    // A source that knows no positioning method (a desktop without a
    // location service) counts as none: the location button stays hidden.
    if (LocationSensor1 &&
        LocationSensor1->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
        delete LocationSensor1;
        LocationSensor1 = nullptr;
    }
    if (!LocationSensor1)
        return;
    LocationSensor1->setParent(this);
    connect(LocationSensor1, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &Info) {
        LocationChanged(Info.coordinate().latitude(), Info.coordinate().longitude());
    });
}

void TMapFrame::StopSensor()
{
    if (!LocationSensor1)
        return;
    sensorActive_ = false;
    LocationSensor1->stopUpdates();
}

void TMapFrame::OkButtonClick()
{
    MapBitmap = MapWebBrowser ? MapWebBrowser->grab().toImage() : QImage();
    closeTicks_ = 0;
    waitClock_.start();
    CloseTimer->start();
}

void TMapFrame::CloseTimerTimer()
{
    // A page still drawing gets a few more ticks, each with a new picture;
    // the wait ends after twelve ticks of time however slow the pictures are.
    const bool blank = IsBitmapBlank(MapBitmap, true, 0);
    if (blank && closeTicks_ <= MapCloseMaxTag && waitClock_.elapsed() < (MapCloseMaxTag + 1) * MapCloseTickMs) {
        ++closeTicks_;
        if (MapWebBrowser)
            MapBitmap = MapWebBrowser->grab().toImage();
        return;
    }
    CloseTimer->stop();
    if (blank) {
        // No picture: the opener keeps its background.
        MapBitmap = QImage();
        PlatformMessage(Translate(QStringLiteral("CaptureErr")));
        CloseFrame(mrCancel);
        return;
    }
    CloseFrame(mrOk);
}

void TMapFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TMapFrame::CloseWrapUp()
{
    FirstTimer->stop();
    MapTimer->stop();
    CloseTimer->stop();
    ++searchRun_;
    FreeWebView();
    StopSensor();
    LoadAniIndicator->hide();
}
