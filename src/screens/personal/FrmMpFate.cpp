#include "screens/personal/FrmMpFate.h"

#include "screens/personal/FrmBir.h"
#include "screens/personal/FrmInputComp.h"
#include "screens/chart/VojRemindOverlay.h"
#include "screens/personal/FrmGvFind.h"
#include "screens/personal/FrmMyGv.h"
#include "shell/html/VojPagePanel.h"
#include "shell/html/VojPageZoom.h"
#include "shell/html/FrmInputDate.h"
#include "shell/main/VojInvertEffect.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojFrameBars.h"
#include "script/interpreter/VojProg.h"
#include "screens/scripts/FrmProgList.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "charts/star/VojMpGv.h"
#include "charts/timeline/VojMpBg.h"
#include "charts/timeline/VojMpBgHi.h"
#include "charts/timeline/VojMpBgYear60.h"
#include "core/db/VojDBSoft.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include "controls/toast/VojToast.h"

#include <utility>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSizePolicy>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace {
QToolButton *NewModuleButton(QWidget *Parent, const QString &Name, const QString &Hint, int Module)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Hint);
    button->setToolTip(Hint);
    button->setCheckable(true);
    button->setFixedSize(48, 46);
    button->setProperty("Module", Module);
    return button;
}

// The timelines and life tables keep their rows tall enough to read: in a
// low window they scroll rather than squeeze.
constexpr int MpFateReadableRowHeight = 40;

template <typename TChart>
TChart *WithReadableRows(TChart *Chart)
{
    Chart->setMinimumHeight(Chart->GridRows() * MpFateReadableRowHeight);
    return Chart;
}
} // namespace

bool BirChanged = false;

TMpFateFrame::TMpFateFrame(QWidget *AOwner)
    : TChartScreenFrame(QStringLiteral("MpFateFrame"), AOwner), SrcMyData(std::make_unique<TMyData>())
{
    BirButton = NewTopButton("BirButton", QStringLiteral("生日"), 65, 40);
    MpButtonScrollBox = new QScrollArea(TopToolBar);
    MpButtonScrollBox->setObjectName(QStringLiteral("MpButtonScrollBox"));
    MpButtonScrollBox->setFrameShape(QFrame::NoFrame);
    MpButtonScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MpButtonScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as its three buttons where the bar has room, narrower (the
    // current module's button kept in view) where it has not.
    MpButtonScrollBox->setFixedHeight(48);
    MpButtonScrollBox->setMinimumWidth(48);
    MpButtonScrollBox->setMaximumWidth(144);
    MpButtonScrollBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *buttons = new QWidget;
    BgMpSB = NewModuleButton(buttons, QStringLiteral("BgMpSB"), QStringLiteral("八字"), 1);
    GvMpSB = NewModuleButton(buttons, QStringLiteral("GvMpSB"), QStringLiteral("紫微"), 3);
    NameMpSB = NewModuleButton(buttons, QStringLiteral("NameMpSB"), QStringLiteral("命名"), 6);
    // One of the three stays pressed by PressModuleButton, not by a button
    // group: a group lets Tab stop on its first button only, and the current
    // module's button is the keyboard's way to the chart's menu.
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QToolButton *button : {BgMpSB, GvMpSB, NameMpSB}) {
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, button] { BgMpSBClick(button); });
    }
    MpButtonScrollBox->setWidget(buttons);
    MpBirListSB = TopToolBar->AddRight(QStringLiteral("MpBirListSB"), QStringLiteral("☰"));
    MpBirListSB->hide();
    DocButton = NewTopButton("DocButton", QStringLiteral("說明"), 65, 40);
    TopToolBar->AddRightWidget(DocButton);
    QSizePolicy docPolicy = DocButton->sizePolicy();
    docPolicy.setRetainSizeWhenHidden(true);
    DocButton->setSizePolicy(docPolicy);
    if (auto *bar = qobject_cast<QHBoxLayout *>(TopToolBar->layout())) {
        // Birth-data button after the back button; the module buttons centred.
        bar->insertWidget(1, BirButton);
        bar->insertWidget(bar->indexOf(CaptionLabel) + 1, MpButtonScrollBox);
    }

    BuildChartArea(DialogPanel);
    TPageZoom::Attach(HtPanel1);
    // The chart's last row clear of the window's edge below it.
    MpLayout->layout()->setContentsMargins(0, 0, 0, ChartBottomMargin);
    LayOutPanel({MpLayout, HtPanel1});

    InputNameButton = new QPushButton(QStringLiteral("輸入姓名"), MpLayout);
    InputNameButton->setObjectName(QStringLiteral("InputNameButton"));
    InputNameButton->hide();
    InputCompButton = new QPushButton(QStringLiteral("輸入公司"), MpLayout);
    InputCompButton->setObjectName(QStringLiteral("InputCompButton"));
    InputCompButton->hide();
    MemoCB = new QComboBox(DialogPanel);
    MemoCB->setObjectName(QStringLiteral("MemoCB"));
    MemoCB->setGeometry(54, 16, 195, 32);
    MemoCB->hide();

    connect(BirButton, &QPushButton::clicked, this, &TMpFateFrame::BirButtonClick);
    connect(DocButton, &QPushButton::clicked, this, &TMpFateFrame::DocButtonClick);
    connect(MpBirListSB, &QToolButton::clicked, this, [this] { MenuFrameShow(MpBirListSB); });
    connect(MemoCB, &QComboBox::activated, this, &TMpFateFrame::MemoCBChange);
    connect(InputNameButton, &QPushButton::clicked, this, &TMpFateFrame::InputNameButtonClick);
    connect(InputCompButton, &QPushButton::clicked, this, &TMpFateFrame::InputCompFrameShow);
    TranslateFrame();
    // As wide as the translated words need ("ZiWei", "Name"), never
    // narrower than designed.
    int modules = 0;
    for (QToolButton *button : {BgMpSB, GvMpSB, NameMpSB}) {
        button->setFixedWidth(std::max(48, button->sizeHint().width()));
        modules += button->width();
    }
    MpButtonScrollBox->widget()->adjustSize();
    MpButtonScrollBox->setMaximumWidth(modules);
    for (const char *part : {"Memo", "Undergo", "Note"})
        MemoCB->addItem(
            Translate(QStringLiteral("MemoEditItem")).replace(QLatin1String("%s"), Translate(QLatin1String(part))));

    RemindRectangle = new TRemindOverlay(this);
    RemindRectangle->OnTap = [this] { RemindRectangleClick(); };

    // A program's input frame covers the chart: hide the panel under it meanwhile.
    VojProg1->InputShowHideObj_ = DialogPanel;
    MpBirListPathFile = TempFolder() + QStringLiteral("MpBirList.dat");
    // An old candidate list never survives a new screen.
    DelMpBirList();
}

TMpFateFrame::~TMpFateFrame() = default;

void TMpFateFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    Show_(true);
}

bool TMpFateFrame::ViewAvailable(int Module, int View)
{
    return (Module == 1 && View >= mmBgMp && View <= mmBgUser) || (Module == 3 && View >= mmGvMp && View <= mmGvUser) ||
           (Module == 6 && View >= mmNameMp && View <= mmNameUser);
}

int TMpFateFrame::UserView(int Module)
{
    return Module == 1 ? int(mmBgUser) : Module == 3 ? int(mmGvUser) : 4;
}

int TMpFateFrame::ModuleView(int Module) const
{
    if (!CoreSoft || !CoreSoft->SysOp || Module < 0 || Module >= SysOpModuleCount)
        return 0;
    return CoreSoft->SysOp->LastMp[Module];
}

void TMpFateFrame::SetModuleView(int Module, int View)
{
    if (CoreSoft && CoreSoft->SysOp && Module >= 0 && Module < SysOpModuleCount)
        CoreSoft->SysOp->LastMp[Module] = View;
}

QToolButton *TMpFateFrame::ModuleButton(int Module) const
{
    return Module == 1 ? BgMpSB : Module == 3 ? GvMpSB : Module == 6 ? NameMpSB : nullptr;
}

void TMpFateFrame::PressModuleButton(int Module)
{
    QToolButton *pressed = ModuleButton(Module);
    // A script module stands for none of the three: none is pressed.
    for (QToolButton *button : {BgMpSB, GvMpSB, NameMpSB})
        button->setChecked(button == pressed);
    if (pressed)
        MpButtonScrollBox->ensureWidgetVisible(pressed, 0, 0);
}

void TMpFateFrame::Show_(bool)
{
    if (!CoreSoft)
        return;
    InstallForegroundUpdate();
    TopToolBar->show();
    BirButton->setVisible(!CoreSoft->UseBirDB);
    for (QToolButton *button : {BgMpSB, GvMpSB, NameMpSB})
        button->show();
    SrcMyData->Assign(CoreSoft->MyData());
    CoreSoft->VojFate->DayMas = -1;
    CoreSoft->VojFate->BgTG = -1;
    ShowMp();
    const bool remind = CoreSoft->SysOp->Remind[size_t(CoreSoft->NowVojSoft)];
    if (remind)
        RemindStart();
    // A pending guide opens the birth-data entry when it ends.
    if (!CoreSoft->UseBirDB && GvFindType == 0 && !BirButton->isHidden() && !remind)
        BirButtonClick();
    // The time-zone note speaks of the chart: while the birth-data entry
    // lies over the chart it would hide the entry's keys, so it waits for
    // the entry to close.
    ZoneToastPending = BirFrame && BirFrame->IsAttached();
    if (!ZoneToastPending)
        ShowZoneToast();
}

void TMpFateFrame::ShowZoneToast()
{
    if (CoreSoft && CoreSoft->MyData().FateDate().UseDateType() != TUseDateType::Input)
        ShowToastClear(Translate(QStringLiteral("UseTimeZoneOn")) + QLatin1Char('\n') +
                           Translate(QStringLiteral("UseTimeZone1")),
                       0xFFFF0000);
}

void TMpFateFrame::InstallForegroundUpdate()
{
    // The finder's embedded screen installs itself too and may be gone
    // before the application next comes back.
    CoreSoft->ForegroundUpdate = [guard = QPointer<TMpFateFrame>(this)] {
        if (guard)
            guard->ForegroundUpdate();
    };
}

TVojCustomPaint *TMpFateFrame::CreateChart(int Module, int View)
{
    if (View == UserView(Module))
        return nullptr;
    if (Module == 6)
        return CreateNameChart(View);
    return Module == 1 ? CreateBgChart(View) : Module == 3 ? CreateGvChart(View) : nullptr;
}

TVojCustomPaint *TMpFateFrame::CreateGvChart(int View)
{
    if (View == mmGvMpFlow && CoreSoft->MyData().UseFG) {
        // A record entered as pillars has no birth moment to flow from.
        MessageBoxFrameShow(Translate(QStringLiteral("UseFGNoFlow")), 140);
        View = mmGvMp;
        SetModuleView(3, View);
    }
    auto *chart = new TVojMpGv(nullptr, CoreSoft);
    chart->OnSelClick = [this](QObject *) { OnMpGvSelClick(); };
    AttachFlowStrip(chart);
    chart->Tag = TopToolBar->isHidden() ? 0 : 1;
    switch (View) {
    case mmGvMpFlow:
        chart->GvMpFlow = true;
        chart->SetFlowShow();
        break;
    case mmGvMp3in1: chart->GvMp3in1 = true; break;
    case mmGvBg5: chart->GvBg5 = true; break;
    default: chart->GvMpType = TGvMpType::Main; break;
    }
    return chart;
}

void TMpFateFrame::OnMpGvSelClick()
{
    auto *chart = dynamic_cast<TVojMpGv *>(NowMp);
    if (!chart)
        return;
    if (chart->SelTag == 13) {
        OnMpDateBirClick();
        return;
    }
    if (!chart->GvMpFlow && chart->CenterGon == TVojMpGv::CenterTapped)
        TopToolBar->setVisible(TopToolBar->isHidden());
    chart->Tag = (chart->Tag + 1) % 2;
    chart->ShowUpdate();
}

void TMpFateFrame::OnMpDateBirClick()
{
    RunTapScript(Translate(QStringLiteral("BgInfo")), GetModuleFolder(0), QStringLiteral("BgInfo"));
}

void TMpFateFrame::OnMpBgDayWonClick()
{
    RunTapScript(Translate(QStringLiteral("BgTgVal")), GetModuleFolder(0), QStringLiteral("BgTgVal"));
}

TVojCustomPaint *TMpFateFrame::CreateBgChart(int View)
{
    switch (View) {
    case mmBgMp:
    case mmBgMpV: {
        TVojMpBg *chart = View == mmBgMp ? new TVojMpBg(nullptr, CoreSoft) : new TVojMpBgV(nullptr, CoreSoft);
        chart->SetOnVojMpDateBirClick([this](QObject *) { OnMpDateBirClick(); });
        chart->SetOnVojMpBgDayWonClick([this](QObject *) { OnMpBgDayWonClick(); });
        chart->SetOnVojMpBgBigsClick([this](QObject *) {
            // Out of the chart's own event before the chart is replaced.
            QTimer::singleShot(0, this, [this] { OnMpBgBigsClick(); });
        });
        return chart;
    }
    case mmBgMpHi:
    case mmBgMpFlow: {
        TVojMpBgTimeline *chart = View == mmBgMpHi ? static_cast<TVojMpBgTimeline *>(new TVojMpBgHi(nullptr, CoreSoft))
                                                   : new TVojMpBgFlow(nullptr, CoreSoft);
        chart->SetOnVojMpDateBirClick([this](QObject *) { OnMpDateBirClick(); });
        chart->Today();
        return WithReadableRows(chart);
    }
    case mmBgMpYear60: return WithReadableRows(new TVojMpBgYear60(nullptr, CoreSoft));
    case mmBgMpSS12: return WithReadableRows(new TVojMpBgSS12(nullptr, CoreSoft));
    default: return nullptr;
    }
}

void TMpFateFrame::ShowMp()
{
    if (!CoreSoft)
        return;
    ShowMpBirList();
    InputNameButton->hide();
    InputCompButton->hide();
    MpInvertEffect->setEnabled(false);
    DetachChart();
    const int module = CoreSoft->NowVojSoft;
    // A star chart of a chosen good hour offers no explanation scripts; the
    // button keeps its room so that the caption stays centred.
    DocButton->setVisible(!(module == 3 && CoreSoft->MyData().HourGood));
    PressModuleButton(module);
    int view = ModuleView(module);
    // Other modules than the three have no charts here: their user view.
    if (ModuleButton(module) && !ViewAvailable(module, view)) {
        view = 0;
        SetModuleView(module, view);
    }
    CoreSoft->AccFate();
    NowMp = CreateChart(module, view);
    if (NowMp) {
        HtPanel1->hide();
        MpLayout->show();
        AttachChart(NowMp);
        NowMp->show();
        NowMp->ShowUpdate();
        ShowInputButtons();
    } else {
        MpLayout->hide();
        // The page of the person shown before never stands for this one,
        // even while the program runs or when it no longer loads.
        HtPanel1->clear();
        HtPanel1->show();
        const QString file = CoreSoft->SysOp->UserMp[module];
        if (!file.isEmpty() && QFile::exists(file))
            RunUserScript();
        else
            ProgListFrameShow(true);
    }
    UpdateInvertEffect();
    HideWaitIndicator();
}

void TMpFateFrame::RefreshMp()
{
    if (NowMp)
        NowMp->ShowUpdate();
    else
        RunUserScript();
}

void TMpFateFrame::ForegroundUpdate()
{
    if (CoreSoft && CoreSoft->SysOp)
        UpdateInvertEffect();
    RefreshMp();
}

void TMpFateFrame::OnMpBgBigsClick()
{
    // The detailed timeline: kept when this screen has it, else "not yet".
    if (!ViewAvailable(1, mmBgMpHi)) {
        NoOpen();
        return;
    }
    SetModuleView(1, mmBgMpHi);
    ShowMp();
}

void TMpFateFrame::BgMpSBClick(QToolButton *Sender)
{
    if (!CoreSoft)
        return;
    const int module = Sender->property("Module").toInt();
    if (module == CoreSoft->NowVojSoft) {
        // The click toggled it: the current module's button stays pressed.
        PressModuleButton(module);
        MenuFrameShow(Sender);
        return;
    }
    if (!ViewAvailable(module, 0)) {
        PressModuleButton(CoreSoft->NowVojSoft);
        NoOpen();
        return;
    }
    CoreSoft->NowVojSoft = module;
    ShowMp();
}

void TMpFateFrame::BirButtonClick()
{
    // The button shows only on a chart not taken from the records: one not
    // stored yet is a new chart, not a person's record being edited.
    const bool stored = CoreSoft && CoreSoft->MyData().Key > 0;
    BirFrame.Ensure()->ShowFrame(
        Translate(stored ? QStringLiteral("BirEdit") : QStringLiteral("BirNewChart")),
        [this](QObject *Sender) { BirFrameClose(Sender); }, false, false);
}

void TMpFateFrame::BirFrameClose(QObject *)
{
    // The birth-data dialog only edits: its OK redraws the chart on the
    // entered moment. A record is written only by the date bar's save.
    if (BirFrame->ModalResult == mrOk && CoreSoft)
        ShowMp();
    BirFrame.DeferRelease(this);
    if (std::exchange(ZoneToastPending, false))
        ShowZoneToast();
}

bool TMpFateFrame::SaveMyData()
{
    if (!CoreSoft)
        return false;
    const TMyData &data = CoreSoft->MyData();
    return SaveMyData(data.Key <= 0, data.Key <= 0 ? CoreSoft->SysOp->LastBirGroup : data.Group);
}

bool TMpFateFrame::SaveMyData(bool isNew, int Group)
{
    TSQLiteConnection *connection = CoreSoft && CoreSoft->VojDB ? CoreSoft->VojDB->VojBirDB() : nullptr;
    bool saved = false;
    if (connection && connection->Connected()) {
        TMyData &data = CoreSoft->MyData();
        try {
            const int key = CoreSoft->VojDB->MyDataToDB(data, isNew, Group);
            // An update that matched no row stored nothing.
            saved = isNew ? key > 0 : sqlite3_changes(connection->Handle()) > 0;
            if (saved) {
                data.Key = key;
                BirChanged = true;
            }
        } catch (const EVojDBError &) {
            saved = false;
        }
    }
    if (!saved)
        MessageBoxFrameShow(Translate(QStringLiteral("DBSaveError")), 140);
    return saved;
}

void TMpFateFrame::DocButtonClick()
{
    DelMpBirList();
    if (CoreSoft && CoreSoft->NowVojSoft == 6 && CoreSoft->VojFate->NameLayout.NameAll == 0) {
        MessageBoxFrameShow(Translate(QStringLiteral("NoName")), 140);
        return;
    }
    ProgListFrameShow(false);
}

void TMpFateFrame::CloseWrapUp()
{
    if (!CoreSoft)
        return;
    CoreSoft->VojFate->DayMas = -1;
    CoreSoft->VojFate->BgTG = -1;
    DelMpBirList();
    CoreSoft->ForegroundUpdate = nullptr;
    SaveScreenChoice(true);
}

void TMpFateFrame::FrameResize()
{
    TVojFrame::FrameResize();
    HideBars();
    // The guide's hole follows its control to the new geometry.
    // (after the panel's layout has placed it).
    if (RemindRectangle && !RemindRectangle->isHidden())
        QTimer::singleShot(0, this, [this] { RemindPathResize(); });
}
