// The cast chart screen's controls: the bottom toolbars, the date callout,
// the pop-up lists with their editors, the natal Qi Men switch and the
// first-use walkthrough. Each changes one value of the cast and recomputes.
#include "screens/divination/FrmMpDivin.h"

#include "screens/divination/FrmCMDJFind.h"
#include "screens/divination/VojDivinModules.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/selday/FrmMonth.h"
#include "screens/chart/VojScreenToast.h"
#include "screens/chart/VojScreenWidgets.h"
#include "screens/chart/VojRemindOverlay.h"

#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/stems/VojFateFunc.h"
#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojControlHelpers.h"
#include "charts/qimen/VojMpCMDJ.h"
#include "charts/sixz/VojMpSixz.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncHtml.h"
#include "foundation/widgets/VojFlowLayout.h"
#include "foundation/widgets/VojTapLabel.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QToolButton>

namespace {
// Adds to the layout already on Bar, so the bar must come from NewToolBar first. Buttons stand in
// the order of the calls, so moving a line in BuildToolBars moves the button on screen.
QToolButton *NewBarButton(QWidget *Bar, const char *Name, const QString &Text)
{
    auto *button = new QToolButton(Bar);
    button->setObjectName(QString::fromLatin1(Name));
    SetSignText(button, Text);
    button->setMinimumSize(44, 40);
    Bar->layout()->addWidget(button);
    return button;
}

// A bottom bar: its buttons left-aligned, each as wide as its word, in a
// second row where the screen is narrower than their words.
QWidget *NewToolBar(QWidget *Parent, const char *Name)
{
    auto *bar = new QWidget(Parent);
    bar->setObjectName(QString::fromLatin1(Name));
    auto *row = new TVojFlowLayout(bar, 2);
    row->setContentsMargins(2, 2, 2, 2);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A second row of buttons makes the bar taller as it gets narrower. The flag tells the parent
    // layout to ask for that height; without it the extra row would get no room of its own.
    policy.setHeightForWidth(true);
    bar->setSizePolicy(policy);
    return bar;
}

// A small month sheet: binding rings, a header band and rows of days, in
// the button's text colour, so that the button needs no text.
QIcon MonthGlyph(const QColor &Ink)
{
    QPixmap pixmap(48, 48);
    // A new pixmap has undefined content, so it must be cleared before painting, and to
    // transparent so that the button's own face shows around the sheet.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 9, 36, 33), 4, 4);
    p.fillRect(QRectF(6, 9, 36, 9), Ink);
    // The rings run from y 4 to y 13 and so cross the sheet's top edge at y 9.
    p.drawLine(QPointF(15, 4), QPointF(15, 13));
    p.drawLine(QPointF(33, 4), QPointF(33, 13));
    // With the 3-wide pen still on, each 4-wide square would grow to 7 at a spacing of 7.5, and a
    // row of days would run together.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // The squares start at x 11, 18.5, 26 and 33.5 and at y 22, 28.5 and 35. The last one ends at
    // 37.5 by 39, inside the sheet (42 by 42) and below the header band, which ends at y 18.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(11 + col * 7.5, 22 + row * 6.5, 4, 4));
    return QIcon(pixmap);
}

// Draws the month glyph again in the button's text colour whenever the
// button's colours change (another interface style), so the picture never
// keeps the colour of the style it was first drawn in.
class TMonthGlyphInk : public QObject
{
public:
    // The button is the parent, so this object dies with it and button_ cannot outlive its target.
    // That is why NewMonthButton can create one and keep no pointer.
    explicit TMonthGlyphInk(QToolButton *Button) : QObject(Button), button_(Button)
    {
        Ink();
        Button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Watched == button_ && (Event->type() == QEvent::PaletteChange || Event->type() == QEvent::StyleChange))
            Ink();
        // The event is only observed: returning false lets the button handle its own palette or
        // style change as well.
        return false;
    }

private:
    void Ink() { button_->setIcon(MonthGlyph(button_->palette().color(QPalette::ButtonText))); }
    QToolButton *button_;
};

// A month-calendar button: the glyph alone, centred.
QToolButton *NewMonthButton(QWidget *Bar, const char *Name)
{
    auto *button = new QToolButton(Bar);
    button->setObjectName(QString::fromLatin1(Name));
    button->setMinimumSize(44, 40);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    new TMonthGlyphInk(button);
    // The 48-pixel glyph is scaled down to 28, so the line widths in MonthGlyph look thinner on
    // the button than their numbers suggest.
    button->setIconSize(QSize(28, 28));
    Bar->layout()->addWidget(button);
    return button;
}

// Gives the cast date of Module by reference, so a step on the result changes the stored cast
// itself. The pointer is not tested here: Module must be one that has a cast date, and CoreSoft
// must exist.
TVojDate &Cast(int Module)
{
    return *ModuleCastDate(*CoreSoft, Module);
}
} // namespace

void TMpDivinFrame::BuildToolBars()
{
    // Each bar's buttons stand left-aligned in the order of the day's work:
    // the date and the month calendar first, the hour steps (or the hour
    // list) last, the inning and palace-turn lists just before the steps.
    CMDJToolBar = NewToolBar(DialogPanel, "CMDJToolBar");
    CMDJFlowSB = NewBarButton(CMDJToolBar, "CMDJFlowSB", QStringLiteral("日期"));
    CMDJMonthSB = NewMonthButton(CMDJToolBar, "CMDJMonthSB");
    CMDJSectSB = NewBarButton(CMDJToolBar, "CMDJSectSB", QStringLiteral("派別"));
    CMDJSaveSB = NewBarButton(CMDJToolBar, "CMDJSaveSB", QStringLiteral("回存"));
    CMDJBgMpSB = NewBarButton(CMDJToolBar, "CMDJBgMpSB", QStringLiteral("八字"));
    // A checkable button toggles before it sends clicked, so CMDJBgMpSBClick reads the new state
    // from isChecked.
    CMDJBgMpSB->setCheckable(true);
    CMDJUserInningSB = NewBarButton(CMDJToolBar, "CMDJUserInningSB", QStringLiteral("局數"));
    CMDJGonStepSB = NewBarButton(CMDJToolBar, "CMDJGonStepSB", QStringLiteral("移"));
    CMDJDecHourSB = NewBarButton(CMDJToolBar, "CMDJDecHourSB", QStringLiteral("➖"));
    CMDJIncHourSB = NewBarButton(CMDJToolBar, "CMDJIncHourSB", QStringLiteral("➕"));
    GoldToolBar = NewToolBar(DialogPanel, "GoldToolBar");
    GoldFlowSB = NewBarButton(GoldToolBar, "GoldFlowSB", QStringLiteral("日期"));
    GoldMonthSB = NewMonthButton(GoldToolBar, "GoldMonthSB");
    GoldDFSB = NewBarButton(GoldToolBar, "GoldDFSB", QStringLiteral("地分"));
    GoldHourTypeSB = NewBarButton(GoldToolBar, "GoldHourTypeSB", QStringLiteral("占法"));
    GoldYearSB = NewBarButton(GoldToolBar, "GoldYearSB", QStringLiteral("年命"));
    GoldSaveSB = NewBarButton(GoldToolBar, "GoldSaveSB", QStringLiteral("回存"));
    GoldHourSB = NewBarButton(GoldToolBar, "GoldHourSB", QStringLiteral("時辰"));
    SixzToolBar = NewToolBar(DialogPanel, "SixzToolBar");
    SixzFlowSB = NewBarButton(SixzToolBar, "SixzFlowSB", QStringLiteral("日期"));
    SixzMonthSB = NewMonthButton(SixzToolBar, "SixzMonthSB");
    SixzHourTypeSB = NewBarButton(SixzToolBar, "SixzHourTypeSB", QStringLiteral("占法"));
    SixzYearSB = NewBarButton(SixzToolBar, "SixzYearSB", QStringLiteral("年命"));
    SixzSaveSB = NewBarButton(SixzToolBar, "SixzSaveSB", QStringLiteral("回存"));
    SixzHourSB = NewBarButton(SixzToolBar, "SixzHourSB", QStringLiteral("時辰"));
    UserSixzToolBar = NewToolBar(DialogPanel, "UserSixzToolBar");
    UserMonthGenSB = NewBarButton(UserSixzToolBar, "UserMonthGenSB", QStringLiteral("月將"));
    UserTGGodSB = NewBarButton(UserSixzToolBar, "UserTGGodSB", QStringLiteral("干上神"));
    UserLayoutNumSB = NewBarButton(UserSixzToolBar, "UserLayoutNumSB", QStringLiteral("局數"));
    UserSixzMonthSB = NewMonthButton(UserSixzToolBar, "UserSixzMonthSB");
    UserSixzSaveSB = NewBarButton(UserSixzToolBar, "UserSixzSaveSB", QStringLiteral("回存"));
    UserSixzDecHourSB = NewBarButton(UserSixzToolBar, "UserSixzDecHourSB", QStringLiteral("➖時"));
    UserSixzIncHourSB = NewBarButton(UserSixzToolBar, "UserSixzIncHourSB", QStringLiteral("➕時"));
    // One slot serves all four because it works on the date in NowVojDate_ and never needs to know
    // which button was pressed.
    for (QToolButton *button : {CMDJMonthSB, GoldMonthSB, SixzMonthSB, UserSixzMonthSB})
        connect(button, &QToolButton::clicked, this, &TMpDivinFrame::CMDJMonthSBClick);

    // The button itself is passed on because the callout is placed beside it. The fourth bar has
    // no date button and so is not in this list.
    for (QToolButton *button : {CMDJFlowSB, GoldFlowSB, SixzFlowSB})
        connect(button, &QToolButton::clicked, this, [this, button] { FlowButtonClick(button); });
    for (QToolButton *button : {CMDJSaveSB, GoldSaveSB, SixzSaveSB, UserSixzSaveSB})
        connect(button, &QToolButton::clicked, this, &TMpDivinFrame::CMDJSaveSBClick);
    // A button listed here also needs its branch in ListButtonClick; without one, its click finds
    // no list and does nothing.
    for (QToolButton *button : {CMDJUserInningSB, CMDJGonStepSB, GoldDFSB, GoldHourTypeSB, GoldHourSB, SixzHourTypeSB,
                                SixzHourSB, UserMonthGenSB, UserTGGodSB, UserLayoutNumSB})
        connect(button, &QToolButton::clicked, this, [this, button] { ListButtonClick(button); });
    connect(CMDJDecHourSB, &QToolButton::clicked, this, [this] { CMDJDecHourSBClick(false); });
    connect(CMDJIncHourSB, &QToolButton::clicked, this, [this] { CMDJDecHourSBClick(true); });
    connect(UserSixzDecHourSB, &QToolButton::clicked, this, [this] { UserSixzHourClick(false); });
    connect(UserSixzIncHourSB, &QToolButton::clicked, this, [this] { UserSixzHourClick(true); });
    connect(CMDJBgMpSB, &QToolButton::clicked, this, &TMpDivinFrame::CMDJBgMpSBClick);
    for (QToolButton *button : {GoldYearSB, SixzYearSB})
        connect(button, &QToolButton::clicked, this, &TMpDivinFrame::SixzYearSBClick);
}

// Builds the callout once and leaves it hidden. The layer belongs to no layout, so FlowButtonClick
// gives it its size at each opening.
void TMpDivinFrame::BuildDateCallout()
{
    // A full-screen layer: a tap anywhere outside the callout closes it.
    FlowBackRectangle = new TTapLabel(this, [this] { FlowBackRectangle->hide(); });
    FlowBackRectangle->setObjectName(QStringLiteral("FlowBackRectangle"));
    FlowCalloutRectangle = new TCalloutRectangle(FlowBackRectangle);
    FlowCalloutRectangle->setObjectName(QStringLiteral("FlowCalloutRectangle"));
    FlowCalloutRectangle->SetFillColor(QColor(0x20, 0x20, 0x20));
    FlowCalloutRectangle->SetRadius(8);
    // Room for the pointer, on whichever side FollowRect puts it.
    FlowCalloutRectangle->SetPadding(QMargins(5, 5, 5, int(FlowCalloutRectangle->CalloutLength()) + 5));
    auto *grid = new QGridLayout(FlowCalloutRectangle);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    const QStringList texts{QStringLiteral("今日"), QStringLiteral("➕年"), QStringLiteral("➖年"), QStringLiteral("➕月"),
                            QStringLiteral("➖月"),  QStringLiteral("➕日"), QStringLiteral("➖日"), QStringLiteral("➕時"),
                            QStringLiteral("➖時"),  QStringLiteral("➕分"), QStringLiteral("➖分")};
    // Runs parallel to the texts above, index by index. DateStepClick tells the buttons apart by
    // these names, so a changed name must be changed there too, or its button recomputes without
    // moving the date.
    const QStringList names{QStringLiteral("TodaySB"),     QStringLiteral("IncYearSB"),  QStringLiteral("DecYearSB"),
                            QStringLiteral("IncMonthSB"),  QStringLiteral("DecMonthSB"), QStringLiteral("IncDaySB"),
                            QStringLiteral("DecDaySB"),    QStringLiteral("IncHourSB"),  QStringLiteral("DecHourSB"),
                            QStringLiteral("IncMinuteSB"), QStringLiteral("DecMinuteSB")};
    FlowDateSB = new QToolButton(FlowCalloutRectangle);
    FlowDateSB->setObjectName(QStringLiteral("FlowDateSB"));
    FlowDateSB->setText(QStringLiteral("日期"));
    connect(FlowDateSB, &QToolButton::clicked, this, &TMpDivinFrame::FlowDateSBClick);
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = new QToolButton(FlowCalloutRectangle);
        button->setObjectName(names.at(i));
        SetSignText(button, texts.at(i));
        button->setMinimumSize(52, 36);
        DateButtons << button;
        connect(button, &QToolButton::clicked, this, [this, button] { DateStepClick(button); });
    }
    // Today and the date entry on top, then the plus and minus pairs.
    grid->addWidget(DateButtons.at(0), 0, 0);
    grid->addWidget(FlowDateSB, 0, 1);
    // Odd indexes go left and even ones right: 1 and 2 (the year pair) fill row 1, and 9 and 10
    // (the minutes) fill row 5.
    for (int i = 1; i < DateButtons.size(); ++i)
        grid->addWidget(DateButtons.at(i), 1 + (i - 1) / 2, (i - 1) % 2);
    // Below the steps, the callout's own opacity: the chart shows through.
    OpacityTrackBar = new QSlider(Qt::Horizontal, FlowCalloutRectangle);
    OpacityTrackBar->setObjectName(QStringLiteral("OpacityTrackBar"));
    // The lower end of 20 keeps the callout at least one fifth opaque, so it cannot be faded out
    // of sight together with its own slider.
    OpacityTrackBar->setRange(20, 100);
    OpacityTrackBar->setValue(100);
    // Rows 0 to 5 are taken by now, so rowCount gives 6 and the slider gets a row of its own
    // across both columns. It has to be added after the step buttons.
    grid->addWidget(OpacityTrackBar, grid->rowCount(), 0, 1, 2);
    // The widget takes ownership of the effect, and OpacityTrackBarChange finds it again through
    // graphicsEffect, so no member holds it.
    FlowCalloutRectangle->setGraphicsEffect(new QGraphicsOpacityEffect(FlowCalloutRectangle));
    OpacityTrackBarChange(); // the effect starts at its own 0.7
    connect(OpacityTrackBar, &QSlider::valueChanged, this, &TMpDivinFrame::OpacityTrackBarChange);
    FlowCalloutRectangle->adjustSize();
    FlowBackRectangle->hide();
}

// Creates the lists with their fixed items. The item order is tied to the stored values:
// ListButtonClick turns a value into an index and ListChange turns it back, so an item added at
// the front shifts both sums.
void TMpDivinFrame::BuildLists()
{
    const auto list = [this](const char *Name, const QStringList &Items) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(Name));
        combo->addItems(Items);
        combo->hide();
        // The activated signal comes only from a choice by the user, not from setCurrentIndex. It
        // also comes when the current item is chosen again, which then recomputes the cast once
        // more.
        connect(combo, &QComboBox::activated, this, [this, combo](int Index) { ListChange(combo, Index); });
        return combo;
    };
    UserMonthGenCB = list("UserMonthGenCB", Term::Bran);
    // The leading "none" item shifts the branches by one: the stored value is the index less 1,
    // and -1 stands for none. The month list above has no such item and stores its index directly.
    UserTGGodCB = list("UserTGGodCB", QStringList{QStringLiteral("無")} + Term::Bran);
    QStringList layouts{QStringLiteral("無")};
    // Item 1 names layout 1 and is stored as 0, item 12 is stored as 11, and the "none" item as
    // -1.
    for (int i = 1; i <= 12; ++i)
        layouts << QString(Term::MpSixzMisc.value(9)).replace(QStringLiteral("%s"), IntToChineseNum(i, false));
    UserLayoutNumCB = list("UserLayoutNumCB", layouts);
    const QStringList &hour = Term::MpCMDJMiscHour;
    MpCMDJMiscHourNum = int(hour.size());
    // With n hour entries, item 0 is automatic, item 1 a header, items 2 to n the choices, item
    // n+1 a separator, and the 18 fixed innings start at n+2. For n = 4 that gives choices 2 to 4,
    // separator 5 and innings 6 to 23. UserInningCBChange relies on exactly this layout.
    QStringList innings{Translate(QStringLiteral("AutoInning")),
                        QStringLiteral("--") + hour.value(0) + QStringLiteral("--")};
    innings << hour.mid(1) << QStringLiteral("--------");
    // The first nine innings are stored as 0 to 8 and the second nine as 9 to 17, so swapping the
    // two groups would change the meaning of stored casts.
    for (int k = 0; k < 2; ++k)
        for (int i = 1; i <= 9; ++i)
            innings << QString(Term::MpCMDJMisc.value(k == 0 ? 3 : 2))
                           .replace(QStringLiteral("%s"), Term::BigNumC.value(i));
    UserInningCB = list("UserInningCB", innings);
    QStringList steps{Translate(QStringLiteral("GonStepNone"))};
    // Here the index is the stored value itself: 0 for no turn, 1 to 7 for the turns.
    for (int i = 1; i <= 7; ++i)
        steps << QString(Translate(QStringLiteral("GonStepTurn"))).replace(QLatin1String("%d"), QString::number(i));
    CMDJGonStepCB = list("CMDJGonStepCB", steps);
    SixzSSCB = list("SixzSSCB", {});
    HourTypeCB = list("HourTypeCB", {QStringLiteral("晝占"), QStringLiteral("夜占")});
    HourCB = list("HourCB", {});
    DFCB = list("DFCB", {});
}

// Fills the hour list and the DFCB list with the same items for the hour mode in force. It has to
// run again when that mode changes, since ListButtonClick and ListChange convert hours by the
// current mode.
void TMpDivinFrame::InitHourCB()
{
    // While this is set, ListChange returns at once, so replacing the items cannot be taken for a
    // choice and start a recompute.
    NowEdit = true;
    QStringList items;
    FillHourItems(items, CoreSoft->NowHourMode(), true, true);
    HourCB->clear();
    HourCB->addItems(items);
    DFCB->clear();
    DFCB->addItems(items);
    NowEdit = false;
}

void TMpDivinFrame::ComboPopup(QWidget *Sender, QComboBox *List)
{
    // Without a sender the list opens at the chart area instead.
    DropDownUnder(List, Sender ? Sender : MpLayout);
}

void TMpDivinFrame::ComboPopupAt(const QRect &Area, QComboBox *List)
{
    // At the area's top, as wide as the area: a tall area (a chart column)
    // would open the list below its far end.
    List->setGeometry(Area.x(), Area.y(), qMax(Area.width(), 120), List->sizeHint().height());
    DropDownUnder(List, nullptr);
}

// Works as a switch: a call while the callout is open closes it again.
void TMpDivinFrame::FlowButtonClick(QWidget *Sender)
{
    if (!FlowBackRectangle->isHidden()) {
        FlowBackRectangle->hide();
        return;
    }
    // The frame may have been resized since the last opening, and no layout keeps this layer in
    // step with it, so it is fitted to the whole frame each time.
    FlowBackRectangle->setGeometry(rect());
    FlowBackRectangle->show();
    FlowBackRectangle->raise();
    // The callout stands next to the pressed button, its pointer at it.
    FlowCalloutRectangle->resize(FlowCalloutRectangle->sizeHint());
    FollowRect(FlowCalloutRectangle, QRectF(Sender->mapTo(window(), QPoint(0, 0)), QSizeF(Sender->size())), 0, 0, 4);
}

// Moves the date in force in place and recomputes after each press. The callout is not closed
// here, so several steps can be made in a row.
void TMpDivinFrame::DateStepClick(QToolButton *Sender)
{
    const int module = CoreSoft->NowVojSoft;
    if (!NowVojDate_)
        return;
    TVojDate &date = *NowVojDate_;
    // Two hours make one double-hour, the unit of the other casts. The Xuan Gua cast moves by
    // single hours here, while its toolbar buttons in CMDJDecHourSBClick move it by two.
    const int hourStep = module == ModBgDivin ? 1 : 2;
    const QString name = Sender->objectName();
    if (name == QLatin1String("TodaySB")) {
        date.Today();
        PersonalToast(Translate(QStringLiteral("TodayOk")), 0xFF006400);
    } else if (name == QLatin1String("IncYearSB")) {
        date.IncYear();
    } else if (name == QLatin1String("DecYearSB")) {
        date.DecYear();
    } else if (name == QLatin1String("IncMonthSB")) {
        date.IncMonth();
    } else if (name == QLatin1String("DecMonthSB")) {
        date.DecMonth();
    } else if (name == QLatin1String("IncDaySB")) {
        date.IncDay();
    } else if (name == QLatin1String("DecDaySB")) {
        date.DecDay();
    } else if (name == QLatin1String("IncHourSB")) {
        date.IncHour(hourStep);
    } else if (name == QLatin1String("DecHourSB")) {
        date.DecHour(hourStep);
    } else if (name == QLatin1String("IncMinuteSB")) {
        date.IncMinute();
    } else if (name == QLatin1String("DecMinuteSB")) {
        date.DecMinute();
    }
    AccMp();
}

// The form is given the present date to start from, and its result is copied back only on OK.
// Cancelling leaves the cast as it was, with no recompute.
void TMpDivinFrame::FlowDateSBClick()
{
    if (!NowVojDate_)
        return;
    InputDateFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("InputDate")),
        [this](QObject *) {
            TInputDateFrame *frame = InputDateFrame.Frame();
            // The frame is still read after this line, which works only because the release is
            // deferred. Deleting it here would also destroy the form while its own closing call is
            // running.
            InputDateFrame.DeferRelease(this);
            // The date is tested again because this runs later, when the form closes, and not when
            // it was opened.
            if (frame && frame->ModalResult == mrOk && NowVojDate_) {
                NowVojDate_->Assign(*frame->InputVojDate);
                AccMp();
            }
        },
        *NowVojDate_);
}

void TMpDivinFrame::CMDJMonthSBClick()
{
    if (!NowVojDate_)
        return;
    // The calendar gets the date by pointer, not as a copy, and there is no OK test: the cast is
    // recomputed whichever way it closes.
    MonthFrame.Ensure()->ShowFrame(
        QString(),
        [this](QObject *) {
            MonthFrame.DeferRelease(this);
            AccMp();
        },
        NowVojDate_);
}

void TMpDivinFrame::OpacityTrackBarChange()
{
    // The slider counts in percent and the effect from 0 to 1, so 20 becomes 0.2. The slider's
    // position is not stored with the cast.
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(FlowCalloutRectangle->graphicsEffect()))
        effect->setOpacity(OpacityTrackBar->value() / 100.0);
}

void TMpDivinFrame::SixzYearSBClick()
{
    if (!CoreSoft)
        return;
    THouseBirFrame *frame = HouseBirFrame.Ensure();
    // The copy must be filled before the form is shown on it. The form's edits go to the copy, so
    // closing without OK leaves the person untouched.
    frame->MyDataTemp->Assign(CoreSoft->MyData());
    frame->ShowFrame(Term::MpSixzMisc.value(12), [this](QObject *) {
        THouseBirFrame *bir = HouseBirFrame.Frame();
        HouseBirFrame.DeferRelease(this);
        if (!bir || bir->ModalResult != mrOk || !CoreSoft)
            return;
        CoreSoft->MyData().Assign(*bir->MyDataTemp);
        AccMp();
    });
}

void TMpDivinFrame::CMDJFindFrameShow()
{
    // Hidden here and shown again only in the closing call below, so every way of closing the
    // search has to end in that call or the body stays hidden.
    DialogPanel->hide();
    CMDJFindFrame.Ensure()->ShowFrame(QString(), [this](QObject *) {
        CMDJFindFrame.DeferRelease(this);
        DialogPanel->show();
        // The chart is rebuilt and not just recomputed, and this happens whatever the search ended
        // with.
        ShowMp();
    });
}

// Steps the cast by the unit of its chart, so the button names tell only half of it: on a Qi Men
// year board plus adds a year, on an hour board two hours. For modules other than these two it
// returns without recomputing.
void TMpDivinFrame::CMDJDecHourSBClick(bool Inc)
{
    const int module = CoreSoft->NowVojSoft;
    if (module == ModBgDivin) {
        TVojDate &date = Cast(module);
        Inc ? date.IncHour(2) : date.DecHour(2);
    } else if (module == ModCMDJ) {
        TVojDate &date = Cast(module);
        switch (CoreSoft->VojCMDJ->VojMpCMDJType) {
        case TVojMpCMDJType::Year: Inc ? date.IncYear() : date.DecYear(); break;
        case TVojMpCMDJType::Month: Inc ? date.IncMonth() : date.DecMonth(); break;
        case TVojMpCMDJType::Day: Inc ? date.IncDay() : date.DecDay(); break;
        case TVojMpCMDJType::Hour: Inc ? date.IncHour(2) : date.DecHour(2); break;
        }
    } else {
        return;
    }
    AccMp();
}

void TMpDivinFrame::UserSixzHourClick(bool Inc)
{
    TMySixz &sixz = CoreSoft->VojSixz->MySixz();
    // Adding 11 modulo 12 steps back by one without going below zero: 0 becomes 11, and 5 becomes
    // 4. A plain minus one would leave -1, as the remainder of a negative number is negative in
    // C++.
    sixz.UserHourDG = (sixz.UserHourDG + (Inc ? 1 : 11)) % 12;
    AccMp();
}

// Finds the list that belongs to the pressed button, sets its selection from the stored value and
// drops it down. The lists are shared between modules, so the selection is set afresh at every
// opening.
void TMpDivinFrame::ListButtonClick(QToolButton *Sender)
{
    // The inning and the palace turn are kept separately for each board type, so this index must
    // be the same here and in ListChange.
    const int scope = static_cast<int>(CoreSoft->VojCMDJ->VojMpCMDJType);
    TMyCMDJ &cmdj = CoreSoft->VojCMDJ->MyCMDJ();
    TMyGold &gold = CoreSoft->VojGold->MyGold();
    TMySixz &sixz = CoreSoft->VojSixz->MySixz();
    QComboBox *list = nullptr;
    int index = -1;
    if (Sender == CMDJUserInningSB) {
        list = UserInningCB;
        // With four hour entries a stored 0 selects item 6 and a stored 17 item 23. A choice from
        // the hour entries is stored with a negative inning, so the list opens on the automatic
        // item for it too.
        index = cmdj.UserInning[scope] < 0 ? 0 : cmdj.UserInning[scope] + MpCMDJMiscHourNum + 2;
    } else if (Sender == CMDJGonStepSB) {
        list = CMDJGonStepCB;
        index = cmdj.GonStep[scope];
    } else if (Sender == GoldDFSB) {
        list = DFCB;
        index = gold.DF;
    } else if (Sender == GoldHourTypeSB || Sender == SixzHourTypeSB) {
        list = HourTypeCB;
        index = Sender == GoldHourTypeSB ? gold.HourType : sixz.HourType;
    } else if (Sender == GoldHourSB || Sender == SixzHourSB) {
        list = HourCB;
        index = GetHourCBIndex(Cast(CoreSoft->NowVojSoft).Hour(), CoreSoft->NowHourMode());
    } else if (Sender == UserMonthGenSB) {
        list = UserMonthGenCB;
        index = sixz.UserMonthGen;
    } else if (Sender == UserTGGodSB) {
        list = UserTGGodCB;
        // Undoes the shift made by the "none" item: -1 selects item 0, and 0 the first branch.
        index = sixz.UserTGGod + 1;
    } else if (Sender == UserLayoutNumSB) {
        list = UserLayoutNumCB;
        index = sixz.UserLayoutNum + 1;
    }
    if (!list)
        return;
    NowEdit = true;
    // A stored value outside the list shows no selection.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    NowEdit = false;
    ComboPopup(Sender, list);
}

// Writes the chosen item into the cast, turning the index back into the stored value, and
// recomputes. It must mirror the sums in ListButtonClick.
void TMpDivinFrame::ListChange(QComboBox *List, int Index)
{
    if (NowEdit || Index < 0)
        return;
    const int module = CoreSoft->NowVojSoft;
    TMyGold &gold = CoreSoft->VojGold->MyGold();
    TMySixz &sixz = CoreSoft->VojSixz->MySixz();
    // Leaves early because that method recomputes by itself; going on would do it twice.
    if (List == UserInningCB) {
        UserInningCBChange(Index);
        return;
    }
    if (List == CMDJGonStepCB && module == ModCMDJ) {
        CoreSoft->VojCMDJ->MyCMDJ().GonStep[static_cast<int>(CoreSoft->VojCMDJ->VojMpCMDJType)] = Index;
    } else if (List == HourCB) {
        // Goes through the hour mode because a row is not an hour of the day. The rest of the date
        // stays as it was.
        Cast(module).SetHour(GetHourOfHourCB(Index, CoreSoft->NowHourMode()));
    } else if (List == DFCB && module == ModGold) {
        gold.DF = Index;
    } else if (List == HourTypeCB) {
        (module == ModGold ? gold.HourType : sixz.HourType) = Index;
    } else if (List == UserMonthGenCB) {
        sixz.UserMonthGen = Index;
    } else if (List == UserTGGodCB) {
        // Item 0, "none", becomes -1.
        sixz.UserTGGod = Index - 1;
    } else if (List == UserLayoutNumCB) {
        sixz.UserLayoutNum = Index - 1;
    } else if (List == SixzSSCB) {
        // The choice belongs to the chart and not to the cast record, so it is passed on only when
        // the chart shown is of this type.
        if (auto *chart = dynamic_cast<TVojMpSixz *>(NowMp))
            chart->SetSixzSSItem(Index);
    }
    AccMp();
}

// Takes the list apart by position. With four hour entries, item 0 clears the fixed inning, items
// 2 to 4 set InnMode to 0 to 2, and items 6 to 23 fix inning 0 to 17.
void TMpDivinFrame::UserInningCBChange(int Index)
{
    const int n = MpCMDJMiscHourNum;
    // The header line and the separator change nothing.
    if (Index == 1 || Index == n + 1)
        return;
    int &inning = CoreSoft->VojCMDJ->MyCMDJ().UserInning[static_cast<int>(CoreSoft->VojCMDJ->VojMpCMDJType)];
    if (Index <= 0) {
        inning = -1;
    } else if (Index > n + 1) {
        inning = Index - n - 2;
    } else {
        inning = -1;
        // The fixed inning is cleared along with setting the mode, so that one choice replaces the
        // other. The mode belongs to the engine's options, while the inning is kept for each board
        // type.
        CoreSoft->VojCMDJ->VojCMDJOp().InnMode = Index - 2;
    }
    AccMp();
    PersonalToast(Translate(QStringLiteral("SetOk")) + QStringLiteral("：") + UserInningCB->itemText(Index),
                  0xFF0000FF);
}

void TMpDivinFrame::CMDJBgMpSBClick()
{
    TVojCMDJ &cmdj = *CoreSoft->VojCMDJ;
    const bool down = CMDJBgMpSB->isChecked();
    // The cast's date has to be saved before SetCMDJMpDate overwrites it with the birth date. It
    // is saved only when the button goes down: on the way up the board holds the birth date, and
    // saving that would lose the cast's own.
    if (cmdj.CMDJMpMode && down)
        BackupCMDJDate->Assign(cmdj.MyCMDJ().CMDJDate());
    if (cmdj.CMDJMpMode)
        SetCMDJMpDate(down);
    // Runs in both modes: outside the natal mode the button only turns this part of the chart on
    // or off and leaves the dates alone.
    if (auto *chart = dynamic_cast<TVojMpCMDJ *>(NowMp)) {
        chart->SetShowBg(down);
        chart->ShowUpdate();
    }
}

// Works from the backup fields, so both backup dates must exist and be filled before the call. In
// the natal mode the board and the person are given one date and one sex; outside it each gets its
// own back.
void TMpDivinFrame::SetCMDJMpDate(bool UseFate)
{
    TVojCMDJ &engine = *CoreSoft->VojCMDJ;
    TMyCMDJ &cmdj = engine.MyCMDJ();
    TMyData &person = CoreSoft->MyData();
    const bool changed = cmdj.CMDJDate().DateTime() != BackupFateDate->DateTime() || cmdj.Sex != BackupFateSex;
    if (!engine.CMDJMpMode) {
        // The natal mode has ended, so nothing may stay mixed: the cast's values return to the
        // board, and the birth date, sex and name to the person.
        cmdj.CMDJDate().Assign(*BackupCMDJDate);
        person.FateDate().Assign(*BackupFateDate);
        cmdj.Sex = BackupCMDJSex;
        person.Sex = BackupFateSex;
        person.NameSrc = BackupFateName;
        CMDJSaveSB->show();
    } else if (UseFate) {
        cmdj.CMDJDate().Assign(*BackupFateDate);
        person.FateDate().Assign(*BackupFateDate);
        cmdj.Sex = person.Sex = BackupFateSex;
        person.NameSrc = BackupFateName;
        // While the board stands on the birth date there is no storing from the toolbar; the
        // button comes back in both other branches.
        CMDJSaveSB->hide();
        PersonalToast(Translate(QStringLiteral("UseFateDate")), 0xFFFF0000);
    } else {
        cmdj.CMDJDate().Assign(*BackupCMDJDate);
        person.FateDate().Assign(*BackupCMDJDate);
        cmdj.Sex = person.Sex = BackupCMDJSex;
        // The person record now holds the cast's date, so the birth person's name must not stay
        // beside it. The name returns from BackupFateName in the other two branches.
        person.NameSrc.clear();
        CMDJSaveSB->show();
        PersonalToast(Translate(QStringLiteral("UseCMDJDate")), 0xFFFF0000);
    }
    if (changed)
        engine.AccCMDJ();
}

void TMpDivinFrame::BuildRemind()
{
    RemindRectangle = new TRemindOverlay(this);
    RemindRectangle->setObjectName(QStringLiteral("RemindRectangle"));
    RemindRectangle->OnTap = [this] { RemindRectangleClick(); };
    RemindRectangle->hide();
}

// Step is the screen's own count, and the shift for Xuan Gua is made here: its step 3 points at
// the back button and its step 4 at the document button. A null result makes RemindShow pass the
// step over.
QWidget *TMpDivinFrame::RemindTarget(int Step) const
{
    const int module = CoreSoft->NowVojSoft;
    // Xuan Gua has no cast menu: its steps skip the cast-menu step.
    if (module == ModBgDivin && Step >= 3)
        ++Step;
    switch (Step) {
    case 0: return MpButton;
    case 1:
        for (QWidget *bar : {CMDJToolBar, GoldToolBar, SixzToolBar, UserSixzToolBar})
            if (!bar->isHidden())
                return bar;
        return nullptr;
    // The chart area is hidden when the text panel stands in its place, so the step points at
    // whichever is in use.
    case 2: return MpLayout->isHidden() ? static_cast<QWidget *>(HtPanel1) : MpLayout;
    case 3: return GetButton->isHidden() ? nullptr : GetButton;
    case 4: return CancelButton;
    case 5: return DocButton;
    default: return nullptr;
    }
}

QRectF TMpDivinFrame::RemindHole(int Step, const QWidget *Target) const
{
    QRectF r(Target->mapTo(this, QPoint(0, 0)), QSizeF(Target->size()));
    if (Step == 1) {
        // A toolbar's buttons stand left-aligned: the hole ends at its last
        // visible button, not at the bar's stretch.
        double right = r.left();
        for (const QToolButton *b : Target->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (!b->isHidden())
                right = qMax(right, double(b->mapTo(this, QPoint(b->width(), 0)).x()));
        // A bar too narrow for its buttons cuts the last one: so does the hole.
        r.setRight(qMin(right, r.right()));
    } else if (Step == 2) {
        // The chart's hole is drawn in by a tenth of its height on all four sides: a chart 400
        // high loses 40 at each edge, left and right included.
        const double d = r.height() / 10;
        r.adjust(d, d, -d, -d);
    }
    return r;
}

// Shows the step in RemindID, or ends the walkthrough when none is left. RemindID has to be set to
// the first step before the opening call; later calls come from taps.
void TMpDivinFrame::RemindShow()
{
    static const char *const Words[] = {"RemindMpMenu", "RemindFunc", "RemindMp",
                                        "RemindGet",    "RemindPrev", "RemindDoc"};
    const int module = CoreSoft->NowVojSoft;
    // This is the number of the last step, not a count, as the loop below still accepts a step
    // equal to it.
    const int all = ModuleTable[module].RemindAll;
    // A step whose target is missing is passed over.
    while (RemindID <= all && !RemindTarget(RemindID))
        ++RemindID;
    if (RemindID > all) {
        RemindRectangle->hide();
        RemindRectangle->SetBlinking(false);
        // The flag is cleared before the save, so the walkthrough is stored as done for this
        // module only. Other modules keep their own flags.
        CoreSoft->SysOp->Remind[module] = false;
        SaveScreenChoice();
        // The walkthrough ends by opening the cast menu, where the module has one.
        if (!GetButton->isHidden())
            MenuFrameShow(GetButton);
        return;
    }
    // The bars may have shown or hidden buttons since they were last laid
    // out (the Xuan Gua bar has no script button): the step points at where
    // its target stands now.
    for (QWidget *w : {static_cast<QWidget *>(TopToolBar), static_cast<QWidget *>(DialogPanel)})
        if (QLayout *layout = w->layout())
            layout->activate();
    // The words, the hole and the label place go by the six-step count, but RemindTarget shifts by
    // itself and must get RemindID. Given the shifted step it would shift twice: RemindID 3 would
    // point at the document button instead of the back button.
    const int step = module == ModBgDivin && RemindID >= 3 ? RemindID + 1 : RemindID;
    const QRectF hole = RemindHole(step, RemindTarget(RemindID));
    const double h = TopToolBar->height();
    const double m = 0.15 * h;
    RemindRectangle->setGeometry(rect());
    // The lettering follows the top bar but never falls below 12: a bar 40 high gives 24, and one
    // 15 high would give 9 and so gets 12.
    RemindRectangle->SetStep(hole, step == 2, m, Translate(QString::fromLatin1(Words[step])), qMax(12.0, 0.6 * h));
    // Read only after SetStep, which hands over the text and the letter size that the label's size
    // depends on.
    const QSizeF s = RemindRectangle->LabelSize();
    const double centred = hole.center().x() - s.width() / 2;
    QPointF at;
    switch (step) {
    case 0: at = {centred, hole.bottom() + m}; break;
    case 1:
    // The toolbar and the chart get their label above the hole; the steps on the top bar get it
    // below.
    case 2: at = {centred, hole.top() - s.height() - m}; break;
    // The label ends where the hole begins, so it spreads to the left from the button.
    case 5: at = {hole.left() - s.width(), hole.bottom() + m}; break;
    default: // the cast menu and the back button
        at = {hole.right(), hole.bottom() + m};
        break;
    }
    RemindRectangle->ShowLabelAt(at);
}

void TMpDivinFrame::RemindRectangleClick()
{
    // Only the number moves on here; RemindShow itself passes over missing targets and notices the
    // end.
    ++RemindID;
    RemindShow();
}
