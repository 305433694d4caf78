#include "screens/personal/FrmInputComp.h"

#include "screens/chart/VojScreenWidgets.h"

#include "shell/dialogs/VojButtonStrip.h"
#include "shell/dialogs/VojDialogLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QStringList &TInputCompFrame::CompanySuffixes()
{
    static const QStringList suffixes = {QStringLiteral("資訊社"),
                                         QStringLiteral("企業社"),
                                         QStringLiteral("股份有限公司"),
                                         QStringLiteral("企業有限公司"),
                                         QStringLiteral("企業股份有限公司"),
                                         QStringLiteral("事業有限公司"),
                                         QStringLiteral("興業有限公司"),
                                         QStringLiteral("貿易有限公司"),
                                         QStringLiteral("實業股份有限公司"),
                                         QStringLiteral("工業有限公司"),
                                         QStringLiteral("工業股份有限公司"),
                                         QStringLiteral("廣告股份有限公司"),
                                         QStringLiteral("有限公司"),
                                         QStringLiteral("建設有限公司"),
                                         QStringLiteral("清潔有限公司"),
                                         QStringLiteral("百貨股份有限公司"),
                                         QStringLiteral("租賃股份有限公司"),
                                         QStringLiteral("設計工程股份有限公司"),
                                         QStringLiteral("開發建設股份有限公司"),
                                         QStringLiteral("開發股份有限公司"),
                                         QStringLiteral("電子有限公司"),
                                         QStringLiteral("電機有限公司"),
                                         QStringLiteral("食品有限公司"),
                                         QStringLiteral("美容工作室"),
                                         QStringLiteral("出版社"),
                                         QStringLiteral("大飯店"),
                                         QStringLiteral("餐廳")};
    return suffixes;
}

TInputCompFrame::TInputCompFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("InputCompFrame"), TFrameShowType::FixSize, 320, 480, AOwner)
{
    DialogPanel->resize(310, 170);
    SetPanelAlign(DialogPanel, FramePanelAlignCenter);
    CompanyEdit = new QLineEdit(DialogPanel);
    CompanyEdit->setObjectName(QStringLiteral("CompanyEdit"));
    CompanyEdit->setPlaceholderText(QStringLiteral("請輸入公司主名"));
    CompanySubEdit = new QLineEdit(DialogPanel);
    CompanySubEdit->setObjectName(QStringLiteral("CompanySubEdit"));
    CompanySubEdit->setPlaceholderText(QStringLiteral("請輸入公司副名"));
    CompanySubSB = new QToolButton(DialogPanel);
    CompanySubSB->setObjectName(QStringLiteral("CompanySubSB"));
    CompanySubSB->setText(QStringLiteral("副"));
    CompanySubCB = new QComboBox(DialogPanel);
    CompanySubCB->setObjectName(QStringLiteral("CompanySubCB"));
    CompanySubCB->hide();
    auto *grid = new QGridLayout;
    grid->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("CompanyLabel"), QStringLiteral("主名:")), 0, 0);
    grid->addWidget(CompanyEdit, 0, 1, 1, 2);
    grid->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("CompanySubLabel"), QStringLiteral("副名:")), 1, 0);
    grid->addWidget(CompanySubEdit, 1, 1);
    grid->addWidget(CompanySubSB, 1, 2);
    auto *buttons = new TButtonStrip(DialogPanel, TButtonStrip::ButtonHeight + 8);
    buttons->setObjectName(QStringLiteral("ButtonLayout"));
    CancelButton = buttons->AddButton(QStringLiteral("CancelButton"), QStringLiteral("取消"), 40, 100);
    OkButton = buttons->AddButton(QStringLiteral("OkButton"), QStringLiteral("確定"), 170, 100);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    connect(OkButton, &QPushButton::clicked, this, &TInputCompFrame::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TInputCompFrame::CancelButtonClick);
    connect(CompanySubSB, &QToolButton::clicked, this, &TInputCompFrame::CompanySubSBClick);
    connect(CompanySubCB, &QComboBox::activated, this, &TInputCompFrame::CompanySubCBChange);
    connect(BackRectangle, &TBackRectangle::Clicked, this, &TInputCompFrame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
    CompanySubCB->addItems(CompanySuffixes());
}

void TInputCompFrame::ShowFrame(TNotifyEvent DoClose1)
{
    AttachFrame(QString());
    FinishShow(std::move(DoClose1));
    OkButton->setFocusPolicy(Qt::NoFocus);
    CancelButton->setFocusPolicy(Qt::NoFocus);
    CompanyEdit->setFocus();
}

void TInputCompFrame::FrameResize()
{
    TVojFrame::FrameResize();
    CompanySubCB->setGeometry(CompanySubEdit->geometry());
}

void TInputCompFrame::CompanySubSBClick()
{
    NowEdit = true;
    CompanySubCB->setCurrentIndex(-1);
    NowEdit = false;
    DropDownUnder(CompanySubCB, CompanySubEdit);
}

void TInputCompFrame::CompanySubCBChange(int Index)
{
    if (NowEdit || Index < 0)
        return;
    CompanySubEdit->setText(CompanySubCB->itemText(Index));
}

void TInputCompFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TInputCompFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}
