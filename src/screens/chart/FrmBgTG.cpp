/*
 * Builds a bar of exclusive buttons, each carrying its stem number, or -1 for none, in the
 * property "Tag". A click writes that number to the engine and then calls OnUpdate; SetBgTGSB goes
 * the other way and presses the button that matches the engine. Without an engine a click changes
 * no setting.
 */
#include "screens/chart/FrmBgTG.h"

#include "engines/fate/VojFate.h"
#include "foundation/lang/AppLangStr.h"

#include <QButtonGroup>
#include <QLabel>
#include <QToolButton>

namespace {
constexpr unsigned BgTGBrown = 0xFFA52A2A, BgTGGreen = 0xFF008000;
} // namespace

TBgTGFrame::TBgTGFrame(QWidget *Parent) : TVojFloatBar(QStringLiteral("BgTGFrame"), 89, Parent)
{
    BgTGLabel = new QLabel(QStringLiteral("太極點"), ContentLayout);
    BgTGLabel->setObjectName(QStringLiteral("BgTGLabel"));
    BgTGLabel->setGeometry(0, 0, 35, 89);
    BgTGLabel->setAlignment(Qt::AlignCenter);
    BgTGLabel->setWordWrap(true);
    BgTGLabel->setStyleSheet(QStringLiteral("color: #FFFF00;"));
    Group = new QButtonGroup(this);
    Group->setExclusive(true);
    ResetSB = AddButton(QStringLiteral("ResetSB"), QStringLiteral("恢復"), 35, 0, 50, 89, BgTGGreen);
    ResetSB->setProperty("Tag", -1);
    static const char *const stems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
    for (int i = 0; i < 10; ++i) {
        const int tag = (i + 1) % 10; // "癸" is stem 0
        // Two rows of five beside the reset button: i = 7 gives x = 85 + 2 * 50 = 185 and y = 45.
        QToolButton *b = AddButton(QStringLiteral("BgTGSB%1").arg(tag), QString::fromUtf8(stems[i]), 85 + (i % 5) * 50,
                                   i < 5 ? 0 : 45, 50, 44, BgTGBrown);
        b->setProperty("Tag", tag);
        BgTGSB[size_t(tag)] = b;
    }
    for (QToolButton *b : BgTGSB)
        Group->addButton(b);
    Group->addButton(ResetSB);
    for (QAbstractButton *b : Group->buttons()) {
        b->setCheckable(true);
        auto *tool = static_cast<QToolButton *>(b);
        connect(tool, &QToolButton::clicked, this, [this, tool] { BgTGSB0Click(tool); });
    }
    ResetSB->setChecked(true);
    if (GlobalLang)
        GlobalLang->Translate(this);
}

TBgTGFrame::~TBgTGFrame()
{
    VojFate_ = nullptr;
}

void TBgTGFrame::BgTGSB0Click(QToolButton *Sender)
{
    if (!VojFate_)
        return;
    VojFate_->BgTG = Sender->property("Tag").toInt();
    // Presses the button also when the handler is called directly and not by a click.
    Sender->setChecked(true);
    if (OnUpdate)
        OnUpdate(Sender);
}

void TBgTGFrame::SetBgTGSB()
{
    // A value outside 0 to 9 falls to the reset button. setChecked emits no clicked signal, so
    // nothing is written back to the engine and OnUpdate is not called.
    const int stem = VojFate_ ? VojFate_->BgTG : -1;
    (stem >= 0 && stem <= 9 ? BgTGSB[size_t(stem)] : ResetSB)->setChecked(true);
}
