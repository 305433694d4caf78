/*
 * Edits a cast record in a private copy and hands it to the engine when the form is accepted.
 * ShowFrame fills the copy with CopyFromEngine, builds the page for the chosen way of casting,
 * then loads the controls with OpToForm; FormToOp goes the other way and assigns the copy to the
 * engine's record. The current module decides which record is used: ModDivin and ModPlum share
 * CustomMyDivin_ and the cast pages, while the two date-only modules have a dates page and leave
 * that pointer null. The record's GetType links the steps, since the page to load and to read is
 * found from it.
 */
#include "screens/divination/FrmEditDivin.h"

#include "screens/divination/FrmDivin3.h"
#include "screens/divination/FrmDivin6.h"
#include "screens/divination/FrmDivinText.h"
#include "screens/divination/FrmDivins.h"
#include "screens/divination/FrmInputFG4.h"
#include "screens/divination/VojDivinInput.h"
#include "screens/divination/VojDivinModules.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/html/FrmDates.h"
#include "shell/html/FrmInputDate.h"
#include "shell/html/VojFrameBars.h"

#include "calendar/date/VojDate.h"
#include "core/soft/VojSoft.h"
#include "engines/card/VojMyGvDivin.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangStr.h"
#include "foundation/lang/VojLangWords.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Holds the date button, which ends at 46, and the item row from 50 to 94.
constexpr int EditDivinDataHeight = 96;
constexpr int EditDivinUseGodCount = 7;
// The module number that selects MyGvDivin1, compared with NowVojSoft in the same way as
// ModBgDivin.
constexpr int EditDivinGvModule = 22;

// GetType of a six-line cast by the way of casting (-1: not a six-line way).
int DivinGetTypeOf(TEditDivinType Type1)
{
    switch (Type1) {
    case TEditDivinType::Divin6: return 0;
    case TEditDivinType::Num: return 1;
    case TEditDivinType::Time: return 2;
    case TEditDivinType::User: return 3;
    default: return -1;
    }
}

// GetType of a plum-blossom cast by the way of casting (-1: none).
int PlumGetTypeOf(TEditDivinType Type1)
{
    // The numbers differ between the modules: Time is 1 here but 2 for a six-line cast. A GetType
    // therefore has no meaning without its module, and both mappings must agree with the tables in
    // EditDivinPageOf.
    switch (Type1) {
    case TEditDivinType::Divin1:
    case TEditDivinType::Divin2:
    case TEditDivinType::Divin3: return 0;
    case TEditDivinType::Time: return 1;
    case TEditDivinType::Word: return 2;
    case TEditDivinType::User: return 3;
    default: return -1;
    }
}

// The page that holds a record's cast, by its module and GetType.
enum class TEditDivinPage { None, Coins, Numbers, Date, Text, Trigrams };
TEditDivinPage EditDivinPageOf(bool Plum, int GetType)
{
    using P = TEditDivinPage;
    // Indexed by GetType: 1 is the number page for a six-line cast and the date page for a
    // plum-blossom one.
    static constexpr P divin[4] = {P::Coins, P::Numbers, P::Date, P::Trigrams};
    static constexpr P plum[4] = {P::Numbers, P::Date, P::Text, P::Trigrams};
    // GetType comes from a record, so it is checked before it indexes a table.
    if (GetType < 0 || GetType > 3)
        return P::None;
    return Plum ? plum[GetType] : divin[GetType];
}

QRectF EditDivinAnchor(const QWidget *Widget)
{
    // In the coordinates of the widget's window, so the menu can be placed against the button.
    return QRectF(Widget->mapTo(Widget->window(), QPoint(0, 0)), QSizeF(Widget->size()));
}

} // namespace

TEditDivinFrame::TEditDivinFrame(QWidget *AOwner) : TCastFormFrame(QStringLiteral("EditDivinFrame"), 455, AOwner)
{
    DataLayout->setFixedSize(320, EditDivinDataHeight);
    DivinDateButton = new QPushButton(DataLayout);
    DivinDateButton->setObjectName(QStringLiteral("DivinDateButton"));
    DivinDateButton->setGeometry(5, 4, 310, 42);
    DivinDateButton->setFocusPolicy(Qt::NoFocus);
    DivinDateText = new QLabel(QStringLiteral("卜卦日期"), DivinDateButton);
    DivinDateText->setObjectName(QStringLiteral("DivinDateText"));
    DivinDateText->setGeometry(0, 0, 310, 42);
    DivinDateText->setAlignment(Qt::AlignCenter);
    // The label covers the whole button, so without this it would take the clicks meant for the
    // button.
    DivinDateText->setAttribute(Qt::WA_TransparentForMouseEvents);
    ItemLayout = new QWidget(DataLayout);
    ItemLayout->setObjectName(QStringLiteral("ItemLayout"));
    ItemLayout->setGeometry(0, 50, 320, 44);
    UseGodLabel = new QLabel(QStringLiteral("用神"), ItemLayout);
    UseGodLabel->setObjectName(QStringLiteral("UseGodLabel"));
    UseGodLabel->setGeometry(5, 0, 40, 44); // the row's height: two lines in English
    UseGodCB = new QComboBox(ItemLayout);
    UseGodCB->setObjectName(QStringLiteral("UseGodCB"));
    // ItemEdit and MemoButton are not created here. They move into ItemLayout so that their
    // positions count from the same corner as the list's.
    ItemEdit->setParent(ItemLayout);
    MemoButton->setParent(ItemLayout);
    MemoButton->setGeometry(255, 2, 60, 40);
    connect(DivinDateButton, &QPushButton::clicked, this, &TEditDivinFrame::DivinDateButtonClick);
    TranslateFrame();
    // Entries after the translation, which would read them as simplified text.
    UseGodCB->addItems(UseGodNames());
}

TEditDivinFrame::~TEditDivinFrame() = default;

// Runs at each ShowFrame, because the font may have changed since the last one.
void TEditDivinFrame::FitUseGodList()
{
    // As designed, unless a longer name (English "Response") in the font of
    // now needs more: then the list widens into the matter's field beside it.
    UseGodCB->setGeometry(45, 2, 85, 40);
    // Both widths go back to their base first, so that widening does not add up over repeated
    // showings.
    ItemEdit->setGeometry(135, 2, 115, 40);
    UseGodCB->ensurePolished(); // the style's font
    // At most a quarter of the matter's field is given up, 115 / 4 = 28. If the list wants 100 it
    // grows by 15: it ends at 145, and the field runs from 150 to 250, keeping the gap of 5 and
    // its right edge.
    const int wider = std::clamp(UseGodCB->sizeHint().width() - UseGodCB->width(), 0, ItemEdit->width() / 4);
    UseGodCB->resize(UseGodCB->width() + wider, UseGodCB->height());
    ItemEdit->setGeometry(ItemEdit->x() + wider, ItemEdit->y(), ItemEdit->width() - wider, ItemEdit->height());
}

// The position in this list is what the record stores as UseGod, so both languages have to give
// the names in the same order.
QStringList TEditDivinFrame::UseGodNames()
{
    // The six relations and the two lines of the cast as the domain writes
    // them; in English by their English names, as the label before them.
    if (GlobalLang && GlobalLang->LangID() == LangEN)
        return Translate(QStringLiteral("DivinUseGods")).split(QLatin1Char(','));
    return Term::Intimate.mid(0, EditDivinUseGodCount);
}

int TEditDivinFrame::Module() const
{
    // Read from CoreSoft at each call, not stored; 0 when there is none.
    return CoreSoft ? CoreSoft->NowVojSoft : 0;
}

bool TEditDivinFrame::DateOnly() const
{
    // These two modules have no way of casting to choose: the form offers a date and the matter's
    // text.
    return Module() == ModBgDivin || Module() == EditDivinGvModule;
}

// Null until CopyFromEngine has made the record. A module other than ModBgDivin gets the date of
// MyGvDivin1, so DateOnly has to be asked first.
TVojDate *TEditDivinFrame::DateOnlyDate() const
{
    if (Module() == ModBgDivin)
        return MyBgDivin1 ? &MyBgDivin1->BgDivinDate() : nullptr;
    return MyGvDivin1 ? &MyGvDivin1->GvDivinDate() : nullptr;
}

// The private copy for the current module, still owned by this frame; null before the first
// CopyFromEngine.
TMyCastRecord *TEditDivinFrame::WorkRecord() const
{
    if (Module() == ModBgDivin)
        return MyBgDivin1.get();
    if (Module() == EditDivinGvModule)
        return MyGvDivin1.get();
    return CustomMyDivin_;
}

// Needs CoreSoft, which the caller checks. Each copy is made on first use and kept for later
// showings, so it must be refilled here every time: Init for a new record, Assign from the engine
// for an existing one.
void TEditDivinFrame::CopyFromEngine(bool IsNew1)
{
    const int module = Module();
    // Stays null for the date-only modules. Other methods test it to tell whether there is a cast
    // to edit, so a pointer from an earlier module must not remain.
    CustomMyDivin_ = nullptr;
    if (module == ModDivin) {
        if (!MyDivin1)
            MyDivin1 = std::make_unique<TMyDivin>();
        CustomMyDivin_ = MyDivin1.get();
        if (IsNew1)
            MyDivin1->Init();
        else
            MyDivin1->Assign(CoreSoft->VojDivin->MyDivin());
    } else if (module == ModPlum) {
        if (!MyPlum1)
            MyPlum1 = std::make_unique<TMyPlum>();
        CustomMyDivin_ = MyPlum1.get();
        if (IsNew1)
            MyPlum1->Init();
        else
            MyPlum1->Assign(CoreSoft->VojPlum->MyPlum());
    } else if (module == ModBgDivin) {
        if (!MyBgDivin1)
            MyBgDivin1 = std::make_unique<TMyBgDivin>();
        if (IsNew1)
            MyBgDivin1->Init();
        else
            MyBgDivin1->Assign(CoreSoft->VojBgDivin->MyBgDivin());
    } else if (module == EditDivinGvModule) {
        if (!MyGvDivin1)
            MyGvDivin1 = std::make_unique<TMyGvDivin>();
        if (IsNew1)
            MyGvDivin1->Init();
        else
            MyGvDivin1->Assign(CoreSoft->VojGvDivin->MyGvDivin());
    }
}

void TEditDivinFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TEditDivinType Type1, bool IsNew1)
{
    AttachFrame(Caption1);
    const bool light = !CoreSoft || CoreSoft->IsStyleLight;
    DivinDateText->setStyleSheet(light ? QStringLiteral("color: #000000;") : QStringLiteral("color: #FFFFFF;"));
    IsNew = IsNew1;
    // The form can be shown again for another module, so the old pages go and the controls that a
    // date-only record hides come back.
    ClearPages();
    DivinDateButton->show();
    UseGodLabel->show();
    UseGodCB->show();
    FitUseGodList();
    int height = 0;
    const int module = Module();
    // Has to come before the pages: ShowCastPage writes into the copy, and DateOnlyDate finds its
    // date there.
    if (CoreSoft)
        CopyFromEngine(IsNew1);
    if (module == ModDivin || module == ModPlum) {
        height = ShowCastPage(Type1, module == ModPlum);
    } else if (DateOnly() && DateOnlyDate()) {
        DivinDateButton->hide();
        UseGodLabel->hide();
        UseGodCB->hide();
        height = ShowDatesPage(*DateOnlyDate());
    }
    SizeToPages(height);
    // A cast dated by pillars (UseFG) shows no clock time, so the button is hidden for it.
    TimeZoneButton->setVisible(DateOnly() || (CustomMyDivin_ && !CustomMyDivin_->UseFG));
    // Comes after the pages are built, because it loads just the pages that exist.
    OpToForm();
    FinishShow(std::move(DoClose1));
    ItemEdit->setFocus();
}

// Makes or reuses the page for Type1 and returns the height its pages need, or 0 when the module
// does not have that way.
int TEditDivinFrame::ShowCastPage(TEditDivinType Type1, bool Plum)
{
    const int getType = Plum ? PlumGetTypeOf(Type1) : DivinGetTypeOf(Type1);
    if (getType < 0)
        return 0; // the openers offer only the ways of the module
    // Stored before OpToForm, which finds the page from it. The test above must come first, since
    // -1 would turn into 255 here.
    CustomMyDivin_->GetType = std::uint8_t(getType);
    // -1 marks the numbers the cast does not use: one number leaves {n, -1, -1}, two leave {n, m,
    // -1}. Their fields are hidden, so neither loading nor saving in TDivin3Frame touches the
    // marks.
    if (Plum && Type1 == TEditDivinType::Divin1)
        CustomMyDivin_->GetDivin3[1] = CustomMyDivin_->GetDivin3[2] = -1;
    else if (Plum && Type1 == TEditDivinType::Divin2)
        CustomMyDivin_->GetDivin3[2] = -1;
    switch (Type1) {
    case TEditDivinType::Divin6:
        // Pages are made on first use with ScaledLayout as their parent, so Qt deletes them with
        // it.
        if (!Divin6Frame)
            Divin6Frame = new TDivin6Frame(ScaledLayout);
        return AddPage(Divin6Frame);
    case TEditDivinType::Num:
    case TEditDivinType::Divin3: return ShowNumPage(3);
    case TEditDivinType::Divin1: return ShowNumPage(1);
    case TEditDivinType::Divin2: return ShowNumPage(2);
    case TEditDivinType::Word:
        if (!DivinTextFrame)
            DivinTextFrame = new TDivinTextFrame(ScaledLayout);
        return AddPage(DivinTextFrame);
    // GetDivinDate is the date the hexagram is cast from. It is separate from DivinDate, which the
    // date button shows and changes.
    case TEditDivinType::Time: return ShowDatesPage(CustomMyDivin_->GetDivinDate());
    case TEditDivinType::User: return ShowUserPages();
    }
    return 0;
}

int TEditDivinFrame::ShowNumPage(int Count)
{
    if (!Divin3Frame)
        Divin3Frame = new TDivin3Frame(ScaledLayout);
    // Sets which fields are hidden before OpToForm runs, as loading skips the hidden ones.
    Divin3Frame->ShowCount(Count);
    return AddPage(Divin3Frame);
}

int TEditDivinFrame::ShowUserPages()
{
    if (!SrcDivinsFrame) {
        SrcDivinsFrame = new TDivinsFrame(ScaledLayout);
        // Both pages are of one class and get the same object name in their constructor, so each
        // receives its own here.
        SrcDivinsFrame->setObjectName(QStringLiteral("SrcDivinsFrame"));
        SrcDivinsFrame->Caption = Term::MpDivinMisc.value(0);
    }
    if (!ChgDivinsFrame) {
        ChgDivinsFrame = new TDivinsFrame(ScaledLayout);
        ChgDivinsFrame->setObjectName(QStringLiteral("ChgDivinsFrame"));
        ChgDivinsFrame->Caption = Term::MpDivinMisc.value(2);
    }
    // The form needs room for both pages, so their heights are added.
    return AddPage(SrcDivinsFrame) + AddPage(ChgDivinsFrame);
}

void TEditDivinFrame::ShowDivinDate()
{
    // Does nothing for the date-only modules, whose date button is hidden.
    if (!CustomMyDivin_ || !CoreSoft)
        return;
    // UseFG tells which of the two dates counts: the pillars in MyDivinP4 or the calendar date.
    if (CustomMyDivin_->UseFG)
        DivinDateText->setText(PillarsText(CustomMyDivin_->MyDivinP4));
    else
        DivinDateText->setText(CoreSoft->SysOp->ShowDateYMD1(CustomMyDivin_->DivinDate().DateTime(), true, true));
}

void TEditDivinFrame::OpToForm()
{
    ShowDivinDate();
    // A date-only record has no UseGod and no cast page, so loading ends inside this branch.
    if (DateOnly()) {
        if (const TMyCastRecord *record = WorkRecord())
            ItemEdit->setText(record->ItemText);
        if (DatesFrame && DateOnlyDate())
            DatesFrame->OpToForm();
        return;
    }
    if (!CustomMyDivin_)
        return;
    ItemEdit->setText(CustomMyDivin_->ItemText);
    UseGodCB->setCurrentIndex(CustomMyDivin_->UseGod);
    CastPageToForm();
}

// Needs CustomMyDivin_, which OpToForm has checked. The page is found from the record's GetType,
// not from Type1, so CastPageToRecord comes to the same page when it saves.
void TEditDivinFrame::CastPageToForm()
{
    TCustomMyDivin &cast = *CustomMyDivin_;
    switch (EditDivinPageOf(Module() == ModPlum, cast.GetType)) {
    case TEditDivinPage::Coins:
        // Coins stands in the six-line table alone, so MyDivin1 is the record being edited here;
        // Text and MyPlum1 go together in the same way.
        if (Divin6Frame)
            Divin6Frame->OpToForm(MyDivin1->GetDivin6);
        break;
    case TEditDivinPage::Numbers:
        if (Divin3Frame)
            Divin3Frame->OpToForm(cast.GetDivin3);
        break;
    case TEditDivinPage::Date:
        if (DatesFrame)
            DatesFrame->OpToForm();
        break;
    case TEditDivinPage::Text:
        if (DivinTextFrame)
            DivinTextFrame->OpToForm(MyPlum1->GetText);
        break;
    case TEditDivinPage::Trigrams:
        // ShowUserPages makes both pages together, so testing one is enough.
        if (SrcDivinsFrame) {
            SrcDivinsFrame->OpToForm(cast.GetSrcUp, cast.GetSrcDown);
            ChgDivinsFrame->OpToForm(cast.GetChgUp, cast.GetChgDown);
        }
        break;
    case TEditDivinPage::None: break;
    }
}

// Returns false just when a text cast keeps no character, after telling the user. Other pages are
// taken as they are.
bool TEditDivinFrame::CastPageToRecord()
{
    TCustomMyDivin &cast = *CustomMyDivin_;
    switch (EditDivinPageOf(Module() == ModPlum, cast.GetType)) {
    case TEditDivinPage::Coins:
        if (Divin6Frame)
            Divin6Frame->FormToOp(MyDivin1->GetDivin6);
        break;
    case TEditDivinPage::Numbers:
        if (Divin3Frame)
            Divin3Frame->FormToOp(cast.GetDivin3);
        break;
    case TEditDivinPage::Date:
        if (DatesFrame)
            DatesFrame->FormToOp();
        break;
    case TEditDivinPage::Text:
        if (DivinTextFrame) {
            // Writes into the private copy, so an empty result does not reach the engine's record.
            DivinTextFrame->FormToOp(MyPlum1->GetText);
            if (MyPlum1->GetText.isEmpty()) {
                MessageBoxFrameShow(Translate(QStringLiteral("InputChinese")));
                return false;
            }
        }
        break;
    case TEditDivinPage::Trigrams:
        if (SrcDivinsFrame) {
            SrcDivinsFrame->FormToOp(cast.GetSrcUp, cast.GetSrcDown);
            ChgDivinsFrame->FormToOp(cast.GetChgUp, cast.GetChgDown);
        }
        break;
    case TEditDivinPage::None: break;
    }
    return true;
}

// True means the engine's record has been replaced. Each false return comes before the Assign, so
// a failed attempt leaves that record as it was.
bool TEditDivinFrame::FormToOp()
{
    if (!CoreSoft)
        return false;
    const int module = Module();
    if (DateOnly()) {
        TMyCastRecord *record = WorkRecord();
        if (!record || !DatesFrame)
            return false;
        record->ItemText = ItemEdit->text();
        // The page writes its date before the whole copy is assigned below; in the other order the
        // engine would get the old date.
        DatesFrame->FormToOp();
        if (module == ModBgDivin)
            CoreSoft->VojBgDivin->MyBgDivin().Assign(*MyBgDivin1);
        else
            CoreSoft->VojGvDivin->MyGvDivin().Assign(*MyGvDivin1);
        return true;
    }
    if (!CustomMyDivin_)
        return false;
    CustomMyDivin_->ItemText = ItemEdit->text();
    // currentIndex() is -1 when nothing is selected, which would be stored as 255 without the
    // qMax.
    CustomMyDivin_->UseGod = std::uint8_t(qMax(0, UseGodCB->currentIndex()));
    // A text cast without a known character stays in the form, and the
    // engine's record keeps what it had.
    if (!CastPageToRecord())
        return false;
    if (module == ModDivin) {
        CoreSoft->VojDivin->MyDivin().Assign(*MyDivin1);
    } else {
        // CustomMyDivin_ is set for two modules alone, so this branch is ModPlum.
        CoreSoft->VojPlum->MyPlum().Assign(*MyPlum1);
        // Works on the engine's record, so it has to follow the Assign.
        CoreSoft->AccMyPlumWord(CoreSoft->VojPlum->MyPlum());
    }
    return true;
}

void TEditDivinFrame::DivinDateButtonClick()
{
    if (!CoreSoft)
        return;
    TMenuFrame *menu = MenuFrame.Ensure();
    menu->MenuClear();
    // The order of the two entries gives the MenuIndex that MenuFrameClose tests: 0 for the date,
    // 1 for the pillars.
    menu->AddMenu(Translate(QStringLiteral("InputDate")));
    menu->AddMenu(Translate(QStringLiteral("InputFG4")));
    // A scale that is zero or negative counts as 1. With 1.5 the value passed to the menu is 180.
    const float scale = CoreSoft->SysOp->FontScale > 0 ? CoreSoft->SysOp->FontScale : 1;
    menu->ShowFrame([this](QObject *) { MenuFrameClose(); }, EditDivinAnchor(DivinDateButton), scale * 120,
                    CoreSoft->SysOp->FullScreen != 0, CoreSoft->SysOp->StyleFile);
}

void TEditDivinFrame::MenuFrameClose()
{
    TMenuFrame *menu = MenuFrame.Frame();
    // The menu's answer is still read below, so the release must be deferred past this callback.
    MenuFrame.DeferRelease(this);
    if (!menu)
        return;
    // An index other than 0 or 1 opens nothing.
    if (menu->MenuIndex == 0)
        InputDateFrameShow();
    else if (menu->MenuIndex == 1)
        InputFG4FrameShow();
}

void TEditDivinFrame::InputDateFrameShow()
{
    if (!CustomMyDivin_)
        return;
    InputDateFrame.Ensure()->ShowFrame(
        Translate(QStringLiteral("InputDate")), [this](QObject *) { InputDateFrameClose(); },
        CustomMyDivin_->DivinDate());
}

void TEditDivinFrame::InputDateFrameClose()
{
    TInputDateFrame *frame = InputDateFrame.Frame();
    InputDateFrame.DeferRelease(this);
    if (!frame || !CustomMyDivin_ || frame->ModalResult != mrOk)
        return;
    // The last dialog accepted decides: choosing a date puts the pillars out of use. Set before
    // ShowDivinDate, which picks its text by this flag.
    CustomMyDivin_->UseFG = false;
    CustomMyDivin_->DivinDate().Assign(*frame->InputVojDate);
    ShowDivinDate();
}

void TEditDivinFrame::InputFG4FrameShow()
{
    if (!CustomMyDivin_)
        return;
    InputFG4Frame.Ensure()->ShowFrame(
        Translate(QStringLiteral("InputFG4")), [this](QObject *) { InputFG4FrameClose(); }, CustomMyDivin_->MyDivinP4);
}

// No pillars are copied here, unlike the date in InputDateFrameClose. Accepting sets UseFG, so the
// button reads MyDivinP4 from then on, while DivinDate keeps its value.
void TEditDivinFrame::InputFG4FrameClose()
{
    TInputFG4Frame *frame = InputFG4Frame.Frame();
    InputFG4Frame.DeferRelease(this);
    if (!frame || !CustomMyDivin_ || frame->ModalResult != mrOk)
        return;
    CustomMyDivin_->UseFG = true;
    ShowDivinDate();
}
