// The house screen's menus and the inputs that change what the chart shows:
// the chart menu of each system, the period and angle menus, the script
// panel's place, the occupant and house-trigram lists, the house and flow
// dates, the house record, the burial person, the star pair and the chart
// options.
#include "screens/house/FrmHouse.h"

#include "screens/chart/VojChartOutput.h"
#include "screens/house/FrmHouseBir.h"
#include "screens/house/FrmCompass.h"
#include "screens/house/FrmHouseData.h"
#include "screens/house/FrmHouseDraw.h"
#include "screens/house/FrmList2.h"
#include "screens/house/VojSeatInput.h"
#include "screens/house/VojHouseOpPages.h"
#include "screens/chart/FrmDateAdj.h"
#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/main/VojModuleNames.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/html/FrmInputDate.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "calendar/stems/VojFatePalaces.h"
#include "charts/house/VojMpHouseO.h"
#include "core/modules/VojSoftConsts.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QToolButton>

#include <cmath>

namespace {
// Dereferences CoreSoft without a test, so callers must already know it exists. The close
// callbacks of the date, record, person and star frames test CoreSoft before they come here.
TVojHouse &HouseOfMenus()
{
    return *CoreSoft->VojHouse;
}

} // namespace

// Sender decides both the entries and the menu's Tag, and MenuChosen later uses that Tag to route
// the picked item: 10 period, 11 angle, 12 script place, 0 chart menu. A button that is none of
// the three named ones must carry its module number in its "Tag" property.
void THouseFrame::MenuFrameShow(QWidget *Sender)
{
    if (!CoreSoft)
        return;
    if (DateAdjFrame)
        DateAdjFrame->hide();
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->MenuClear();
    ClearMenuIDs();
    // Without a chart no draw entry is added, and this value then matches no item number, nor the
    // -1 of a menu closed without a choice.
    DrawMenuID = -999;
    // Read before the chart branch can switch NowVojSoft; the script place mark below uses it.
    const int module = CoreSoft->NowVojSoft;
    float width = 200;
    if (Sender == YunSB) {
        menu->ImageVisible(false);
        menu->AddMenu(Translate(QStringLiteral("YunDate")));
        // The date entry takes item 0, so each period's item number equals the period itself;
        // MenuFrameCloseYun relies on that.
        for (int n = 1; n <= 9; ++n)
            menu->AddMenu(FormatWord(Translate(QStringLiteral("SKYun")), {Term::BigNumC.value(n)}));
        menu->Tag = 10;
    } else if (Sender == AngleSB) {
        menu->ImageVisible(false);
        // MenuFrameCloseAngle goes by position: 2 is the toward angle, 3 the seat angle, 4 the
        // compass. Reordering these words means changing the tests there too.
        for (const char *key :
             {"mmInputST", "mmInputSeat24", "mmInputTowardAngle", "mmInputSeatAngle", "mmInputCompassAuto"})
            menu->AddMenu(Translate(QString::fromLatin1(key)));
        menu->Tag = 11;
    } else if (Sender == UserMpPosSB) {
        menu->ImageVisible(true);
        // The item position is what gets stored in UserMpPos, so the order of these three is part
        // of the saved settings.
        menu->AddMenu(Translate(QStringLiteral("mmUserMpPos0")));
        menu->AddMenu(Translate(QStringLiteral("mmUserMpPos1")), Translate(QStringLiteral("MenuOp")));
        menu->AddMenu(Translate(QStringLiteral("mmUserMpPos2")), Translate(QStringLiteral("MenuOp")));
        menu->Tag = 12;
        width = 240;
    } else {
        menu->ImageVisible(true);
        // The module switches as soon as its menu opens, not when an item is picked.
        // ChartMenuAction therefore rebuilds the chart even when the menu closes without a choice.
        CoreSoft->NowVojSoft = Sender->property("Tag").toInt();
        AddChartMenu(CoreSoft->NowVojSoft);
        menu->Tag = 0;
    }
    ShowMenuAt(Sender, width);
    const TSysOp &op = *CoreSoft->SysOp;
    if (menu->Tag == 12)
        menu->SetItemImageIndex(op.UserMpPos[std::size_t(module)], 0);
    else if (menu->Tag == 0)
        menu->SetItemImageIndex(op.LastMp[std::size_t(CoreSoft->NowVojSoft)], 0);
}

// MenuFrame must already exist, as Frame() does not create it the way Ensure() does. The view
// words go in first because ChartMenuAction stores the picked item number in LastMp as the view
// number; anything put before them would shift the saved views.
void THouseFrame::AddChartMenu(int Module)
{
    TMenuFrame *menu = MenuFrame.Frame();
    for (const QString &key : HouseViewWords(Module))
        menu->AddMenu(Translate(key));
    if (Module != ModHouseInter60)
        AddUserEntry();
    menu->AddMenu(QStringLiteral("-") + Translate(QStringLiteral("Func")));
    if (NowMp) {
        menu->AddMenu(Translate(QStringLiteral("mmDraw")));
        // MenuAll is read straight after the add so that it names the draw entry; an entry added
        // in between would take its place.
        DrawMenuID = menu->MenuAll;
    }
    AddOptionsEntry(CoreSoft->SysOp->WithMpOpSect(Translate(QStringLiteral("MenuOp"))));
    AddMemoEntry();
    AddPictureEntries();
}

void THouseFrame::MenuChosen(int Tag, int Index, bool ButtonDown)
{
    TSysOp &op = *CoreSoft->SysOp;
    const std::size_t module = std::size_t(CoreSoft->NowVojSoft);
    switch (Tag) {
    case 10: MenuFrameCloseYun(Index); break;
    case 11: MenuFrameCloseAngle(Index); break;
    case 12:
        // A menu closed without a choice gives a negative Index, which is stored as position 0.
        op.UserMpPos[module] = qMax(Index, 0);
        SaveScreenChoice();
        // With ButtonDown the script list opens instead, and the chart is rebuilt from
        // ScriptListClosed once a script is picked.
        if (ButtonDown)
            ProgListFrameShow(true);
        else
            BuildHouseChart();
        break;
    default: ChartMenuAction(Index, ButtonDown); break;
    }
}

void THouseFrame::MenuFrameCloseYun(int Index)
{
    if (Index == 0) {
        InputDateFrameShow(Translate(QStringLiteral("YunDate")), 10);
        return;
    }
    // Covers the menu closed without a choice: the house date stays as it was and the record is
    // not marked changed.
    if (Index < 1 || Index > 9)
        return;
    HouseOfMenus().MyHouse().HouseDate().SetYear(HousePeriodYear(Index));
    // The new year must be in the record before AccHouse runs, and the redraw comes last so that
    // it shows the result.
    HouseOfMenus().AccHouse();
    RefreshHouseChart();
    // Makes AskBeforeClose put the save question when the house belongs to a stored chart.
    HouseDataModify = true;
}

void THouseFrame::MenuFrameCloseAngle(int Index)
{
    if (Index == SeatListLines72 || Index == SeatListMountains24) {
        FillSeatList(SeatCB, Index, NowEdit);
        DropDownAt(AngleSB, SeatCB, 0);
    } else if (Index == 2 || Index == 3) {
        TowardTextClick(Index == 2);
    } else if (Index == 4) {
        CompassFrameShow();
    }
}

void THouseFrame::CompassFrameShow()
{
    TCompassFrame *frame = CompassFrame.Ensure();
    frame->ShowFrame(
        Translate(QStringLiteral("mmInputCompassAuto")), CoreSoft->SysOp->HeadingType,
        [this](QObject *) {
            TCompassFrame *compass = CompassFrame.Frame();
            DialogPanel->show();
            // The pointer is still read below, so this counts on the frame outliving the callback;
            // releasing it at once would leave ModalResult and SeatAngle dangling.
            CompassFrame.DeferRelease(this);
            if (compass && compass->ModalResult == mrOk)
                SetSeatAngle(compass->SeatAngle);
        },
        QString());
    DialogPanel->hide();
}

// The shared actions get the first look at Index; what they don't take is the draw entry, a closed
// menu, the script entry or, last, a view number.
void THouseFrame::ChartMenuAction(int Index, bool ButtonDown)
{
    TSysOp &op = *CoreSoft->SysOp;
    const std::size_t module = std::size_t(CoreSoft->NowVojSoft);
    if (CommonMenuAction(Index) || OptionsOrMemoMenuAction(Index, ButtonDown, HouseToolLayout))
        return;
    if (Index == DrawMenuID) {
        HouseDrawFrameShow();
    } else if (Index < 0) {
        // No choice was made, but MenuFrameShow may have switched to another module, so the chart
        // on screen has to follow it.
        BuildHouseChart();
    } else if (Index == UserMenuID && ButtonDown) {
        // Set before the list opens: ScriptListClosed switches LastMp to the script view only
        // while this position is 0.
        op.UserMpPos[module] = 0;
        ProgListFrameShow(true);
    } else {
        op.LastMp[module] = Index;
        SaveScreenChoice();
        BuildHouseChart();
    }
}

void THouseFrame::TowardTextClick(bool Toward)
{
    AskAngle(Toward);
}

// Offers the present angle as the starting text. A seat of 200 asked as a toward angle gives 380,
// taken modulo 360 to 20. The answer goes to SetSeatAngle with no half turn, so AskSeatAngle has
// to hand back a seat angle for either question.
void THouseFrame::AskAngle(bool Toward)
{
    const double seat = SeatAngle();
    AskSeatAngle(this, Toward, FloatText(Toward ? FloatMod(seat + 180, 360) : seat),
                 [this](double Seat) { SetSeatAngle(Seat); });
}

// With no occupants there is nothing to list, so the house record opens instead. Otherwise the
// rows follow the order of MyDataList, because UserBJCBChange uses the row as an index into it.
void THouseFrame::UserBJSBClick()
{
    const TMyHouse &house = HouseOfMenus().MyHouse();
    if (house.MyDataList.empty()) {
        HouseDataFrameShow();
        return;
    }
    // Clearing and filling the combo box changes its current index, and UserBJCBChange would take
    // that for a user's choice without this flag.
    NowEdit = true;
    UserBJCB->clear();
    for (const auto &person : house.MyDataList) {
        QString item = OccupantYearText(*CoreSoft->SysOp, person->FateDate()) + LifeTrigramText(person->Tag);
        if (!person->NameSrc.isEmpty())
            item += QStringLiteral(" (") + person->NameSrc + QLatin1Char(')');
        UserBJCB->addItem(item);
    }
    // This extra row sits just past the last person, which UserBJCBChange reads as no occupant.
    UserBJCB->addItem(Translate(QStringLiteral("ShowBJDivin")));
    NowEdit = false;
    DropDownAt(UserBJSB, UserBJCB, 320);
}

void THouseFrame::UserBJCBChange(int Index)
{
    if (NowEdit)
        return;
    TVojHouse &house = HouseOfMenus();
    const auto &people = house.MyHouse().MyDataList;
    // With three people, rows 0 to 2 are persons and row 3 is the extra entry, which resets both
    // fields to -1. The choice is kept in TVojHouse and not in the house record, so
    // HouseDataModify stays untouched.
    if (Index < 0 || Index >= int(people.size())) {
        house.UserBJ_Bir = -1;
        house.UserBJ = -1;
    } else {
        house.UserBJ_Bir = Index;
        house.UserBJ = Divin8ToSeat8(people[std::size_t(Index)]->Tag);
    }
    house.AccBJ();
    RefreshHouseChart();
}

void THouseFrame::MyBJDivinSBClick()
{
    NowEdit = true;
    // With no row selected, picking the same trigram as last time still counts as a change of
    // index. The flag keeps this reset itself from being handled.
    MyBJDivinCB->setCurrentIndex(-1);
    NowEdit = false;
    DropDownAt(MyBJDivinSB, MyBJDivinCB, 320);
}

void THouseFrame::MyBJDivinCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    HouseDataModify = true;
    TVojHouse &house = HouseOfMenus();
    house.UserBJ_Bir = -1;
    house.UserBJ = -1;
    // Row 0 stores -1 and row 1 stores 0. The occupant choice is dropped first, so AccBJ works
    // with this value and no selected person.
    house.MyHouse().MyBJDivin = Index - 1;
    house.AccBJ();
    RefreshHouseChart();
}

// Tag1 selects the date to edit: 10 the house date, 11 the flow date; other values are ignored. It
// travels on the frame as a property, so the callback knows which date to write.
void THouseFrame::InputDateFrameShow(const QString &Caption1, int Tag1)
{
    TMyHouse &house = HouseOfMenus().MyHouse();
    if (Tag1 != 10 && Tag1 != 11)
        return;
    TInputDateFrame *frame = InputDateFrame.Ensure();
    frame->setProperty("Tag", Tag1);
    frame->ShowFrame(
        Caption1,
        [this](QObject *) {
            TInputDateFrame *input = InputDateFrame.Frame();
            DialogPanel->show();
            InputDateFrame.DeferRelease(this);
            if (!input || input->ModalResult != mrOk || !CoreSoft)
                return;
            const int tag = input->property("Tag").toInt();
            TMyHouse &record = HouseOfMenus().MyHouse();
            (tag == 10 ? record.HouseDate() : record.FlowDate()).Assign(*input->InputVojDate);
            HouseOfMenus().AccHouse();
            RefreshHouseChart();
            // A new flow date redraws the chart but does not lead to a save question.
            if (tag == 10)
                HouseDataModify = true;
        },
        Tag1 == 10 ? house.HouseDate() : house.FlowDate());
    DialogPanel->hide();
}

void THouseFrame::HouseDataFrameShow()
{
    THouseDataFrame *frame = HouseDataFrame.Ensure();
    // The frame edits its own copy, which goes back into the record only on OK; any other close
    // leaves the house as it was.
    frame->MyHouseTemp->Assign(HouseOfMenus().MyHouse());
    frame->ShowFrame(Translate(QStringLiteral("HouseData")), [this](QObject *) {
        THouseDataFrame *data = HouseDataFrame.Frame();
        DialogPanel->show();
        HouseDataFrame.DeferRelease(this);
        if (!data || data->ModalResult != mrOk || !CoreSoft)
            return;
        HouseOfMenus().MyHouse().Assign(*data->MyHouseTemp);
        HouseDataModify = true;
        RefreshHouseChart();
    });
    DialogPanel->hide();
}

void THouseFrame::HouseBirFrameShow()
{
    THouseBirFrame *frame = HouseBirFrame.Ensure();
    // Edits a copy, as the house record frame does, and AccHouse runs after an OK because the
    // chart has to be worked out for the new person.
    frame->MyDataTemp->Assign(HouseOfMenus().MyHouse().Inter60MyData());
    frame->ShowFrame(Translate(QStringLiteral("InterBir")), [this](QObject *) {
        THouseBirFrame *bir = HouseBirFrame.Frame();
        DialogPanel->show();
        HouseBirFrame.DeferRelease(this);
        if (!bir || bir->ModalResult != mrOk || !CoreSoft)
            return;
        HouseOfMenus().MyHouse().Inter60MyData().Assign(*bir->MyDataTemp);
        HouseDataModify = true;
        HouseOfMenus().AccHouse();
        RefreshHouseChart();
    });
    DialogPanel->hide();
}

// Fills the frame's inputs before ShowFrame, as that frame requires. For the square plan a
// direction number of 3 gives a base angle of 135 degrees. On closing, HouseDrawModify counts and
// not the modal result, so a changed drawing marks the house as changed however the frame was
// left.
void THouseFrame::HouseDrawFrameShow()
{
    THouseDrawFrame *frame = HouseDrawFrame.Ensure();
    const double angle = HouseOfMenus().Angle();
    // The luopan turns as a whole; the square plan only knows its eight
    // directions.
    frame->BaseAngle = isO ? angle : GetAngleDirection8(angle) * 45.0;
    frame->isO = isO;
    frame->HouseBitmap = HouseDrawPicture();
    frame->ShowFrame(QString(), [this](QObject *) {
        THouseDrawFrame *draw = HouseDrawFrame.Frame();
        DialogPanel->show();
        HouseDrawFrame.DeferRelease(this);
        if (draw && draw->HouseDrawModify)
            HouseDataModify = true;
    });
    DialogPanel->hide();
}

// Returns a null image when there is no chart. The overlay is drawn from the same NowMp that the
// screen shows, so the screen's chart is refreshed afterwards.
QImage THouseFrame::HouseDrawPicture()
{
    if (!NowMp)
        return QImage();
    ShowWaitIndicator();
    const QImage picture = ChartOverlayPicture(*NowMp, Luopan(), SeatAngle());
    RefreshHouseChart();
    HideWaitIndicator();
    return picture;
}

// Moves List onto Anchor's top left corner, in the coordinates of List's parent, which must be an
// ancestor of Anchor for mapTo. Width is a minimum for the popup before font scaling: 320 at a
// scale of 1.5 gives 480, and 0 sets no minimum.
void THouseFrame::DropDownAt(QWidget *Anchor, QComboBox *List, int Width)
{
    if (Anchor && List->parentWidget())
        List->move(Anchor->mapTo(List->parentWidget(), QPoint(0, 0)));
    const float scale = CoreSoft && CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    List->view()->setMinimumWidth(Width > 0 ? int(std::lround(Width * scale)) : 0);
    DropDownUnder(List, nullptr);
}

void THouseFrame::List2FrameShow()
{
    TList2Frame *frame = List2Frame.Ensure();
    frame->ShowFrame(
        Translate(QStringLiteral("SKSeatToward")),
        [this](QObject *) {
            TList2Frame *pair = List2Frame.Frame();
            show();
            List2Frame.DeferRelease(this);
            if (!pair || pair->ModalResult != mrOk || !CoreSoft)
                return;
            TMyHouse &house = HouseOfMenus().MyHouse();
            // Row 0 stands for no star and, like a missing selection, is stored as -1; row 5 is
            // stored as 5.
            const auto star = [](int Row) { return Row <= 0 ? -1 : Row; };
            house.MySKSeat = star(pair->ListView1->currentRow());
            house.MySKToward = star(pair->ListView2->currentRow());
            HouseDataModify = true;
            HouseOfMenus().AccHouse();
            RefreshHouseChart();
        },
        0);
    const TMyHouse &house = HouseOfMenus().MyHouse();
    // The reverse of the mapping above: a stored -1 selects row 0.
    frame->ListView1->setCurrentRow(qMax(house.MySKSeat, 0));
    frame->ListView2->setCurrentRow(qMax(house.MySKToward, 0));
    // The star lists take the whole screen's place, not only its body.
    hide();
}

// The module is read once, so caption, option page and colour belong together. Only an OK
// recalculates the house and redraws it.
void THouseFrame::SysOpFrameShow()
{
    const int module = CoreSoft->NowVojSoft;
    TSysOpFrame *frame = SysOpFrame.Ensure();
    frame->ShowFrame(
        ModuleCaption(module, Translate(QStringLiteral("Option")), CoreSoft->SysOp->LangID),
        [this](QObject *) {
            TSysOpFrame *options = SysOpFrame.Frame();
            DialogPanel->show();
            SysOpFrame.DeferRelease(this);
            if (!options || options->ModalResult != mrOk || !CoreSoft)
                return;
            HouseOfMenus().AccHouse();
            RefreshHouseChart();
        },
        module, GlobalLang ? GlobalLang->ConvertC2C(HouseOpPage(module), false) : HouseOpPage(module),
        ModuleTable[std::size_t(module)].Color, false);
    DialogPanel->hide();
}

void THouseFrame::OptionsChanged()
{
    // Redraws from the house as already calculated; unlike the OK of the option frame, it does not
    // run AccHouse.
    RefreshHouseChart();
}

bool THouseFrame::ShowOptionPage()
{
    SysOpFrameShow();
    return true;
}
