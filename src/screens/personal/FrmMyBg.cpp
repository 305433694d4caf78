#include "screens/personal/FrmMyBg.h"

#include "shell/dialogs/VojDialogLayout.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"

#include "engines/base/VojMyData.h"
#include "engines/fate/VojFate.h"
#include "foundation/lang/TermTable.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
QDoubleSpinBox *NewWonBox(QWidget *Parent, const QString &Name)
{
    auto *box = new QDoubleSpinBox(Parent);
    box->setObjectName(Name);
    box->setRange(0, 9999);
    box->setSingleStep(10);
    box->setDecimals(1);
    return box;
}

int Truncated(const QDoubleSpinBox *Box)
{
    return static_cast<int>(std::trunc(Box->value()));
}
} // namespace

TMyBgFrame::TMyBgFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("MyBgFrame"), TFrameShowType::RatioMax1, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    TopToolBar = top.Bar;
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    CaptionLabel->setText(QStringLiteral("自訂八字"));
    OkButton->setFocusPolicy(Qt::NoFocus);
    CancelButton->setFocusPolicy(Qt::NoFocus);

    WonTypeTabControl = new QTabWidget(DialogPanel);
    WonTypeTabControl->setObjectName(QStringLiteral("WonTypeTabControl"));
    DayWonTab = new QWidget;
    DayWonTab->setObjectName(QStringLiteral("DayWonTab"));
    auto *day = new QFormLayout(DayWonTab);
    DayWonSpinBox = NewWonBox(DayWonTab, QStringLiteral("DayWonSpinBox"));
    DayWon1SpinBox = NewWonBox(DayWonTab, QStringLiteral("DayWon1SpinBox"));
    day->addRow(NewNamedLabel(DayWonTab, QStringLiteral("DayWonLabel"), QStringLiteral("助日")), DayWonSpinBox);
    day->addRow(NewNamedLabel(DayWonTab, QStringLiteral("DayWon1Label"), QStringLiteral("洩日")), DayWon1SpinBox);
    WonTypeTabControl->addTab(DayWonTab, QStringLiteral("日主旺度"));
    TGWonTab = new QWidget;
    TGWonTab->setObjectName(QStringLiteral("TGWonTab"));
    auto *stems = new QGridLayout(TGWonTab);
    static const char *stemLabels[10] = {"甲木", "乙木", "丙火", "丁火", "戊土",
                                         "己土", "庚金", "辛金", "壬水", "癸水"};
    for (int i = 0; i < 10; ++i) {
        const int stem = (i + 1) % 10; // 甲 is stem 1, 癸 stem 0 and last
        TGWonSpinBox[stem] = NewWonBox(TGWonTab, QStringLiteral("TGWonSpinBox%1").arg(stem));
        stems->addWidget(
            NewNamedLabel(TGWonTab, QStringLiteral("TGWonLabel%1").arg(stem), QString::fromUtf8(stemLabels[i])), i / 2,
            (i % 2) * 2);
        stems->addWidget(TGWonSpinBox[stem], i / 2, (i % 2) * 2 + 1);
    }
    WonTypeTabControl->addTab(TGWonTab, QStringLiteral("天干旺度"));

    auto *roles = new QFormLayout;
    static const char *roleLabels[5] = {"用神", "喜神", "閒神", "仇神", "忌神"};
    for (int r = 0; r < 5; ++r) {
        MyBgSUSCB[r] = new QComboBox(DialogPanel);
        MyBgSUSCB[r]->setObjectName(QStringLiteral("MyBgSUSCB%1").arg(r));
        MyBgSUSCB[r]->setProperty("Tag", r);
        roles->addRow(
            NewNamedLabel(DialogPanel, QStringLiteral("MyBgSUSLabel%1").arg(r), QString::fromUtf8(roleLabels[r])),
            MyBgSUSCB[r]);
        connect(MyBgSUSCB[r], &QComboBox::currentIndexChanged, this, [this, r] { MyBgSUSCBChange(r); });
    }
    MyBgLayoutCB = new QComboBox(DialogPanel);
    MyBgLayoutCB->setObjectName(QStringLiteral("MyBgLayoutCB"));
    roles->addRow(NewNamedLabel(DialogPanel, QStringLiteral("MyBgLayoutLabel"), QStringLiteral("命格")), MyBgLayoutCB);
    DefButton = new QPushButton(QStringLiteral("預設值"), DialogPanel);
    DefButton->setObjectName(QStringLiteral("DefButton"));
    roles->addRow(DefButton);

    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TopToolBar);
    layout->addWidget(WonTypeTabControl);
    layout->addLayout(roles);
    layout->addStretch(1);
    connect(OkButton, &QToolButton::clicked, this, &TMyBgFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TMyBgFrame::CancelButtonClick);
    connect(DefButton, &QPushButton::clicked, this, &TMyBgFrame::DefButtonClick);
    BackButton = CancelButton;
    BackKeyboardTest = false;
    TranslateFrame();
    // Filled after the translation, which reads item texts as simplified.
    for (QComboBox *box : MyBgSUSCB)
        box->addItems(Term::Five.mid(0, 5));
    MyBgLayoutCB->addItems(Term::BgLayout);
}

void TMyBgFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    OpToForm();
}

void TMyBgFrame::OpToForm()
{
    if (!VojFate_)
        return;
    const TMyData &data = *VojFate_->MyData;
    NowEdit = true;
    for (int r = 0; r < 5; ++r) {
        const int element = data.MyBgSUS[r] >= 0 ? data.MyBgSUS[r] : VojFate_->SUS[r];
        MyBgSUSCB[r]->setCurrentIndex(element);
        MySUS[r] = MyBgSUSCB[r]->currentIndex();
    }
    MyBgLayoutCB->setCurrentIndex(-1);
    if (!data.MyBgLayout.isEmpty())
        MyBgLayoutCB->setCurrentIndex(MyBgLayoutCB->findText(data.MyBgLayout));
    if (MyBgLayoutCB->currentIndex() < 0)
        MyBgLayoutCB->setCurrentIndex(VojFate_->BgLayout);
    WonTypeTabControl->setCurrentWidget(data.MyBgWonType == 1 ? TGWonTab : DayWonTab);
    DayWonSpinBox->setValue(VojFate_->DayWon);
    DayWon1SpinBox->setValue(VojFate_->DayWon1);
    for (int stem = 0; stem < 10; ++stem)
        TGWonSpinBox[stem]->setValue(VojFate_->TGWon[stem]);
    NowEdit = false;
}

void TMyBgFrame::MyBgSUSCBChange(int Role)
{
    if (NowEdit)
        return;
    const int element = MyBgSUSCB[Role]->currentIndex();
    const int old = MySUS[Role];
    for (int j = 0; j < 5; ++j) {
        if (j != Role && MySUS[j] == element) {
            MySUS[j] = old;
            NowEdit = true;
            MyBgSUSCB[j]->setCurrentIndex(old);
            NowEdit = false;
            break;
        }
    }
    MySUS[Role] = element;
}

void TMyBgFrame::OkButtonClick()
{
    if (VojFate_) {
        TMyData &data = *VojFate_->MyData;
        data.MyBgSUS = MySUS;
        data.MyBgLayout = MyBgLayoutCB->currentText();
        data.MyBgWonType = WonTypeTabControl->currentWidget() == TGWonTab ? 1 : 0;
        data.MyBgDayWon = Truncated(DayWonSpinBox);
        data.MyBgDayWon1 = Truncated(DayWon1SpinBox);
        for (int stem = 0; stem < 10; ++stem)
            data.MyBgTGWon[stem] = Truncated(TGWonSpinBox[stem]);
    }
    CloseFrame(mrOk);
}

void TMyBgFrame::DefButtonClick()
{
    if (VojFate_) {
        VojFate_->MyData->MyBgSUS.fill(-1);
        VojFate_->MyData->MyBgLayout.clear();
    }
    CloseFrame(mrOk);
}

void TMyBgFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}
