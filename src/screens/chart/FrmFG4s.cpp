/*
 * Shows four borrowed pillars as buttons and lets the pillar dialog change one at a time.
 * SetPillars stores their addresses and OpToForm draws them. A click runs FGFrameShow, which
 * remembers the index in NowP and hides the row; FGFrameClose shows it again and, after OK, passes
 * the result to SetPillarValue. That method writes into the owner's pillar, redraws and raises
 * OnFGChange.
 */
#include "screens/chart/FrmFG4s.h"

#include "screens/chart/FrmFG.h"

#include "calendar/date/VojDateFunc.h"
#include "calendar/stems/VojFateFunc.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Gives an empty string for an index outside the list, where at() would assert.
QString WordAt(const QStringList &List, int Index)
{
    return Index >= 0 && Index < List.size() ? List.at(Index) : QString();
}

constexpr int ButtonWidth = 50;
constexpr int ButtonHeight = 60;
} // namespace

TFG4sFrame::TFG4sFrame(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("FG4sFrame"));
    const char *labels[4] = {"年", "月", "日", "時"};
    for (int i = 0; i < 4; ++i) {
        FGButton[i] = new QPushButton(this);
        FGButton[i]->setObjectName(QStringLiteral("FGButton%1").arg(i));
        FGButton[i]->setProperty("Tag", i);
        FGButton[i]->resize(ButtonWidth, ButtonHeight);
        FGLabel[i] = new QLabel(QString::fromUtf8(labels[i]), this);
        FGLabel[i]->setObjectName(QStringLiteral("FGLabel%1").arg(i));
        connect(FGButton[i], &QPushButton::clicked, this, [this, i] { FGFrameShow(i); });
    }
    ShowVH(static_cast<int>(TShowVH::Horz));
    setMinimumSize(290, 100);
}

TFG4sFrame::~TFG4sFrame()
{
    // Clears the borrowed addresses; the pillars themselves stay with their owner.
    Pillar4_.fill(nullptr);
}

// Keeps addresses, not copies, so Pillars must outlive this widget or be replaced in time. The
// buttons keep their old texts until OpToForm is called.
void TFG4sFrame::SetPillars(TPillar4 &Pillars)
{
    for (int i = 0; i < 4; ++i)
        Pillar4_[i] = &Pillars[i];
}

void TFG4sFrame::OpToForm()
{
    for (int i = 0; i < 4; ++i) {
        const TPillar *p = Pillar4_[i];
        // Stem over branch: the button text wraps into two lines.
        FGButton[i]->setText(p ? WordAt(Term::Stem, p->TG()) + QLatin1Char('\n') + WordAt(Term::Bran, p->DG())
                               : QString());
    }
}

void TFG4sFrame::ShowVH(int VH)
{
    if (VH != static_cast<int>(TShowVH::Horz) && VH != static_cast<int>(TShowVH::Vert))
        return;
    // The sides are sorted by qMin and qMax rather than swapped, so repeated calls are harmless:
    // 50 by 60 becomes 60 by 50 when vertical and 50 by 60 again when horizontal. Horizontal
    // labels then sit at y = 5 + 60 + 4 = 69.
    const int w = FGButton[0]->width();
    const int h = FGButton[0]->height();
    const bool horz = VH == static_cast<int>(TShowVH::Horz);
    static constexpr QPoint horzLabels[4] = {{230, 5}, {160, 5}, {90, 5}, {20, 5}};
    static constexpr QPoint horzButtons[4] = {{225, 5}, {155, 5}, {85, 5}, {15, 5}};
    static constexpr QPoint vertLabels[4] = {{10, 15}, {10, 75}, {10, 135}, {10, 195}};
    static constexpr QPoint vertButtons[4] = {{50, 10}, {50, 70}, {50, 130}, {50, 190}};
    for (int i = 0; i < 4; ++i) {
        FGButton[i]->resize(horz ? qMin(w, h) : qMax(w, h), horz ? qMax(w, h) : qMin(w, h));
        // Labels stand under the horizontal buttons, beside the vertical ones.
        FGLabel[i]->move(horz ? horzLabels[i] + QPoint(0, qMax(w, h) + 4) : vertLabels[i]);
        FGButton[i]->move(horz ? horzButtons[i] : vertButtons[i]);
    }
}

void TFG4sFrame::FGFrameShow(int p1)
{
    if (p1 < 0 || p1 > 3 || !Pillar4_[p1])
        return;
    // The close event does not say which pillar was edited, so the index is kept until then.
    NowP = p1;
    TFGFrame *frame = FGFrame.Ensure();
    frame->ShowFrame(
        WordAt(Term::DateLabel, NowP), [this](QObject *Sender) { FGFrameClose(Sender); }, 2, Pillar4_[p1]->FG(), true);
    hide();
}

void TFG4sFrame::FGFrameClose(QObject *)
{
    show();
    TFGFrame *frame = FGFrame.Frame();
    // The correction counts only if it was offered. isHidden() tells whether the bar itself was
    // hidden, whereas isVisible() would also be false because the closed dialog around it is.
    if (frame && frame->ModalResult == mrOk)
        SetPillarValue(NowP, frame->FG, !frame->FGFixToolBar->isHidden() && frame->FGFixChk->isChecked());
    // Released last, since the result and the check box are read from the dialog above.
    FGFrame.DeferRelease(this);
}

void TFG4sFrame::SetPillarValue(int p1, int FG1, bool Fix)
{
    if (p1 < 0 || p1 > 3 || !Pillar4_[p1])
        return;
    Pillar4_[p1]->SetFG(FG1);
    if (Fix) {
        // The month keeps its branch and gets the stem that follows from the year stem: year stem
        // 0 (甲) with branch 2 (寅) calls for stem 2 (丙). If the month itself was edited, its chosen
        // stem gives way too, while the year stays as it is.
        if ((p1 == 0 || p1 == 1) && Pillar4_[0] && Pillar4_[1]) {
            TPillar &month = *Pillar4_[1];
            month.AccFG(GetMonthStem(Pillar4_[0]->TG(), month.DG()), month.DG());
        } else if ((p1 == 2 || p1 == 3) && Pillar4_[2] && Pillar4_[3]) {
            // The same for the hour, whose stem follows from the day stem: day stem 0 (甲) with
            // hour branch 0 (子) calls for stem 0.
            TPillar &hour = *Pillar4_[3];
            hour.AccFG(GetHourStem(Pillar4_[2]->TG(), hour.DG()), hour.DG());
        }
    }
    // The buttons are redrawn before the event, so the owner finds pillars and display in
    // agreement.
    OpToForm();
    if (OnFGChange)
        OnFGChange(this);
}
