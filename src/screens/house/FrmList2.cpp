#include "screens/house/FrmList2.h"

#include "screens/house/VojHouseViews.h"

#include "shell/frames/VojInterfaceStyle.h"
#include "shell/html/VojFrameBars.h"

#include "core/soft/VojSoft.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TList2Frame::TList2Frame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("List2Frame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    bar->AddCancelOk(CancelButton, OkButton);
    auto *lists = new QWidget(DialogPanel);
    auto *row = new QHBoxLayout(lists);
    row->setContentsMargins(0, 0, 0, 0);
    ListView1 = new QListWidget(lists);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView2 = new QListWidget(lists);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    row->addWidget(ListView1, 1);
    row->addWidget(ListView2, 1);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(lists, 1);
    connect(OkButton, &QToolButton::clicked, this, [this] { CloseFrame(mrOk); });
    connect(CancelButton, &QToolButton::clicked, this, [this] { CloseFrame(mrCancel); });
    BackButton = CancelButton;
    TranslateFrame();
}

void TList2Frame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1)
{
    AttachFrame(Caption1);
    HideWaitIndicator();
    InputType = InputType1;
    if (InputType == 0 && CoreSoft) {
        const TVojHouseOp &op = CoreSoft->VojHouse->VojHouseOp();
        FillStars(ListView1, QStringLiteral("SeatStar"), op.SeatNumSymbol);
        FillStars(ListView2, QStringLiteral("TowardStar"), op.TowardNumSymbol);
    }
    FinishShow(std::move(DoClose1));
}

void TList2Frame::FillStars(QListWidget *List, const QString &Word, const QString &Digits)
{
    const QString pattern = Translate(Word);
    List->clear();
    ApplyLightListTheme(List, 0xFFFFFF00);
    List->addItem(FormatWord(pattern, {Translate(QStringLiteral("Auto"))}));
    for (int n = 1; n <= 9; ++n)
        List->addItem(FormatWord(pattern, {Digits.mid(n - 1, 1)}));
}
