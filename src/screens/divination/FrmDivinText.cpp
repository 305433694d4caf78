/*
 * Holds one text field for a cast made from characters. OpToForm shows the record's text as it is,
 * while FormToOp passes the typed text through TextCastCharacters, so the record may receive less
 * than was typed.
 */
#include "screens/divination/FrmDivinText.h"

#include "screens/divination/VojKeyboardEdit.h"
#include "screens/divination/VojDivinInput.h"

#include "core/db/VojDBSoft.h"
#include "core/soft/VojSoft.h"
#include "foundation/lang/AppLangStr.h"

#include <QLineEdit>

TDivinTextFrame::TDivinTextFrame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("DivinTextFrame"));
    resize(320, 60);
    GetDivinTextEdit = new TKeyboardLineEdit(this);
    GetDivinTextEdit->setObjectName(QStringLiteral("GetDivinTextEdit"));
    GetDivinTextEdit->setGeometry(10, 10, 300, 40);
    GetDivinTextEdit->setAlignment(Qt::AlignCenter);
    GetDivinTextEdit->setPlaceholderText(QStringLiteral("請輸入中文字"));
    if (GlobalLang)
        GlobalLang->Translate(this);
}

void TDivinTextFrame::OpToForm(const QString &DivinText)
{
    NowEdit = true;
    GetDivinTextEdit->setText(DivinText);
    NowEdit = false;
}

void TDivinTextFrame::FormToOp(QString &DivinText)
{
    TVojDB *dict = CoreSoft ? CoreSoft->VojDB.get() : nullptr;
    const TSysOp *op = CoreSoft ? CoreSoft->SysOp.get() : nullptr;
    // The dictionary and the four word settings decide what is kept. Without CoreSoft there are no
    // settings and the result is empty, which TEditDivinFrame takes as a refusal.
    DivinText = op ? TextCastCharacters(GetDivinTextEdit->text(), dict, op->UseWordStroke, op->UseWordTS,
                                        op->UseWordFive, op->UseWordFiveSound)
                   : QString();
}
