#include "screens/personal/FrmMyGv.h"

#include "shell/dialogs/VojDialogLayout.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"

#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QComboBox *NewMyGvList(QWidget *Parent, const QString &Name)
{
    auto *box = new QComboBox(Parent);
    box->setObjectName(Name);
    return box;
}

QCheckBox *NewMyGvCheck(QWidget *Parent, const QString &Name, const QString &Text)
{
    auto *box = new QCheckBox(Text, Parent);
    box->setObjectName(Name);
    return box;
}
} // namespace

TMyGvFrame::TMyGvFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MyGvFrame"), TFrameShowType::RatioMax1, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    CaptionLabel->setText(QStringLiteral("自訂紫微"));
    OkButton->setFocusPolicy(Qt::NoFocus);
    CancelButton->setFocusPolicy(Qt::NoFocus);

    MyGvMainCB = NewMyGvList(DialogPanel, QStringLiteral("MyGvMainCB"));
    MyGvBodyCB = NewMyGvList(DialogPanel, QStringLiteral("MyGvBodyCB"));
    MyGvMasStarCB = NewMyGvList(DialogPanel, QStringLiteral("MyGvMasStarCB"));
    auto *lists = new QFormLayout;
    lists->addRow(NewNamedLabel(DialogPanel, QStringLiteral("MyGvMainLabel"), QStringLiteral("自訂命宮")), MyGvMainCB);
    lists->addRow(NewNamedLabel(DialogPanel, QStringLiteral("MyGvBodyLabel"), QStringLiteral("自訂身宮")), MyGvBodyCB);
    lists->addRow(NewNamedLabel(DialogPanel, QStringLiteral("MyGvMasStarLabel"), QStringLiteral("自訂主星")),
                  MyGvMasStarCB);
    MyGvMainStarChk =
        NewMyGvCheck(DialogPanel, QStringLiteral("MyGvMainStarChk"), QStringLiteral("星隨自訂命身宮動，影響如下："));
    auto *zz = new QButtonGroup(this);
    const char *const zzTexts[3] = {"一般命盤（天盤）", "中州派地盤", "中州派人盤"};
    for (int i = 0; i < 3; ++i) {
        MyGvZZRB[i] = new QRadioButton(QString::fromUtf8(zzTexts[i]), DialogPanel);
        MyGvZZRB[i]->setObjectName(QStringLiteral("MyGvZZRB%1").arg(i));
        zz->addButton(MyGvZZRB[i], i);
    }
    MyChangeFiveBoardChk =
        NewMyGvCheck(DialogPanel, QStringLiteral("MyChangeFiveBoardChk"), QStringLiteral("三元過宮變局"));
    DefButton = new QPushButton(QStringLiteral("預設值"), DialogPanel);
    DefButton->setObjectName(QStringLiteral("DefButton"));
    BirResaveChk = NewMyGvCheck(DialogPanel, QStringLiteral("BirResaveChk"), QStringLiteral("回存生日資料"));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 6);
    body->addLayout(lists);
    body->addWidget(MyGvMainStarChk);
    body->addWidget(
        NewNamedLabel(DialogPanel, QStringLiteral("MyGvMainNote"), QStringLiteral("※ 命宮：命局主星,天才,傷使")));
    body->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("MyGvBodyNote"), QStringLiteral("※ 身宮：天壽")));
    body->addWidget(NewNamedLabel(DialogPanel, QStringLiteral("MyGvZZLabel"), QStringLiteral("中州天地人盤")));
    for (QRadioButton *rb : MyGvZZRB)
        body->addWidget(rb);
    body->addWidget(MyChangeFiveBoardChk);
    body->addWidget(DefButton);
    body->addWidget(BirResaveChk);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top.Bar);
    layout->addLayout(body);
    layout->addStretch(1);
    connect(OkButton, &QToolButton::clicked, this, &TMyGvFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TMyGvFrame::CancelButtonClick);
    connect(DefButton, &QPushButton::clicked, this, &TMyGvFrame::DefButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
    // Filled after the translation, which reads item texts as simplified.
    for (QComboBox *box : {MyGvMainCB, MyGvBodyCB, MyGvMasStarCB})
        box->addItem(Translate(QStringLiteral("Auto")));
    for (int i = 1; i <= 12; ++i) {
        const QString branch = Term::Bran.value(i % 12);
        MyGvMainCB->addItem(branch);
        MyGvBodyCB->addItem(branch);
        MyGvMasStarCB->addItem(Term::Star.value(0) + QStringLiteral(" - ") + branch);
    }
}

TMyGvFrame::~TMyGvFrame()
{
    VojFate_ = nullptr;
}

void TMyGvFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    OpToForm();
}

int TMyGvFrame::ItemOfValue(int Value)
{
    if (Value < 0)
        return 0;
    const int item = Value % 12;
    return item == 0 ? 12 : item;
}

int TMyGvFrame::ValueOfItem(int Item)
{
    return Item <= 0 ? -1 : Item % 12;
}

void TMyGvFrame::OpToForm()
{
    if (!VojFate_)
        return;
    const TMyData &data = *VojFate_->MyData;
    MyGvZZRB[data.MyGvZZ == 1 || data.MyGvZZ == 2 ? data.MyGvZZ : 0]->setChecked(true);
    MyGvMainCB->setCurrentIndex(ItemOfValue(data.MyGvMain));
    MyGvBodyCB->setCurrentIndex(ItemOfValue(data.MyGvBody));
    MyGvMasStarCB->setCurrentIndex(ItemOfValue(data.MyGvMasStar));
    MyGvMainStarChk->setChecked(data.MyGvMainStar);
    MyChangeFiveBoardChk->setChecked(data.MyChangeFiveBoard);
}

void TMyGvFrame::FormToOp()
{
    if (!VojFate_)
        return;
    TMyData &data = *VojFate_->MyData;
    data.MyGvZZ = MyGvZZRB[1]->isChecked() ? 1 : MyGvZZRB[2]->isChecked() ? 2 : 0;
    data.MyGvMain = ValueOfItem(MyGvMainCB->currentIndex());
    data.MyGvBody = ValueOfItem(MyGvBodyCB->currentIndex());
    data.MyGvMasStar = ValueOfItem(MyGvMasStarCB->currentIndex());
    data.MyGvMainStar = MyGvMainStarChk->isChecked();
    data.MyChangeFiveBoard = MyChangeFiveBoardChk->isChecked();
}

void TMyGvFrame::OkButtonClick()
{
    FormToOp();
    CloseFrame(mrOk);
}

void TMyGvFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TMyGvFrame::DefButtonClick()
{
    if (VojFate_) {
        TMyData &data = *VojFate_->MyData;
        data.MyGvZZ = 0;
        data.MyGvMain = data.MyGvBody = data.MyGvMasStar = -1;
        data.MyGvMainStar = false;
        data.MyChangeFiveBoard = false;
    }
    CloseFrame(mrNone);
}
