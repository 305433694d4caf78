/*
 * Lets the user arrange a chart over a background picture, turn it to a seat angle, and output or
 * store the result. Page holds the arrangement and PageView shows it; buttons, sliders, wheel and
 * menus change Page and then ask the view to repaint. ShowFrame loads a stored page or starts a
 * fresh one, and leaving may ask to store it. Menus, map, crop and question frames answer later
 * through close callbacks, so this frame keeps the menu IDs and PhotoImage between the steps.
 * NowEdit marks changes made by code, HouseDrawModify a page not yet stored.
 */
#include "screens/house/FrmHouseDraw.h"

#include "screens/chart/FrmChartScreen.h"

#include "controls/style/VojStyleManager.h"

#include "screens/chart/VojChartOutput.h"
#include "screens/house/FrmMap.h"
#include "screens/house/VojMapPages.h"
#include "screens/house/VojSeatInput.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/VojPictureRead.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/html/VojFrameBars.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/stems/VojFatePalaces.h"
#include "calendar/zone/VojTimeZone.h"
#include "core/db/VojDBText.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace {

// One wheel notch: this many page units of chart side, degrees of turn or
// hundredths of opacity.
constexpr double HouseDrawScaleStep = 20;
constexpr double HouseDrawTurnStep = 1;
// The unit is a slider step: one notch up from 80 gives 85, which the slider's handler turns into
// an opacity of 0.85.
constexpr int HouseDrawOpacityStep = 5;

QToolButton *HouseDrawButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(QLatin1String(Name));
    button->setText(Text);
    button->setAutoRaise(true);
    return button;
}

// A percent slider; the handlers divide by 100 to get the 0 to 1 the page uses. The starting value
// is set before anything is connected, so building the bar does not touch the page.
QSlider *HouseDrawBar(QWidget *Parent, const char *Name)
{
    auto *bar = new QSlider(Qt::Horizontal, Parent);
    bar->setObjectName(QLatin1String(Name));
    bar->setRange(0, 100);
    bar->setValue(100);
    return bar;
}

} // namespace

THouseDrawFrame::THouseDrawFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("HouseDrawFrame"), TFrameShowType::Margin, 600, 700, AOwner)
{
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    // Back: leaving asks whether to store the page.
    CancelButton = bar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    ShareSB = bar->AddRight(QStringLiteral("ShareSB"), QStringLiteral("輸出"));
    RenewSB = bar->AddRight(QStringLiteral("RenewSB"), QStringLiteral("重新"));
    FullPageSB = bar->AddRight(QStringLiteral("FullPageSB"), QStringLiteral("整頁"));
    BackImageSB = bar->AddRight(QStringLiteral("BackImageSB"), QStringLiteral("底圖"));
    PageView = new THouseDrawView(this, DialogPanel);
    auto *bottom = new QWidget(DialogPanel);
    bottom->setObjectName(QStringLiteral("BottomToolBar"));
    BuildBottomBar(bottom);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(PageView, 1);
    layout->addWidget(bottom);
    // Stands outside the layout and stays hidden: it serves to carry a drop-down list, which
    // SeatMenuClose fills and opens under the seat label.
    SeatCB = new QComboBox(DialogPanel);
    SeatCB->setObjectName(QStringLiteral("SeatCB"));
    SeatCB->hide();
    // activated fires on a choice by the user even when the same entry is picked again, and stays
    // silent when code changes the index.
    connect(SeatCB, &QComboBox::activated, this, [this](int Index) { SeatCBChange(Index); });
    MapCB = new QComboBox(DialogPanel);
    MapCB->setObjectName(QStringLiteral("MapCB"));
    // The order must match the modes table in MapCBChange, which is read by this index.
    MapCB->addItems({QStringLiteral("谷歌地圖"), QStringLiteral("百度地圖"), QStringLiteral("高德地圖"),
                     QStringLiteral("系統地圖"), QStringLiteral("瀏覽器")});
    MapCB->hide();
    // The list opens in a window of its own; watching that window is how eventFilter learns that
    // the list has closed.
    MapCB->view()->window()->installEventFilter(this);
    connect(MapCB, &QComboBox::activated, this, [this](int Index) { MapCBChange(Index); });
    connect(CancelButton, &QToolButton::clicked, this, [this] { CancelButtonClick(); });
    connect(BackImageSB, &QToolButton::clicked, this, [this] { BackImageSBClick(); });
    connect(FullPageSB, &QToolButton::clicked, PageView, &THouseDrawView::FullPage);
    // Starting afresh discards the arrangement, so it goes through a question first; 10 is the tag
    // MessageDlgFrameClose answers to.
    connect(RenewSB, &QToolButton::clicked, this, [this] { MessageDlgFrameShow(10); });
    connect(ShareSB, &QToolButton::clicked, this, [this] { ShareSBClick(); });
    BackButton = CancelButton;
    TranslateFrame();
    // Fitted after translation: the English words are longer than the Chinese.
    for (QToolButton *b : {ShareSB, RenewSB, FullPageSB, BackImageSB})
        TTopToolBar::FitWordedButton(b, b->text());
}

THouseDrawFrame::~THouseDrawFrame() = default;

void THouseDrawFrame::BuildBottomBar(QWidget *Bar)
{
    RestoreAngleSB = HouseDrawButton(Bar, "RestoreAngleSB", QStringLiteral("原位"));
    Angle180SB = HouseDrawButton(Bar, "Angle180SB", QStringLiteral("午子"));
    // A placeholder text; SetAngle and SyncControls write the real angle.
    SeatText = new QLabel(QStringLiteral("▼360.00°▼"), Bar);
    SeatText->setObjectName(QStringLiteral("SeatText"));
    SeatText->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;")
                                .arg(ReadableTextColor(SeatText, QColor(0x00, 0x64, 0x00)).name()));
    SeatText->setCursor(Qt::PointingHandCursor);
    BackOpacitySB = HouseDrawButton(Bar, "BackOpacitySB", QStringLiteral("透明"));
    DecAngleSB = HouseDrawButton(Bar, "DecAngleSB", QString());
    IncAngleSB = HouseDrawButton(Bar, "IncAngleSB", QString());
    // The heavy signs fall back to drawn ones where the font has none.
    SetSignText(DecAngleSB, QStringLiteral("➖1°"));
    SetSignText(IncAngleSB, QStringLiteral("➕1°"));
    // Holding the button down keeps turning the chart, one degree at a time.
    for (QToolButton *b : {DecAngleSB, IncAngleSB})
        b->setAutoRepeat(true);
    auto *row = new QHBoxLayout;
    for (QWidget *w :
         std::initializer_list<QWidget *>{RestoreAngleSB, Angle180SB, SeatText, BackOpacitySB, DecAngleSB, IncAngleSB})
        row->addWidget(w);
    OpacityLayout = new QWidget(Bar);
    OpacityLayout->setObjectName(QStringLiteral("OpacityLayout"));
    auto *bars = new QHBoxLayout(OpacityLayout);
    auto *backLabel = new QLabel(QStringLiteral("底圖:"), OpacityLayout);
    backLabel->setObjectName(QStringLiteral("BackOpacityLabel"));
    auto *houseLabel = new QLabel(QStringLiteral("風水盤:"), OpacityLayout);
    houseLabel->setObjectName(QStringLiteral("HouseOpacityLabel"));
    BackOpacityTrackBar = HouseDrawBar(OpacityLayout, "BackOpacityTrackBar");
    HouseOpacityTrackBar = HouseDrawBar(OpacityLayout, "HouseOpacityTrackBar");
    bars->addWidget(backLabel);
    bars->addWidget(BackOpacityTrackBar, 1);
    bars->addWidget(houseLabel);
    bars->addWidget(HouseOpacityTrackBar, 1);
    OpacityLayout->hide();
    HelpLabel = new QLabel(QStringLiteral("拖曳移動，滾輪縮放，Ctrl+滾輪轉動，Shift+滾輪透明度"), Bar);
    HelpLabel->setObjectName(QStringLiteral("HelpLabel"));
    HelpLabel->setWordWrap(true);
    auto *column = new QVBoxLayout(Bar);
    column->setContentsMargins(4, 2, 4, 2);
    column->addLayout(row);
    column->addWidget(OpacityLayout);
    column->addWidget(HelpLabel);
    connect(RestoreAngleSB, &QToolButton::clicked, this, [this] { RestoreAngleSBClick(); });
    connect(Angle180SB, &QToolButton::clicked, this, [this] { SetAngle(180); });
    connect(DecAngleSB, &QToolButton::clicked, this, [this] { IncAngleSBClick(false); });
    connect(IncAngleSB, &QToolButton::clicked, this, [this] { IncAngleSBClick(true); });
    connect(BackOpacitySB, &QToolButton::clicked, this, [this] { BackOpacitySBClick(); });
    connect(BackOpacityTrackBar, &QSlider::valueChanged, this, [this](int V) {
        Page.BackOpacity = V / 100.0;
        PageView->update();
    });
    // SetChartOpacity runs for code and user alike, but while SyncControls moves the slider
    // NowEdit is set and the move does not count as an edit.
    connect(HouseOpacityTrackBar, &QSlider::valueChanged, this, [this](int V) {
        Page.SetChartOpacity(V / 100.0);
        if (!NowEdit)
            Changed();
    });
    // A label has no clicked signal, so eventFilter catches the mouse release and opens the seat
    // menu.
    SeatText->installEventFilter(this);
}

// MapCB is tested for null first because SeatText gets this filter in BuildBottomBar, before the
// constructor makes the map box.
bool THouseDrawFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // The map list's box only carries its drop-down: it goes when the list
    // closes.
    if (MapCB && Watched == MapCB->view()->window() && Event->type() == QEvent::Hide)
        MapCB->hide();
    if (Watched == SeatText && Event->type() == QEvent::MouseButtonRelease) {
        SeatTextClick();
        return true;
    }
    return TVojFrame::eventFilter(Watched, Event);
}

void THouseDrawFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // Set from the start, so a page that is shown and left untouched still brings up the question
    // about storing.
    HouseDrawModify = true;
    // Has to be on the page before LoadHouseDraw sets an angle.
    Page.BaseAngle = BaseAngle;
    LoadHouseDraw(false);
    FinishShow(std::move(DoClose1));
    HideWaitIndicator();
}

// Decides which record the page belongs to: the BirCMDJ row when true, the BirHouse row otherwise.
// It is false without CoreSoft, so callers that go on to use an engine test CoreSoft themselves.
bool THouseDrawFrame::IsQiMen() const
{
    return CoreSoft && CoreSoft->NowVojSoft == 2;
}

// With Renew the stored page is not read and the page starts fresh, though the record keeps the
// old one until the next store. Otherwise stored doubles as the sign of success: it stays null
// when there is no page, no CoreSoft or a damaged page.
void THouseDrawFrame::LoadHouseDraw(bool Renew)
{
    std::unique_ptr<TVojDrawPage> stored;
    if (!Renew && CoreSoft) {
        try {
            stored = IsQiMen() ? CoreSoft->DBToHouseDraw(CoreSoft->VojCMDJ->MyCMDJ().Key, QStringLiteral("BirCMDJ"),
                                                         QStringLiteral("bDraw"))
                               : CoreSoft->DBToHouseDraw(CoreSoft->VojHouse->MyHouse().Key, QStringLiteral("BirHouse"),
                                                         QStringLiteral("bDraw"));
            if (stored)
                Page.FromStored(*stored);
        } catch (const EVojDrawFormatError &) {
            // A damaged page is not shown; the user starts a fresh one and
            // the damaged one stays in the record until a new one is stored.
            stored.reset();
        }
    }
    if (!stored) {
        // A fresh page has an unturned chart at full opacity, no background, and the angle
        // RestoreAngleSBClick finds.
        Page.Chart.Rotation = 0;
        SetPhoto(QImage(), true);
        Page.SetChartOpacity(1);
        RestoreAngleSBClick();
    } else {
        // Sets the angle the page already has, for the side effects: the house record receives it
        // and the chart shows selected.
        SetAngle(Page.NowAngle);
    }
    SyncControls();
}

void THouseDrawFrame::SyncControls()
{
    NowEdit = true;
    // Rounded and not cut off: 0.29 times 100 in doubles falls just short of 29, and truncation
    // would set the slider to 28. NowEdit is up around both sliders because setValue runs their
    // handlers.
    HouseOpacityTrackBar->setValue(int(std::lround(Page.Chart.Opacity * 100)));
    BackOpacityTrackBar->setValue(int(std::lround(Page.BackOpacity * 100)));
    NowEdit = false;
    SeatText->setText(QString::asprintf("▼%0.2f°▼", Page.NowAngle));
    PageView->update();
}

// Clear removes the background. Without it a null picture is ignored and the old background stays,
// though the chart is still selected and the page fitted.
void THouseDrawFrame::SetPhoto(const QImage &Bitmap, bool Clear)
{
    if (Clear || !Bitmap.isNull())
        Page.SetBackground(Clear ? QImage() : Bitmap);
    // The chart comes selected on a fitted page.
    PageView->SelectChart();
    PageView->FullPage();
}

// The common path for the seat list, the buttons, the wheel and loading, which keeps page, house
// record, label and view in step. Setting Page.NowAngle directly would leave the others behind.
void THouseDrawFrame::SetAngle(double A)
{
    // What turns is the chart: it shows selected.
    if (!PageView->Selected())
        PageView->SelectChart();
    // NowAngle is read back below in place of A, so record and label show the angle the page
    // settled on.
    Page.SetAngle(A);
    // The angle is the page's own; only a house page hands it to the house
    // record, a Qi Men page leaves the house engine alone.
    if (CoreSoft && !IsQiMen())
        CoreSoft->VojHouse->MyHouse().HouseAngle = float(Page.NowAngle);
    SeatText->setText(QString::asprintf("▼%0.2f°▼", Page.NowAngle));
    PageView->update();
}

void THouseDrawFrame::Changed()
{
    HouseDrawModify = true;
    PageView->update();
}

void THouseDrawFrame::WheelStep(int Delta, Qt::KeyboardModifiers Modifiers)
{
    // Qt counts 120 for one notch. The division is done in doubles so that fine wheels work too: a
    // delta of 30 is a quarter notch, or 5 page units of chart side.
    const double notches = Delta / 120.0;
    if (Modifiers & Qt::ControlModifier) {
        // The wheel turns the picture clockwise, which lowers the seat angle.
        SetAngle(Page.NowAngle - notches * HouseDrawTurnStep);
    } else if (Modifiers & Qt::ShiftModifier) {
        // Goes through the slider, whose range stops the value at 0 and 100 and whose handler
        // passes it to the page. Two notches down from 100 give 90.
        HouseOpacityTrackBar->setValue(HouseOpacityTrackBar->value() +
                                       int(std::lround(notches * HouseDrawOpacityStep)));
    } else {
        Page.ScaleChart(notches * HouseDrawScaleStep);
    }
    Changed();
}

void THouseDrawFrame::IncAngleSBClick(bool Inc)
{
    SetAngle(Page.NowAngle + (Inc ? 1 : -1));
}

void THouseDrawFrame::RestoreAngleSBClick()
{
    // Back to the angle the house engine gives, or to BaseAngle when there is no engine to ask.
    SetAngle(CoreSoft ? CoreSoft->VojHouse->Angle() : BaseAngle);
}

void THouseDrawFrame::SeatCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    // Two different lists can be in the box; its Tag property tells which one, so that the index
    // is looked up in the right list.
    SetAngle(SeatListAngle(SeatCB->property("Tag").toInt(), Index));
    Changed();
}

// SeatMenuClose goes by the position of the entry, so the order of these keys must not change
// without it: the first two open a list, the last two ask for a number.
void THouseDrawFrame::SeatTextClick()
{
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->MenuClear();
    menu->ImageVisible(false);
    for (const char *key : {"mmInputST", "mmInputSeat24", "mmInputTowardAngle", "mmInputSeatAngle"})
        menu->AddMenu(Translate(QLatin1String(key)));
    menu->Tag = 12;
    const float scale = CoreSoft ? ChartMenuScale(*CoreSoft) : 1.0f;
    menu->ShowFrame([this](QObject *) { SeatMenuClose(); }, ChartMenuAnchor(SeatText), 200 * scale,
                    CoreSoft && CoreSoft->SysOp->FullScreen != 0, CoreSoft ? CoreSoft->SysOp->StyleFile : QString());
}

void THouseDrawFrame::SeatMenuClose()
{
    TMenuFrame *menu = MenuFrame.Frame();
    if (!menu)
        return;
    // Read before the menu is given up for release.
    const int index = menu->MenuIndex;
    MenuFrame.DeferRelease(this);
    if (index == SeatListLines72 || index == SeatListMountains24) {
        FillSeatList(SeatCB, index, NowEdit);
        // The box is not in a layout, so it is moved by hand to the label's place in the panel
        // before its list opens.
        SeatCB->move(SeatText->mapTo(DialogPanel, QPoint(0, 0)));
        SeatCB->show();
        SeatCB->lower(); // only its list shows, over the page
        DropDownUnder(SeatCB, SeatText);
    } else if (index == 2 || index == 3) {
        // The third entry deals in the facing direction, opposite the seat: a seat of 200 is
        // offered as 380 modulo 360, which is 20. The value that comes back goes straight to
        // SetAngle, so it has to be a seat angle in both cases.
        const bool toward = index == 2;
        const double shown = toward ? FloatMod(Page.NowAngle + 180, 360) : Page.NowAngle;
        AskSeatAngle(this, toward, QString::asprintf("%0.2f", shown), [this](double Seat) {
            SetAngle(Seat);
            Changed();
        });
    }
}

void THouseDrawFrame::BackOpacitySBClick()
{
    // isHidden reports the strip's own setting, whereas isVisible would also be false when a
    // parent is hidden.
    OpacityLayout->setVisible(OpacityLayout->isHidden());
}

// Opens a menu of two entries under a button. The IDs are written through references that the
// close handler reads later, so they must refer to members and not to locals of the caller.
void THouseDrawFrame::ShowButtonMenu(QToolButton *Button, const QString &First, int &FirstID, const QString &Second,
                                     int &SecondID, int Tag, void (THouseDrawFrame::*OnClose)())
{
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->MenuClear();
    menu->ImageVisible(false);
    menu->AddMenu(Translate(First));
    // Has to be read right after its own AddMenu, as the next one changes it. The close handlers
    // compare MenuIndex with the number kept here.
    FirstID = menu->MenuAll;
    menu->AddMenu(Translate(Second));
    SecondID = menu->MenuAll;
    menu->Tag = Tag;
    const float scale = CoreSoft ? ChartMenuScale(*CoreSoft) : 1.0f;
    menu->ShowFrame([this, OnClose](QObject *) { (this->*OnClose)(); }, ChartMenuAnchor(Button), 120 * scale,
                    CoreSoft && CoreSoft->SysOp->FullScreen != 0, CoreSoft ? CoreSoft->SysOp->StyleFile : QString());
}

// Reads the choice first and then gives the menu up for release. A menu that is gone gives -1, and
// the callers take any negative number as no choice.
int THouseDrawFrame::TakeMenuChoice()
{
    TMenuFrame *menu = MenuFrame.Frame();
    if (!menu)
        return -1;
    const int index = menu->MenuIndex;
    MenuFrame.DeferRelease(this);
    return index;
}

void THouseDrawFrame::BackImageSBClick()
{
    ShowButtonMenu(BackImageSB, QStringLiteral("mmMap"), MapMenuID, QStringLiteral("mmPhoto"), PhotoMenuID, 10,
                   &THouseDrawFrame::BackImageMenuClose);
}

void THouseDrawFrame::BackImageMenuClose()
{
    const int index = TakeMenuChoice();
    if (index < 0)
        return;
    if (index == MapMenuID) {
        NowEdit = true;
        // Starts with no entry marked, so the map used last time does not appear as already
        // chosen.
        MapCB->setCurrentIndex(-1);
        NowEdit = false;
        // The list drops down at the button; the box itself stays behind
        // the page.
        MapCB->show();
        MapCB->lower();
        DropDownUnder(MapCB, BackImageSB);
    } else if (index == PhotoMenuID) {
        OpenPhotoDialog();
    }
}

void THouseDrawFrame::ShareSBClick()
{
    // Takes the selection off before output; the next SetAngle selects the chart again.
    PageView->Deselect();
    ShowButtonMenu(ShareSB, QStringLiteral("SaveMp"), SaveMpMenuID, QStringLiteral("Print"), PrintMenuID, 11,
                   &THouseDrawFrame::ShareMenuClose);
}

void THouseDrawFrame::ShareMenuClose()
{
    const int index = TakeMenuChoice();
    if (index < 0)
        return;
    if (index == SaveMpMenuID) {
        // The text returned is the reason for a failure, and an empty one means there is nothing
        // to report.
        const QString failed = SavePictureFailure(PagePicture());
        if (!failed.isEmpty())
            MessageBoxFrame.Ensure()->ShowFrame(
                failed, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 180);
    } else if (index == PrintMenuID)
        MessageDlgFrameShow(13);
}

void THouseDrawFrame::MapCBChange(int Index)
{
    // The system map is the free browser: the desktop has no map view of
    // its own.
    static constexpr int modes[] = {MapModeWebPage, MapModeScript1, MapModeScript2, MapModeBrowser, MapModeBrowser};
    if (NowEdit || Index < 0 || Index >= int(std::size(modes)))
        return;
    // The index picks the mode by position: 0 gives MapModeWebPage, while 3 and 4 both give
    // MapModeBrowser.
    MapFrameShow(modes[Index]);
}

void THouseDrawFrame::MapFrameShow(int MapMode1)
{
    TMapFrame *map = MapFrame.Ensure();
    if (CoreSoft) {
        const TMyHouse &house = CoreSoft->VojHouse->MyHouse();
        // Zero stands for a coordinate not set, so the map gets the house's point when both are
        // filled in. The address text is passed on either way.
        if (house.Longitude != 0 && house.Latitude != 0) {
            map->UserLL = true;
            map->Longitude = house.Longitude;
            map->Latitude = house.Latitude;
        }
        map->AddressEdit->setText(house.Address);
    }
    map->ShowFrame(MapMode1, [this](QObject *) { MapFrameClose(); });
    // The page makes way for the map; MapFrameClose must bring it back.
    DialogPanel->hide();
}

void THouseDrawFrame::MapFrameClose()
{
    TMapFrame *map = MapFrame.Frame();
    MapFrame.DeferRelease(this);
    // Done before the early returns, or a cancelled map would leave the page hidden.
    DialogPanel->show();
    if (!map)
        return;
    // Does not depend on how the map was closed: a place found there goes into the house record
    // even if no picture was taken.
    if (map->PlaceFound && CoreSoft) {
        TMyHouse &house = CoreSoft->VojHouse->MyHouse();
        house.Address = map->VojTimeZone1->Location().Toponym();
        house.LoadFromVojTimeZone(*map->VojTimeZone1);
        Changed();
    }
    // A failed or cancelled capture leaves the background as it was.
    if (map->ModalResult != mrOk || map->MapBitmap.isNull())
        return;
    // Kept in a member because the map frame is on its way out, while the crop frame goes on
    // working on this picture.
    PhotoImage = map->MapBitmap;
    PhotoEditFrameShow();
    // Runs as soon as the crop frame is opened, without waiting for it to close. A captured map
    // thus sets the angle to 180, whereas a photo from disk leaves it alone.
    SetAngle(180);
}

void THouseDrawFrame::OpenPhotoDialog()
{
    auto *dialog = new QFileDialog(this, Translate(QStringLiteral("mmPhoto")),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   PictureFileFilter());
    dialog->setObjectName(QStringLiteral("OpenDialog1"));
    // open below returns at once, so the dialog has to delete itself when it closes. Cancelling
    // emits no fileSelected, and nothing changes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &File) { LoadPhoto(File); });
    dialog->open();
}

bool THouseDrawFrame::LoadPhoto(const QString &FileName)
{
    QImage picture;
    // A file that is no picture keeps the background and says so.
    if (const QString failed = ReadChosenPicture(FileName, picture); picture.isNull()) {
        // A null picture with an empty reason ends without a message. In both cases PhotoImage is
        // still the old one.
        if (!failed.isEmpty())
            MessageBoxFrame.Ensure()->ShowFrame(
                failed, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 180);
        return false;
    }
    PhotoImage = picture;
    PhotoEditFrameShow();
    return true;
}

void THouseDrawFrame::PhotoEditFrameShow()
{
    TPhotoEditFrame *edit = PhotoEditFrame.Ensure();
    // The crop frame gets a pointer and edits PhotoImage in place, so the picture must stay a
    // member that outlives it and must be set before this call.
    edit->PhotoBitmap = &PhotoImage;
    edit->ShowFrame(QString(), [this](QObject *) { PhotoEditFrameClose(); });
    DialogPanel->hide();
}

void THouseDrawFrame::PhotoEditFrameClose()
{
    PhotoEditFrame.DeferRelease(this);
    DialogPanel->show();
    // Whatever closed the crop frame, the picture (cropped or not) is the
    // new background.
    SetPhoto(PhotoImage, false);
    Changed();
}

QImage THouseDrawFrame::PagePicture() const
{
    // Drawn from the page's data and not grabbed from the view on screen.
    return Page.Render(HouseBitmap);
}

// Returns true when the page has reached the database. Error may be null, and it is filled just
// when the database throws; a false return without a text is possible, for example with no
// CoreSoft.
bool THouseDrawFrame::StoreHouseDraw(QString *Error)
{
    if (!CoreSoft)
        return false;
    ShowWaitIndicator();
    bool stored = false;
    try {
        if (IsQiMen()) {
            stored = CoreSoft->HouseDrawToDB(CoreSoft->VojCMDJ->MyCMDJ().Key, QStringLiteral("BirCMDJ"),
                                             QStringLiteral("bDraw"), Page.ToStored());
        } else {
            // The page belongs to a stored house: the house goes first, so
            // that its row has the seat the page was arranged at.
            const TMyHouse &house = CoreSoft->VojHouse->MyHouse();
            // The steps stop at the first that fails: a house with no key above 0 has no row to
            // hold the page, and if the house itself cannot be stored the page is not tried.
            stored = house.Key > 0 && CoreSoft->MyHouseToDB(house, CoreSoft->MyData().Key, false) >= 0 &&
                     CoreSoft->HouseDrawToDB(house.Key, QStringLiteral("BirHouse"), QStringLiteral("bDraw"),
                                             Page.ToStored());
        }
    } catch (const EVojDBError &e) {
        stored = false;
        if (Error)
            *Error = e.Message();
    }
    // Placed after the catch so that the sign also goes away when the database has thrown.
    HideWaitIndicator();
    // A failed store leaves the mark as it was, so the next attempt to leave asks again.
    if (stored)
        HouseDrawModify = false;
    return stored;
}

void THouseDrawFrame::MessageDlgFrameShow(int Tag)
{
    TMessageDlgFrame *frame = MessageDlgFrame.Ensure();
    // The question travels with the dialog as a property, and MessageDlgFrameClose reads it to
    // know what was answered.
    frame->setProperty("Tag", Tag);
    // Indexed by Tag - 10, so 10 gives the first text, 13 the fourth and 14 the last. Tags must
    // stay within 10 to 14; 11 and 12 have no text.
    static const char *const words[] = {"HouseRenew", "", "", "PrintMpDlg", "SaveHouseDlg"};
    // Storing needs three answers: store and leave, leave without storing, or stay.
    const TMsgDlgButtons buttons = Tag == 14 ? TMsgDlgButtons(mbYes | mbNo | mbCancel)
                                             : TMsgDlgButtons(mbOK | mbCancel);
    frame->ShowFrame(
        Translate(QLatin1String(words[Tag - 10])), [this](QObject *) { MessageDlgFrameClose(); }, buttons, 140, 0);
}

void THouseDrawFrame::MessageDlgFrameClose()
{
    TMessageDlgFrame *frame = MessageDlgFrame.Frame();
    MessageDlgFrame.DeferRelease(this);
    if (!frame)
        return;
    const int tag = frame->property("Tag").toInt();
    const int answer = frame->ModalResult;
    if (tag == 10 && answer == mrOk) {
        LoadHouseDraw(true);
    } else if (tag == 13 && answer == mrOk) {
        OpenOrKeepPicture(PagePicture());
    } else if (tag == 14 && (answer == mrYes || answer == mrNo)) {
        QString error;
        // The store is tried just for Yes; No goes straight on to closing. Cancel does not enter
        // this branch, so the drawing stays open.
        if (answer == mrYes && !StoreHouseDraw(&error)) {
            // The page stays with the drawing, and the user learns why.
            QString text = Translate(QStringLiteral("DBSaveError"));
            if (!error.isEmpty())
                text += QLatin1Char('\n') + error;
            MessageBoxFrame.Ensure()->ShowFrame(
                text, [this](QObject *) { MessageBoxFrame.DeferRelease(this); }, 180);
            return;
        }
        // The opener receives mrCancel whether the page was stored or not, so the result does not
        // tell the two apart.
        CloseFrame(mrCancel);
    }
}

void THouseDrawFrame::CancelButtonClick()
{
    ModalResult = mrCancel;
    // With no database in use there is nowhere to store, so the frame closes without asking.
    // Otherwise closing is left to MessageDlgFrameClose, once the question has been answered.
    if (HouseDrawModify && CoreSoft && CoreSoft->UseBirDB) {
        MessageDlgFrameShow(14);
        return;
    }
    CloseFrame(mrCancel);
}
