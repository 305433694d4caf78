/*
 * Lets the user set a cast through four pillars held by the page and the lists below them.
 * SetRecord derives the pillars, OpToForm fills the lists and FormToOp writes both back, so they
 * are called in that order. The gold page uses these transfers unchanged, while the six-ren page
 * extends them with two lists that reset each other, guarded by NowEdit.
 */
#include "screens/divination/FrmUserRens.h"

#include "screens/divination/VojUserBoardEntries.h"
#include "screens/chart/FrmFG4s.h"

#include "engines/gold/VojMyGold.h"
#include "engines/sixz/VojMySixz.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"

#include <QComboBox>
#include <QLabel>

namespace {
constexpr int RenListTop = 112;
constexpr int RenListStep = 46;

// A value outside 0..Count-1 falls back to the first entry: with Count 13, 12 stays 12 but 13 and
// -1 give 0.
int RenListIndex(int Value, int Count)
{
    return Value >= 0 && Value < Count ? Value : 0;
}
} // namespace

TUserRenFrame::TUserRenFrame(const QString &Name, int Height, QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(Name);
    resize(320, Height);
    FGRectangle = new QWidget(this);
    FGRectangle->setObjectName(QStringLiteral("FGRectangle"));
    FGRectangle->setGeometry(10, 2, 300, 104);
    FG4sFrame = new TFG4sFrame(FGRectangle);
    FG4sFrame->move(0, 0);
    UserMonthGenCB = AddRow(0, QStringLiteral("UserMonthGen"), UserMonthGenLabel, QStringLiteral("自訂月將:"));
    FG4sFrame->SetPillars(MyP4);
}

// MyP4 is a member and is destroyed before the QWidget base deletes the child frame, which would
// otherwise be left with pointers to dead pillars.
TUserRenFrame::~TUserRenFrame()
{
    FG4sFrame->Pillar4_.fill(nullptr);
}

QComboBox *TUserRenFrame::AddRow(int Row, const QString &Name, QLabel *&Label, const QString &Text)
{
    // Row 2 starts at 112 + 2 * 46 = 204 and ends at 244, so a page with more rows needs a larger
    // Height.
    const int y = RenListTop + Row * RenListStep;
    Label = new QLabel(Text, this);
    Label->setObjectName(Name + QStringLiteral("Label"));
    Label->setGeometry(10, y, 120, 40);
    auto *list = new QComboBox(this);
    list->setObjectName(Name + QStringLiteral("CB"));
    list->setGeometry(135, y, 175, 40);
    return list;
}

void TUserRenFrame::SetRecord(TMyRenCast *Record)
{
    Record_ = Record;
    if (!Record_)
        return;
    MyP4[PillarYear].SetFG(Record_->UserYearFG);
    MyP4[PillarMonth] = RenMonthPillar(Record_->UserYearFG, Record_->UserMonthDG);
    MyP4[PillarDay].SetFG(Record_->UserDayFG);
    MyP4[PillarHour] = RenHourPillar(Record_->UserDayFG, Record_->UserHourDG);
    FG4sFrame->SetPillars(MyP4);
}

void TUserRenFrame::OpToForm()
{
    if (!Record_)
        return;
    FG4sFrame->OpToForm();
    UserMonthGenCB->setCurrentIndex(RenListIndex(Record_->UserMonthGen, 12));
}

void TUserRenFrame::FormToOp()
{
    if (!Record_)
        return;
    // A stem given to the month or hour is not kept: the next showing
    // derives it again.
    Record_->UserYearFG = MyP4[PillarYear].FG();
    Record_->UserMonthDG = MyP4[PillarMonth].DG();
    Record_->UserDayFG = MyP4[PillarDay].FG();
    Record_->UserHourDG = MyP4[PillarHour].DG();
    Record_->UserMonthGen = UserMonthGenCB->currentIndex();
}

TUserGoldsFrame::TUserGoldsFrame(QWidget *AOwner) : TUserRenFrame(QStringLiteral("UserGoldsFrame"), 207, AOwner)
{
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Entries after the translation, which would read them as simplified text.
    UserMonthGenCB->addItems(Term::Bran.mid(0, 12));
}

void TUserGoldsFrame::SetMyGold(TMyGold *MyGold1)
{
    SetRecord(MyGold1);
}

TUserSixzsFrame::TUserSixzsFrame(QWidget *AOwner) : TUserRenFrame(QStringLiteral("UserSixzsFrame"), 282, AOwner)
{
    UserTGGodCB = AddRow(1, QStringLiteral("UserTGGod"), UserTGGodLabel, QStringLiteral("自訂干上神:"));
    UserLayoutNumCB = AddRow(2, QStringLiteral("UserLayoutNum"), UserLayoutNumLabel, QStringLiteral("自訂局數:"));
    if (GlobalLang)
        GlobalLang->Translate(this);
    UserMonthGenCB->addItems(Term::Bran.mid(0, 12));
    UserTGGodCB->addItem(Term::Have.value(0));
    UserTGGodCB->addItems(Term::Bran.mid(0, 12));
    UserLayoutNumCB->addItems(UserLayoutNumEntries());
    // Connected only after the lists are filled, because the first item added to an empty combo
    // box moves its index from -1 to 0 and would run these handlers.
    connect(UserTGGodCB, &QComboBox::currentIndexChanged, this, &TUserSixzsFrame::UserTGGodCBChange);
    connect(UserLayoutNumCB, &QComboBox::currentIndexChanged, this, &TUserSixzsFrame::UserLayoutNumCBChange);
}

void TUserSixzsFrame::SetMySixz(TMySixz *MySixz1)
{
    MySixz_ = MySixz1;
    SetRecord(MySixz1);
}

void TUserSixzsFrame::OpToForm()
{
    TUserRenFrame::OpToForm();
    if (!MySixz_)
        return;
    // Without the flag, loading one list would run its handler and could reset the other, so a
    // record holding both values would not be shown as stored.
    NowEdit = true;
    // Entry 0 stands for -1 in both lists, so a stored 3 shows at index 4 and FormToOp subtracts
    // the 1 again.
    UserTGGodCB->setCurrentIndex(RenListIndex(MySixz_->UserTGGod + 1, 13));
    UserLayoutNumCB->setCurrentIndex(RenListIndex(MySixz_->UserLayoutNum + 1, 13));
    NowEdit = false;
}

void TUserSixzsFrame::FormToOp()
{
    TUserRenFrame::FormToOp();
    if (!MySixz_)
        return;
    MySixz_->UserTGGod = UserTGGodCB->currentIndex() - 1;
    MySixz_->UserLayoutNum = UserLayoutNumCB->currentIndex() - 1;
}

void TUserSixzsFrame::UserTGGodCBChange()
{
    if (NowEdit)
        return;
    // Resetting the other list fires that list's own handler, which without the flag would in turn
    // clear the choice just made here.
    NowEdit = true;
    UserLayoutNumCB->setCurrentIndex(0);
    NowEdit = false;
}

void TUserSixzsFrame::UserLayoutNumCBChange()
{
    if (NowEdit)
        return;
    NowEdit = true;
    UserTGGodCB->setCurrentIndex(0);
    NowEdit = false;
}
