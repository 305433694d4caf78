/*
 * Shows the six lines of a cast in one of two interchangeable layouts, drop-down lists or rows of
 * four coin buttons, and carries the choice to and from the record. OpToForm picks the layout with
 * UseButtons, loads the lines and starts the shake input; FormToOp stops it and reads the same
 * kind of control. Button, shake and toss-all draws run through TossLine, which sets the control
 * and then calls the handler a user's click would reach. A line's value is its kind, 0 to 3, which
 * is also the list index and the button's id in its group.
 */
#include "screens/divination/FrmDivin6.h"

#include "screens/divination/VojKeyboardEdit.h"
#include "screens/divination/VojPageColors.h"
#include "screens/divination/VojShakeInput.h"

#include "controls/style/VojImageDM.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/AppLangStr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int Divin6RowTop = 5;
constexpr int Divin6RowHeight = 40;

// The top of line Row's row: line 6 first, line 1 lowest.
int Divin6RowY(int Row)
{
    // Row counts from 0 at the bottom: row 5 gives 5 and row 0 gives 5 + 5 * 40 = 205.
    return Divin6RowTop + (5 - Row) * Divin6RowHeight;
}

const char *const Divin6ButtonTexts[6] = {"自動初爻>", "自動二爻>", "自動三爻>", "自動四爻>", "自動五爻>", "自動六爻>"};

} // namespace

TDivin6Frame::TDivin6Frame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("Divin6Frame"));
    resize(320, 311);
    Shake = new TShakeInput(this);
    Shake->OnShake = [this] { GetDivin6AutoButtonClick(6); };
    GetDivin6CBLayout = new QWidget(this);
    GetDivin6CBLayout->setObjectName(QStringLiteral("GetDivin6CBLayout"));
    GetDivin6CBLayout->setGeometry(120, 0, 200, 250);
    GetDivin6SBLayout = new QWidget(this);
    GetDivin6SBLayout->setObjectName(QStringLiteral("GetDivin6SBLayout"));
    // Covers the same rectangle as GetDivin6CBLayout, so OpToForm has to show one and hide the
    // other.
    GetDivin6SBLayout->setGeometry(120, 0, 200, 250);
    const QStringList entries = DivinLineEntries();
    for (int row = 0; row < 6; ++row) {
        QPushButton *button = new QPushButton(QString::fromUtf8(Divin6ButtonTexts[row]), this);
        button->setObjectName(QStringLiteral("GetDivin6Button%1").arg(row + 1));
        button->setGeometry(5, Divin6RowY(row), 110, 36);
        SetKeyboardButton(button);
        connect(button, &QPushButton::clicked, this, [this, row] { GetDivin6AutoButtonClick(row); });
        GetDivin6Button[size_t(row)] = button;

        auto *list = new QComboBox(GetDivin6CBLayout);
        list->setObjectName(QStringLiteral("GetDivin6CB%1").arg(row + 1));
        list->setProperty("Tag", row);
        list->setGeometry(0, Divin6RowY(row), 195, 36);
        list->addItems(entries);
        connect(list, &QComboBox::activated, this, [this, row] { GetDivin6CBClosePopup(row); });
        GetDivin6CB[size_t(row)] = list;

        SBGroup[size_t(row)] = new QButtonGroup(this);
        SBGroup[size_t(row)]->setExclusive(true);
        for (int kind = 0; kind < 4; ++kind) {
            auto *coin = new QToolButton(GetDivin6SBLayout);
            coin->setObjectName(QStringLiteral("GetDivin6SB%1%2").arg(row + 1).arg(kind));
            // Row and kind in one number: row 2, kind 3 gives 23.
            coin->setProperty("Tag", row * 10 + kind);
            coin->setCheckable(true);
            SetKeyboardButton(coin);
            // The left edges are 0, 49, 98 and 147, so the last coin ends at 193, inside the
            // layout's 200.
            coin->setGeometry(kind * 49, Divin6RowY(row), 46, 36);
            coin->setIconSize(QSize(32, 32));
            // The id given here is what FormToOp gets from checkedId(), so it must stay equal to
            // the kind.
            SBGroup[size_t(row)]->addButton(coin, kind);
            connect(coin, &QToolButton::clicked, this, [this, row, kind] { GetDivin6SBClick(row, kind); });
            GetDivin6SB[size_t(row)][size_t(kind)] = coin;
            SetButtonImage(coin, kind);
        }
    }
    GetDivin6AutoButton = new QPushButton(QStringLiteral("自動六爻全取"), this);
    GetDivin6AutoButton->setObjectName(QStringLiteral("GetDivin6AutoButton"));
    GetDivin6AutoButton->setGeometry(5, 252, 310, 34);
    SetKeyboardButton(GetDivin6AutoButton);
    connect(GetDivin6AutoButton, &QPushButton::clicked, this, [this] { GetDivin6AutoButtonClick(6); });
    ShakeRectangle = new QWidget(this);
    ShakeRectangle->setObjectName(QStringLiteral("ShakeRectangle"));
    ShakeRectangle->setGeometry(5, 288, 310, 22);
    ShakeLabel = new QLabel(QStringLiteral("可搖動取卦"), ShakeRectangle);
    ShakeLabel->setObjectName(QStringLiteral("ShakeLabel"));
    ShakeLabel->setGeometry(0, 0, 310, 22);
    ShakeLabel->setAlignment(Qt::AlignCenter);
    ShakeLabel->setStyleSheet(QStringLiteral("color: #FFD700;"));
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Entries after the translation, which would read them as simplified text.
    for (QComboBox *list : GetDivin6CB) {
        list->clear();
        list->addItems(entries);
    }
    ShakeRectangle->hide();
}

bool TDivin6Frame::UseButtons() const
{
    // Without CoreSoft the drop-down lists are used.
    return CoreSoft && CoreSoft->SysOp->GetDivin6Type != 0;
}

int TDivin6Frame::ButtonImage(const QToolButton *Button)
{
    return Button ? Button->property("ImageIndex").toInt() : -1;
}

void TDivin6Frame::SetButtonImage(QToolButton *Button, int Image)
{
    // The index is kept on the button itself, so ButtonImage can tell its state even when no
    // picture could be loaded.
    Button->setProperty("ImageIndex", Image);
    const QImage picture = ImageDM ? ImageDM->DivinImageList.Bitmap(Image) : QImage();
    if (picture.isNull()) {
        // Without the picture list the kind's symbol stands in.
        Button->setIcon(QIcon());
        // The three states of a kind are 4 apart, so the remainder gives the kind: image 10 is
        // kind 2 as chosen, and 10 % 4 = 2.
        Button->setText(Term::DivinSymbol.value(Image % 4));
    } else {
        Button->setText(QString());
        Button->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
}

void TDivin6Frame::OpToForm(const TDivin6Type &Divin6)
{
    NowEdit = true;
    const bool buttons = UseButtons();
    GetDivin6CBLayout->setVisible(!buttons);
    GetDivin6SBLayout->setVisible(buttons);
    for (int row = 0; row < 6; ++row) {
        // A value outside 0..3 is shown as kind 0, since it indexes the buttons below.
        const int kind = Divin6[size_t(row)] >= 0 && Divin6[size_t(row)] < 4 ? Divin6[size_t(row)] : 0;
        if (buttons) {
            // All four pictures go back to plain first, because the row may still show an earlier
            // choice. The loaded kind then gets its + 4 picture, which has to come after this loop
            // or it would be wiped.
            for (int k = 0; k < 4; ++k)
                SetButtonImage(GetDivin6SB[size_t(row)][size_t(k)], k);
            GetDivin6SB[size_t(row)][size_t(kind)]->setChecked(true);
            SetButtonImage(GetDivin6SB[size_t(row)][size_t(kind)], kind + 4);
        } else {
            GetDivin6CB[size_t(row)]->setCurrentIndex(kind);
            MarkListEntries(GetDivin6CB[size_t(row)], LoadedValueColor);
        }
    }
    if (CoreSoft)
        Shake->Start(CoreSoft->SysOp->ShakeDivin, CoreSoft->SysOp->SharkThreshold);
    ShakeRectangle->setVisible(Shake->Active());
    NowEdit = false;
}

void TDivin6Frame::FormToOp(TDivin6Type &Divin6)
{
    Shake->Stop();
    const bool buttons = UseButtons();
    for (int row = 0; row < 6; ++row) {
        if (buttons) {
            // checkedId() is -1 when no coin of the row is pressed; the record's line then keeps
            // its value.
            const int pressed = SBGroup[size_t(row)]->checkedId();
            if (pressed >= 0)
                Divin6[size_t(row)] = pressed;
        } else {
            Divin6[size_t(row)] = GetDivin6CB[size_t(row)]->currentIndex();
        }
    }
}

void TDivin6Frame::TossLine(int Row)
{
    const int kind = TossLineKind();
    // Neither setChecked() nor setCurrentIndex() sends the signal the constructor connects to, so
    // the handler is called here to mark the line as changed. The exclusive group releases the
    // coin pressed before.
    if (UseButtons()) {
        GetDivin6SB[size_t(Row)][size_t(kind)]->setChecked(true);
        GetDivin6SBClick(Row, kind);
    } else {
        GetDivin6CB[size_t(Row)]->setCurrentIndex(kind);
        GetDivin6CBClosePopup(Row);
    }
}

void TDivin6Frame::GetDivin6AutoButtonClick(int Tag)
{
    // A draw that comes while OpToForm is loading is dropped, so it cannot mix with the record's
    // lines.
    if (NowEdit)
        return;
    if (Tag == 6) {
        for (int row = 0; row < 6; ++row)
            TossLine(row);
    } else if (Tag >= 0 && Tag < 6) {
        TossLine(Tag);
    }
}

void TDivin6Frame::GetDivin6SBClick(int Row, int Kind)
{
    if (Row < 0 || Row > 5 || Kind < 0 || Kind > 3)
        return;
    // Clears the loaded or chosen picture of the whole row before marking the new one: choosing
    // kind 1 leaves images 0, 9, 2 and 3.
    for (int k = 0; k < 4; ++k)
        SetButtonImage(GetDivin6SB[size_t(Row)][size_t(k)], k);
    SetButtonImage(GetDivin6SB[size_t(Row)][size_t(Kind)], Kind + 8);
}

void TDivin6Frame::GetDivin6CBClosePopup(int Row)
{
    if (Row >= 0 && Row < 6)
        MarkListEntries(GetDivin6CB[size_t(Row)], ChangedValueColor);
}
