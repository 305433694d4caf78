/*
 * Lets the user choose which period levels the star chart shows and step them in time, keeping
 * buttons and engine options in agreement. OpToForm loads the options into the controls; a user
 * action goes the other way, through UpdateFlow, which stores the form in the options and then
 * calls OnChanged. NowEdit is raised while code changes the controls, so that their signals do not
 * start that path. The layout is recorded in design units and scaled to the frame on each resize,
 * and a small popup of twelve palace stems lets the user add a pillar.
 */
#include "charts/star/FrmGvFlow.h"

#include "calendar/date/VojDate.h"
#include "calendar/stems/VojFateFunc.h"
#include "controls/style/VojStyleManager.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <QCheckBox>
#include <QPalette>
#include <QToolButton>

namespace {

// The index is the level number used throughout: for the buttons, for TGvMpType and for the
// engine's Stem and Main arrays.
const char16_t *const LevelCaption[TGvFlowFrame::LevelCount] = {u"本", u"大", u"中", u"小", u"年", u"月", u"日", u"時"};
// The middle-period level is never offered.
constexpr int HiddenLevel = 2;
// Side of a button in design units. The popup uses it as plain pixels, since it is not part of the
// scaled layout.
constexpr int Unit = 40;

QToolButton *NewButton(QWidget *Parent, const QString &Caption, bool Checkable = false)
{
    auto *b = new QToolButton(Parent);
    b->setText(Caption);
    b->setCheckable(Checkable);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TGvMpC4Type NextC4Type(TGvMpC4Type T)
{
    // Four clicks lead back to the start; a value outside the enumeration falls out of the switch
    // and restarts at None.
    switch (T) {
    case TGvMpC4Type::None: return TGvMpC4Type::SelfGonIn;
    case TGvMpC4Type::SelfGonIn: return TGvMpC4Type::OutIn;
    case TGvMpC4Type::OutIn: return TGvMpC4Type::SelfGonInLine;
    case TGvMpC4Type::SelfGonInLine: return TGvMpC4Type::None;
    }
    return TGvMpC4Type::None;
}

} // namespace

// The controls have to exist before SetShowVH places them, and SetShowVH sets C4ShowMax, which
// OpToForm needs. The fate engine must already exist too, because both read or write it.
TGvFlowFrame::TGvFlowFrame(QWidget *AOwner, TVojSoft *VojSoft2) : QWidget(AOwner), VojSoft_(VojSoft2)
{
    setObjectName(QStringLiteral("GvFlowFrame"));
    CreateControls();
    GonTGLayout->hide();
    SetShowVH(TShowVH::Vert);
    OpToForm();
}

void TGvFlowFrame::CreateControls()
{
    for (int l = 0; l < LevelCount; ++l) {
        GvMpTypeSB[l] = NewButton(this, QString::fromUtf16(LevelCaption[l]), true);
        connect(GvMpTypeSB[l], &QToolButton::clicked, this, [this, l] { GvMpTypeSB0Click(l); });
        C4ShowChk[l] = new QCheckBox(this);
        C4ShowChk[l]->setFocusPolicy(Qt::NoFocus);
        connect(C4ShowChk[l], &QCheckBox::toggled, this, [this, l] { C4ShowChk0Change(l); });
        // Level 0 cannot be stepped. Its two button entries are not assigned here, which is why
        // the layout code tests for null.
        if (l == 0)
            continue;
        // Plain plus and minus signs: the heavy ones have no glyph in the
        // delivered fonts and would draw as a box.
        FlowAddSB[l] = NewButton(this, QStringLiteral("+"));
        FlowDelSB[l] = NewButton(this, QString(QChar(0x2212)));
        connect(FlowAddSB[l], &QToolButton::clicked, this, [this, l] { FlowAddSB1Click(l); });
        // The sign carries the direction: level 5 sends 5 for plus and -5 for minus. This works
        // because level 0 has no step buttons.
        connect(FlowDelSB[l], &QToolButton::clicked, this, [this, l] { FlowAddSB1Click(-l); });
    }
    GvMpC4TypeSB = NewButton(this, QStringLiteral("自"));
    connect(GvMpC4TypeSB, &QToolButton::clicked, this, [this] { GvMpC4TypeSBClick(); });
    Change4SpaceChk = new QCheckBox(QStringLiteral("格"), this);
    connect(Change4SpaceChk, &QCheckBox::toggled, this, [this] {
        if (!NowEdit)
            UpdateFlow();
    });
    MyGvButton = NewButton(this, QStringLiteral("訂"));
    MyGvButton->setToolTip(QStringLiteral("自 訂"));
    connect(MyGvButton, &QToolButton::clicked, this, [this] {
        if (OnMyGvClick)
            OnMyGvClick(this);
    });
    GvMpGonC4SB = NewButton(this, QStringLiteral("化"));
    connect(GvMpGonC4SB, &QToolButton::clicked, this, [this] { GvMpGonC4SBClick(); });
    MenuSB = NewButton(this, QStringLiteral("運期"));
    connect(MenuSB, &QToolButton::clicked, this, [this] {
        HideGonTG();
        if (OnMenuClick)
            OnMenuClick(MenuSB);
    });
    GonTGLayout = new QWidget(this);
    GonTGLayout->setAutoFillBackground(true);
    for (int p = 0; p < 12; ++p) {
        GonTGSB[p] = NewButton(GonTGLayout, QString());
        // Four across and three down: palace 5 lands in column 1 of row 1, at (40, 40).
        GonTGSB[p]->setGeometry((p % 4) * Unit, (p / 4) * Unit, Unit, Unit);
        connect(GonTGSB[p], &QToolButton::clicked, this, [this, p] { GonTGSB0Click(p); });
    }
    GonTGLayout->resize(4 * Unit, 3 * Unit);
}

void TGvFlowFrame::Place(QWidget *W, int X, int Y, int Width, int Height)
{
    // Only records the design rectangle; ApplyScale moves the widget.
    FDesign.append({W, QRect(X, Y, Width, Height)});
}

void TGvFlowFrame::SetShowVH(TShowVH Value)
{
    // The empty list marks the first call, which has to build the layout even if the direction
    // already matches.
    if (Value == FShowVH && !FDesign.isEmpty())
        return;
    HideGonTG();
    FShowVH = Value;
    C4ShowMax = 4;
    FDesign.clear();
    const bool vert = Value == TShowVH::Vert;
    // Along: one row (portrait) or column (landscape) per offered level.
    const int step = vert ? Unit : 50;
    int at = 0;
    for (int l = 0; l < LevelCount; ++l) {
        const bool offered = l != HiddenLevel;
        for (QWidget *w : {static_cast<QWidget *>(GvMpTypeSB[l]), static_cast<QWidget *>(C4ShowChk[l]),
                           static_cast<QWidget *>(FlowAddSB[l]), static_cast<QWidget *>(FlowDelSB[l])})
            if (w)
                w->setVisible(offered);
        // A level that is not offered does not advance the position, so level 3 moves up to the
        // slot after level 1, at 80 in the upright layout.
        if (!offered)
            continue;
        const auto place = [&](QWidget *W, int Across) {
            if (W)
                vert ? Place(W, Across, at, Unit, Unit) : Place(W, at, Across, Unit, Unit);
        };
        place(GvMpTypeSB[l], 0);
        place(C4ShowChk[l], Unit);
        // In the upright layout the step buttons start at 90, ten units clear of the check box,
        // which ends at 80.
        place(FlowAddSB[l], vert ? 90 : 80);
        place(FlowDelSB[l], vert ? 130 : 120);
        at += step;
    }
    // The menu stands where level 0 has no step buttons.
    if (vert)
        Place(MenuSB, 90, 0, 80, Unit);
    else
        Place(MenuSB, 0, 80, Unit, 80);
    const auto last = [&](QWidget *W, int Across) {
        vert ? Place(W, Across, at, Unit, Unit) : Place(W, at, Across, Unit, Unit);
    };
    last(GvMpC4TypeSB, 0);
    last(Change4SpaceChk, Unit);
    last(MyGvButton, vert ? 90 : 80);
    last(GvMpGonC4SB, vert ? 130 : 120);
    // Seven levels and the closing row give 170 x 320 upright (7 x 40 + 40); lying, 7 x 50 + 50
    // gives 400 x 160.
    FDesignSize = vert ? QSize(170, at + Unit) : QSize(at + 50, 160);
    ApplyScale();
}

void TGvFlowFrame::ApplyScale()
{
    if (FDesignSize.isEmpty())
        return;
    // The smaller ratio keeps the proportions and fits both directions, and the rest is split
    // evenly. An upright frame of 400 x 640 gets min(2.35, 2) = 2 and a left margin of (400 - 340)
    // / 2 = 30. A frame without area falls back to scale 1.
    const double s = std::min(width() / double(FDesignSize.width()), height() / double(FDesignSize.height()));
    const double scale = s > 0 ? s : 1;
    const QPointF origin((width() - FDesignSize.width() * scale) / 2, (height() - FDesignSize.height() * scale) / 2);
    for (const auto &[w, r] : FDesign)
        w->setGeometry(QRectF(origin + QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale).toRect());
}

void TGvFlowFrame::resizeEvent(QResizeEvent *Event)
{
    ApplyScale();
    QWidget::resizeEvent(Event);
}

void TGvFlowFrame::SetChartBackground(TAlphaColor Color)
{
    const QColor back = QColor::fromRgba(Color);
    const QColor dark(0x20, 0x20, 0x20), light(0xF0, 0xF0, 0xF0);
    // Takes whichever ink contrasts more with the background, the dark one on a tie.
    const QColor ink = ContrastRatio(dark, back) >= ContrastRatio(light, back) ? dark : light;
    QPalette pal = palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        pal.setColor(role, ink);
    pal.setColor(QPalette::Base, back);
    setPalette(pal);
}

int TGvFlowFrame::CheckedCount() const
{
    int n = 0;
    for (QCheckBox *c : C4ShowChk)
        n += c->isChecked() ? 1 : 0;
    return n;
}

void TGvFlowFrame::Captions()
{
    const TVojFate &F = *VojSoft_->VojFate;
    const TVojFateOp &O = *F.VojFateOp;
    // In mode 1 the natal caption is the stem of the main palace, otherwise that of the year
    // pillar. The other levels use the stem of their own main palace.
    const int natal = O.MainChange4Mode == 1 ? F.Stem[0][F.Main[0]] : F.YearPP.TG();
    C4ShowChk[0]->setText(Term::Stem.value(natal));
    for (int l = 1; l < LevelCount; ++l)
        C4ShowChk[l]->setText(Term::Stem.value(F.Stem[l][F.Main[l]]));
}

void TGvFlowFrame::OpToForm()
{
    TVojFateOp &O = *VojSoft_->VojFate->VojFateOp;
    // setChecked emits toggled, and without this guard the handlers would run UpdateFlow and write
    // a half-filled form back over the options being read.
    NowEdit = true;
    for (int l = 0; l < LevelCount; ++l)
        GvMpTypeSB[l]->setChecked(l == int(O.GvMpTypeSrc));
    int checked = 0;
    for (int l = 0; l < LevelCount; ++l) {
        // Keeps the first C4ShowMax levels in order and clears the rest in the options as well.
        // With a limit of 4 and levels 0, 1, 3, 4 and 5 set, level 5 is switched off.
        const bool on = O.C4ShowSrc[l] && checked < C4ShowMax;
        checked += on ? 1 : 0;
        O.C4ShowSrc[l] = on;
        C4ShowChk[l]->setChecked(on);
    }
    Captions();
    Change4SpaceChk->setChecked(O.Change4Space != 0);
    // The option is offered only while at least two levels are checked.
    Change4SpaceChk->setVisible(CheckedCount() > 1);
    NowEdit = false;
}

void TGvFlowFrame::FormToOp()
{
    TVojFateOp &O = *VojSoft_->VojFate->VojFateOp;
    // Cleared first so that only the pressed level is set afterwards.
    O.C4SectShowSrc.fill(false);
    for (int l = 0; l < LevelCount; ++l)
        if (GvMpTypeSB[l]->isChecked()) {
            O.GvMpTypeSrc = TGvMpType(l);
            O.C4SectShowSrc[l] = true;
            break;
        }
    // One check box drives two options, the level's transformations and its flow stars.
    for (int l = 0; l < LevelCount; ++l)
        O.C4ShowSrc[l] = O.FlowStarShowSrc[l] = C4ShowChk[l]->isChecked();
    Captions();
    O.Change4Space = Change4SpaceChk->isChecked() ? 1 : 0;
    Change4SpaceChk->setVisible(CheckedCount() > 1);
}

void TGvFlowFrame::UpdateFlow()
{
    GonTGLayout->hide();
    FormToOp();
    if (OnChanged)
        OnChanged(this);
}

void TGvFlowFrame::HideGonTG()
{
    // Besides closing the popup this withdraws the added pillar from display. UpdateFlow closes
    // the popup alone, so a pillar just picked there stays visible.
    GonTGLayout->hide();
    TVojFate &F = *VojSoft_->VojFate;
    F.ShowAddGvTG[0] = F.ShowAddGvC4[0] = F.ShowAddGvGon[0] = false;
}

void TGvFlowFrame::GvMpTypeSB0Click(int Level)
{
    if (NowEdit)
        return;
    const TVojFateOp &O = *VojSoft_->VojFate->VojFateOp;
    // The buttons act as one group: the tapped one stays pressed.
    NowEdit = true;
    // A click has already flipped the tapped button, so a second tap would release it; setting all
    // of them again keeps exactly one pressed.
    for (int l = 0; l < LevelCount; ++l)
        GvMpTypeSB[l]->setChecked(l == Level);
    NowEdit = false;
    // The option still holds the previous level here, because FormToOp has not run yet. A tap on
    // the current level therefore opens or closes the palace popup instead of changing anything.
    if (Level == int(O.GvMpTypeSrc)) {
        GvMpGonC4SBClick();
        return;
    }
    HideGonTG();
    UpdateFlow();
}

void TGvFlowFrame::GvMpC4TypeSBClick()
{
    if (NowEdit)
        return;
    TVojFateOp &O = *VojSoft_->VojFate->VojFateOp;
    O.GvMpC4TypeSrc = NextC4Type(O.GvMpC4TypeSrc);
    UpdateFlow();
}

void TGvFlowFrame::C4ShowChk0Change(int Level)
{
    if (NowEdit)
        return;
    if (C4ShowChk[Level]->isChecked()) {
        NowEdit = true;
        int others = 0;
        for (int l = 0; l < LevelCount; ++l) {
            // With a limit of 4, levels 0, 1, 3 and 4 checked and 6 newly ticked, the count of
            // others reaches 4 at level 4, which is unticked. The box just ticked is skipped and
            // so always survives.
            if (l == Level || !C4ShowChk[l]->isChecked())
                continue;
            if (++others > C4ShowMax - 1)
                C4ShowChk[l]->setChecked(false);
        }
        NowEdit = false;
    }
    UpdateFlow();
}

void TGvFlowFrame::FlowAddSB1Click(int Tag)
{
    HideGonTG();
    TVojFate &F = *VojSoft_->VojFate;
    TVojDate &date = F.FlowDate();
    const bool forward = Tag > 0;
    switch (std::abs(Tag)) {
    // Level 1 moves the age by ten, levels 2 to 4 the date by one year, 5 and 6 by a month and a
    // day, and 7 by two hours. Any other tag returns before the recalculation.
    case 1: F.SetAge(F.Age + (forward ? 10 : -10), true, F.VojFateOp->AgeMode); break;
    case 2:
    case 3:
    case 4: forward ? date.IncYear_() : date.DecYear(); break;
    case 5: forward ? date.IncMonth() : date.DecMonth(); break;
    case 6: forward ? date.IncDay() : date.DecDay(); break;
    case 7: forward ? date.IncHour(2) : date.DecHour(2); break;
    default: return;
    }
    // Has to come before UpdateFlow, which rewrites the captions from the engine's stems and then
    // notifies the owner.
    VojSoft_->AccFate();
    UpdateFlow();
}

void TGvFlowFrame::GvMpGonC4SBClick()
{
    if (GonTGLayout->isVisible()) {
        GonTGLayout->hide();
        return;
    }
    const TVojFate &F = *VojSoft_->VojFate;
    const int level = int(F.VojFateOp->GvMpTypeSrc);
    for (int p = 0; p < 12; ++p)
        GonTGSB[p]->setText(Term::Stem.value(F.Stem[level][p]));
    const QPoint centre = GvMpTypeSB[level]->geometry().center();
    // Centres the popup over the current level's button. Raising it matters because it shares its
    // parent with the other controls and would otherwise be able to lie beneath them.
    GonTGLayout->move(centre - QPoint(GonTGLayout->width() / 2, GonTGLayout->height() / 2));
    GonTGLayout->show();
    GonTGLayout->raise();
}

void TGvFlowFrame::GonTGSB0Click(int Palace)
{
    if (Palace < 0 || Palace >= 12)
        return;
    TVojFate &F = *VojSoft_->VojFate;
    const int level = int(F.VojFateOp->GvMpTypeSrc);
    // The palace index serves as the branch, joined with the stem the current level has there.
    TPillar added(GetPillarNumber(F.Stem[level][Palace], Palace));
    // The tag packs level and palace: level 4 and palace 7 give 1000 + 400 + 7 = 1407. A palace
    // stays below 12, so the two parts cannot run into each other.
    added.SetTag(1000 + 100 * level + Palace);
    F.AddGvPP[0] = added;
    // Of the three display flags only the one for the transformations is raised; the other two are
    // cleared so that nothing from an earlier state remains.
    F.ShowAddGvTG[0] = false;
    F.ShowAddGvC4[0] = true;
    F.ShowAddGvGon[0] = false;
    UpdateFlow();
}
