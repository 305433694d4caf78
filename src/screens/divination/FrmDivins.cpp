/*
 * Edits one hexagram as a pair of trigram indexes held by two lists, with a label that names the
 * result. A choice in a list goes to DivinUpCBClosePopup, which renames the label and marks that
 * list as changed. The table button opens a dialog with the current pair, and DivinGridFrameClose
 * takes the new pair back on OK. The owner has to set Caption before OpToForm, because the label
 * text is built from it.
 */
#include "screens/divination/FrmDivins.h"

#include "screens/divination/FrmDivinGrid.h"
#include "screens/divination/VojDivinInput.h"
#include "screens/divination/VojPageColors.h"

#include "foundation/lang/AppLangStr.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TDivinsFrame::TDivinsFrame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("DivinsFrame"));
    resize(320, 150);
    DivinRectangle = new QWidget(this);
    DivinRectangle->setObjectName(QStringLiteral("DivinRectangle"));
    DivinRectangle->setGeometry(5, 0, 310, 145);
    DivinLabel = new QLabel(DivinRectangle);
    DivinLabel->setObjectName(QStringLiteral("DivinLabel"));
    DivinLabel->setGeometry(0, 4, 310, 32);
    DivinLabel->setAlignment(Qt::AlignCenter);
    QFont font = DivinLabel->font();
    font.setPixelSize(18);
    DivinLabel->setFont(font);
    DivinUpCB = new QComboBox(DivinRectangle);
    DivinUpCB->setObjectName(QStringLiteral("DivinUpCB"));
    DivinUpCB->setGeometry(10, 42, 140, 40);
    DivinDownCB = new QComboBox(DivinRectangle);
    DivinDownCB->setObjectName(QStringLiteral("DivinDownCB"));
    DivinDownCB->setGeometry(10, 92, 140, 40);
    DivinTableButton = new QPushButton(QStringLiteral("卦表"), DivinRectangle);
    DivinTableButton->setObjectName(QStringLiteral("DivinTableButton"));
    DivinTableButton->setGeometry(170, 42, 130, 90);
    DivinTableButton->setFocusPolicy(Qt::NoFocus);
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Entries after the translation, which would read them as simplified text.
    const QStringList entries = TrigramEntries();
    for (QComboBox *list : {DivinUpCB, DivinDownCB}) {
        list->addItems(entries);
        connect(list, &QComboBox::activated, this, [this, list] { DivinUpCBClosePopup(list); });
    }
    connect(DivinTableButton, &QPushButton::clicked, this, &TDivinsFrame::DivinTableButtonClick);
}

void TDivinsFrame::OpToForm(int Up, int Down)
{
    NowEdit = true;
    // An index outside 0..7 falls back to the first entry.
    DivinUpCB->setCurrentIndex(Up >= 0 && Up < 8 ? Up : 0);
    DivinDownCB->setCurrentIndex(Down >= 0 && Down < 8 ? Down : 0);
    MarkListEntries(DivinUpCB, LoadedValueColor);
    MarkListEntries(DivinDownCB, LoadedValueColor);
    NowEdit = false;
    // setCurrentIndex() does not send activated, so the label is refreshed by hand; the null list
    // keeps the loaded colour.
    DivinUpCBClosePopup(nullptr);
}

void TDivinsFrame::FormToOp(int &Up, int &Down) const
{
    Up = DivinUpCB->currentIndex();
    Down = DivinDownCB->currentIndex();
}

void TDivinsFrame::DivinUpCBClosePopup(QComboBox *List)
{
    // Serves both lists: the name needs both trigrams, whichever one changed.
    DivinLabel->setText(Caption + QStringLiteral(" : ") +
                        HexagramName(DivinUpCB->currentIndex(), DivinDownCB->currentIndex()));
    if (List)
        MarkListEntries(List, ChangedValueColor);
}

void TDivinsFrame::DivinTableButtonClick()
{
    TDivinGridFrame *frame = DivinGridFrame.Ensure();
    // The dialog starts from what the lists show now, not from the record, so unsaved choices
    // carry over.
    frame->DivinUp = DivinUpCB->currentIndex();
    frame->DivinDown = DivinDownCB->currentIndex();
    frame->ShowFrame(Caption, [this](QObject *) { DivinGridFrameClose(); });
}

void TDivinsFrame::DivinGridFrameClose()
{
    TDivinGridFrame *frame = DivinGridFrame.Frame();
    // The frame pointer is taken before this call and read after it, so the release has to wait
    // until this method is done. Releasing at once would leave the result unreadable.
    DivinGridFrame.DeferRelease(this);
    if (!frame || frame->ModalResult != mrOk)
        return;
    NowEdit = true;
    DivinUpCB->setCurrentIndex(frame->DivinUp);
    DivinDownCB->setCurrentIndex(frame->DivinDown);
    NowEdit = false;
    DivinUpCBClosePopup(nullptr);
    // Both lists are marked, even if the picked cell changed just one trigram.
    MarkListEntries(DivinUpCB, ChangedValueColor);
    MarkListEntries(DivinDownCB, ChangedValueColor);
}
