/*
 * Edits one house record together with its place and its occupants. ShowFrame fills the controls
 * from MyHouseTemp, which must hold the wanted record by then, and OkButtonClick writes the typed
 * fields back before the frame closes. The place travels through VojTimeZone1, which is shared
 * with the place frame, while the occupant list is rebuilt from MyDataList. The sub-frames answer
 * through close callbacks, so what they were opened for is kept in between: HouseBirIndex for the
 * person form, the Tag and Row properties for the delete question.
 */
#include "screens/house/FrmHouseData.h"

#include "screens/house/FrmHouseBir.h"
#include "screens/house/VojHouseViews.h"
#include "screens/chart/FrmLL.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/zone/VojTimeZone.h"
#include "core/soft/VojSoft.h"
#include "engines/house/VojMyHouse.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The small sign beside each occupant: the sex word on a coloured disc.
QPixmap HouseSexPicture(int Sex)
{
    // 28 by 28 is also the icon size the constructor gives BirListView, so the sign is shown
    // unscaled.
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(Sex == 0 ? 0xFFC0406A : 0xFF3A6FC0));
    painter.setPen(Qt::NoPen);
    // Pulled in by one pixel on each side so that the smoothed edge is not cut off at the border
    // of the pixmap.
    painter.drawEllipse(picture.rect().adjusted(1, 1, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, Term::Sex.value(Sex));
    return picture;
}
} // namespace

THouseDataFrame::THouseDataFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("HouseDataFrame"), TFrameShowType::RatioMax1, 320, 480, AOwner),
      MyHouseTemp(std::make_unique<TMyHouse>()), VojTimeZone1(std::make_unique<TVojTimeZone>())
{
    // Drawn once and reused by the list rows. Slot 0 is for sex 0 and slot 1 for any other value,
    // the same split ShowBirList makes.
    SexBitmap = {HouseSexPicture(0), HouseSexPicture(1)};
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    bar->AddCancelOk(CancelButton, OkButton);
    auto *fields = new QWidget(DialogPanel);
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(6, 4, 6, 4);
    // Builds one labelled line of the grid and hands the new field back through Edit. The label's
    // object name is derived from the field's, so "TelEdit" gives "TelLabel"; a name without
    // "Edit" in it would leave both with the same name.
    const auto edit = [&](QLineEdit *&Edit, const char *Name, const char *Label, const char *Prompt, int Row) {
        auto *label = new QLabel(QString::fromUtf8(Label), fields);
        label->setObjectName(QString::fromLatin1(Name).replace(QStringLiteral("Edit"), QStringLiteral("Label")));
        Edit = new QLineEdit(fields);
        Edit->setObjectName(QString::fromLatin1(Name));
        Edit->setPlaceholderText(QString::fromUtf8(Prompt));
        grid->addWidget(label, Row, 0);
        grid->addWidget(Edit, Row, 1);
    };
    edit(ItemEdit, "ItemEdit", "名稱:", "請輸入項目名稱", 0);
    edit(TelEdit, "TelEdit", "電話:", "請輸入電話號碼", 1);
    edit(AddressEdit, "AddressEdit", "地址:", "請輸入地址", 2);
    // The address and its coordinates have to change together, so typing is shut off and the field
    // takes no focus.
    AddressEdit->setReadOnly(true);
    AddressEdit->setFocusPolicy(Qt::NoFocus);
    TimeZoneButton = new QToolButton(fields);
    TimeZoneButton->setObjectName(QStringLiteral("TimeZoneButton"));
    TimeZoneButton->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    TimeZoneButton->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(TimeZoneButton, 2, 2);
    LLText = new QLabel(fields);
    LLText->setObjectName(QStringLiteral("LLText"));
    grid->addWidget(LLText, 3, 1, 1, 2);

    auto *buttons = new QWidget(DialogPanel);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(6, 0, 6, 0);
    auto *birLabel = new QLabel(QStringLiteral("人員"), buttons);
    birLabel->setObjectName(QStringLiteral("BirLabel"));
    // The stretch factor gives the label the spare width, which pushes the five buttons to the
    // right.
    row->addWidget(birLabel, 1);
    const auto button = [&](QToolButton *&Button, const char *Name, const char *Text) {
        Button = new QToolButton(buttons);
        Button->setObjectName(QString::fromLatin1(Name));
        Button->setText(QString::fromUtf8(Text));
        Button->setMinimumSize(40, 32);
        row->addWidget(Button);
    };
    button(BirAddSB, "BirAddSB", "加");
    button(BirDelSB, "BirDelSB", "刪");
    button(BirEditSB, "BirEditSB", "改");
    button(BirUpSB, "BirUpSB", "▲");
    button(BirDownSB, "BirDownSB", "▼");
    BirListView = new QListWidget(DialogPanel);
    BirListView->setObjectName(QStringLiteral("BirListView"));
    BirListView->setIconSize(QSize(28, 28));

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(fields);
    layout->addWidget(buttons);
    layout->addWidget(BirListView, 1);

    connect(OkButton, &QToolButton::clicked, this, &THouseDataFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &THouseDataFrame::CancelButtonClick);
    connect(TimeZoneButton, &QToolButton::clicked, this, &THouseDataFrame::LLFrameShow);
    AddressEdit->installEventFilter(this);
    // Both signals are needed: a click on the row that is already current changes no row number,
    // and a move by keyboard is no click.
    connect(BirListView, &QListWidget::itemClicked, this, &THouseDataFrame::ShowBirButtons);
    connect(BirListView, &QListWidget::currentRowChanged, this, &THouseDataFrame::ShowBirButtons);
    connect(BirAddSB, &QToolButton::clicked, this, &THouseDataFrame::BirAddSBClick);
    connect(BirEditSB, &QToolButton::clicked, this, &THouseDataFrame::BirEditSBClick);
    connect(BirDelSB, &QToolButton::clicked, this, &THouseDataFrame::BirDelSBClick);
    connect(BirUpSB, &QToolButton::clicked, this, [this] { BirMoveClick(-1); });
    connect(BirDownSB, &QToolButton::clicked, this, [this] { BirMoveClick(1); });
    BackButton = CancelButton;
    TranslateFrame();
}

THouseDataFrame::~THouseDataFrame() = default;

// The address changes only through the place frame, so a tap on the
// read-only field opens it like the button beside it.
bool THouseDataFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    // Acts on the release and returns true, so the field itself does not handle that event any
    // more.
    if (Watched == AddressEdit && Event->type() == QEvent::MouseButtonRelease) {
        LLFrameShow();
        return true;
    }
    return TVojFrame::eventFilter(Watched, Event);
}

// The fields are filled before FinishShow, and the focus is set last, on the item name.
void THouseDataFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    const bool light = CoreSoft && CoreSoft->IsStyleLight;
    ApplyLightListTheme(BirListView, ListThemeGreen);
    LLText->setStyleSheet(
        QStringLiteral("color: %1;").arg(light ? QStringLiteral("#0000FF") : QStringLiteral("#FFFF00")));
    MyHouseToForm();
    FinishShow(std::move(DoClose1));
    ItemEdit->setFocus();
}

void THouseDataFrame::MyHouseToForm()
{
    // The coordinates reach VojTimeZone1 through the record, the place name is set separately from
    // Address. ShowLLText below reads the zone object, so this has to come first.
    MyHouseTemp->SaveToVojTimeZone(*VojTimeZone1);
    VojTimeZone1->Location().SetToponym(MyHouseTemp->Address);
    ItemEdit->setText(MyHouseTemp->ItemText);
    TelEdit->setText(MyHouseTemp->Tel);
    AddressEdit->setText(MyHouseTemp->Address);
    ShowLLText();
    ShowBirList(-1);
}

// Reads VojTimeZone1 and not the record, so the zone object must be up to date before the call.
void THouseDataFrame::ShowLLText()
{
    const TVojLocation &place = VojTimeZone1->Location();
    LLText->setText(place.Longitude().DisplayAngle() + QStringLiteral(" , ") + place.Latitude().DisplayAngle());
}

// Also called from LLFrameClose, so a name or telephone typed before the place was chosen enters
// the record at that point as well.
void THouseDataFrame::FormToMyHouse()
{
    // The address changes only through the place frame.
    MyHouseTemp->ItemText = ItemEdit->text();
    MyHouseTemp->Tel = TelEdit->text();
    ShowLLText();
}

// Rebuilds the list from MyDataList, keeping row numbers equal to indexes in it; the edit, move
// and delete steps rely on that. A SelIndex outside the list, such as -1, leaves nothing chosen.
void THouseDataFrame::ShowBirList(int SelIndex)
{
    // Blocked while the list is emptied and refilled, or ShowBirButtons would run on a half-built
    // list. It is called once by hand at the end instead.
    BirListView->blockSignals(true);
    BirListView->clear();
    for (const auto &person : MyHouseTemp->MyDataList) {
        const QString detail = CoreSoft ? OccupantYearText(*CoreSoft->SysOp, person->FateDate()) : QString();
        // The name stands alone before the line break, because BirDelSBClick cuts the text there
        // to get the name for its question.
        auto *item = new QListWidgetItem(QIcon(SexBitmap[person->Sex != 0 ? 1 : 0]),
                                         person->NameSrc + QLatin1Char('\n') + detail + LifeTrigramText(person->Tag));
        BirListView->addItem(item);
    }
    if (SelIndex >= 0 && SelIndex < BirListView->count())
        BirListView->setCurrentRow(SelIndex);
    else
        BirListView->setCurrentRow(-1);
    BirListView->blockSignals(false);
    ShowBirButtons();
}

void THouseDataFrame::ShowBirButtons()
{
    const int row = BirListView->currentRow();
    // A current row alone is not enough: the item must be selected too, as a list can have a
    // current row that is not highlighted.
    const bool selected = row >= 0 && BirListView->currentItem() && BirListView->currentItem()->isSelected();
    BirEditSB->setEnabled(selected);
    BirDelSB->setEnabled(selected);
    // With three people, row 0 can go down but not up, and row 2 up but not down.
    BirUpSB->setEnabled(selected && row > 0);
    BirDownSB->setEnabled(selected && row < BirListView->count() - 1);
}

void THouseDataFrame::OkButtonClick()
{
    // Has to come before CloseFrame, whose callback may already read MyHouseTemp.
    FormToMyHouse();
    DialogPanel->setFocus();
    CloseFrame(mrOk);
}

void THouseDataFrame::CancelButtonClick()
{
    DialogPanel->setFocus();
    CloseFrame(mrCancel);
}

void THouseDataFrame::BirAddSBClick()
{
    // -1 marks a new person: the form then starts from Init, and OK appends an occupant.
    HouseBirIndex = -1;
    HouseBirFrameShow();
}

void THouseDataFrame::BirEditSBClick()
{
    HouseBirIndex = BirListView->currentRow();
    if (HouseBirIndex >= 0)
        HouseBirFrameShow();
}

// Hands the person form its own copy of the data, so the occupant stays untouched until
// HouseBirFrameClose sees OK.
void THouseDataFrame::HouseBirFrameShow()
{
    THouseBirFrame *frame = HouseBirFrame.Ensure();
    auto &people = MyHouseTemp->MyDataList;
    if (HouseBirIndex < 0 || HouseBirIndex >= int(people.size()))
        frame->MyDataTemp->Init();
    else
        frame->MyDataTemp->Assign(*people[std::size_t(HouseBirIndex)]);
    frame->ShowFrame(Translate(QStringLiteral("HouseBir")), [this](QObject *) { HouseBirFrameClose(); });
}

void THouseDataFrame::HouseBirFrameClose()
{
    THouseBirFrame *frame = HouseBirFrame.Frame();
    // The release is deferred, so the frame can still be read below, but the person has to be
    // copied out within this call.
    HouseBirFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk)
        return;
    auto &people = MyHouseTemp->MyDataList;
    // Repeats the test made on opening, so the same index leads to the same choice between adding
    // and replacing.
    if (HouseBirIndex < 0 || HouseBirIndex >= int(people.size()))
        MyHouseTemp->AddOccupant().Assign(*frame->MyDataTemp);
    else
        people[std::size_t(HouseBirIndex)]->Assign(*frame->MyDataTemp);
    // Runs between the copy and the redraw, so the list shows the people as they stand after it.
    MyHouseTemp->AccHouseBirDivin();
    ShowBirList(-1);
}

void THouseDataFrame::BirDelSBClick()
{
    QListWidgetItem *item = BirListView->currentItem();
    if (!item)
        return;
    TMessageDlgFrame *frame = MessageDlgFrame.Ensure();
    frame->setProperty("Tag", 10);
    // The row is noted on the dialog itself, so the answer applies to the person asked about even
    // if the current row has moved meanwhile.
    frame->setProperty("Row", BirListView->currentRow());
    frame->ShowFrame(
        FormatWord(Translate(QStringLiteral("DBDelDlg")), {item->text().section(QLatin1Char('\n'), 0, 0)}),
        [this](QObject *) { MessageDlgFrameClose(); }, mbOK | mbCancel, 140, 0);
}

void THouseDataFrame::MessageDlgFrameClose()
{
    TMessageDlgFrame *frame = MessageDlgFrame.Frame();
    MessageDlgFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk || frame->property("Tag").toInt() != 10)
        return;
    // Checked against the list again before use, since the question was answered some time after
    // the row was noted.
    const int row = frame->property("Row").toInt();
    auto &people = MyHouseTemp->MyDataList;
    if (row < 0 || row >= int(people.size()))
        return;
    people.erase(people.begin() + row);
    // takeItem hands the item over to the caller, so it has to be deleted here. Record and row go
    // together to keep the indexes matching.
    delete BirListView->takeItem(row);
    BirListView->setCurrentRow(-1);
    ShowBirButtons();
}

// Step is -1 for up and 1 for down.
void THouseDataFrame::BirMoveClick(int Step)
{
    const int row = BirListView->currentRow();
    const int other = row + Step;
    auto &people = MyHouseTemp->MyDataList;
    // The row needs its own test: with nothing chosen, row is -1 and a step of 1 gives 0, which
    // would pass as a valid target.
    if (row < 0 || other < 0 || other >= int(people.size()))
        return;
    // Exchanges the two list entries and not the contents of the records. The moved person stays
    // selected, so repeated clicks carry it further.
    std::swap(people[std::size_t(row)], people[std::size_t(other)]);
    ShowBirList(other);
}

void THouseDataFrame::LLFrameShow()
{
    // Refreshed from the record on each opening, so the place frame starts from the record's
    // coordinates and not from what an earlier, cancelled visit may have left.
    MyHouseTemp->SaveToVojTimeZone(*VojTimeZone1);
    LLFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("InputAddress")), [this](QObject *) { LLFrameClose(); }, VojTimeZone1.get(), false);
}

void THouseDataFrame::LLFrameClose()
{
    TLLFrame *frame = LLFrame.Frame();
    LLFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk)
        return;
    // The place frame worked on VojTimeZone1 directly; name and coordinates enter the record here,
    // after OK. FormToMyHouse then redraws the coordinates.
    MyHouseTemp->Address = VojTimeZone1->Location().Toponym();
    AddressEdit->setText(MyHouseTemp->Address);
    MyHouseTemp->LoadFromVojTimeZone(*VojTimeZone1);
    FormToMyHouse();
}
