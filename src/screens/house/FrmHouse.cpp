/*
 * Runs the house chart screen: the system buttons choose a module, and BuildHouseChart makes its
 * square plan or luopan and arranges the script page beside it or alone. Angle, occupant and flow
 * date live in CoreSoft's house, not in the widgets; a handler changes them there, has AccHouse
 * compute the house anew and then redraws with RefreshHouseChart, in that order. SetSeatAngle
 * serves the step buttons, the seat list and taps on the plan, while a moved luopan reports
 * through its guide handlers. The resize methods share each bar's room among the buttons shown, so
 * they run after visibility is settled.
 */
#include "screens/house/FrmHouse.h"

#include "controls/style/VojStyleManager.h"

#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmCompass.h"
#include "screens/house/FrmHouseData.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/house/FrmList2.h"
#include "screens/house/VojSeatInput.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/chart/VojScreenWidgets.h"
#include "screens/chart/VojRemindOverlay.h"

#include "screens/scripts/FrmProgList.h"
#include "shell/html/VojPagePanel.h"
#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/FrmHtmlView.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/FrmMemo.h"
#include "shell/settings/FrmSysOp.h"

#include "shell/html/VojFrameBars.h"
#include "shell/main/VojInvertEffect.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/stems/VojFatePalaces.h"
#include "controls/style/VojCalloutRectangle.h"
#include "charts/house/VojMpHouse.h"
#include "charts/house/VojMpHouseO.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojTermEnglish.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojTapLabel.h"
#include "script/interpreter/VojProg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSizePolicy>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <tuple>
#include <utility>

namespace {
// Needs CoreSoft to be set; ShowFrame returns before building a chart when it is not.
TVojHouse &HouseOfScreen()
{
    return *CoreSoft->VojHouse;
}

QToolButton *NewHouseButton(QWidget *Parent, const char *Name, const QString &Text, const QString &Hint = QString())
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setText(Text);
    button->setToolTip(Hint);
    button->setMinimumSize(48, 40);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Font one Step smaller per step: a pixel or half a point.
QFont SmallerFont(QFont Font, int Step)
{
    // A QFont holds its size in pixels or in points and reports -1 for the other, so the step is
    // taken in the unit that is in use.
    if (Font.pixelSize() > 0)
        Font.setPixelSize(Font.pixelSize() - Step);
    else
        Font.setPointSizeF(Font.pointSizeF() - 0.5 * Step);
    return Font;
}

// Points are converted at 96 dots per inch: 9 points are 12 pixels.
qreal FontPixels(const QFont &Font)
{
    return Font.pixelSize() > 0 ? qreal(Font.pixelSize()) : Font.pointSizeF() * 96 / 72;
}

// The widths of Buttons sharing Room: each name with a margin (at least
// Least wide) while they fit; else closer margins, and each button's own
// font smaller step by step until they fit; the room then left is shared
// out. The names stay whole and the row within Room, down to the smallest
// legible font.
QList<int> ShareBarRoom(const QList<QToolButton *> &Buttons, int Room, int Least)
{
    // Each button's font as built, so that a second fitting starts from it.
    for (QToolButton *button : Buttons) {
        if (!button->property("BarFont").isValid())
            button->setProperty("BarFont", button->font());
    }
    // Sets the buttons' fonts as a side effect and returns their widths, the sum of these, and
    // whether the fonts could go one step smaller.
    const auto fit = [&](int Step, int Margin, int Narrowest) {
        QList<int> widths;
        int whole = 0;
        bool legible = true;
        for (QToolButton *button : Buttons) {
            const QFont font = SmallerFont(button->property("BarFont").value<QFont>(), Step);
            // Looks one step ahead, so the loop below stops at 9 pixels and not under it: a 14
            // pixel font ends at step 5, where the next step would give 8.
            legible = legible && FontPixels(SmallerFont(font, 1)) >= 9;
            button->setFont(font);
            widths << qMax(Narrowest, button->fontMetrics().horizontalAdvance(button->text()) + 2 * Margin);
            whole += widths.back();
        }
        return std::tuple{widths, whole, legible};
    };
    // The first try uses the fonts as built and the wide margin; if that fits, the widths are
    // returned without sharing out what is left.
    auto [widths, whole, legible] = fit(0, 7, Least);
    if (whole <= Room || Buttons.isEmpty())
        return widths;
    int step = 0;
    // Before a font shrinks, closer margins are tried at step 0, now without a least width.
    std::tie(widths, whole, legible) = fit(step, 3, 0);
    while (whole > Room && legible)
        std::tie(widths, whole, legible) = fit(++step, 3, 0);
    // Negative room counts as none: when the smallest fonts still do not fit, the widths stay as
    // measured.
    const int spare = qMax(0, Room - whole);
    // The remainder goes to the first buttons a pixel at a time: 17 pixels over 5 buttons give 3
    // to each and one more to the first two.
    for (int i = 0; i < widths.size(); ++i)
        widths[i] += spare / int(widths.size()) + (i < spare % int(widths.size()) ? 1 : 0);
    return widths;
}

// A seat or facing line that reports a tap.
QLabel *NewAngleText(QWidget *Parent, const char *Name, const QString &Colour, std::function<void()> OnTap)
{
    auto *text = new TTapLabel(Parent, std::move(OnTap));
    text->setObjectName(QString::fromLatin1(Name));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(ReadableTextColor(text, QColor(Colour)).name()));
    return text;
}
} // namespace

THouseFrame::THouseFrame(QWidget *AOwner) : TChartScreenFrame(QStringLiteral("HouseFrame"), AOwner)
{
    DocButton = NewTopButton("DocButton", QStringLiteral("解析"), 70, 40);
    // The burial system hides it: its room stays, so that the system tabs
    // centred in the caption do not move under the user's finger.
    QSizePolicy keepRoom = DocButton->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    DocButton->setSizePolicy(keepRoom);
    TopToolBar->AddRightWidget(DocButton);
    BuildSystemButtons();

    MainLayout = new QSplitter(DialogPanel);
    MainLayout->setObjectName(QStringLiteral("MainLayout"));
    MainLayout->setChildrenCollapsible(false);
    // Has to come before the lines below, which use MpLayout and its box layout.
    BuildChartArea(MainLayout);
    auto *chart = static_cast<QVBoxLayout *>(MpLayout->layout());
    chart->setSpacing(0);
    TowardText = NewAngleText(MpLayout, "TowardText", QStringLiteral("#0000FF"), [this] { TowardTextClick(true); });
    SeatText = NewAngleText(MpLayout, "SeatText", QStringLiteral("#006400"), [this] { TowardTextClick(false); });
    // The chart control goes between the two lines.
    chart->addWidget(TowardText);
    chart->addWidget(SeatText);
    MainLayout->addWidget(MpLayout);
    MainLayout->addWidget(HtPanel1);

    BuildToolButtons();
    LayOutPanel({MainLayout})->addWidget(HouseToolBar);
    BuildRemind();

    // The hidden lists must exist before ConnectHandlers connects them.
    BuildLists();
    ConnectHandlers();
    TranslateFrame();
    // After the translation, which would turn the term lists' characters.
    NowEdit = true;
    MyBJDivinCB->addItem(Translate(QStringLiteral("BJAutoDivin")));
    // The trigrams as the plan's centre names them ("Kan Home" in English).
    for (const QString &trigram : Term::Seat8.mid(0, 8))
        MyBJDivinCB->addItem(TermInLanguage(trigram));
    // SeatCBChange ignores choices while the flag is set, so it has to be cleared once the entries
    // are in.
    NowEdit = false;
}

THouseFrame::~THouseFrame() = default;

void THouseFrame::BuildSystemButtons()
{
    // A child of the caption label and not of a layout: CaptionLabelResize sizes and places it
    // over the caption.
    MpButtonScrollBox = new QScrollArea(CaptionLabel);
    MpButtonScrollBox->setObjectName(QStringLiteral("MpButtonScrollBox"));
    MpButtonScrollBox->setFrameShape(QFrame::NoFrame);
    MpButtonScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MpButtonScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *row = new QWidget;
    auto *buttons = new QHBoxLayout(row);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    const auto add = [&](QToolButton *&Button, const char *Name, const char *Hint, int Module) {
        Button = NewHouseButton(row, Name, QString::fromUtf8(Hint), QString::fromUtf8(Hint));
        Button->setCheckable(true);
        // The tag carries the module number; HouseBJSBClick and BuildHouseChart read it back, so
        // the buttons need no table of their own.
        Button->setProperty("Tag", Module);
        Button->setFixedSize(52, 40);
        buttons->addWidget(Button);
    };
    add(HouseBJSB, "HouseBJSB", "八宅", ModHouseBJ);
    add(HouseSKSB, "HouseSKSB", "玄空", ModHouseSK);
    add(HouseCKSB, "HouseCKSB", "乾坤", ModHouseCK);
    add(HouseGBSB, "HouseGBSB", "紫白", ModHouseGB);
    add(HouseInter60SB, "HouseInter60SB", "造葬", ModHouseInter60);
    // Done after the row has its layout and buttons, since QScrollArea wants the layout in place
    // by then. The scroll area now owns the row.
    MpButtonScrollBox->setWidget(row);
    MpButtonScrollBox->setFixedHeight(40);
}

void THouseFrame::BuildToolButtons()
{
    HouseToolBar = new QWidget(DialogPanel);
    HouseToolBar->setObjectName(QStringLiteral("HouseToolBar"));
    auto *bar = new QHBoxLayout(HouseToolBar);
    bar->setContentsMargins(0, 2, 0, 2);
    HouseToolLayout = new QWidget(HouseToolBar);
    HouseToolLayout->setObjectName(QStringLiteral("HouseToolLayout"));
    auto *row = new QHBoxLayout(HouseToolLayout);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretches on both sides keep the button group centred when it is narrower than the bar.
    bar->addStretch(1);
    bar->addWidget(HouseToolLayout);
    bar->addStretch(1);
    const auto add = [&](QToolButton *&Button, const char *Name, const char *Text, const char *Hint = "") {
        Button = NewHouseButton(HouseToolLayout, Name, QString::fromUtf8(Text), QString::fromUtf8(Hint));
        row->addWidget(Button);
    };
    // In the order they are placed.
    add(HouseDataSB, "HouseDataSB", "資料");
    add(UserBJSB, "UserBJSB", "命卦");
    add(MyBJDivinSB, "MyBJDivinSB", "宅卦");
    add(Inter60SB, "Inter60SB", "仙命");
    add(YunSB, "YunSB", "元運");
    add(SKSeatTowardSB, "SKSeatTowardSB", "山向");
    add(FlowSB, "FlowSB", "行運");
    add(AngleSB, "AngleSB", "坐向");
    add(SaveSB, "SaveSB", "回存", "存檔");
    add(UserMpPosSB, "UserMpPosSB", "捷徑");
    add(ShowCrossSB, "ShowCrossSB", "十字", "十字");
    add(FocusShowSB, "FocusShowSB", "焦點", "焦點");
    add(DecAngleSB, "DecAngleSB", "➖1°");
    add(IncAngleSB, "IncAngleSB", "➕1°");
    SetSignText(DecAngleSB, DecAngleSB->text());
    SetSignText(IncAngleSB, IncAngleSB->text());
}

// The combo boxes are created hidden and put in no layout; they hold the entries and pass a choice
// on through their activated signal.
void THouseFrame::BuildLists()
{
    const auto list = [this](const char *Name) {
        auto *combo = new QComboBox(DialogPanel);
        combo->setObjectName(QString::fromLatin1(Name));
        combo->hide();
        return combo;
    };
    MyBJDivinCB = list("MyBJDivinCB");
    SeatCB = list("SeatCB");
    MemoCB = list("MemoCB");
    UserBJCB = list("UserBJCB");
    for (const char *item : {"編輯「備註」內容", "編輯「經歷」內容", "編輯「記事」內容"})
        MemoCB->addItem(QString::fromUtf8(item));
}

void THouseFrame::BuildRemind()
{
    // A child of the whole frame rather than of the dialog panel, so that it can cover the top bar
    // as well; RemindShow works in the frame's coordinates for the same reason.
    RemindRectangle = new TRemindOverlay(this);
    RemindRectangle->setObjectName(QStringLiteral("RemindRectangle"));
    RemindRectangle->OnTap = [this] { RemindRectangleClick(); };
    RemindRectangle->hide();
}

void THouseFrame::ConnectHandlers()
{
    connect(DocButton, &QPushButton::clicked, this, [this] { ProgListFrameShow(false); });
    // The system buttons share one handler, which tells them apart by their tag.
    for (QToolButton *button : SystemButtons())
        connect(button, &QToolButton::clicked, this, [this, button] { HouseBJSBClick(button); });
    connect(IncAngleSB, &QToolButton::clicked, this, [this] { IncAngleSBClick(true); });
    connect(DecAngleSB, &QToolButton::clicked, this, [this] { IncAngleSBClick(false); });
    connect(ShowCrossSB, &QToolButton::clicked, this, &THouseFrame::ShowCrossSBClick);
    connect(FocusShowSB, &QToolButton::clicked, this, &THouseFrame::FocusShowSBClick);
    for (QToolButton *button : {AngleSB, YunSB, UserMpPosSB})
        connect(button, &QToolButton::clicked, this, [this, button] { MenuFrameShow(button); });
    connect(FlowSB, &QToolButton::clicked, this, &THouseFrame::FlowSBClick);
    connect(HouseDataSB, &QToolButton::clicked, this, &THouseFrame::HouseDataFrameShow);
    connect(UserBJSB, &QToolButton::clicked, this, &THouseFrame::UserBJSBClick);
    connect(MyBJDivinSB, &QToolButton::clicked, this, &THouseFrame::MyBJDivinSBClick);
    connect(Inter60SB, &QToolButton::clicked, this, &THouseFrame::HouseBirFrameShow);
    connect(SKSeatTowardSB, &QToolButton::clicked, this, &THouseFrame::List2FrameShow);
    connect(SaveSB, &QToolButton::clicked, this, [this] { SaveSBClick(true); });
    // activated fires for a choice of the user and not when code sets the index.
    connect(SeatCB, &QComboBox::activated, this, &THouseFrame::SeatCBChange);
    connect(UserBJCB, &QComboBox::activated, this, &THouseFrame::UserBJCBChange);
    connect(MyBJDivinCB, &QComboBox::activated, this, &THouseFrame::MyBJDivinCBChange);
    connect(MemoCB, &QComboBox::activated, this, &THouseFrame::MemoCBChange);
}

// Listed in the order of the row: StyleSystemButtons takes the first and last shown button as the
// ends of the segment.
QList<QToolButton *> THouseFrame::SystemButtons() const
{
    return {HouseBJSB, HouseSKSB, HouseCKSB, HouseGBSB, HouseInter60SB};
}

void THouseFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // The frame is shown even without CoreSoft; what follows needs it.
    FinishShow(std::move(DoClose1));
    if (!CoreSoft)
        return;
    CoreSoft->ForegroundUpdate = [this] { ForegroundUpdate(); };
    // The occupant choice of an earlier showing is gone: the chart is that of
    // the house trigram again.
    HouseOfScreen().UserBJ_Bir = -1;
    HouseOfScreen().UserBJ = -1;
    // Computed after the occupant is reset and before BuildHouseChart, so that the chart does not
    // start from the old occupant's values.
    HouseOfScreen().AccHouse();
    HouseDataModify = false;
    IsClose = false;
    TopToolBar->show();
    // Fixes the width of DocButton, on which the caption's room depends, so it comes before
    // CaptionLabelResize.
    StyleSystemButtons();
    CaptionLabelResize();
    BuildHouseChart();
    // The tour is kept per module and runs until its flag is cleared at the end of
    // RemindRectangleClick.
    if (CoreSoft->SysOp->Remind[std::size_t(CoreSoft->NowVojSoft)]) {
        RemindID = 0;
        RemindShow();
    }
}

void THouseFrame::StyleSystemButtons()
{
    QList<QToolButton *> shown;
    // isHidden tells of buttons hidden on purpose; isVisible would also be false while a parent is
    // not yet on the screen.
    for (QToolButton *button : SystemButtons())
        if (!button->isHidden())
            shown << button;
    // The analysis button as wide as its word needs: the mode buttons share
    // what it leaves.
    DocButton->setFixedWidth(qMax(52, DocButton->fontMetrics().horizontalAdvance(DocButton->text()) + 20));
    for (int i = 0; i < shown.size(); ++i) {
        // A button alone gets the plain style. With five shown, the first is the left end, the
        // next three are middle pieces and the last is the right end.
        const char *style = shown.size() == 1       ? "buttonstyle"
                            : i == 0                ? "segmentedbuttonleft"
                            : i == shown.size() - 1 ? "segmentedbuttonright"
                                                    : "segmentedbuttonmiddle";
        shown[i]->setProperty("StyleLookup", QString::fromLatin1(style));
    }
    MpButtonScrollBox->setProperty("Tag", int(shown.size()));
}

void THouseFrame::ForegroundUpdate()
{
    RefreshHouseChart();
}

double THouseFrame::SeatAngle() const
{
    return CoreSoft ? HouseOfScreen().Angle() : 0;
}

TVojMpHouseO *THouseFrame::Luopan() const
{
    // Null for a square plan or when no chart stands; callers test for it.
    return isO ? qobject_cast<TVojMpHouseO *>(NowMp) : nullptr;
}

void THouseFrame::BuildHouseChart()
{
    if (!CoreSoft)
        return;
    // The old chart goes first, and isO is cleared with it, so that Luopan gives null until
    // CreateLuopanChart has put a new one in place.
    DetachChart();
    isO = false;
    const int module = CoreSoft->NowVojSoft;
    TSysOp &op = *CoreSoft->SysOp;
    DocButton->show();
    SaveSB->setText(Translate(CoreSoft->UseBirDB ? QStringLiteral("BirResave") : QStringLiteral("BirSave")));
    for (QToolButton *button : SystemButtons())
        button->setChecked(button->property("Tag").toInt() == module);
    const THouseView view = HouseViewOf(module, op.LastMp[std::size_t(module)]);
    bool userMpPosFlag = true;
    // Other kinds create no chart here.
    if (view.Kind == THouseChartKind::Square)
        CreateSquareChart(view.Square);
    else if (view.Kind == THouseChartKind::Luopan)
        CreateLuopanChart(view.Rings);
    // A user view belongs to the script page, so the split position is reset and the button that
    // chooses it is hidden further down.
    if (view.UserView) {
        op.UserMpPos[std::size_t(module)] = 0;
        userMpPosFlag = false;
    }
    if (module == ModHouseInter60)
        DocButton->hide();
    // From here the order counts: the buttons' visibility is set before ToolBarResize shares the
    // room, and the angle lines are shown or hidden before MainLayoutResize, which sizes them only
    // when they show.
    CaptionLabelResize();
    ShowScriptPanel();
    SeatText->setVisible(isO);
    TowardText->setVisible(isO);
    PlaceToolButtons(view.Flags);
    UserMpPosSB->setVisible(userMpPosFlag);
    ToolBarResize();
    UpdateInvertEffect();
    MainLayoutResize();
    HideWaitIndicator();
}

void THouseFrame::CreateSquareChart(THouseViewType View)
{
    auto *chart = new TVojMpHouse(MpLayout, CoreSoft);
    chart->setObjectName(QStringLiteral("HousePlan"));
    chart->OnSelClick = [this](QObject *) { HouseChartSelClick(); };
    chart->SetHouseViewType(View);
    // Index 1 lies between the facing line and the seat line, and the stretch gives the chart the
    // height they leave.
    static_cast<QVBoxLayout *>(MpLayout->layout())->insertWidget(1, chart, 1);
    chart->show();
    NowMp = chart;
    isO = false;
}

void THouseFrame::CreateLuopanChart(THouseOViewType Rings)
{
    auto *chart = new TVojMpHouseO(MpLayout, CoreSoft);
    chart->setObjectName(QStringLiteral("HouseLuopan"));
    // The white base colour applies to the light style; otherwise the luopan keeps its own.
    if (CoreSoft->IsStyleLight)
        chart->SetColor(0xFFFFFFFF);
    chart->OnGuideChange = [this](QObject *) { OnGuideChange(); };
    chart->OnGuideChanged = [this](QObject *) { OnGuideChanged(); };
    static_cast<QVBoxLayout *>(MpLayout->layout())->insertWidget(1, chart, 1);
    // Angle, focus and rings are set before show, so the luopan first appears in its final state.
    chart->FocusAngle = SeatAngle();
    chart->SetAngle(SeatAngle());
    chart->SetFocusShow(CoreSoft->SysOp->LastFocusShow);
    chart->SetHouseOViewType(Rings);
    chart->show();
    NowMp = chart;
    isO = true;
    // Comes after NowMp and isO are set: ShowSeatToward asks Luopan for the ring type, which would
    // be missing before that.
    ShowSeatToward(SeatAngle());
}

void THouseFrame::PlaceToolButtons(unsigned Flags)
{
    const auto flag = [Flags](unsigned F) { return (Flags & F) != 0; };
    // The period and the seat-facing button share one flag. Cross and focus belong to the luopan,
    // while the one-degree steps appear without it, as the luopan can be turned by its guide line.
    const std::pair<QToolButton *, bool> rows[] = {
        {HouseDataSB, true},
        {UserBJSB, flag(HouseToolUserBJ)},
        {MyBJDivinSB, flag(HouseToolMyBJDivin)},
        {Inter60SB, flag(HouseToolInter60)},
        {YunSB, flag(HouseToolYun)},
        {SKSeatTowardSB, flag(HouseToolYun)},
        {FlowSB, flag(HouseToolFlow)},
        {AngleSB, true},
        {SaveSB, true},
        {ShowCrossSB, isO},
        {FocusShowSB, isO},
        {DecAngleSB, !isO},
        {IncAngleSB, !isO},
    };
    for (const auto &[button, shown] : rows)
        button->setVisible(shown);
}

void THouseFrame::ShowScriptPanel()
{
    const int module = CoreSoft->NowVojSoft;
    const TSysOp &op = *CoreSoft->SysOp;
    const int pos = op.UserMpPos[std::size_t(module)];
    // Hidden first in both cases; a chart with a split position, or a page without a chart, shows
    // it again below.
    if (NowMp || pos == 0) {
        HtPanel1->hide();
        // A hidden script page drops what its last run left pending.
        VojProg1->OpenURLStr.clear();
    }
    MpLayout->setVisible(NowMp != nullptr);
    // A chart at position 0 stands alone. A positive position adds the script page beside it, and
    // without a chart the page is shown whatever the position is.
    if (NowMp && pos <= 0)
        return;
    HtPanel1->show();
    // When the module's script file does not exist, the program list opens instead of a run.
    if (QFile::exists(op.UserMp[std::size_t(module)]))
        RunUserScript();
    else
        ProgListFrameShow(true);
}

void THouseFrame::RefreshHouseChart()
{
    // Redraws from the house as it was last computed, so callers that changed the house run
    // AccHouse first.
    if (NowMp) {
        NowMp->ShowUpdate();
        // The luopan sizes itself to its rings while it rebuilds them; the
        // chart area gives it its place back.
        MpLayout->layout()->invalidate();
        MpLayout->layout()->activate();
    }
    // The script is run again only while its page is shown; ShowScriptPanel runs it when the page
    // appears.
    if (!HtPanel1->isHidden())
        RunUserScript();
}

void THouseFrame::SetSeatAngle(double Angle)
{
    if (!CoreSoft)
        return;
    // An angle that gives no degrees ends with a message and leaves the house, the chart and the
    // modified flag as they were.
    const std::optional<double> seat = CompassDegrees(Angle);
    if (!seat) {
        MessageBoxFrameShow(Translate(QStringLiteral("AngleNotNumber")));
        return;
    }
    if (isO) {
        if (TVojMpHouseO *luopan = Luopan())
            luopan->SetAnimationAngle(float(*seat));
        ShowSeatToward(SeatAngle());
    }
    HouseOfScreen().SetAngle(*seat);
    // The chart and the script draw from computed values, so the new angle has to go through
    // AccHouse before RefreshHouseChart.
    HouseOfScreen().AccHouse();
    RefreshHouseChart();
    HouseDataModify = true;
}

void THouseFrame::ShowSeatToward(double SeatAngle1)
{
    TowardText->setText(HouseTowardText(SeatAngle1));
    // Stays empty for a square plan, and the seat line is then made without a ring type.
    std::optional<THouseOViewType> rings;
    if (TVojMpHouseO *luopan = Luopan())
        rings = luopan->HouseOViewType();
    SeatText->setText(HouseSeatText(SeatAngle1, rings, HouseOfScreen().VojHouseOp().SKStartStarDeg));
}

void THouseFrame::OnGuideChange()
{
    HouseDataModify = true;
    // While the guide line moves, the two lines follow the line itself, not the house's angle, and
    // no chart or script is refreshed here; that waits for OnGuideChanged.
    if (TVojMpHouseO *luopan = Luopan())
        ShowSeatToward(luopan->GuideLines()[0]->Angle());
}

void THouseFrame::OnGuideChanged()
{
    // The move is over: the lines go back to the house's own angle, and chart and script are
    // brought up to date.
    ShowSeatToward(SeatAngle());
    RefreshHouseChart();
}

void THouseFrame::HouseBJSBClick(QToolButton *Sender)
{
    const int module = Sender->property("Tag").toInt();
    if (module == CoreSoft->NowVojSoft) {
        // The button is checkable, so a click on the current one has just unchecked it. It is
        // checked again, and the click opens the module's menu instead.
        Sender->setChecked(true);
        MenuFrameShow(Sender);
        return;
    }
    // Set before the rebuild, which reads the module from here.
    CoreSoft->NowVojSoft = module;
    BuildHouseChart();
}

void THouseFrame::IncAngleSBClick(bool Inc)
{
    // A step down adds 359 so that the sum stays positive: from 0 it gives 359, and a step up from
    // 359 gives 0.
    SetSeatAngle(FloatMod(SeatAngle() + (Inc ? 1 : 359), 360));
}

void THouseFrame::SeatCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    // The same index means different angles in different seat lists; the tag says which list is
    // loaded.
    SetSeatAngle(SeatListAngle(SeatCB->property("Tag").toInt(), Index));
}

void THouseFrame::ShowCrossSBClick()
{
    // Kept in the luopan alone, unlike the focus setting below, so a newly built chart does not
    // take it over.
    if (TVojMpHouseO *luopan = Luopan())
        luopan->SetShowCross(!luopan->ShowCross());
}

void THouseFrame::FocusShowSBClick()
{
    TVojMpHouseO *luopan = Luopan();
    if (!luopan)
        return;
    // Stored in the settings as well, where CreateLuopanChart finds it for the next luopan.
    CoreSoft->SysOp->LastFocusShow = !CoreSoft->SysOp->LastFocusShow;
    luopan->SetFocusShow(CoreSoft->SysOp->LastFocusShow);
}

void THouseFrame::HouseChartSelClick()
{
    auto *plan = qobject_cast<TVojMpHouse *>(NowMp);
    if (!plan)
        return;
    // A mountain goes before a palace: tapping it sets the seat to the middle of that mountain,
    // and no script runs.
    if (plan->Seat24Sel >= 0) {
        SetSeatAngle(GetMountainAngle(plan->Seat24Sel));
        return;
    }
    const int palace = plan->Gon9Sel;
    const int module = CoreSoft->NowVojSoft;
    // The first system accepts palaces 0 to 7, the other two 0 to 8 with the centre counted in;
    // the remaining modules have no palace script.
    const bool runs = (module == ModHouseBJ && palace >= 0 && palace <= 7) ||
                      ((module == ModHouseSK || module == ModHouseGB) && palace >= 0 && palace <= 8);
    // A tap while another script is still running is ignored, because the variable set below
    // belongs to the same interpreter.
    if (!runs || !VojProg1->ProgStop)
        return;
    // Passes the tapped palace, changed to trigram numbering, to the script; it has to be in place
    // before RunTapScript.
    VojProg1->ProgSetVar(QStringLiteral("Prog=[%1]").arg(Seat8ToDivin8(palace)));
    if (module == ModHouseSK)
        VojProg1->SetStar99Doc();
    RunTapScript(Term::ModuleShortNameList.value(module), GetModuleFolder(module) + QStringLiteral(".mp"),
                 QStringLiteral("Gon"));
}

void THouseFrame::MainLayoutResize()
{
    const int module = CoreSoft ? CoreSoft->NowVojSoft : 0;
    const int pos = CoreSoft ? CoreSoft->SysOp->UserMpPos[std::size_t(module)] : 0;
    const bool both = NowMp && !HtPanel1->isHidden();
    if (both) {
        // The longer side of the window is split: side by side when it is wider than high, one
        // above the other otherwise.
        const bool wide = window()->width() > window()->height();
        MainLayout->setOrientation(wide ? Qt::Horizontal : Qt::Vertical);
        // Position 1 puts the script page first (left or top).
        MainLayout->insertWidget(pos == 1 ? 0 : 1, HtPanel1);
        const int whole = wide ? MainLayout->width() : MainLayout->height();
        // The second part is the rest and not another half, so an odd size loses no pixel: 801 is
        // split into 400 and 401.
        MainLayout->setSizes({whole / 2, whole - whole / 2});
    }
    // With a single part on the screen there is nothing to drag, so the handle takes no room.
    MainLayout->setHandleWidth(both ? 5 : 0);
    if (SeatText->isHidden())
        return;
    // The height left for the luopan when each line takes just its natural height.
    const int band = MpLayout->height() - TowardText->sizeHint().height() - SeatText->sizeHint().height();
    const bool roomy = band > MpLayout->width();
    for (QLabel *text : {TowardText, SeatText}) {
        text->setWordWrap(!roomy);
        text->setFixedHeight(roomy ? (MpLayout->height() - MpLayout->width()) / 2 : SeatText->sizeHint().height());
    }
}

void THouseFrame::CaptionLabelResize()
{
    // The caption's room as the bar now lays out (the analysis button may
    // have come or gone).
    TopToolBar->layout()->activate();
    QList<QToolButton *> shown;
    for (QToolButton *button : SystemButtons())
        if (!button->isHidden())
            shown << button;
    const QList<int> widths = ShareBarRoom(shown, CaptionLabel->width(), 52);
    int whole = 0;
    for (int i = 0; i < shown.size(); ++i) {
        shown[i]->setFixedWidth(widths[i]);
        whole += widths[i];
    }
    // No wider than the caption, but with room for at least one button when the caption is very
    // narrow.
    const int width = qMin(whole, qMax(CaptionLabel->width(), HouseBJSB->width()));
    MpButtonScrollBox->setFixedWidth(width);
    MpButtonScrollBox->widget()->adjustSize();
    MpButtonScrollBox->move(qMax(0, (CaptionLabel->width() - width) / 2), (CaptionLabel->height() - 40) / 2);
    // The first button stands in when no shown button carries the current module.
    QToolButton *current = HouseBJSB;
    for (QToolButton *button : SystemButtons())
        if (!button->isHidden() && CoreSoft && button->property("Tag").toInt() == CoreSoft->NowVojSoft)
            current = button;
    const int right = current->geometry().right();
    // Scrolls just far enough to bring the current button's right edge into view: an edge at 259
    // in a box 200 wide scrolls by 59, and one at 150 not at all.
    MpButtonScrollBox->horizontalScrollBar()->setValue(qMax(0, right - width));
}

void THouseFrame::ToolBarResize()
{
    // Brings the widths up to date first, because buttons may just have been shown or hidden.
    DialogPanel->layout()->activate();
    QList<QToolButton *> shown;
    for (QToolButton *button : HouseToolLayout->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (!button->isHidden())
            shown << button;
    // Measured on the outer bar: the inner group is only as wide as its buttons and could not tell
    // how much room there is.
    const QList<int> widths = ShareBarRoom(shown, HouseToolBar->contentsRect().width(), 48);
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setFixedWidth(widths[i]);
}

void THouseFrame::FlowSBClick()
{
    if (!CoreSoft)
        return;
    // Made at the first tap and kept for later ones; FrameResize therefore tests for it.
    if (!DateAdjFrame) {
        DateAdjFrame = new TDateAdjFrame(this);
        DateAdjFrame->OnUpdate = [this](QObject *) { OnDateAdjUpdate(); };
        DateAdjFrame->OnInputDate = [this](QObject *) {
            InputDateFrameShow(Translate(QStringLiteral("FlowDate")), 11);
        };
        // The house keeps its flow date with the record: nothing to store
        // or restore from the bar, which is narrower by the save column.
        DateAdjFrame->SaveSB->hide();
        DateAdjFrame->SrcBirSB->hide();
        TCalloutRectangle *callout = DateAdjFrame->CalloutRectangle;
        callout->setFixedWidth(callout->width() - DateAdjFrame->SaveSB->width());
    }
    // The record may have been replaced since the last showing.
    DateAdjFrame->VojDate_ = &HouseOfScreen().MyHouse().FlowDate();
    // A second tap on the button closes the bar.
    if (!DateAdjFrame->isHidden()) {
        DateAdjFrame->hide();
        return;
    }
    DateAdjFrame->show();
    // Points the bar at the flow button, whose place is given in window coordinates.
    DateAdjFrame->FollowTarget(QRectF(FlowSB->mapTo(window(), QPoint(0, 0)), QSizeF(FlowSB->size())));
}

void THouseFrame::OnDateAdjUpdate()
{
    // The bar edits the house's flow date directly through the pointer it was given, so what
    // remains is to compute and redraw.
    HouseOfScreen().AccHouse();
    RefreshHouseChart();
}

void THouseFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // The bar points at where the flow button stood before the resize, so it is closed instead of
    // being left out of place.
    if (DateAdjFrame)
        DateAdjFrame->hide();
    RemindRectangle->setGeometry(rect());
    // A tour in progress is laid out again, as its hole and caption depend on the targets' places.
    if (!RemindRectangle->isHidden())
        RemindShow();
    CaptionLabelResize();
    ToolBarResize();
    MainLayoutResize();
}

QWidget *THouseFrame::RemindTarget(int Step) const
{
    switch (Step) {
    case 0: return MpButtonScrollBox;
    case 1: return HouseToolLayout;
    case 2: return MpLayout;
    case 3: return CancelButton;
    // The burial system hides this button, so its tour has no such step. A null target ends the
    // tour in RemindShow.
    case 4: return CoreSoft && CoreSoft->NowVojSoft == ModHouseInter60 ? nullptr : DocButton;
    default: return nullptr;
    }
}

void THouseFrame::RemindShow()
{
    // Indexed by RemindID in the same order as the steps of RemindTarget; its null result beyond
    // step 4 returns before this table is read.
    static const char *const words[] = {"RemindMpMenu", "RemindHouse", "RemindMp", "RemindPrev", "RemindDoc"};
    QWidget *target = RemindTarget(RemindID);
    if (!target) {
        RemindRectangle->hide();
        RemindRectangle->SetBlinking(false);
        return;
    }
    // The step points at where its target stands now.
    for (QWidget *w : {static_cast<QWidget *>(TopToolBar), static_cast<QWidget *>(DialogPanel)})
        if (QLayout *layout = w->layout())
            layout->activate();
    QRectF hole(target->mapTo(this, QPoint(0, 0)), QSizeF(target->size()));
    // The chart fills the screen between the bars: its hole stands a tenth
    // of its height in from each side, so that the caption has room above.
    if (RemindID == 2) {
        // A chart area 600 high is drawn in by 60 pixels on each side.
        const double d = hole.height() / 10;
        hole.adjust(d, d, -d, -d);
    }
    const double h = TopToolBar->height();
    // Corner and letter size follow the top bar: at a height of 50 the radius is 7.5 and the
    // letters are 30, with 12 as the least.
    const double radius = 0.15 * h;
    RemindRectangle->setGeometry(rect());
    RemindRectangle->SetStep(hole, false, radius, Translate(QString::fromLatin1(words[RemindID])), qMax(12.0, 0.6 * h));
    // The caption beside the hole: under the top bar's targets, over the
    // tool bar and over the chart.
    const QSizeF s = RemindRectangle->LabelSize();
    // The label can be measured only after SetStep has given it its text and letter size.
    const double centred = hole.center().x() - s.width() / 2;
    QPointF at;
    switch (RemindID) {
    case 1:
    case 2: at = {centred, hole.top() - s.height() - radius}; break;
    // The captions of steps 3 and 4 start at the hole's right edge and end at its left edge, below
    // it, while the other steps centre theirs on the hole.
    case 3: at = {hole.right(), hole.bottom() + radius}; break;
    case 4: at = {hole.left() - s.width(), hole.bottom() + radius}; break;
    default: at = {centred, hole.bottom() + radius}; break;
    }
    RemindRectangle->ShowLabelAt(at);
}

void THouseFrame::RemindRectangleClick()
{
    ++RemindID;
    const int module = CoreSoft->NowVojSoft;
    // RemindAll is the number of the last step and still shown; the click after it closes the
    // tour.
    if (RemindID > ModuleTable[std::size_t(module)].RemindAll) {
        RemindRectangle->hide();
        RemindRectangle->SetBlinking(false);
        CoreSoft->SysOp->Remind[std::size_t(module)] = false;
        // Writes the cleared flag out with the other screen choices, so this module's tour does
        // not start again at the next showing.
        SaveScreenChoice();
        return;
    }
    RemindShow();
}
