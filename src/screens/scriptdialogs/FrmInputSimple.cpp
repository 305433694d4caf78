/*
 * Shows one question's value in a control, lets the user change it and hands it back. Each
 * constructor builds its control on Client(), Init fills it from the question, and Read copies its
 * state into the TProgInput, so Init has to come before Read. One frame object can serve several
 * questions in turn, which is why Init sets the rows, text or angle anew. Where controls signal
 * changes made by code as well as by the user, a flag or the choice of signal keeps Init from
 * acting like a tap.
 */
#include "screens/scriptdialogs/FrmInputSimple.h"

#include "calendar/stems/VojFateFunc.h"
#include "controls/compass/VojCompass.h"
#include "core/soft/VojSoft.h"
#include "controls/objects/VojDivinGrid.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/VojKeyboard.h"
#include "script/interpreter/VojProgInput.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <cmath>

namespace {

QListWidget *NewCentredList(QWidget *Parent, const QString &Name, const QStringList &Words)
{
    auto *list = new QListWidget(Parent);
    list->setObjectName(Name);
    QFont f = list->font();
    f.setPixelSize(22);
    list->setFont(f);
    for (const QString &w : Words) {
        // Giving the list as parent appends the row and makes the list its owner, so nothing here
        // deletes it.
        auto *row = new QListWidgetItem(w, list);
        row->setTextAlignment(Qt::AlignCenter);
        row->setSizeHint(QSize(0, 40));
    }
    return list;
}

// currentRow() is -1 while no row is current; reading that as 0 keeps the answer a valid stem or
// branch row.
int RowOr0(const QListWidget *List)
{
    return qMax(0, List->currentRow());
}

} // namespace

// ---------------------------------------------------------------- stems and branches

TInputFGFrame::TInputFGFrame(QWidget *AOwner) : TInputFrameBase(QStringLiteral("InputFGFrame"), 320, 480, AOwner)
{
    auto *pair = new QWidget(Client());
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    TGListView = NewCentredList(pair, QStringLiteral("TGListView"), Term::Stem);
    DGListView = NewCentredList(pair, QStringLiteral("DGListView"), Term::Bran);
    row->addWidget(TGListView);
    row->addWidget(DGListView);
    // currentRowChanged fires for taps, arrow keys and setCurrentRow alike, so both handlers need
    // NowEdit to tell the user's change from the code's own.
    connect(TGListView, &QListWidget::currentRowChanged, this, &TInputFGFrame::TGListViewItemClickEx);
    connect(DGListView, &QListWidget::currentRowChanged, this, &TInputFGFrame::DGListViewItemClickEx);
}

void TInputFGFrame::Init(const TProgInput &Input)
{
    FGInputType = Input.Kind;
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    TGListView->setVisible(FGInputType != 1);
    DGListView->setVisible(FGInputType != 0);
    // setCurrentRow calls the handlers at once; NowEdit keeps them from pairing a new stem with
    // the previous question's branch.
    NowEdit = true;
    // A negative index counts as 0. A pillar number splits by its remainders: 13 gives stem row 3
    // and branch row 1. In the one-list kinds the hidden list is set too, but Read ignores it.
    const int v = Input.Index < 0 ? 0 : Input.Index;
    TGListView->setCurrentRow(v % 10);
    DGListView->setCurrentRow(v % 12);
    NowEdit = false;
}

void TInputFGFrame::Read(TProgInput &Input) const
{
    const int stem = RowOr0(TGListView), branch = RowOr0(DGListView);
    // Only a pillar uses both lists; the remainder keeps its number below 60.
    Input.Index = FGInputType == 0 ? stem : FGInputType == 1 ? branch : GetPillarNumber(stem, branch) % 60;
}

// Stems repeat every 10 and branches every 12, both even, so a real pair has rows of equal parity.
// Stem row 0 tapped beside branch row 11 differs (0 and 1), and the branch wraps to (11 + 1) % 12
// = 0.
void TInputFGFrame::TGListViewItemClickEx(int Row)
{
    if (NowEdit || FGInputType != 2 || Row < 0)
        return;
    const int branch = DGListView->currentRow();
    if (Row % 2 != branch % 2) {
        NowEdit = true;
        DGListView->setCurrentRow((branch + 1) % 12);
        NowEdit = false;
    }
}

// The mirror of the stem handler, here keeping the tapped branch and moving the stem. Branch row 4
// beside stem row 9 gives (9 + 1) % 10 = 0, so the stem wraps to the first row.
void TInputFGFrame::DGListViewItemClickEx(int Row)
{
    if (NowEdit || FGInputType != 2 || Row < 0)
        return;
    const int stem = TGListView->currentRow();
    if (Row % 2 != stem % 2) {
        NowEdit = true;
        TGListView->setCurrentRow((stem + 1) % 10);
        NowEdit = false;
    }
}

// ---------------------------------------------------------------- compass

TInputCompassFrame::TInputCompassFrame(QWidget *AOwner)
    : TInputFrameBase(QStringLiteral("InputCompassFrame"), 320, 480, AOwner)
{
    VojCompass1 = new TVojCompass(Client());
    VojCompass1->setObjectName(QStringLiteral("VojCompass1"));
    VojCompass1->InitCompass_Seat24(true);
    VojCompass1->OnChange = [this](QObject *) { VojCompass1Change(); };
}

// An empty path or one that is not a file leaves the compass's rings as they are. The file is
// loaded before the angle is set, so the question's angle is the one that stands. The caption is
// then written directly and does not depend on SetAngle calling OnChange.
void TInputCompassFrame::Init(const TProgInput &Input)
{
    if (!Input.RingFile.isEmpty() && QFileInfo(Input.RingFile).isFile())
        VojCompass1->LoadFromFile(Input.RingFile, true);
    VojCompass1->SetAngle(Input.Angle);
    VojCompass1Change();
}

void TInputCompassFrame::Read(TProgInput &Input) const
{
    Input.Angle = VojCompass1->Angle();
}

void TInputCompassFrame::VojCompass1Change()
{
    const double seat = VojCompass1->Angle();
    QString text = Translate(QStringLiteral("SeatTowardAngle"));
    // Each replacement uses up the first "%f" left, so the seat goes into the first and the facing
    // into the second. A seat of 350 gives fmod(530, 360), shown as 170.00.
    text.replace(text.indexOf(QStringLiteral("%f")), 2, QString::number(seat, 'f', 2));
    text.replace(text.indexOf(QStringLiteral("%f")), 2, QString::number(std::fmod(seat + 180, 360), 'f', 2));
    if (CaptionLabel)
        CaptionLabel->setText(text);
}

// ---------------------------------------------------------------- text

TInputMemoFrame::TInputMemoFrame(QWidget *AOwner) : TInputFrameBase(QStringLiteral("InputMemoFrame"), 320, 480, AOwner)
{
    TextMemo = new QPlainTextEdit(Client());
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    QFont f = TextMemo->font();
    f.setPixelSize(18);
    TextMemo->setFont(f);
    // The mouse events of a scroll area go to its viewport, so a filter on the editor itself would
    // miss the taps.
    TextMemo->viewport()->installEventFilter(this);
}

void TInputMemoFrame::TextMemoClick()
{
    AskVKeyboardFor(TextMemo);
}

bool TInputMemoFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonRelease && Watched == TextMemo->viewport())
        TextMemoClick();
    // The release is passed on after the keyboard is asked for, so the editor still handles it as
    // usual.
    return TInputFrameBase::eventFilter(Watched, Event);
}

void TInputMemoFrame::Init(const TProgInput &Input)
{
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    TextMemo->setPlainText(Input.Text);
}

void TInputMemoFrame::Read(TProgInput &Input) const
{
    Input.Text = TextMemo->toPlainText();
}

// ---------------------------------------------------------------- hexagram

TInputDivinFrame::TInputDivinFrame(QWidget *AOwner)
    : TInputFrameBase(QStringLiteral("InputDivinFrame"), 320, 480, AOwner)
{
    VojDivinGrid1 = new TVojDivinGrid(Client());
    VojDivinGrid1->setObjectName(QStringLiteral("VojDivinGrid1"));
}

void TInputDivinFrame::Init(const TProgInput &Input)
{
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    VojDivinGrid1->SetDivin(Input.Up, Input.Down, Input.Divin);
    VojDivinGrid1->ShowUpdate();
}

void TInputDivinFrame::Read(TProgInput &Input) const
{
    const int c = VojDivinGrid1->DivinIndex;
    if (c < 0 || c > 63)
        return; // no cell: the question's values stay
    // Cells count along rows of eight, and each part is shifted by one with 8 becoming 0. Cell 10
    // is column 2, row 1 and gives Up 3, Down 2; cell 63 gives 0 for both.
    Input.Up = (c % 8 + 1) % 8;
    Input.Down = (c / 8 + 1) % 8;
    Input.Divin = TVojDivinGrid::CellHexagram(c);
}

// ---------------------------------------------------------------- list

TInputListFrame::TInputListFrame(QWidget *AOwner, TVojSoft *VojSoft1)
    : TInputFrameBase(QStringLiteral("InputListFrame"), 320, 480, AOwner), VojSoft_(VojSoft1)
{
    MenuListView = new QListWidget(Client());
    MenuListView->setObjectName(QStringLiteral("MenuListView"));
    QFont f = MenuListView->font();
    f.setPixelSize(20);
    MenuListView->setFont(f);
    // A tapped row answers at once.
    connect(MenuListView, &QListWidget::itemClicked, this, [this] { OkButtonClick(); });
}

void TInputListFrame::Init(const TProgInput &Input)
{
    if (CaptionLabel)
        CaptionLabel->setText(Input.Caption);
    // Painting is held back until the rows and colours are all in place, so the list is not drawn
    // half filled.
    MenuListView->setUpdatesEnabled(false);
    MenuListView->clear();
    for (const QString &choice : Input.Choices)
        new QListWidgetItem(choice, MenuListView);
    // An index outside the choices leaves no row current, which Read returns as -1. Setting the
    // row emits no itemClicked, so Init cannot answer the question by itself.
    MenuListView->setCurrentRow(Input.Index >= 0 && Input.Index < MenuListView->count() ? Input.Index : -1);
    // Under a dark style the light key colour would leave the style's light
    // text unreadable, so the list keeps the style's own colours there.
    QPalette p = MenuListView->palette();
    if (VojSoft_ && VojSoft_->IsStyleLight) {
        p.setColor(QPalette::Base, QColor::fromRgba(Input.ListColor));
        p.setColor(QPalette::Text, Qt::black);
    } else {
        // An empty palette also drops the colours that an earlier question set under a light
        // style.
        p = QPalette();
    }
    MenuListView->setPalette(p);
    MenuListView->setUpdatesEnabled(true);
}

void TInputListFrame::Read(TProgInput &Input) const
{
    Input.Index = MenuListView->currentRow();
}
