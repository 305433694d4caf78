/*
 * Shows one day of date selection, as a day or double-hour page, and lets the user move the date
 * it is computed for. The handlers change the date held by the engine in CoreSoft and then call
 * ShowSelday, which recomputes, refreshes the date panel and loads new HTML; the page keeps no
 * date of its own. NowEdit marks changes the code itself makes to the hour list, so that they are
 * not taken for a choice of the user. Without a core object there is no engine, and the handlers
 * that need one do nothing.
 */
#include "screens/selday/FrmSelday.h"

#include "shell/html/VojPagePanel.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/VojInvertEffect.h"
#include "screens/chart/VojScreenWidgets.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "charts/calendar/VojDateLayout.h"
#include "controls/style/VojControlHelpers.h"
#include "core/soft/VojSoft.h"
#include "engines/selday/VojSelday.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/widgets/VojFuncWidgets.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The page's classes; a delivered "voj.css" of the image folder replaces them.
// Red and green are deep enough to read on the rows' pastel grounds.
const char *SeldayBuiltInCss =
    ".Blue{color:#0000FF}.BlueB{color:#0000FF;font-weight:bold}.Red{color:#CC0000}"
    ".RedB{color:#CC0000;font-weight:bold}.Green{color:#006400}.GreenB{color:#006400;font-weight:bold}"
    ".Purple{color:#800080}.Brown{color:#8B4513}.BrownB{color:#8B4513;font-weight:bold}"
    ".Peach{color:#C71585}.PeachB{color:#C71585;font-weight:bold}"
    ".tdRed1{background-color:#FF8080}.tdGreen1{background-color:#80C080}.tdGreen2{background-color:#C0FFC0}"
    ".doc2{color:#800000;font-weight:bold}.doc{color:#000000}";

// The page for the rich-text panel: it ignores the cells' "nowrap"
// attribute, so the label column of the check table would break after
// every character; the style it honours says the same.
QString SeldayRichText(QString Page)
{
    // Only a nowrap directly after the tag name is matched: td nowrap becomes td
    // style="white-space:nowrap" and what follows stays, while a cell with another attribute in
    // front is left alone.
    static const QRegularExpression nowrap(QStringLiteral("<(td|th) nowrap"));
    return Page.replace(nowrap, QStringLiteral("<\\1 style=\"white-space:nowrap\""));
}

QPushButton *SeldayBarButton(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *button = new QPushButton(Parent);
    SetSignText(button, Text);
    button->setObjectName(QLatin1String(Name));
    button->setMinimumHeight(36);
    return button;
}
} // namespace

QString SeldayPageStyleSheet()
{
    // The body rule leads in both cases. A voj.css that opens replaces the built-in classes as a
    // whole, so a class it leaves out gets no style from here.
    QFile css(ImageFolder() + QStringLiteral("voj.css"));
    QString sheet = QStringLiteral("body {padding: 10 10}\n");
    if (css.open(QIODevice::ReadOnly))
        return sheet + QString::fromUtf8(css.readAll());
    return sheet + QLatin1String(SeldayBuiltInCss);
}

TSeldayFrame::TSeldayFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("SeldayFrame"), TFrameShowType::Margin, 360, 640, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    DateHost = new QWidget(DialogPanel);
    DateHost->setObjectName(QStringLiteral("DateHost"));
    auto *buttons = new QWidget(DialogPanel);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(4, 2, 4, 2);
    SeldayButton = SeldayBarButton(buttons, "SeldayButton", QStringLiteral("日課"));
    SelHourButton = SeldayBarButton(buttons, "SelHourButton", QStringLiteral("時局"));
    TodayButton = SeldayBarButton(buttons, "TodayButton", QStringLiteral("今日"));
    DecDayButton = SeldayBarButton(buttons, "DecDayButton", QStringLiteral("➖日"));
    IncDayButton = SeldayBarButton(buttons, "IncDayButton", QStringLiteral("➕日"));
    HourButton = SeldayBarButton(buttons, "HourButton", QStringLiteral("時"));
    for (QPushButton *b : {SeldayButton, SelHourButton})
        row->addWidget(b);
    row->addStretch(1);
    for (QPushButton *b : {HourButton, TodayButton, DecDayButton, IncDayButton})
        row->addWidget(b);
    HtPanel1 = new QTextBrowser(DialogPanel);
    UsePaperColours(HtPanel1);
    HtPanel1->setObjectName(QStringLiteral("HtPanel1"));
    // A text document applies its default style sheet to HTML set afterwards, so this must come
    // before the first setHtml.
    HtPanel1->document()->setDefaultStyleSheet(SeldayPageStyleSheet());
    HtPanel1->setSearchPaths({ImageFolder()});
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TopToolBar);
    layout->addWidget(DateHost);
    layout->addWidget(buttons);
    layout->addWidget(HtPanel1, 1);
    // The hour list is never shown in place; it drops down over HourButton.
    HourCB = new QComboBox(this);
    HourCB->setObjectName(QStringLiteral("HourCB"));
    HourCB->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);

    if (CoreSoft && CoreSoft->SysOp)
        DateLayoutUseTimeZone = CoreSoft->SysOp->LastUseTimeZone;
    VojDateLayout = new TVojDateLayout(CoreSoft, nullptr);
    VojDateLayout->SetDateParent(DateHost, Engine() ? Engine()->SeldayDate.get() : nullptr);
    VojDateLayout->OnClick = [this](QObject *) { DateLayoutClick(); };
    // UpdateInvertEffect uses MpInvertEffect without a check, so the effect must exist before that
    // call.
    MpInvertEffect = new TInvertEffect(VojDateLayout);
    UpdateInvertEffect();
    VojDateLayout->setGraphicsEffect(MpInvertEffect);

    connect(CancelButton, &QToolButton::clicked, this, &TSeldayFrame::CancelButtonClick);
    connect(TodayButton, &QPushButton::clicked, this, &TSeldayFrame::TodayButtonClick);
    for (QPushButton *b : {DecDayButton, IncDayButton})
        connect(b, &QPushButton::clicked, this, [this, b] { IncDayButtonClick(b); });
    for (QPushButton *b : {SeldayButton, SelHourButton})
        connect(b, &QPushButton::clicked, this, [this, b] { SeldayButtonClick(b); });
    connect(HourButton, &QPushButton::clicked, this, &TSeldayFrame::HourButtonClick);
    connect(HourCB, &QComboBox::currentIndexChanged, this, &TSeldayFrame::HourCBChange);
    connect(Timer1, &QTimer::timeout, this, &TSeldayFrame::Timer1Timer);
    BackButton = CancelButton;
    TranslateFrame();
}

TSeldayFrame::~TSeldayFrame()
{
    // This body runs before Qt deletes the frame's child widgets, so a panel that has become a
    // child of DateHost leaves its parent first and is not deleted twice.
    delete VojDateLayout;
}

TVojSelday *TSeldayFrame::Engine() const
{
    return CoreSoft ? CoreSoft->VojSelday.get() : nullptr;
}

TSeldayPageStyle SeldayCurrentPageStyle()
{
    TSeldayPageStyle style;
    // Without settings the scale and font keep the defaults of TSeldayPageStyle, and without
    // GlobalLang no conversion is set. The lambda captures nothing and reads GlobalLang when it
    // converts, so that object must still exist then.
    if (CoreSoft && CoreSoft->SysOp) {
        style.HtmlViewScale = CoreSoft->SysOp->HtmlViewScale;
        style.FontFamily = CoreSoft->SysOp->Font[2];
    }
    style.ImagePath = ImageFolder();
    if (GlobalLang)
        style.Convert = [](const QString &Text) { return GlobalLang->ConvertC2C(Text, false); };
    return style;
}

TSeldayPageStyle TSeldayFrame::PageStyle() const
{
    return SeldayCurrentPageStyle();
}

void TSeldayFrame::UpdateInvertEffect()
{
    MpInvertEffect->setEnabled(CoreSoft && CoreSoft->SysOp && CoreSoft->SysOp->NowMpColorMode() == 1);
}

void TSeldayFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    // The page is kept between showings: a colour mode chosen meanwhile
    // reaches its date panel as it reaches the month table.
    UpdateInvertEffect();
    FinishShow(std::move(DoClose1));
    InitHourCB();
    HideWaitIndicator();
    ShowSelday(true, QString());
}

void TSeldayFrame::InitHourCB()
{
    // Filling an empty combo box makes row 0 current and emits currentIndexChanged. Without
    // NowEdit, HourCBChange would write the hour of row 0 into the engine's date at each showing.
    NowEdit = true;
    HourCB->clear();
    QStringList items;
    FillHourItems(items, CoreSoft ? CoreSoft->NowHourMode() : 0, true, true);
    HourCB->addItems(items);
    NowEdit = false;
}

void TSeldayFrame::ShowSelday(bool Show1, const QString &TestStr)
{
    TVojSelday *engine = Engine();
    if (!engine)
        return;
    // The engine computes first, since the panel and the page are refreshed after it. With Show1
    // false the HTML and PageText stay as they were.
    engine->AccSelday();
    VojDateLayout->ShowUpdate(false);
    if (!Show1)
        return;
    FPageText = SeldayPage(*engine, SeldayBookType, PageStyle(), TestStr);
    HtPanel1->setHtml(SeldayRichText(FPageText));
}

void TSeldayFrame::ShowNotice(const QString &Text)
{
    // PageText returns the notice from here until ShowSelday next builds a page; the engine, its
    // date and the book type are not touched.
    FPageText = SeldayHeadPage(PageStyle(), Text);
    HtPanel1->setHtml(SeldayRichText(FPageText));
}

void TSeldayFrame::TodayButtonClick()
{
    if (TVojSelday *engine = Engine()) {
        engine->SeldayDate->Today();
        ShowSelday(true, QString());
    }
}

void TSeldayFrame::IncDayButtonClick(QObject *Sender)
{
    if (TVojSelday *engine = Engine()) {
        if (Sender == IncDayButton)
            engine->SeldayDate->IncDay();
        else
            engine->SeldayDate->DecDay();
        ShowSelday(true, QString());
    }
}

void TSeldayFrame::SeldayButtonClick(QObject *Sender)
{
    SeldayBookType = Sender == SeldayButton ? TSeldayBookType::Day : TSeldayBookType::Hour;
    ShowSelday(true, QString());
}

void TSeldayFrame::HourButtonClick()
{
    TVojSelday *engine = Engine();
    if (!engine)
        return;
    NowEdit = true;
    // Brings the list to the engine's hour before it opens. That is no choice, hence NowEdit.
    // CoreSoft needs no check, since Engine returns null without it.
    HourCB->setCurrentIndex(GetHourCBIndex(engine->SeldayDate->Hour(), CoreSoft->NowHourMode()));
    NowEdit = false;
    AlignToControl(HourCB, HourButton);
    HourCB->setFocus();
    DropDown(HourCB, CoreSoft->SysOp ? CoreSoft->SysOp->FontScale : 1);
}

void TSeldayFrame::HourCBChange()
{
    TVojSelday *engine = Engine();
    if (NowEdit || !engine || HourCB->currentIndex() < 0)
        return;
    engine->SeldayDate->SetHour(GetHourOfHourCB(HourCB->currentIndex(), CoreSoft->NowHourMode()));
    // The date is already changed, but the page waits. Starting a running timer begins its 100 ms
    // anew, so several quick changes in the list build one page, for the last hour.
    Timer1->start();
}

void TSeldayFrame::Timer1Timer()
{
    Timer1->stop();
    ShowSelday(true, QString());
}

void TSeldayFrame::DateLayoutClick()
{
    if (!CoreSoft || !CoreSoft->SysOp)
        return;
    // A reference, so the toggle writes into the settings themselves: 0 becomes 1, and any other
    // value becomes 0. DateLayoutUseTimeZone is kept equal to it, as in the constructor.
    int &use = CoreSoft->SysOp->LastUseTimeZone;
    use = use == 0 ? 1 : 0;
    DateLayoutUseTimeZone = use;
    VojDateLayout->ShowUpdate(true);
}

void TSeldayFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TSeldayFrame::FrameResize()
{
    TVojFrame::FrameResize();
    TodayButton->setVisible(width() >= 370);
    // A page higher than wide turns the ratio on; a square one counts as wide. With the ratio the
    // band grows with the width: 360 gives 360 / 18 * 4 + 10 = 90 and 540 gives 130. Without it
    // the band is 90 high. SetRatio has to come first, because Ratio is read back below.
    VojDateLayout->SetRatio(height() > width());
    const int w = DateHost->width() > 0 ? DateHost->width() : DialogPanel->width();
    DateHost->setFixedHeight(VojDateLayout->Ratio() ? int(std::lround(w / 18.0 * 4 + 10)) : 90);
    // Without the ratio the panel keeps whatever height it had; on a wide
    // page it fills its band.
    if (!VojDateLayout->Ratio())
        VojDateLayout->setGeometry(0, 0, w, DateHost->height());
}
