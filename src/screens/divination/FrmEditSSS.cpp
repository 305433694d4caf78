/*
 * Fills, shows and reads back the edit form for a cast of one of three board modules. ShowFrame
 * copies the engine's record into a working copy and builds the page column for the chosen kind,
 * then OpToForm puts the copy's values into the widgets. FormToOp goes the other way and finally
 * assigns the copy to the engine's record, so an abandoned edit leaves that record as it was. The
 * methods share NowEditType and the module read from CoreSoft; both decide which copy and page are
 * used, so they must not change between ShowFrame and FormToOp.
 */
#include "screens/divination/FrmEditSSS.h"

#include "screens/divination/FrmUserCMDJs.h"
#include "screens/divination/FrmUserRens.h"
#include "screens/divination/VojKeyboardEdit.h"
#include "screens/divination/VojDivinModules.h"

#include "shell/html/FrmDates.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int EditSSSDataHeight = 53;
constexpr int EditSSSMiscHeight = 42;
constexpr int DesignedFlowYearWidth = 55; // the flow-year list's designed width

// The width at which Box shows its longest entry whole beside its arrow.
int ComboNeed(const QComboBox *Box)
{
    QStyleOptionComboBox option;
    option.initFrom(Box);
    // Measured at the box's present size; what the text field leaves over is taken as the fixed
    // cost of frame and arrow.
    const QRect field = Box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Box);
    int longest = 0;
    for (int i = 0; i < Box->count(); ++i)
        longest = std::max(longest, Box->fontMetrics().horizontalAdvance(Box->itemText(i)));
    // A box 55 wide with a field of 33 spends 22 on frame and arrow, so a longest entry of 40
    // needs 40 + 22 + 4 = 66.
    return longest + (Box->width() - field.width()) + 4;
}

// Parent owns the button. Group ties it to its sibling: a QButtonGroup is exclusive by default, so
// checking one segment unchecks the other.
QToolButton *NewSegment(QWidget *Parent, const QString &Name, const QString &Text, const QRect &Geometry,
                        QButtonGroup *Group)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text);
    button->setCheckable(true);
    SetKeyboardButton(button);
    button->setGeometry(Geometry);
    Group->addButton(button);
    return button;
}

// These kinds show a user-set page in place of the cast date. Another kind counts as date-based
// and has its dates page written back by FormToOp.
bool IsUserKind(TEditSSSType Type1)
{
    return Type1 == TEditSSSType::UserCMDJ || Type1 == TEditSSSType::UserGold || Type1 == TEditSSSType::UserSixz;
}

} // namespace

TEditSSSFrame::TEditSSSFrame(QWidget *AOwner) : TCastFormFrame(QStringLiteral("EditSSSFrame"), 503, AOwner)
{
    DataLayout->setFixedSize(320, EditSSSDataHeight);
    ItemEdit->setGeometry(5, 6, 129, 40);
    MemoButton->setGeometry(139, 6, 52, 40);
    SexLayout = new QWidget(DataLayout);
    SexLayout->setObjectName(QStringLiteral("SexLayout"));
    // Room for "Female" clear of its edges.
    SexLayout->setGeometry(194, 6, 122, 40);
    auto *sex = new QButtonGroup(this);
    sex->setObjectName(QStringLiteral("Sex"));
    SexSB0 = NewSegment(SexLayout, QStringLiteral("SexSB0"), QStringLiteral("女"), {0, 0, 60, 40}, sex);
    SexSB1 = NewSegment(SexLayout, QStringLiteral("SexSB1"), QStringLiteral("男"), {62, 0, 60, 40}, sex);

    MiscLayout = new QWidget(ScaledLayout);
    MiscLayout->setObjectName(QStringLiteral("MiscLayout"));
    MiscLayout->resize(320, EditSSSMiscHeight);
    MiscLayout->hide();
    auto *hourType = new QButtonGroup(this);
    hourType->setObjectName(QStringLiteral("HourType"));
    HourTypeSB0 =
        NewSegment(MiscLayout, QStringLiteral("HourTypeSB0"), QStringLiteral("晝占"), {5, 3, 52, 36}, hourType);
    HourTypeSB1 =
        NewSegment(MiscLayout, QStringLiteral("HourTypeSB1"), QStringLiteral("夜占"), {59, 3, 52, 36}, hourType);
    UserFlowYearDGLabel = new QLabel(QStringLiteral("行年"), MiscLayout);
    UserFlowYearDGLabel->setObjectName(QStringLiteral("UserFlowYearDGLabel"));
    UserFlowYearDGLabel->setGeometry(113, 3, 52, 36); // "Flow yr" whole
    UserFlowYearDGCB = new QComboBox(MiscLayout);
    UserFlowYearDGCB->setObjectName(QStringLiteral("UserFlowYearDGCB"));
    UserFlowYearDGCB->setGeometry(165, 3, DesignedFlowYearWidth, 36);
    DFLabel = new QLabel(QStringLiteral("地分"), MiscLayout);
    DFLabel->setObjectName(QStringLiteral("DFLabel"));
    DFLabel->setGeometry(222, 3, 39, 36);
    DFCB = new QComboBox(MiscLayout);
    DFCB->setObjectName(QStringLiteral("DFCB"));
    DFCB->setGeometry(261, 3, 55, 36);
    TranslateFrame();
    // Entries after the translation, which would read them as simplified text.
    UserFlowYearDGCB->addItem(Term::Have.value(0));
    // Entry 0 stands for no chosen flow year, so branch n sits at entry n + 1; OpToForm and
    // FormToOp rely on this shift. The earth list has no such entry, and its index is the branch
    // itself.
    UserFlowYearDGCB->addItems(Term::Bran.mid(0, 12));
    DFCB->addItems(Term::Bran.mid(0, 12));
}

// Defined here because the unique_ptr members hold types that the header only declares forward,
// and deleting them needs the full types.
TEditSSSFrame::~TEditSSSFrame() = default;

// Without an engine the answer is 0, which matches none of the three modules, so WorkRecord gives
// null.
int TEditSSSFrame::Module() const
{
    return CoreSoft ? CoreSoft->NowVojSoft : 0;
}

bool TEditSSSFrame::UserSet() const
{
    return IsUserKind(NowEditType);
}

// Null for another module, and for one of the three until CopyFromEngine has made its copy. The
// form keeps ownership.
TMyCastRecord *TEditSSSFrame::WorkRecord() const
{
    switch (Module()) {
    case ModCMDJ: return MyCMDJ1.get();
    case ModGold: return MyGold1.get();
    case ModSixz: return MySixz1.get();
    default: return nullptr;
    }
}

TVojDate *TEditSSSFrame::CastDate() const
{
    const TMyCastRecord *record = WorkRecord();
    return record ? &record->CastDate() : nullptr;
}

// Needs CoreSoft set and NowEditType already assigned, since UserSet reads it. A copy is created
// once per module and reused, so Init or Assign has to replace what the last opening left in it.
void TEditSSSFrame::CopyFromEngine(bool IsNew1)
{
    // A new board cast starts as a day or night cast by the time it is made.
    const int hourType = CoreSoft->NowDate ? CoreSoft->NowDate->AutoHourType() : 0;
    const bool user = UserSet();
    switch (Module()) {
    case ModCMDJ:
        if (!MyCMDJ1)
            MyCMDJ1 = std::make_unique<TMyCMDJ>();
        if (IsNew1) {
            MyCMDJ1->Init();
            // A board cast for a stored person starts with the person's sex.
            if (CoreSoft->UseBirDB)
                MyCMDJ1->Sex = CoreSoft->MyData().Sex;
        } else
            MyCMDJ1->Assign(CoreSoft->VojCMDJ->MyCMDJ());
        // Set after Init or Assign so that the kind asked for decides, whatever flag the record
        // came with. The other two modules follow the same order.
        MyCMDJ1->UseFG = user;
        break;
    case ModGold:
        if (!MyGold1)
            MyGold1 = std::make_unique<TMyGold>();
        if (IsNew1) {
            MyGold1->Init();
            MyGold1->HourType = hourType;
        } else {
            MyGold1->Assign(CoreSoft->VojGold->MyGold());
        }
        MyGold1->UserGold = user;
        break;
    case ModSixz:
        if (!MySixz1)
            MySixz1 = std::make_unique<TMySixz>();
        if (IsNew1) {
            MySixz1->Init();
            MySixz1->HourType = hourType;
        } else {
            MySixz1->Assign(CoreSoft->VojSixz->MySixz());
        }
        MySixz1->UserSixz = user;
        break;
    default: break;
    }
}

// Adds the pages from top to bottom and sums their heights for SizeToPages. User pages are built
// on first use and kept, so their pointers are null until a form of that kind has been shown.
int TEditSSSFrame::ShowKindPage()
{
    const bool gold = NowEditType == TEditSSSType::DateGold || NowEditType == TEditSSSType::UserGold;
    const bool cmdj = NowEditType == TEditSSSType::DateCMDJ || NowEditType == TEditSSSType::UserCMDJ;
    int height = 0;
    // FitFlowYearList reads the label's visibility to learn whether the earth list shares the row,
    // so this has to run before it.
    DFLabel->setVisible(gold);
    DFCB->setVisible(gold);
    if (!cmdj)
        height += AddPage(MiscLayout);
    switch (NowEditType) {
    case TEditSSSType::UserCMDJ:
        if (!UserCMDJsFrame)
            UserCMDJsFrame = new TUserCMDJsFrame(ScaledLayout);
        return height + AddPage(UserCMDJsFrame);
    case TEditSSSType::UserGold:
        if (!UserGoldsFrame)
            UserGoldsFrame = new TUserGoldsFrame(ScaledLayout);
        return height + AddPage(UserGoldsFrame);
    case TEditSSSType::UserSixz:
        if (!UserSixzsFrame)
            UserSixzsFrame = new TUserSixzsFrame(ScaledLayout);
        return height + AddPage(UserSixzsFrame);
    // Without a working copy there is no date to edit, and the dates page is left out.
    default: return CastDate() ? height + ShowDatesPage(*CastDate()) : height;
    }
}

void TEditSSSFrame::FitFlowYearList()
{
    // The flow-year list shows its entries whole ("Auto" in English); the
    // earth list and its label, when shown, move along and keep what they
    // need, the earth list taking the rest of the row.
    QComboBox *flow = UserFlowYearDGCB;
    const int right = MiscLayout->width() - 4;
    if (!DFLabel->isVisibleTo(MiscLayout)) {
        // In a row 320 wide the right limit is 316, so the list at x 165 may take from 55 to 151.
        flow->resize(std::clamp(ComboNeed(flow), DesignedFlowYearWidth, right - flow->x()), flow->height());
        return;
    }
    const int label = DFLabel->fontMetrics().horizontalAdvance(DFLabel->text()) + 4;
    // With a right limit of 316, the list at 165, a label of 30 and an earth list needing 50, the
    // room is 316 - 165 - 2 - 30 - 50 = 69. A flow list needing 80 then gets 69, one needing 60
    // gets 60, and a room below 55 still leaves it 55.
    const int room = right - flow->x() - 2 - label - ComboNeed(DFCB);
    flow->resize(std::min(std::max(DesignedFlowYearWidth, ComboNeed(flow)), std::max(room, DesignedFlowYearWidth)),
                 flow->height());
    // QRect::right() is x + width - 1, so a flow list 69 wide ends at 233 and the label starts at
    // 236. A label of 30 ends at 265, and the earth list takes 316 - 265 = 51 from 266 on.
    DFLabel->setGeometry(flow->geometry().right() + 3, DFLabel->y(), label, DFLabel->height());
    DFCB->setGeometry(DFLabel->geometry().right() + 1, DFCB->y(), right - DFLabel->geometry().right(), DFCB->height());
}

void TEditSSSFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TEditSSSType Type1, bool IsNew1)
{
    AttachFrame(Caption1);
    IsNew = IsNew1;
    ClearPages();
    // The kind comes before CopyFromEngine and ShowKindPage, which both read it. The copy in turn
    // comes before ShowKindPage, which hands the copy's date to the dates page.
    NowEditType = Type1;
    SexLayout->setVisible(Module() == ModCMDJ);
    if (CoreSoft)
        CopyFromEngine(IsNew1);
    SizeToPages(ShowKindPage());
    // Without a working copy the form is treated as user-set, so the time zone button stays
    // hidden.
    const bool user = UserSet() || !WorkRecord();
    // A date-based cast derives its flow year when none is chosen.
    UserFlowYearDGCB->setItemText(0, user ? Term::Have.value(0) : Translate(QStringLiteral("Auto")));
    // Runs once the text of entry 0 is settled, because the fit measures it.
    FitFlowYearList();
    TimeZoneButton->setVisible(!user);
    // Needs the page ShowKindPage has built: OpToForm uses the user frames without testing their
    // pointers.
    OpToForm();
    FinishShow(std::move(DoClose1));
    ItemEdit->setFocus();
}

void TEditSSSFrame::OpToForm()
{
    TMyCastRecord *record = WorkRecord();
    if (!record)
        return;
    ItemEdit->setText(record->ItemText);
    if (Module() == ModCMDJ) {
        (MyCMDJ1->Sex != 0 ? SexSB1 : SexSB0)->setChecked(true);
        if (UserSet()) {
            // The page gets the working copy itself, so its own FormToOp writes there before the
            // copy goes to the engine.
            UserCMDJsFrame->SetMyCMDJ(MyCMDJ1.get());
            UserCMDJsFrame->OpToForm();
        } else if (DatesFrame) {
            DatesFrame->OpToForm();
        }
        return;
    }
    // Qi Men has returned above, so the record is a gold formula or six-ren one; the cast relies
    // on both deriving from TMyRenCast.
    auto *ren = static_cast<TMyRenCast *>(record);
    (ren->HourType == 1 ? HourTypeSB1 : HourTypeSB0)->setChecked(true);
    // Branches -1 to 11 become entries 0 to 12: -1 selects entry 0, branch 3 entry 4, and a value
    // out of range falls back to entry 0.
    UserFlowYearDGCB->setCurrentIndex(ren->UserFlowYearDG >= -1 && ren->UserFlowYearDG < 12 ? ren->UserFlowYearDG + 1
                                                                                            : 0);
    if (Module() == ModGold)
        DFCB->setCurrentIndex(MyGold1->DF >= 0 && MyGold1->DF < 12 ? MyGold1->DF : 0);
    if (!UserSet()) {
        if (DatesFrame)
            DatesFrame->OpToForm();
    } else if (Module() == ModGold) {
        UserGoldsFrame->SetMyGold(MyGold1.get());
        UserGoldsFrame->OpToForm();
    } else {
        UserSixzsFrame->SetMySixz(MySixz1.get());
        UserSixzsFrame->OpToForm();
    }
}

bool TEditSSSFrame::FormToOp()
{
    TMyCastRecord *record = WorkRecord();
    if (!record || !CoreSoft)
        return false;
    record->ItemText = ItemEdit->text();
    // The pages write into the working copy first. The Assign to the engine's record has to come
    // last, or it would miss their changes.
    if (!UserSet() && DatesFrame)
        DatesFrame->FormToOp();
    if (Module() == ModCMDJ) {
        // OpToForm shows a sex other than 0 as SexSB1, so it comes back as 1.
        MyCMDJ1->Sex = SexSB0->isChecked() ? 0 : 1;
        if (UserSet())
            UserCMDJsFrame->FormToOp();
        CoreSoft->VojCMDJ->MyCMDJ().Assign(*MyCMDJ1);
        return true;
    }
    auto *ren = static_cast<TMyRenCast *>(record);
    ren->HourType = HourTypeSB1->isChecked() ? 1 : 0;
    ren->UserFlowYearDG = UserFlowYearDGCB->currentIndex() - 1;
    if (Module() == ModGold) {
        MyGold1->DF = DFCB->currentIndex();
        if (UserSet())
            UserGoldsFrame->FormToOp();
        CoreSoft->VojGold->MyGold().Assign(*MyGold1);
    } else {
        if (UserSet())
            UserSixzsFrame->FormToOp();
        CoreSoft->VojSixz->MySixz().Assign(*MySixz1);
    }
    return true;
}
