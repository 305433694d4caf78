#include "screens/personal/FrmMyFGs.h"

#include "screens/chart/FrmFG4s.h"

#include "engines/base/VojMyData.h"
#include "foundation/lang/TermTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {
void FillNumbered(QComboBox *Box, int Count, const QString &Unit)
{
    for (int i = 1; i <= Count; ++i)
        Box->addItem(QString::number(i) + Unit);
}
} // namespace

TMyFGsFrame::TMyFGsFrame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("MyFGsFrame"));
    FGRectangle = new QWidget(this);
    FGRectangle->setObjectName(QStringLiteral("FGRectangle"));
    FG4sFrame = new TFG4sFrame(FGRectangle);
    auto *rect = new QHBoxLayout(FGRectangle);
    rect->setContentsMargins(0, 0, 0, 0);
    rect->addWidget(FG4sFrame);
    MyGvLabel = new QLabel(QStringLiteral("紫微"), this);
    MyGvLabel->setObjectName(QStringLiteral("MyGvLabel"));
    MonthGvCB = new QComboBox(this);
    MonthGvCB->setObjectName(QStringLiteral("MonthGvCB"));
    DayGvCB = new QComboBox(this);
    DayGvCB->setObjectName(QStringLiteral("DayGvCB"));
    const QStringList &labels = Term::DateLabel;
    FillNumbered(MonthGvCB, 12, labels.value(1));
    FillNumbered(DayGvCB, 30, labels.value(2));
    auto *gv = new QHBoxLayout;
    gv->addWidget(MyGvLabel);
    gv->addWidget(MonthGvCB, 1);
    gv->addWidget(DayGvCB, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FGRectangle, 1);
    layout->addLayout(gv);
    connect(MonthGvCB, &QComboBox::currentIndexChanged, this, &TMyFGsFrame::MonthGvCBChange);
    connect(DayGvCB, &QComboBox::currentIndexChanged, this, &TMyFGsFrame::DayGvCBChange);
}

TMyFGsFrame::~TMyFGsFrame()
{
    MyData_ = nullptr;
}

void TMyFGsFrame::SetMyData(TMyData *MyData1)
{
    MyData_ = MyData1;
    FG4sFrame->Pillar4_.fill(nullptr);
    if (MyData_)
        FG4sFrame->SetPillars(MyData_->MyP4);
}

void TMyFGsFrame::OpToForm()
{
    FG4sFrame->OpToForm();
    if (!MyData_)
        return;
    MyData_->MonthGv = std::clamp(MyData_->MonthGv, 1, 12);
    MyData_->DayGv = std::clamp(MyData_->DayGv, 1, 30);
    NowEdit = true;
    MonthGvCB->setCurrentIndex(MyData_->MonthGv - 1);
    DayGvCB->setCurrentIndex(MyData_->DayGv - 1);
    NowEdit = false;
}

void TMyFGsFrame::MonthGvCBChange(int Index)
{
    if (!NowEdit && MyData_ && Index >= 0)
        MyData_->MonthGv = Index + 1;
}

void TMyFGsFrame::DayGvCBChange(int Index)
{
    if (!NowEdit && MyData_ && Index >= 0)
        MyData_->DayGv = Index + 1;
}
