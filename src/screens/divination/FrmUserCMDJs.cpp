/*
 * Edits the pillars, ju numbers and centre palace of a TMyCMDJ record. SetMyCMDJ has to bind a
 * record first; OpToForm then loads the lists from it and FormToOp writes the choices back, and
 * without a record both do nothing. The pillar frame is given the record's own MyCMDJP4, which is
 * why FormToOp copies no pillars.
 */
#include "screens/divination/FrmUserCMDJs.h"

#include "screens/divination/VojUserBoardEntries.h"
#include "screens/chart/FrmFG4s.h"

#include "engines/cmdj/VojMyCMDJ.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/graphics/VojTypes.h"

#include <QComboBox>
#include <QLabel>

TUserCMDJsFrame::TUserCMDJsFrame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("UserCMDJsFrame"));
    resize(320, 300);
    FGRectangle = new QWidget(this);
    FGRectangle->setObjectName(QStringLiteral("FGRectangle"));
    FGRectangle->setGeometry(0, 0, 120, 255);
    FG4sFrame = new TFG4sFrame(FGRectangle);
    FG4sFrame->ShowVH(static_cast<int>(TShowVH::Vert));
    FG4sFrame->setGeometry(0, 0, 120, 255);
    FG4sFrame->setMinimumSize(120, 255);
    for (int i = 0; i < 4; ++i) {
        auto *list = new QComboBox(this);
        list->setObjectName(QStringLiteral("UserInningCB%1").arg(i));
        list->setGeometry(125, 20 + i * 60, 185, 40);
        UserInningCB[size_t(i)] = list;
    }
    UserGon5Label = new QLabel(QStringLiteral("自訂中宮:"), this);
    UserGon5Label->setObjectName(QStringLiteral("UserGon5Label"));
    UserGon5Label->setGeometry(10, 258, 110, 36);
    UserGon5CB = new QComboBox(this);
    UserGon5CB->setObjectName(QStringLiteral("UserGon5CB"));
    UserGon5CB->setGeometry(125, 258, 185, 36);
    FG4sFrame->lower(); // behind the lists
    if (GlobalLang)
        GlobalLang->Translate(this);
    // Entries after the translation, which would read them as simplified text.
    const QStringList innings = UserInningEntries();
    for (QComboBox *list : UserInningCB)
        list->addItems(innings);
    UserGon5CB->addItems(UserGon5Entries());
}

// The QWidget base deletes the child frame only after this body, so its pointers into the record's
// pillars are cleared here; the page does not own the record, which may be gone by then.
TUserCMDJsFrame::~TUserCMDJsFrame()
{
    FG4sFrame->Pillar4_.fill(nullptr);
}

void TUserCMDJsFrame::SetMyCMDJ(TMyCMDJ *MyCMDJ1)
{
    MyCMDJ_ = MyCMDJ1;
    if (MyCMDJ_)
        FG4sFrame->SetPillars(MyCMDJ_->MyCMDJP4);
}

void TUserCMDJsFrame::OpToForm()
{
    if (!MyCMDJ_)
        return;
    FG4sFrame->OpToForm();
    for (int i = 0; i < 4; ++i) {
        const int ju = MyCMDJ_->UserInning[size_t(i)];
        // Entry 0 stands for -1, so ju 17 sits at index 18; a value outside -1..17 shows entry 0,
        // and FormToOp then stores it as -1.
        UserInningCB[size_t(i)]->setCurrentIndex(ju >= -1 && ju < 18 ? ju + 1 : 0);
    }
    UserGon5CB->setCurrentIndex(MyCMDJ_->UserGon5 >= 0 && MyCMDJ_->UserGon5 < 8 ? MyCMDJ_->UserGon5 : 0);
}

void TUserCMDJsFrame::FormToOp()
{
    if (!MyCMDJ_)
        return;
    for (int i = 0; i < 4; ++i)
        MyCMDJ_->UserInning[size_t(i)] = UserInningCB[size_t(i)]->currentIndex() - 1;
    MyCMDJ_->UserGon5 = UserGon5CB->currentIndex();
}
