#include "screens/personal/FrmProgGv.h"

#include "screens/chart/VojScreenToast.h"

#include "shell/dialogs/VojDialogLayout.h"
#include "shell/dialogs/VojSelectToolBars.h"
#include "shell/html/VojFrameBars.h"

#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Positions in `Star` of the stars that may carry a flow level.
constexpr int ProgGvFlowStars[] = {14, 15, 16, 17, 18, 52, 53, 54, 55, 23, 29, 30, 25, 26, 86, 94};
constexpr int ProgGvChange4Count = 4;

QComboBox *NewProgGvList(QWidget *Parent, const QString &Name)
{
    auto *box = new QComboBox(Parent);
    box->setObjectName(Name);
    return box;
}

void FillProgGvFlows(QComboBox *Box)
{
    Box->addItem(QStringLiteral("(本命)"));
    for (int i = 1; i <= 7; ++i)
        Box->addItem(Term::Flow.value(i));
}

void FillProgGvPalaces(QComboBox *Box)
{
    for (const QString &gon : Term::Gon.mid(0, 13))
        Box->addItem(gon + QStringLiteral("宮"));
    for (const QString &branch : Term::Bran.mid(0, 12))
        Box->addItem(branch + QStringLiteral("宮"));
}

void FillProgGvRelations(QComboBox *Box)
{
    Box->addItem(QString());
    Box->addItems(Term::ProgGvGon);
}
} // namespace

TProgGvFrame::TProgGvFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("ProgGvFrame"), TFrameShowType::RatioMax1, 320, 480, AOwner)
{
    const TDialogTopBar top = NewDialogTopBar(DialogPanel);
    CancelButton = top.CancelButton;
    OkButton = top.OkButton;
    CaptionLabel = top.CaptionLabel;
    CaptionLabel->setText(QStringLiteral("紫微條件"));
    SrcFlowCB = NewProgGvList(DialogPanel, QStringLiteral("SrcFlowCB"));
    SrcGonCB = NewProgGvList(DialogPanel, QStringLiteral("SrcGonCB"));
    SrcGonsCB = NewProgGvList(DialogPanel, QStringLiteral("SrcGonsCB"));
    StarFlowCB = NewProgGvList(DialogPanel, QStringLiteral("StarFlowCB"));
    StarCB = NewProgGvList(DialogPanel, QStringLiteral("StarCB"));
    InCB = NewProgGvList(DialogPanel, QStringLiteral("InCB"));
    DesFlowCB = NewProgGvList(DialogPanel, QStringLiteral("DesFlowCB"));
    DesGonCB = NewProgGvList(DialogPanel, QStringLiteral("DesGonCB"));
    DesGonsCB = NewProgGvList(DialogPanel, QStringLiteral("DesGonsCB"));
    SrcLabel = NewNamedLabel(DialogPanel, QStringLiteral("SrcLabel"), QStringLiteral("發射宮"));
    IFLabel = NewNamedLabel(DialogPanel, QStringLiteral("IFLabel"), QStringLiteral("條件:"));
    ProgLabel = NewNamedLabel(DialogPanel, QStringLiteral("ProgLabel"), QString());
    ProgLabel->setWordWrap(true);

    auto *src = new QVBoxLayout;
    src->addWidget(SrcLabel);
    for (QComboBox *box : {SrcFlowCB, SrcGonCB, SrcGonsCB})
        src->addWidget(box);
    auto *have = new QFormLayout;
    have->addRow(NewNamedLabel(DialogPanel, QStringLiteral("HaveLabel"), QStringLiteral("有:")), StarFlowCB);
    have->addRow(QString(), StarCB);
    have->addRow(NewNamedLabel(DialogPanel, QStringLiteral("Label1"), QStringLiteral("入/沖")), InCB);
    DesRectangle = new QWidget(DialogPanel);
    DesRectangle->setObjectName(QStringLiteral("DesRectangle"));
    auto *des = new QVBoxLayout(DesRectangle);
    des->setContentsMargins(0, 0, 0, 0);
    des->addWidget(NewNamedLabel(DesRectangle, QStringLiteral("DesLabel"), QStringLiteral("目的宮")));
    for (QComboBox *box : {DesFlowCB, DesGonCB, DesGonsCB}) {
        box->setParent(DesRectangle);
        des->addWidget(box);
    }
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 6, 10, 6);
    body->addLayout(src);
    body->addLayout(have);
    body->addWidget(DesRectangle);
    body->addWidget(IFLabel);
    body->addWidget(ProgLabel);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top.Bar);
    layout->addLayout(body);
    layout->addStretch(1);
    connect(OkButton, &QToolButton::clicked, this, &TProgGvFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TProgGvFrame::CancelButtonClick);
    BackButton = CancelButton;
    TranslateFrame();
    // Filled after the translation, which reads item texts as simplified.
    NowEdit = true;
    for (QComboBox *box : {SrcFlowCB, StarFlowCB, DesFlowCB})
        FillProgGvFlows(box);
    FillProgGvPalaces(SrcGonCB);
    FillProgGvPalaces(DesGonCB);
    FillProgGvRelations(SrcGonsCB);
    FillProgGvRelations(DesGonsCB);
    InCB->addItems({QStringLiteral("(無)"), QStringLiteral("入"), QStringLiteral("沖")});
    FillStars(true);
    for (QComboBox *box : {SrcFlowCB, SrcGonCB, SrcGonsCB, StarFlowCB, StarCB, InCB, DesFlowCB, DesGonCB, DesGonsCB})
        box->setCurrentIndex(0);
    NowEdit = false;
    for (QComboBox *box : {SrcFlowCB, SrcGonCB, SrcGonsCB, DesFlowCB, DesGonCB, DesGonsCB, StarFlowCB})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!NowEdit)
                BuildProg();
        });
    connect(StarCB, &QComboBox::currentIndexChanged, this, &TProgGvFrame::StarCBChange);
    connect(InCB, &QComboBox::currentIndexChanged, this, &TProgGvFrame::InCBChange);
}

bool TProgGvFrame::IsFlowStar(int StarIndex)
{
    return std::find(std::begin(ProgGvFlowStars), std::end(ProgGvFlowStars), StarIndex) != std::end(ProgGvFlowStars);
}

void TProgGvFrame::FillStars(bool WithStars)
{
    const int kept = StarCB->currentIndex();
    const bool was = NowEdit;
    NowEdit = true;
    StarCB->clear();
    StarCB->addItems(Term::Change4.mid(0, ProgGvChange4Count));
    if (WithStars)
        StarCB->addItems(Term::Star.mid(0, 96));
    StarCB->setCurrentIndex(kept >= 0 && kept < StarCB->count() ? kept : 0);
    NowEdit = was;
}

void TProgGvFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    InputType = InputType1;
    for (QComboBox *box : {SrcFlowCB, StarFlowCB, DesFlowCB})
        box->setVisible(InputType == 0);
    InCBChange();
}

QString TProgGvFrame::FlowWord(const QComboBox *Box) const
{
    // Visible only when flows may be chosen; item 0 (natal) adds nothing.
    if (Box->isHidden() || Box->currentIndex() <= 0)
        return QString();
    return Term::Flow.value(Box->currentIndex());
}

void TProgGvFrame::BuildProg()
{
    const QComboBox *lists[] = {SrcFlowCB, SrcGonCB, SrcGonsCB, StarFlowCB, StarCB, InCB, DesGonCB, DesGonsCB};
    ProgStr.clear();
    if (std::any_of(std::begin(lists), std::end(lists), [](const QComboBox *B) { return B->currentIndex() < 0; })) {
        ProgLabel->clear();
        return;
    }
    ProgStr = FlowWord(SrcFlowCB) + SrcGonCB->currentText() + SrcGonsCB->currentText() + Term::ProgGvHave.value(1) +
              FlowWord(StarFlowCB) + StarCB->currentText();
    if (InCB->currentIndex() > 0)
        ProgStr += InCB->currentText() + FlowWord(DesFlowCB) + DesGonCB->currentText() + DesGonsCB->currentText();
    ProgLabel->setText(IFLabel->text() + ProgStr);
}

void TProgGvFrame::StarCBChange()
{
    if (NowEdit)
        return;
    const int star = StarCB->currentIndex() - ProgGvChange4Count;
    if (star >= 0 && !IsFlowStar(star) && StarFlowCB->currentIndex() > 0) {
        PersonalToast(Translate(QStringLiteral("SetFlowStar")), 0xD9000000);
        NowEdit = true;
        StarFlowCB->setCurrentIndex(0);
        NowEdit = false;
    }
    BuildProg();
}

void TProgGvFrame::InCBChange()
{
    if (NowEdit)
        return;
    const bool none = InCB->currentIndex() <= 0;
    StarFlowCB->setVisible(none && InputType == 0);
    DesFlowCB->setVisible(!none && InputType == 0);
    for (QWidget *w : {static_cast<QWidget *>(DesGonCB), static_cast<QWidget *>(DesGonsCB),
                       static_cast<QWidget *>(SrcLabel), DesRectangle})
        w->setVisible(!none);
    if (!none) {
        NowEdit = true;
        StarFlowCB->setCurrentIndex(0);
        NowEdit = false;
    }
    // Entering or clashing is said of the four transformations only.
    FillStars(none);
    BuildProg();
}

void TProgGvFrame::OkButtonClick()
{
    CloseFrame(mrOk);
}
void TProgGvFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}
