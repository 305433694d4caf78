/*
 * Shows the cast of the module in force as a chart or as the page of a user script, and answers
 * taps, menus and closing. ShowFrame backs up the person's and the Qi Men data, then Show_ sets up
 * the buttons and calls ShowMp, which builds the view chosen in the LastMp setting. AccMp
 * recomputes the engine and refreshes whichever view is up. The natal Qi Men mode writes into the
 * person's record, which is shared through CoreSoft, so CloseWrapUp has to put the backups back.
 */
#include "screens/divination/FrmMpDivin.h"

#include "screens/divination/FrmCMDJFind.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/chart/FrmBgTG.h"
#include "screens/personal/FrmBir.h"
#include "screens/scripts/FrmProgList.h"
#include "screens/selday/FrmMonth.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojScreenLanguage.h"
#include "screens/chart/VojScreenWidgets.h"
#include "screens/chart/VojRemindOverlay.h"

#include "shell/html/VojPagePanel.h"
#include "shell/main/VojModuleNames.h"
#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmMemo.h"
#include "shell/html/VojShowPage.h"
#include "shell/html/VojFrameBars.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/main/VojInvertEffect.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "charts/divin/VojMpBgDivin.h"
#include "charts/divin/VojMpDivin.h"
#include "charts/divin/VojMpPlum.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpGold.h"
#include "charts/sixz/VojMpSixz.h"
#include "core/modules/VojSoftConsts.h"
#include "engines/divin/VojMyDivin.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "script/interpreter/VojProg.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {
// Qi Men palace cells (as the chart numbers them) to the position value and
// to the two Gon12 indexes of the natal chart that the palace script gets.
constexpr std::array<int, 9> PalacePosition{3, 6, 0, 4, 5, 8, 1, 2, 7};
// Both tables are indexed by the tapped cell, 0 to 8. Across the two, indexes 0 to 11 appear once
// each and 12 fills the places left over: cell 2 gives 8 and 9, cell 0 gives 7 and 12, cell 5
// gives 12 twice. Gon12 therefore needs at least 13 entries.
constexpr std::array<int, 9> PalaceGon12A{7, 1, 8, 4, 5, 12, 11, 10, 2};
constexpr std::array<int, 9> PalaceGon12B{12, 12, 9, 12, 6, 12, 0, 12, 3};

// Answers a reference into the settings, so assigning to the result changes the stored view of the
// module. CoreSoft must be set.
int &ModuleView(int Module)
{
    return CoreSoft->SysOp->LastMp[Module];
}
} // namespace

TMpDivinFrame::TMpDivinFrame(QWidget *AOwner) : TChartScreenFrame(QStringLiteral("MpDivinFrame"), AOwner)
{
    MpButton = NewTopButton("MpButton", QString(), 70, 40);
    MpButton->setFixedWidth(110);
    GetButton = NewTopButton("GetButton", QStringLiteral("取卦"), 70, 40);
    DocButton = NewTopButton("DocButton", QStringLiteral("解析"), 70, 40);
    TopToolBar->AddRightWidget(GetButton);
    TopToolBar->AddRightWidget(DocButton);
    if (auto *bar = qobject_cast<QHBoxLayout *>(TopToolBar->layout())) {
        // The back arrow at the bar's left edge as on every screen, the
        // function button beside it, the free room after them.
        MpButtonMargin = new QSpacerItem(5, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // Index 1 is the place right after the back arrow. The layout owns the spacer from here
        // on; the pointer is kept so that Show_ can resize it.
        bar->insertItem(1, MpButtonMargin);
        bar->insertWidget(2, MpButton);
        bar->insertStretch(3, 1);
    }
    CaptionLabel->hide();

    BuildChartArea(DialogPanel);
    QVBoxLayout *layout = LayOutPanel({MpLayout, HtPanel1});
    BuildToolBars();
    for (QWidget *bar : {CMDJToolBar, GoldToolBar, SixzToolBar, UserSixzToolBar})
        layout->addWidget(bar);
    BuildDateCallout();
    BuildRemind();

    // Created here so that ShowFrame and CloseWrapUp can use the backups without testing them.
    BackupCMDJDate = std::make_unique<TVojDate>(0.0, false);
    BackupFateDate = std::make_unique<TVojDate>(0.0, false);

    connect(MpButton, &QPushButton::clicked, this, [this] { MenuFrameShow(MpButton); });
    connect(GetButton, &QPushButton::clicked, this, [this] { MenuFrameShow(GetButton); });
    connect(DocButton, &QPushButton::clicked, this, [this] { ProgListFrameShow(false); });
    // The bars were added to the layout above, and ShowMp later shows the one that fits the
    // module.
    HideToolBars();
    TranslateFrame();
    // After the translation, which would read the branch names as simplified.
    BuildLists();
}

TMpDivinFrame::~TMpDivinFrame() = default;

// The backups are taken before Show_, because ShowMp may already lend the person's fields to a
// natal Qi Men chart. Show_(true) displays what the engine holds without recomputing it, so the
// cast must have been computed by then.
void TMpDivinFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    InitHourCB();
    ReloadDB = false;
    BackupCMDJDate->Assign(CoreSoft->VojCMDJ->MyCMDJ().CMDJDate());
    BackupFateDate->Assign(CoreSoft->MyData().FateDate());
    BackupCMDJSex = CoreSoft->VojCMDJ->MyCMDJ().Sex;
    BackupFateSex = CoreSoft->MyData().Sex;
    BackupFateName = CoreSoft->MyData().NameSrc;
    // A new cast has no row yet: its memo stays in the record until stored.
    if (TMyCastRecord *record = ModuleCastRecord(*CoreSoft, CoreSoft->NowVojSoft); record && !CoreSoft->UseBirDB)
        record->Key = -1;
    Show_(true);
}

// A stored record is shown as it stands. A new cast has its matter cleared and its dates set to
// the present and is computed here, since ShowFrame does not do it.
void TMpDivinFrame::ShowNewOrStored(const QString &Caption1, TNotifyEvent DoClose1)
{
    const int module = CoreSoft ? CoreSoft->NowVojSoft : 0;
    if (TMyCastRecord *record = CoreSoft ? ModuleCastRecord(*CoreSoft, module) : nullptr;
        record && !CoreSoft->UseBirDB) {
        record->ItemText.clear();
        // A quick cast is of the present moment, whatever date the engine
        // last held (a day picked in the month calendar, the program's start).
        record->CastDate().Today();
        // A time cast taken from it starts there too, not at the moment of
        // the program's start or of the last time cast.
        if (auto *hexagram = dynamic_cast<TCustomMyDivin *>(record))
            hexagram->GetDivinDate().Today();
        // This module is left to AutoGetDivin, which clicks the first date button once the screen
        // is up.
        if (module != ModBgDivin)
            AccModule(*CoreSoft, module);
    }
    ShowFrame(Caption1, std::move(DoClose1));
}

// With ShowMsg true the view is built from the engine's present results; with false they are
// recomputed as well. The statements that follow the date test are skipped for a module without a
// cast date.
void TMpDivinFrame::Show_(bool ShowMsg)
{
    if (!CoreSoft)
        return;
    const int module = CoreSoft->NowVojSoft;
    MpButton->setText(ModuleCaption(module, Translate(QStringLiteral("Func")), CoreSoft->SysOp->LangID));
    // As wide as its text, within what the bar leaves between its buttons.
    MpButton->setFixedWidth(qBound(110, MpButton->fontMetrics().horizontalAdvance(MpButton->text()) + 20, 200));
    // The callback captures this frame, so CloseWrapUp has to clear it.
    CoreSoft->ForegroundUpdate = [this] { ForegroundUpdate(); };
    // Arms AutoGetDivin for one run per display of the screen.
    IsShowUseBirDB = true;
    NowVojDate_ = ModuleCastDate(*CoreSoft, module);
    if (!NowVojDate_)
        return;
    DocButton->setVisible(module != ModBgDivin);
    if (MpButtonMargin) {
        // With DocButton hidden the margin grows from 5 to 5 plus the width of the back arrow,
        // which moves the function button right.
        MpButtonMargin->changeSize(5 + (DocButton->isHidden() ? CancelButton->width() : 0), 0, QSizePolicy::Fixed,
                                   QSizePolicy::Minimum);
        // A spacer resized inside a layout takes effect only after the layout is invalidated.
        TopToolBar->layout()->invalidate();
    }
    // Both are reset on entry and again in CloseWrapUp, so a value set on one screen does not
    // carry over to the next.
    CoreSoft->VojFate->DayMas = -1;
    CoreSoft->VojFate->BgTG = -1;
    if (NowVojDate_->UseDateType() != TUseDateType::Input)
        PersonalToast(Translate(QStringLiteral("UseTimeZoneOn")) + QLatin1Char('\n') +
                          Translate(QStringLiteral("UseTimeZone1")),
                      0xFFFF0000);
    const bool useBirDB = CoreSoft->UseBirDB;
    GetButton->setVisible(!useBirDB && (module == ModDivin || module == ModPlum));
    // A new six-line or plum cast starts in the plain hexagram view unless
    // the six-line module is set to its user script.
    if (!GetButton->isHidden() && ModuleView(ModDivin) != 2)
        ModuleView(module) = 1;
    SetupToolButtons(module);
    ShowMp();
    // AccMp needs a view to refresh, so ShowMp runs before it. The second ShowMp rebuilds the view
    // and its bars from the new results.
    if (!ShowMsg) {
        AccMp();
        ShowMp();
    }
    if (CoreSoft->SysOp->Remind[module]) {
        RemindID = 0;
        RemindShow();
    }
    if (!useBirDB)
        AutoGetDivin();
}

// Sets the buttons that depend on the module and on whether a stored person is in use. ShowMp sets
// CMDJGonStepSB again once it has settled the chart type.
void TMpDivinFrame::SetupToolButtons(int Module)
{
    const bool useBirDB = CoreSoft->UseBirDB;
    CMDJGonStepSB->setVisible(Module == ModCMDJ && CoreSoft->VojCMDJ->VojMpCMDJType == TVojMpCMDJType::Hour);
    CMDJUserInningSB->setVisible(Module == ModCMDJ);
    CMDJSectSB->hide(); // the schools are a page of the Qi Men options
    CMDJBgMpSB->setVisible(Module == ModCMDJ && useBirDB);
    const QString save = Translate(useBirDB ? QStringLiteral("BirResave") : QStringLiteral("BirSave"));
    for (QToolButton *button : {CMDJSaveSB, GoldSaveSB, SixzSaveSB, UserSixzSaveSB})
        button->setText(save);
}

// Runs at most once for each time Show_ arms the flag. A new six-line or plum cast opens the cast
// menu at once, unless the module's reminder is switched on.
void TMpDivinFrame::AutoGetDivin()
{
    if (!IsShowUseBirDB)
        return;
    // Cleared before the menu opens, so that a call arriving meanwhile, as from MessageBoxClosed,
    // does not open it again.
    IsShowUseBirDB = false;
    const int module = CoreSoft->NowVojSoft;
    if (!GetButton->isHidden() && !CoreSoft->SysOp->Remind[module])
        MenuFrameShow(GetButton);
    if (module == ModBgDivin)
        DateStepClick(DateButtons.first());
}

void TMpDivinFrame::HideToolBars()
{
    for (QWidget *bar : {CMDJToolBar, GoldToolBar, SixzToolBar, UserSixzToolBar})
        bar->hide();
}

// Builds the chart without a parent; ShowMp puts it into MpLayout, which then owns it. View
// matters for the hexagram modules alone, and a module without a chart gives null.
TVojCustomPaint *TMpDivinFrame::CreateChart(int Module, int View)
{
    const auto tap = [this](QObject *) { MpSelClick(); };
    switch (Module) {
    case ModCMDJ: {
        auto *chart = new TVojMpCMDJ(nullptr, CoreSoft);
        chart->OnSelClick = tap;
        chart->SetShowBg(CMDJBgMpSB->isChecked());
        return chart;
    }
    case ModDivin:
    case ModPlum: {
        // Plum view 2 has a chart of its own. Its other views share the hexagram chart with the
        // six-line module and differ from that one only in the engine passed in.
        if (Module == ModPlum && View == 2) {
            auto *chart = new TVojMpPlum(nullptr, CoreSoft);
            chart->OnSelClick = tap;
            return chart;
        }
        TCustomVojDivin *engine = Module == ModDivin ? static_cast<TCustomVojDivin *>(CoreSoft->VojDivin.get())
                                                     : static_cast<TCustomVojDivin *>(CoreSoft->VojPlum.get());
        auto *chart = new TVojMpDivin(nullptr, CoreSoft, engine);
        // The tap handler sits on the pillar part, not on the whole chart, and MpSelClick reads
        // SelTag from that same part.
        chart->VojMpDivinFG1->OnSelClick = tap;
        // View 0 is the one with ShowBg on; view 1, which Show_ picks for a new cast, has it off.
        chart->SetShowBg(View == 0);
        return chart;
    }
    case ModGold: {
        auto *chart = new TVojMpGold(nullptr, CoreSoft);
        chart->OnSelClick = tap;
        return chart;
    }
    case ModSixz: {
        auto *chart = new TVojMpSixz(nullptr, CoreSoft);
        chart->OnSelClick = tap;
        return chart;
    }
    case ModBgDivin: {
        TVojMpBgDivin *chart = View == mmBgDivin ? new TVojMpBgDivin(nullptr, CoreSoft)
                                                 : new TVojMpBgDivinV(nullptr, CoreSoft);
        chart->SetOnTVojMpBgDivinDateClick(tap);
        return chart;
    }
    default: return nullptr;
    }
}

// Rebuilds the display from the module and its stored view: it drops the old chart, picks the tool
// bar, then creates a chart or turns to the user's script. It computes no cast itself; AccMp does
// that.
void TMpDivinFrame::ShowMp()
{
    if (!CoreSoft)
        return;
    // The old chart goes first. A user view creates none, and the test of NowMp below must then
    // find it null.
    DetachChart();
    HideToolBars();
    const int module = CoreSoft->NowVojSoft;
    if (!IsCastModule(module))
        return;
    TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
    if (module == ModCMDJ && cmdj.CMDJMpMode) {
        // Natal mode forces view 3 before the view is read below, whatever was stored.
        ModuleView(ModCMDJ) = 3;
        SetCMDJMpDate(CMDJBgMpSB->isChecked());
    }
    const int view = ModuleView(module);
    switch (module) {
    case ModCMDJ: {
        CMDJToolBar->setVisible(!cmdj.MyCMDJ().UseFG);
        // The remainder is folded into 0 to 3, so a negative view stays valid too: -1 % 4 is -1,
        // and (-1 + 4) % 4 gives 3. A view above 3 leaves the chart type as it was, and the button
        // texts follow that type.
        if (view <= 3)
            cmdj.VojMpCMDJType = static_cast<TVojMpCMDJType>(((view % 4) + 4) % 4);
        const QString scope = DateUnitName(static_cast<int>(cmdj.VojMpCMDJType));
        SetSignText(CMDJIncHourSB, QStringLiteral("➕") + scope);
        SetSignText(CMDJDecHourSB, QStringLiteral("➖") + scope);
        CMDJGonStepSB->setVisible(cmdj.VojMpCMDJType == TVojMpCMDJType::Hour);
        break;
    }
    case ModGold: GoldToolBar->setVisible(!CoreSoft->VojGold->MyGold().UserGold); break;
    case ModSixz:
        UserSixzToolBar->setVisible(CoreSoft->VojSixz->MySixz().UserSixz);
        SixzToolBar->setVisible(!CoreSoft->VojSixz->MySixz().UserSixz);
        break;
    case ModBgDivin:
        // This module borrows the Qi Men bar for stepping its date, so the two button texts are
        // set anew on each switch between the modules.
        CMDJToolBar->show();
        SetSignText(CMDJIncHourSB, QStringLiteral("➕") + DateUnitName(3));
        SetSignText(CMDJDecHourSB, QStringLiteral("➖") + DateUnitName(3));
        break;
    default: break;
    }
    if (!IsUserView(module, view))
        NowMp = CreateChart(module, view);
    if (NowMp) {
        HtPanel1->hide();
        // A chart view drops what the user view's last run left pending.
        VojProg1->OpenURLStr.clear();
        MpLayout->show();
        NowMp->setParent(MpLayout);
        MpLayout->layout()->addWidget(NowMp);
        NowMp->show();
        // Comes last, when the chart already has its parent and its place in the layout.
        NowMp->ShowUpdate();
    } else {
        MpLayout->hide();
        HtPanel1->show();
        HtPanel1->clear();
        // A missing script file opens the list in selection mode. ScriptListClosed stores the
        // choice and calls ShowMp again, which then finds the file.
        if (QFile::exists(CoreSoft->SysOp->UserMp[module]))
            RunUserScript();
        else
            ProgListFrameShow(true); // its choice sets the view
    }
    UpdateInvertEffect();
    HideWaitIndicator();
}

// Recomputes the module in force and refreshes the view that is up; it does not create one. A
// refused cast ends in a message, and the chart is not updated.
void TMpDivinFrame::AccMp()
{
    if (!CoreSoft)
        return;
    const int module = CoreSoft->NowVojSoft;
    if (!IsCastModule(module))
        return;
    TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
    // In the natal Qi Men chart the person's birth follows the cast date.
    if (cmdj.CMDJMpMode)
        CoreSoft->MyData().FateDate().Assign(cmdj.MyCMDJ().CMDJDate());
    if (const TDivinCast result = AccModule(*CoreSoft, module); result != TDivinCast::Done) {
        MessageBoxFrameShow(CastRefusedText(result));
        return;
    }
    // Without a chart the user view is showing, and its script has to run again to pick up the new
    // results.
    if (NowMp)
        NowMp->ShowUpdate();
    else
        RunUserScript();
}

void TMpDivinFrame::ForegroundUpdate()
{
    // Only the main thread's engines: a background search works on copies.
    AccMp();
}

// A script may start once the last one has stopped and its pending link has been taken. This is
// why ShowMp and CloseWrapUp clear OpenURLStr: a leftover would block later runs.
bool TMpDivinFrame::MayStartScript(bool) const
{
    return VojProg1->ProgStop && VojProg1->OpenURLStr.isEmpty();
}

// Folder "x" and name "Gon" give the language folder followed by "/x/Gon.prg". ProgFolder() is
// joined without a separator, so it has to end with one.
QString TMpDivinFrame::TapScriptFile(const QString &Folder, const QString &Name) const
{
    return ProgFolder() + LangFolderName() + QLatin1Char('/') + Folder + QLatin1Char('/') + Name +
           QStringLiteral(".prg");
}

// A script that throws a std::exception while loading counts as not loaded, so the exception does
// not reach the event handler that asked for it.
bool TMpDivinFrame::LoadScript(const QString &FileName)
{
    try {
        return VojProg1->LoadFromFile(FileName, false);
    } catch (const std::exception &) {
        return false;
    }
}

// Gathers the module's own folder and those sharing its name as a prefix. SelMode1 true means the
// choice becomes the module's user view; false, as from DocButton, leaves the view alone.
void TMpDivinFrame::ProgListFrameShow(bool SelMode1)
{
    if (!CoreSoft)
        return;
    const int module = CoreSoft->NowVojSoft;
    const QString base = ProgFolder() + LangFolderName() + QLatin1Char('/');
    const QString folder = GetModuleFolder(module);
    QStringList paths{base + folder, base + folder + QStringLiteral(".*")};
    // The divination scripts serve the three hexagram casts alike.
    if (module == ModDivin || module == ModPlum || module == ModBgDivin)
        paths << base + QStringLiteral("divin.*");
    ShowScriptList(paths, {folder + QStringLiteral(".mp")}, SelMode1);
}

void TMpDivinFrame::ScriptListClosed(TProgListFrame &List)
{
    TSysOp &op = *CoreSoft->SysOp;
    const int module = CoreSoft->NowVojSoft;
    // In selection mode OK stores the script, switches the module to its user view and saves, all
    // before ShowMp reads these settings. A list opened by DocButton does not get here.
    if (List.ModalResult == mrOk && List.SelectionMode) {
        op.UserMp[module] = List.ProgPathFile;
        op.LastMp[module] = UserViewValue(module);
        op.LastProg[module] = List.LastProg;
        SaveScreenChoice();
        ShowMp();
    } else if (op.UserMp[module].isEmpty() && IsUserView(module, op.LastMp[module])) {
        // Left without a choice: a user view without a script goes back to
        // the first chart.
        op.LastMp[module] = 0;
        ShowMp();
    }
}

// Each chart reports its tap through SelTag, which is read back here. A failed dynamic_cast means
// that another view is up, and the tap is ignored.
void TMpDivinFrame::MpSelClick()
{
    const int module = CoreSoft->NowVojSoft;
    const auto dateBlock = [this] {
        RunTapScript(Translate(QStringLiteral("DateInfo")), GetModuleFolder(0), QStringLiteral("BgInfo"));
    };
    if (module == ModCMDJ) {
        auto *chart = dynamic_cast<TVojMpCMDJ *>(NowMp);
        if (!chart)
            return;
        const int cell = chart->SelTag;
        if (cell == TVojMpCMDJ::SelHeader) {
            dateBlock();
            return;
        }
        // The palace tables have nine entries, so a tag outside 0 to 8 must not reach them. The
        // header tag has been dealt with before this test.
        if (cell < 0 || cell > 8)
            return;
        const TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
        // For cell 2 the position is 0. In natal mode the pair comes from Gon12[8] and Gon12[9];
        // otherwise the script gets [0,-1,-1].
        const QString pair = cmdj.CMDJMpMode ? QString::number(cmdj.Gon12[PalaceGon12A[cell]]) + QLatin1Char(',') +
                                                   QString::number(cmdj.Gon12[PalaceGon12B[cell]])
                                             : QStringLiteral("-1,-1");
        // The variable has to be set before the script starts, as this is how the script learns
        // the palace.
        VojProg1->ProgSetVar(QStringLiteral("Prog=[%1,%2]").arg(PalacePosition[cell]).arg(pair));
        RunTapScript(Term::ModuleNameList.value(module), GetModuleFolder(ModCMDJ) + QStringLiteral(".mp"),
                     cmdj.IsDay() ? QStringLiteral("GonDay") : QStringLiteral("Gon"));
    } else if (module == ModSixz) {
        auto *chart = dynamic_cast<TVojMpSixz *>(NowMp);
        if (!chart)
            return;
        if (chart->SelTag == 0) {
            dateBlock();
            return;
        }
        // Filled on the first tap and kept. It must have its entries before the current index is
        // set.
        if (SixzSSCB->count() == 0)
            SixzSSCB->addItems(Term::SixzSSItem);
        // NowEdit is raised only around this index change, which comes from the program, and is
        // down again when the list opens for the user.
        NowEdit = true;
        SixzSSCB->setCurrentIndex(chart->SixzSSItem());
        NowEdit = false;
        // The list opens over the tapped area of the chart.
        const QRectF area = chart->SelRect.value(chart->SelTag, QRectF(chart->rect()));
        // The area is in chart coordinates and is mapped to this frame. A tag without a stored
        // rectangle falls back to the whole chart.
        ComboPopupAt(QRect(chart->mapTo(this, area.topLeft().toPoint()), area.size().toSize()), SixzSSCB);
    } else if (module == ModGold) {
        if (auto *chart = dynamic_cast<TVojMpGold *>(NowMp); chart && chart->SelTag == 0)
            dateBlock();
    } else if (module == ModDivin || module == ModPlum) {
        // Only the date pillars answer; the hexagram's cells do nothing.
        if (auto *chart = dynamic_cast<TVojMpDivin *>(NowMp); chart && chart->VojMpDivinFG1->SelTag == 0)
            dateBlock();
        else if (auto *plum = dynamic_cast<TVojMpPlum *>(NowMp); plum && plum->SelTag == 0)
            dateBlock();
    } else if (module == ModBgDivin) {
        dateBlock(); // the chart reports taps on its date header only
    }
}

// Undoes what the screen has changed in shared data and leaves no callback, pending link or
// overlay behind.
void TMpDivinFrame::CloseWrapUp()
{
    if (!CoreSoft)
        return;
    TMyData &person = CoreSoft->MyData();
    // The natal Qi Men chart lends the person's fields to the cast: the
    // cast's own date and sex and all of the person's go back.
    if (CoreSoft->VojCMDJ->CMDJMpMode) {
        // The mode ends and SetCMDJMpDate(false) runs before the person's fields are restored, so
        // that the backups have the last word on them.
        CoreSoft->VojCMDJ->CMDJMpMode = false;
        SetCMDJMpDate(false);
    }
    // The date is assigned only if its moment has changed; sex and name are put back regardless.
    if (person.FateDate().DateTime() != BackupFateDate->DateTime())
        person.FateDate().Assign(*BackupFateDate);
    person.Sex = BackupFateSex;
    person.NameSrc = BackupFateName;
    CoreSoft->VojFate->DayMas = -1;
    CoreSoft->VojFate->BgTG = -1;
    CoreSoft->ForegroundUpdate = nullptr;
    VojProg1->OpenURLStr.clear();
    FlowBackRectangle->hide();
    RemindRectangle->hide();
    RemindRectangle->SetBlinking(false);
    if (BgTGFrame)
        BgTGFrame->hide();
}

// Overlays do not follow a resize by themselves. The two rectangles are stretched over the frame
// again, and BgTGFrame, which exists only once it has been used, is hidden.
void TMpDivinFrame::FrameResize()
{
    TVojFrame::FrameResize();
    FlowBackRectangle->hide();
    if (BgTGFrame)
        BgTGFrame->hide();
    FlowBackRectangle->setGeometry(rect());
    RemindRectangle->setGeometry(rect());
    // A reminder on display is laid out anew for the new size; a hidden one stays hidden.
    if (!RemindRectangle->isHidden())
        RemindShow();
}

// Gives a new cast its opening step if it is still due. The flag in AutoGetDivin keeps later
// messages from opening the menu again.
void TMpDivinFrame::MessageBoxClosed()
{
    if (CoreSoft && !CoreSoft->UseBirDB)
        AutoGetDivin();
}
