#include "shell/main/FrmMenuA08.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/VojListReturn.h"
#include "shell/frames/VojFrameTimer.h"
#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojInvertEffect.h"
#include "shell/main/VojMainPictures.h"
#include "shell/main/VojModuleNames.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpPages.h"

#include "calendar/date/VojDate.h"
#include "charts/calendar/VojDateLayout.h"
#include "controls/style/VojImageDM.h"
#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "core/modules/VojSoftConsts.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QColor>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {
constexpr int MenuA08TagRole = Qt::UserRole + 1;
} // namespace

TMenuA08Frame::TMenuA08Frame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MenuA08Frame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    MainLayout = new QWidget(DialogPanel);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    BackImage = new QLabel(MainLayout);
    BackImage->setObjectName(QStringLiteral("BackImage"));
    BackImage->hide();
    ShadowImage = new QLabel(MainLayout);
    ShadowImage->setObjectName(QStringLiteral("ShadowImage"));
    ShadowImage->setScaledContents(true);
    MenuListView = new QListWidget(MainLayout);
    MenuListView->setObjectName(QStringLiteral("MenuListView"));
    MenuListView->setIconSize(QSize(32, 32));
    DialogPanel->installEventFilter(this);
    connect(MenuListView, &QListWidget::itemClicked, this, &TMenuA08Frame::MenuListViewItemClick);
    TakeRowOnReturn(MenuListView, [this](int Row) { MenuListViewItemClick(MenuListView->item(Row)); });
    connect(CancelButton, &QToolButton::clicked, this, &TMenuA08Frame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
    if (CoreSoft && CoreSoft->SysOp)
        DateLayoutUseTimeZone = CoreSoft->SysOp->LastUseTimeZone;
    VojDateLayout = new TVojDateLayout(CoreSoft);
    VojDateLayout->setObjectName(QStringLiteral("VojDateLayout"));
    VojDateLayout->SetDateParent(MainLayout, SeldayDate());
    VojDateLayout->OnClick = [this](QObject *) {
        TSysOp &op = *CoreSoft->SysOp;
        op.LastUseTimeZone = (op.LastUseTimeZone + 1) % 2;
        DateLayoutUseTimeZone = op.LastUseTimeZone;
        VojDateLayout->ShowUpdate(true);
    };
    MpInvertEffect = new TInvertEffect(VojDateLayout);
    MpInvertEffect->setEnabled(CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->NowMpColorMode() == 1);
    VojDateLayout->setGraphicsEffect(MpInvertEffect);
    // The background tiles its picture.
    QPalette back = BackImage->palette();
    back.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(MainFormPicture(QStringLiteral("BackRed")))));
    BackImage->setPalette(back);
    BackImage->setAutoFillBackground(true);
    ShadowImage->setPixmap(QPixmap::fromImage(MainFormPicture(QStringLiteral("ShadowLeft"))));
}

TMenuA08Frame::~TMenuA08Frame()
{
    for (auto &[kind, frame] : screens_)
        delete frame.data();
}

TVojDate *TMenuA08Frame::SeldayDate() const
{
    return CoreSoft && CoreSoft->VojSelday ? CoreSoft->VojSelday->SeldayDate.get() : nullptr;
}

void TMenuA08Frame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    BuildMenu();
    RefreshDate();
    HideWaitIndicator();
}

void TMenuA08Frame::AddHeader(const QString &Text)
{
    auto *item = new QListWidgetItem(Text, MenuListView);
    item->setData(MenuA08TagRole, -1);
    item->setFlags(Qt::ItemIsEnabled);
    const QColor shade(0x00, 0x00, 0x00, 60);
    item->setBackground(shade);
    // On the light style's red list its words take the ink that reads on
    // the shaded red; the dark style's own text reads already.
    if (InterfaceStyleLight().value_or(false))
        item->setForeground(InkOn(BlendOver(shade, MenuListView->palette().color(QPalette::Base))));
}

void TMenuA08Frame::AddEntry(const char *Word, int Tag, int Image)
{
    auto *item = new QListWidgetItem(Translate(QString::fromLatin1(Word)), MenuListView);
    item->setData(MenuA08TagRole, Tag);
    if (ImageDM) {
        // The marks are drawn dark for a clear ground: on the dark style's
        // list they would not be seen.
        const QImage image =
            ReadableMark(ImageDM->ListByName(QStringLiteral("A08MenuImageList"))->Bitmap(Image), ListGround());
        if (!image.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(image)));
    }
}

QColor TMenuA08Frame::ListGround() const
{
    // The light style paints the list red through its palette; otherwise the
    // style's own list background shows.
    const qint64 style = GetListViewBackgroundColor();
    return InterfaceStyleLight().value_or(false) || style < 0 ? MenuListView->palette().color(QPalette::Base)
                                                              : QColor::fromRgba(QRgb(style));
}

void TMenuA08Frame::BuildMenu()
{
    if (InterfaceStyleLight().value_or(false)) {
        QPalette pal = MenuListView->palette();
        const QColor red = QColor::fromRgba(0xFFFF0000);
        pal.setColor(QPalette::Base, red);
        // The style's dark grey lacks contrast on the red: black or white.
        pal.setColor(QPalette::Text, InkOn(red));
        MenuListView->setPalette(pal);
    }
    MenuListView->setUpdatesEnabled(false);
    MenuListView->clear();
    AddHeader(ModuleTitle(Module));
    AddEntry("MenuMonth", mnMonth, 0);
    AddEntry("MenuSelday", mnSelday, 3);
    AddEntry("MenuFindSelday", mnFindSelday, 5);
    AddHeader(Translate(QStringLiteral("Func")));
    AddEntry("MenuSeldayProg", mnSeldayProg, 4);
    AddEntry("MenuToday", mnToday, 1);
    AddEntry("MenuInputDate", mnInputDate, 2);
    AddEntry("MenuSysOp", mnSysOp, 7);
    MenuListView->setUpdatesEnabled(true);
}

void TMenuA08Frame::RefreshDate()
{
    if (VojDateLayout)
        VojDateLayout->ShowUpdate(false);
}

void TMenuA08Frame::FrameResize()
{
    TVojFrame::FrameResize();
    PlaceMenu();
}

bool TMenuA08Frame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == DialogPanel && Event->type() == QEvent::Resize)
        PlaceMenu();
    return TVojFrame::eventFilter(Watched, Event);
}

void TMenuA08Frame::PlaceMenu()
{
    if (!MenuListView || !VojDateLayout)
        return;
    const int w = DialogPanel->width();
    const int h = DialogPanel->height();
    const int bar = TopToolBar->height();
    TopToolBar->setGeometry(0, 0, w, bar);
    // Wider than high: the menu stands on the left, the tiled background
    // beside it under the date header.
    const bool wide = width() > height();
    const int listW = wide ? int(0.3 * width()) : 0;
    MainLayout->setGeometry(listW, bar, w - listW, qMax(0, h - bar));
    const int mw = MainLayout->width();
    const int mh = MainLayout->height();
    const int dateH = VojDateLayout->height();
    if (wide) {
        MenuListView->setParent(DialogPanel);
        MenuListView->setGeometry(0, bar, listW, qMax(0, h - bar));
        BackImage->setGeometry(0, dateH, mw, qMax(0, mh - dateH));
        ShadowImage->setGeometry(0, dateH, 10, qMax(0, mh - dateH));
    } else {
        MenuListView->setParent(MainLayout);
        MenuListView->setGeometry(0, dateH, mw, qMax(0, mh - dateH));
    }
    MenuListView->show();
    BackImage->setVisible(wide);
    ShadowImage->setVisible(wide);
    MenuListView->clearSelection();
    // The date header and the shadow stay above the list.
    MenuListView->lower();
    BackImage->lower();
}

void TMenuA08Frame::MenuListViewItemClick(QListWidgetItem *Item)
{
    const int tag = Item ? Item->data(MenuA08TagRole).toInt() : -1;
    if (tag < 0)
        return; // a header
    ShowWaitIndicator();
    switch (tag) {
    case mnMonth: ScreenShow(TModuleScreenKind::Month); break;
    case mnSelday: ScreenShow(TModuleScreenKind::DayPage); break;
    case mnFindSelday: ScreenShow(TModuleScreenKind::SeldayFind); break;
    case mnSeldayProg: ScreenShow(TModuleScreenKind::ProgList); break;
    case mnToday:
        if (TVojDate *date = SeldayDate()) {
            date->Today();
            CoreSoft->VojSelday->AccSelday();
        }
        RefreshDate();
        ScreenShow(TModuleScreenKind::DayPage);
        break;
    case mnInputDate: InputDateFrameShow(Translate(QStringLiteral("InputDate"))); break;
    case mnSysOp: SysOpFrameShow(); break;
    default: HideWaitIndicator(); break;
    }
    MenuListView->clearSelection();
}

TVojFrame *TMenuA08Frame::Screen(TModuleScreenKind Kind) const
{
    const auto found = screens_.find(Kind);
    return found == screens_.end() ? nullptr : found->second.data();
}

void TMenuA08Frame::ScreenShow(TModuleScreenKind Kind)
{
    const TModuleScreenEntry *entry = FindModuleScreen(Kind);
    if (!entry) {
        HideWaitIndicator();
        MessageBoxFrame.Ensure()->ShowFrame(Translate(QStringLiteral("NoOpen")),
                                            [this](QObject *) { MessageBoxFrame.DeferRelease(this); });
        return;
    }
    QPointer<TVojFrame> &frame = screens_[Kind];
    if (!frame)
        frame = entry->Create(parentWidget());
    if (!frame) {
        HideWaitIndicator();
        return;
    }
    const QString caption = Kind == TModuleScreenKind::ProgList ? Translate(QStringLiteral("ProgList")) : QString();
    entry->Show(frame, TModuleScreenArgs{caption, Module, 0}, [this, Kind](QObject *) { ScreenClose(Kind); });
    DialogPanel->hide();
}

void TMenuA08Frame::ReleaseLater(QPointer<TVojFrame> Frame)
{
    const int shown = Frame ? Frame->ShowCount() : 0;
    const auto release = [Frame, shown](QObject *) {
        if (Frame && Frame->ShowCount() == shown)
            Frame->Detach();
    };
    if (TFrameTimer *timer = FrameTimer())
        timer->Defer(this, release);
    else
        QTimer::singleShot(TFrameTimer::DefaultInterval, this, [release] { release(nullptr); });
}

void TMenuA08Frame::ScreenClose(TModuleScreenKind Kind)
{
    DialogPanel->show();
    // The screen may have moved the shared date.
    RefreshDate();
    ReleaseLater(Screen(Kind));
}

void TMenuA08Frame::InputDateFrameShow(const QString &Caption1)
{
    TVojDate *date = SeldayDate();
    if (!date) {
        HideWaitIndicator();
        return;
    }
    InputDateFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *) { InputDateFrameClose(); }, *date);
}

void TMenuA08Frame::InputDateFrameClose()
{
    TInputDateFrame *frame = InputDateFrame.Frame();
    InputDateFrame.DeferRelease(this);
    TVojDate *date = SeldayDate();
    if (!frame || frame->ModalResult != mrOk || !date || !frame->InputVojDate)
        return;
    date->Assign(*frame->InputVojDate);
    CoreSoft->VojSelday->AccSelday();
    RefreshDate();
    ScreenShow(TModuleScreenKind::DayPage);
}

void TMenuA08Frame::SysOpFrameShow()
{
    TSysOpFrame *frame = SysOpFrame.Ensure();
    const std::uint32_t color = Module >= 0 && Module < ModuleCount ? ModuleTable[size_t(Module)].Color : 0xFFFF0000;
    frame->ShowFrame(
        ModuleCaption(Module, Translate(QStringLiteral("Option")), CoreSoft->SysOp->LangID),
        [this](QObject *) { SysOpFrameClose(); }, Module, SeldayOpStr(), color, false);
    DialogPanel->hide();
}

void TMenuA08Frame::SysOpFrameClose()
{
    TSysOpFrame *frame = SysOpFrame.Frame();
    DialogPanel->show();
    SysOpFrame.DeferRelease(this);
    if (frame && frame->ModalResult == mrOk)
        RefreshDate();
}

void TMenuA08Frame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}
