/*
 * Edits the place, coordinates and zone of a time zone object that the caller lends to ShowFrame.
 * OpToForm copies the object into the fields, and FormToOp copies the fields back on OK. The place
 * index, the web lookup, the position sensor and the zone list work on the object at once, so
 * Cancel has to restore it from the copy in Shown. A name is searched in the local index first and
 * on the web if nothing matches and a service is configured. Web answers and positions arrive
 * later, through LookupDone and LocationChanged. FitHeight follows changes of what is visible,
 * because the panel is as tall as its content.
 */
#include "screens/chart/FrmLL.h"

#include "controls/style/VojStyleManager.h"

#include "screens/chart/FrmTimeZone.h"
#include "screens/chart/VojGeoLookup.h"

#include "shell/dialogs/VojDialogLayout.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/zone/VojGeoServices.h"
#include "calendar/zone/VojTimeZone.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojDownload.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFutureWatcher>
#include <QGeoPositionInfoSource>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMargins>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {
QLineEdit *NewNumberEdit(QWidget *Parent, const QString &Name)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setMaximumWidth(56);
    return edit;
}

// Reads the text with the C locale, so the decimal sign is a point whatever the user's language.
// Empty, unreadable, negative and infinite input all count as 0; the sign of an angle comes from
// its direction box instead.
double NumberOf(const QLineEdit *Edit)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(Edit->text().trimmed(), &ok);
    return ok && std::isfinite(value) && value >= 0 ? value : 0;
}

void AngleToEdits(const TAngle &Angle, QLineEdit *Degrees, QLineEdit *Minutes, QLineEdit *Seconds)
{
    Degrees->setText(QString::number(Angle.Degrees()));
    Minutes->setText(QString::number(Angle.Minutes()));
    // The shortest form that reads back as the same number, so opening the dialog and pressing OK
    // does not round the seconds. QString::number writes a decimal point, as NumberOf expects.
    Seconds->setText(QString::number(Angle.Seconds(), 'g', QLocale::FloatingPointShortest));
}

bool HasHan(const QString &Text)
{
    for (const QChar c : Text)
        if (c.script() == QChar::Script_Han)
            return true;
    return false;
}

// The word of Key with its "%s" and "%d" placeholders filled in order.
QString Worded(const char *Key, const QStringList &Values)
{
    // Surplus values are dropped and surplus placeholders stay in the text, so a translation with
    // fewer placeholders does no harm.
    QString text = Translate(QLatin1String(Key));
    for (const QString &value : Values) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("%[sd]")));
        if (at < 0)
            break;
        text.replace(at, 2, value);
    }
    return text;
}

void EditsToAngle(TAngle &Angle, const QLineEdit *Degrees, const QLineEdit *Minutes, const QLineEdit *Seconds)
{
    // Limited before the cast, because converting a double beyond the range of quint16 is
    // undefined: 70000 becomes 65535. Fractions of degrees and minutes are cut off.
    Angle.SetDegrees(static_cast<quint16>(std::min(NumberOf(Degrees), 65535.0)));
    Angle.SetMinutes(static_cast<quint16>(std::min(NumberOf(Minutes), 65535.0)));
    Angle.SetSeconds(NumberOf(Seconds));
}
} // namespace

TLLFrame::TLLFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("LLFrame"), TFrameShowType::RatioMax1, 320, 380, AOwner), GeoLookup(new TGeoLookup(this))
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    LocationButton = TopToolBar->AddLeft(QStringLiteral("LocationButton"), QStringLiteral("⌖"));
    // A click on these buttons leaves the keyboard focus in the field being edited.
    for (QToolButton *button : {OkButton, CancelButton, LocationButton})
        button->setFocusPolicy(Qt::NoFocus);

    LLRectangle = BuildCoordinates();
    UseTimeZoneChk = new QCheckBox(QStringLiteral("使用經緯度調整出生時間"), DialogPanel);
    UseTimeZoneChk->setObjectName(QStringLiteral("UseTimeZoneChk"));
    UseTimeZoneChk->setChecked(true);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TopToolBar);
    layout->addWidget(LLRectangle);
    // Below the coordinates, in line with their left edge.
    auto *boxRow = new QHBoxLayout;
    const QMargins inner = LLRectangle->layout()->contentsMargins();
    boxRow->setContentsMargins(inner.left(), 0, inner.right(), 0);
    boxRow->addWidget(UseTimeZoneChk);
    layout->addLayout(boxRow);
    layout->addStretch(1);
    LLRectangleHeight = LLRectangle->sizeHint().height() + 20;

    // A source that knows no positioning method (a desktop without a
    // sensor or location service) counts as none.
    LocationSensor1 = QGeoPositionInfoSource::createDefaultSource(this);
    if (LocationSensor1 &&
        LocationSensor1->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
        // The null pointer is the mark for "no sensor" that the button's visibility,
        // LocationButtonClick and StopSensor test.
        delete LocationSensor1;
        LocationSensor1 = nullptr;
    }
    LocationButton->setVisible(LocationSensor1 != nullptr);
    if (LocationSensor1)
        connect(LocationSensor1, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &Info) {
            // Only the two coordinates of a position are used.
            LocationChanged(Info.coordinate().latitude(), Info.coordinate().longitude());
        });

    connect(OkButton, &QToolButton::clicked, this, &TLLFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TLLFrame::CancelButtonClick);
    connect(LocationButton, &QToolButton::clicked, this, &TLLFrame::LocationButtonClick);
    connect(NetTimeZoneButton, &QPushButton::clicked, this, &TLLFrame::NetTimeZoneButtonClick);
    connect(WebLookupButton, &QPushButton::clicked, this, &TLLFrame::WebLookupButtonClick);
    connect(PlaceList, &QListWidget::currentRowChanged, this, &TLLFrame::PlaceListPick);
    connect(TimeZoneButton, &QToolButton::clicked, this, &TLLFrame::TimeZoneButtonClick);
    connect(UseTimeZoneChk, &QCheckBox::toggled, this, &TLLFrame::UseTimeZoneChkChange);
    BackButton = CancelButton;
    // The direction boxes are still empty here on purpose: ShowFrame fills them with words that
    // are already translated.
    TranslateFrame();
}

TLLFrame::~TLLFrame()
{
    // The sensor is a child object and is destroyed only after this destructor body, so its
    // updates are stopped while the frame is still whole.
    StopSensor();
}

// Creates the address, lookup, coordinate and zone controls in a grid of eight columns and stores
// them in the fields. Signals are connected by the constructor afterwards, so filling controls
// here triggers no handler.
QWidget *TLLFrame::BuildCoordinates()
{
    auto *rect = new QWidget(DialogPanel);
    rect->setObjectName(QStringLiteral("LLRectangle"));
    ToponymEdit = new QLineEdit(rect);
    ToponymEdit->setObjectName(QStringLiteral("ToponymEdit"));
    ToponymEdit->setPlaceholderText(QStringLiteral("請輸入地址"));
    NetTimeZoneButton = new QPushButton(QStringLiteral("取得時區及經緯度"), rect);
    NetTimeZoneButton->setObjectName(QStringLiteral("NetTimeZoneButton"));
    WebLookupButton = new QPushButton(QStringLiteral("由網路查詢"), rect);
    WebLookupButton->setObjectName(QStringLiteral("WebLookupButton"));
    PlaceList = new QListWidget(rect);
    PlaceList->setObjectName(QStringLiteral("PlaceList"));
    // About six lines of text; longer result lists scroll instead of stretching the dialog.
    PlaceList->setMaximumHeight(PlaceList->fontMetrics().height() * 6);
    PlaceList->hide();
    LookupMessage = new QLabel(rect);
    LookupMessage->setObjectName(QStringLiteral("LookupMessage"));
    LookupMessage->setWordWrap(true);
    LookupMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkRunTimeText(LookupMessage);
    LookupMessage->hide();
    LongitudeCB = new QComboBox(rect);
    LongitudeCB->setObjectName(QStringLiteral("LongitudeCB"));
    LatitudeCB = new QComboBox(rect);
    LatitudeCB->setObjectName(QStringLiteral("LatitudeCB"));
    // As wide as their longest direction ("N (north)").
    for (QComboBox *combo : {LongitudeCB, LatitudeCB})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LongitudeEdit1 = NewNumberEdit(rect, QStringLiteral("LongitudeEdit1"));
    LongitudeEdit2 = NewNumberEdit(rect, QStringLiteral("LongitudeEdit2"));
    LongitudeEdit3 = NewNumberEdit(rect, QStringLiteral("LongitudeEdit3"));
    LatitudeEdit1 = NewNumberEdit(rect, QStringLiteral("LatitudeEdit1"));
    LatitudeEdit2 = NewNumberEdit(rect, QStringLiteral("LatitudeEdit2"));
    LatitudeEdit3 = NewNumberEdit(rect, QStringLiteral("LatitudeEdit3"));
    TimeZoneLabel = new QLabel(rect);
    TimeZoneLabel->setObjectName(QStringLiteral("TimeZoneLabel"));
    TimeZoneButton = new QToolButton(rect);
    TimeZoneButton->setObjectName(QStringLiteral("TimeZoneButton"));
    TimeZoneButton->setText(QStringLiteral("…"));
    auto *grid = new QGridLayout(rect);
    grid->addWidget(NewNamedLabel(rect, QStringLiteral("ToponymLabel"), QStringLiteral("地址:")), 0, 0);
    grid->addWidget(ToponymEdit, 0, 1, 1, 7);
    // The two buttons share the row by their words, not by the columns of
    // the coordinates below.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NetTimeZoneButton, 1);
    buttons->addWidget(WebLookupButton);
    grid->addLayout(buttons, 1, 0, 1, 8);
    grid->addWidget(PlaceList, 2, 0, 1, 8);
    grid->addWidget(LookupMessage, 3, 0, 1, 8);
    // Places one coordinate: the direction takes columns 0 and 1, then degrees, minutes and
    // seconds alternate with their signs in columns 2 to 7.
    const auto row = [&](int Row, QComboBox *Dir, QLineEdit *D, QLineEdit *M, QLineEdit *S) {
        grid->addWidget(Dir, Row, 0, 1, 2);
        grid->addWidget(D, Row, 2);
        grid->addWidget(new QLabel(QStringLiteral("°"), rect), Row, 3);
        grid->addWidget(M, Row, 4);
        grid->addWidget(new QLabel(QStringLiteral("′"), rect), Row, 5);
        grid->addWidget(S, Row, 6);
        grid->addWidget(new QLabel(QStringLiteral("″"), rect), Row, 7);
    };
    row(4, LongitudeCB, LongitudeEdit1, LongitudeEdit2, LongitudeEdit3);
    row(5, LatitudeCB, LatitudeEdit1, LatitudeEdit2, LatitudeEdit3);
    grid->addWidget(NewNamedLabel(rect, QStringLiteral("TimeZoneCaption"), QStringLiteral("時區:")), 6, 0);
    grid->addWidget(TimeZoneLabel, 6, 1, 1, 6);
    grid->addWidget(TimeZoneButton, 6, 7);
    return rect;
}

// Resets the dialog for one editing session. VojTimeZone1 is borrowed and must live until the
// dialog closes; with null the dialog opens, but the fields are not loaded and the lookups do
// nothing to it.
void TLLFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TVojTimeZone *VojTimeZone1, bool UseTimeZone1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // The direction texts after the translation, which reads item texts as
    // simplified ones.
    if (LongitudeCB->count() == 0) {
        // The order is fixed: index 0 is west and north, index 1 is east and south. OpToForm and
        // FormToOp translate by these indexes. The count test keeps a second showing from adding
        // the words again.
        LongitudeCB->addItems({Translate(QStringLiteral("LongitudeW")), Translate(QStringLiteral("LongitudeE"))});
        LatitudeCB->addItems({Translate(QStringLiteral("LatitudeN")), Translate(QStringLiteral("LatitudeS"))});
    }
    VojTimeZone_ = VojTimeZone1;
    // The state before any change, which CancelButtonClick puts back.
    if (VojTimeZone_)
        Shown.Assign(*VojTimeZone_);
    UseTimeZone = UseTimeZone1;
    // The check box appears only if the caller asks for the choice. Without it the coordinates are
    // shown regardless of its state.
    UseTimeZoneChk->setVisible(UseTimeZone);
    LLRectangle->setVisible(!UseTimeZone || UseTimeZoneChk->isChecked());
    // The matches go before the list rows, so a row signal raised while the list empties finds no
    // place to apply.
    PlaceMatches.clear();
    PlaceList->clear();
    PlaceList->hide();
    LookupMessage->clear();
    LookupMessage->hide();
    const bool light = InterfaceStyleLight().value_or(true);
    // Blue or yellow as the style is light or dark, as deep as the panel
    // it shows on needs.
    TimeZoneLabel->setStyleSheet(
        QStringLiteral("color: %1").arg(ReadableTextColor(TimeZoneLabel, light ? Qt::blue : Qt::yellow).name()));
    // Measured after the visibility of box, list and message is settled, since hidden parts take
    // no height.
    FitHeight();
    OpToForm();
    ToponymEdit->setFocus();
}

// Overwrites all the place fields, so typing that FormToOp has not yet written is lost. Callers
// use it after the object itself has changed.
void TLLFrame::OpToForm()
{
    if (!VojTimeZone_)
        return;
    const TVojLocation &place = VojTimeZone_->Location();
    ToponymEdit->setText(place.Toponym());
    AngleToEdits(place.Longitude(), LongitudeEdit1, LongitudeEdit2, LongitudeEdit3);
    AngleToEdits(place.Latitude(), LatitudeEdit1, LatitudeEdit2, LatitudeEdit3);
    LongitudeCB->setCurrentIndex(place.Longitude().Dir() == TLongitudeDir::West ? 0 : 1);
    LatitudeCB->setCurrentIndex(place.Latitude().Dir() == TLatitudeDir::North ? 0 : 1);
    TimeZoneLabel->setText(VojTimeZone_->ID());
}

// The reverse of OpToForm. The sign of a coordinate travels through the direction box, as the
// number fields hold no negative values.
void TLLFrame::FormToOp()
{
    if (!VojTimeZone_)
        return;
    TVojLocation &place = VojTimeZone_->Location();
    place.SetToponym(ToponymEdit->text());
    EditsToAngle(place.Longitude(), LongitudeEdit1, LongitudeEdit2, LongitudeEdit3);
    EditsToAngle(place.Latitude(), LatitudeEdit1, LatitudeEdit2, LatitudeEdit3);
    place.Longitude().SetDir(LongitudeCB->currentIndex() == 0 ? TLongitudeDir::West : TLongitudeDir::East);
    place.Latitude().SetDir(LatitudeCB->currentIndex() == 0 ? TLatitudeDir::North : TLatitudeDir::South);
    // The label shows the plain zone ID, not a translated name, so its text can be written back as
    // it is.
    VojTimeZone_->SetID(TimeZoneLabel->text());
}

void TLLFrame::OkButtonClick()
{
    FormToOp();
    CloseFrame(mrOk);
}

void TLLFrame::CancelButtonClick()
{
    // Cancel changes nothing, not even what a lookup, the sensor or the
    // zone list wrote into the object meanwhile: an owner that keeps the
    // object (the settings' calendar zone) would otherwise hold a place its
    // screen does not show.
    if (VojTimeZone_)
        VojTimeZone_->Assign(Shown);
    CloseFrame(mrCancel);
}

// Ends what could still report to the dialog after it closes: position updates and a running web
// lookup. The wait indicator goes too, as neither LookupDone nor LocationChanged may come to hide
// it.
void TLLFrame::CloseWrapUp()
{
    StopSensor();
    GeoLookup->Abandon();
    HideWaitIndicator();
    DialogPanel->setFocus();
}

// Adds up the tool bar and the parts that are on show. isVisibleTo(DialogPanel) ignores whether
// the panel itself is hidden, so the sum is also right before it appears or while the zone list
// covers it.
int TLLFrame::ContentHeight(int Width) const
{
    int height = TopToolBar->height();
    if (LLRectangle->isVisibleTo(DialogPanel)) {
        // The message wraps: the rectangle's height follows the panel's width.
        QLayout *grid = LLRectangle->layout();
        // Brings the layout up to date first; a message or list changed a moment ago would
        // otherwise be measured at its old size.
        grid->activate();
        height +=
            (grid->hasHeightForWidth() && Width > 0 ? grid->heightForWidth(Width) : LLRectangle->sizeHint().height()) +
            20;
    }
    if (UseTimeZoneChk->isVisibleTo(DialogPanel))
        height += UseTimeZoneChk->sizeHint().height() + 10;
    return height;
}

// Sets the panel to the height of its content and also stores it in FrameShowData, so the base
// class works from the new value when FrameResize calls it.
void TLLFrame::FitHeight()
{
    const int height = ContentHeight(DialogPanel->width());
    LLRectangleHeight = LLRectangle->isVisibleTo(DialogPanel) ? float(height - TopToolBar->height()) : 0;
    FrameShowData.Height = float(height);
    DialogPanel->resize(DialogPanel->width(), height);
    FrameResize();
}

void TLLFrame::FrameResize()
{
    // The base class sizes the panel first; the code below only trims the result. A panel of 380
    // over content of 260 shrinks to 260 and is placed anew, while one that is too small is left
    // alone.
    TVojFrame::FrameResize();
    if (!TopToolBar || !LLRectangle || !UseTimeZoneChk)
        return; // still being built
    // A wide window widens the box by its growth factor, but the controls
    // keep their size: the panel ends where its content does.
    const int content = ContentHeight(DialogPanel->width());
    if (DialogPanel->height() > content) {
        DialogPanel->resize(DialogPanel->width(), content);
        PlaceDialogPanel(DialogPanel);
    }
}

// Shows a message below the buttons or, with an empty text, removes it. Either way the panel
// height is fitted again, because the label wraps and may take several lines.
void TLLFrame::ShowMessage(const QString &Text)
{
    LookupMessage->setText(Text);
    LookupMessage->setVisible(!Text.isEmpty());
    FitHeight();
}

// Always gives an ID from 0 to LangCount - 1, which the place names are asked for by. A missing
// language object or an ID out of range falls back to LangTW.
int TLLFrame::LangID() const
{
    const int id = GlobalLang ? GlobalLang->LangID() : LangTW;
    return id >= 0 && id < LangCount ? id : LangTW;
}

// Searches the typed name in the local index and acts on the number of matches: one is applied at
// once, several are offered in a list, and none leads to the web lookup or a message.
void TLLFrame::NetTimeZoneButtonClick()
{
    const QString toponym = ToponymEdit->text().trimmed();
    if (toponym.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("InputToponym")));
        return;
    }
    // A running lookup will write to the same object when it ends, so a second search must not
    // start beside it.
    if (!VojTimeZone_ || GeoLookup->Running())
        return;
    // The caller's own index is used if Places is set, otherwise the default one.
    PlaceMatches = (Places ? *Places : DefaultPlaceIndex()).Find(toponym);
    // PlaceMatches already holds the new result. A row change sent while the old rows vanish would
    // apply a new match that nobody picked.
    PlaceList->blockSignals(true);
    PlaceList->clear();
    PlaceList->blockSignals(false);
    PlaceList->hide();
    if (PlaceMatches.size() == 1) {
        ApplyMatch(PlaceMatches.front());
        return;
    }
    if (PlaceMatches.size() > 1) {
        ShowPickList(toponym);
        return;
    }
    // The index has no such name: the web answers where a deployment
    // configured it.
    if (WebLookupReady())
        StartWebLookup(toponym);
    else
        ShowMessage(Worded("PlaceNotFound", {toponym}));
}

void TLLFrame::ShowPickList(const QString &Toponym)
{
    const int lang = LangID();
    PlaceList->blockSignals(true);
    for (const TPlaceMatch &m : PlaceMatches) {
        // The region tells apart places of one name in one country.
        const bool twin = std::count_if(PlaceMatches.begin(), PlaceMatches.end(), [&](const TPlaceMatch &o) {
                              return o.NameIn(lang) == m.NameIn(lang) && o.CountryCode == m.CountryCode;
                          }) > 1;
        PlaceList->addItem(m.Label(lang, twin));
    }
    // No row is current at first, because the list reports only changes: with row 0 preselected, a
    // tap on it would do nothing.
    PlaceList->setCurrentRow(-1);
    PlaceList->blockSignals(false);
    PlaceList->show();
    ShowMessage(Worded("PlacePick", {QString::number(PlaceMatches.size()), Toponym}));
}

// The list reports -1 when it loses its current row; that and stale rows are ignored. The list
// stays open after a pick, so the user can try another match.
void TLLFrame::PlaceListPick(int Row)
{
    if (Row >= 0 && Row < static_cast<int>(PlaceMatches.size()))
        ApplyMatch(PlaceMatches[static_cast<size_t>(Row)]);
}

// Writes a match into the object and reports the result. Both callers have matches only after the
// search has checked that an object is present, so it is used here without a test.
void TLLFrame::ApplyMatch(const TPlaceMatch &Match)
{
    const int lang = LangID();
    const QString typed = ToponymEdit->text().trimmed();
    // Another name the index knows the place by (婺源縣 for its seat town
    // 紫陽, which is also a county elsewhere) is the place the user means:
    // it stays, and the message names both. The place's own name is taken
    // in the script the user typed it in.
    const bool ownName = !Match.Exact || Match.NamedAs(typed);
    // Chinese text typed under the English interface takes the LangTW name, since the English one
    // would switch script. Text without Chinese characters takes Match.Name.
    const QString toponym = !ownName        ? typed
                            : HasHan(typed) ? Match.NameIn(lang == LangEN ? LangTW : lang)
                                            : Match.Name;
    // As a web lookup does, the place goes into the object at once; the
    // form's own edits wait for OK.
    if (!ApplyPlace(*VojTimeZone_, Match, toponym)) {
        ShowMessage(Translate(QStringLiteral("TimeZoneNotFound")));
        // Reloads the fields even after a failure, so that they show what the object now holds.
        OpToForm();
        return;
    }
    OpToForm();
    QString label = Match.Label(lang, false);
    // The typed name comes first with the index's label in brackets, which are half-width in
    // English and full-width otherwise.
    if (!ownName)
        label = lang == LangEN ? typed + QStringLiteral(" (") + label + QLatin1Char(')')
                               : typed + QStringLiteral("（") + label + QStringLiteral("）");
    // The offset is read after ApplyPlace, so it belongs to the new place and not to the former
    // zone.
    QString found = Worded("PlaceFound", {label, VojTimeZone_->UtcOffsetStr(true)});
    // A district the sources give no coordinates takes its county seat's:
    // the user learns whose they are.
    if (const QString seat = Match.SeatIn(lang); !seat.isEmpty())
        found += Worded("PlaceSeat", {Match.NameIn(lang), seat});
    ShowMessage(found);
}

void TLLFrame::WebLookupButtonClick()
{
    const QString toponym = ToponymEdit->text().trimmed();
    if (toponym.isEmpty()) {
        ShowMessage(Translate(QStringLiteral("InputToponym")));
        return;
    }
    // LookupConfigured comes last because it shows a message when it fails; the user should see it
    // only if nothing else prevents the lookup.
    if (!VojTimeZone_ || GeoLookup->Running() || !LookupConfigured())
        return;
    StartWebLookup(toponym);
}

// Starts the lookup and returns at once; the answer comes to LookupDone. Both search buttons stay
// disabled until then. Callers check beforehand that there is an object, no lookup is running and
// the service is configured.
void TLLFrame::StartWebLookup(const QString &Toponym)
{
    NetTimeZoneButton->setEnabled(false);
    WebLookupButton->setEnabled(false);
    ShowMessage(QString());
    ShowWaitIndicator();
    GeoLookup->Start(*VojTimeZone_, Toponym, TMapType::Google,
                     [this](const TGeoLookupResult &Result) { LookupDone(Result); });
}

// Tests the same two settings as LookupConfigured but without a message: the name search has its
// own answer when the web is not available.
bool TLLFrame::WebLookupReady()
{
    return SiteConfigured() && !GeoServices().GoogleUrl.isEmpty();
}

bool TLLFrame::LookupConfigured()
{
    // A fresh install has neither the site nor the place service: the user
    // learns what to configure, not that the network failed.
    if (!SiteConfigured()) {
        ShowMessage(NoSiteMessage(SiteHostsSetting()));
        return false;
    }
    if (GeoServices().GoogleUrl.isEmpty()) {
        ShowMessage(NoSiteMessage(QStringLiteral("[Geocoding] GoogleUrl=<address> GoogleKey=<key>")));
        return false;
    }
    return true;
}

void TLLFrame::LookupDone(const TGeoLookupResult &Result)
{
    // The waiting state ends before the result is examined, so the early return on a network
    // failure leaves the buttons usable as well.
    NetTimeZoneButton->setEnabled(true);
    WebLookupButton->setEnabled(true);
    HideWaitIndicator();
    // Without a usable answer neither the object nor the fields change, and what the user typed
    // remains.
    if (Result.TimedOut || !Result.SiteReachable) {
        ShowMessage(Translate(QStringLiteral("IsOnline")));
        return;
    }
    if (VojTimeZone_ && Result.Zone) {
        // The lookup writes the object directly, as the form's own edits do
        // only on OK.
        VojTimeZone_->Location().Assign(Result.Zone->Location());
        // If the place was found but its zone was not, the new location is kept with the former
        // zone ID, and the message below tells the user so when a zone was asked for.
        if (Result.ZoneFound)
            VojTimeZone_->SetID(Result.Zone->ID());
    }
    OpToForm();
    if (!Result.PlaceFound)
        ShowMessage(Worded("PlaceNotFound", {ToponymEdit->text().trimmed()}));
    else if (Result.ZoneAsked)
        ShowMessage(Result.ZoneFound
                        ? Translate(QStringLiteral("TimeZoneFound")).replace(QStringLiteral("%s"), Result.Zone->ID())
                        : Translate(QStringLiteral("TimeZoneNotFound")));
    else
        ShowMessage(QString());
}

// Checks in the background that the site can be reached and then starts the sensor. The position
// itself arrives in LocationChanged.
void TLLFrame::LocationButtonClick()
{
    if (!LocationSensor1 || !SiteConfigured()) {
        if (LocationSensor1)
            ShowMessage(NoSiteMessage(SiteHostsSetting()));
        return;
    }
    // The reachability test waits on the network: off the GUI thread.
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        watcher->deleteLater();
        // The dialog may have been closed while the test ran; starting the sensor then would leave
        // it running with nobody waiting.
        if (!IsAttached())
            return;
        if (!watcher->result()) {
            ShowMessage(Translate(QStringLiteral("IsOnline")));
            return;
        }
        ShowWaitIndicator();
        LocationSensor1->startUpdates();
    });
    watcher->setFuture(QtConcurrent::run(NetworkPool(), [] { return InitSiteHost(); }));
}

// Takes a single position: the first update stops the sensor. Only latitude and longitude are
// written, so the address and the zone ID in the object stay as they were.
void TLLFrame::LocationChanged(double Latitude, double Longitude)
{
    if (VojTimeZone_) {
        VojTimeZone_->Location().Latitude().SetValue(Latitude);
        VojTimeZone_->Location().Longitude().SetValue(Longitude);
    }
    StopSensor();
    HideWaitIndicator();
    // Shows the new coordinates, and with them resets the other fields to what the object holds.
    OpToForm();
}

void TLLFrame::StopSensor()
{
    if (LocationSensor1)
        LocationSensor1->stopUpdates();
}

void TLLFrame::TimeZoneButtonClick()
{
    if (!VojTimeZone_)
        return;
    // The zone list works on the same object, so the chosen ID is already there when it closes.
    TimeZoneFrame.Ensure()->ShowFrame(
        QString(), [this](QObject *Sender) { TimeZoneFrameClose(Sender); }, VojTimeZone_);
    // The panel steps aside while the zone list is open; TimeZoneFrameClose brings it back.
    DialogPanel->hide();
}

void TLLFrame::TimeZoneFrameClose(QObject *)
{
    DialogPanel->show();
    // Only the zone label is refreshed. A full OpToForm would throw away an address or coordinates
    // typed but not yet confirmed.
    if (TimeZoneFrame->ModalResult == mrOk && VojTimeZone_)
        TimeZoneLabel->setText(VojTimeZone_->ID());
    TimeZoneFrame.DeferRelease(this);
}

void TLLFrame::UseTimeZoneChkChange()
{
    // With the box hidden the caller offered no choice, so a change of its state must neither hide
    // the coordinates nor alter UseTimeZone.
    if (UseTimeZoneChk->isHidden())
        return;
    LLRectangle->setVisible(UseTimeZoneChk->isChecked());
    // UseTimeZone carries the user's choice back to the caller.
    UseTimeZone = UseTimeZoneChk->isChecked();
    FitHeight();
}
