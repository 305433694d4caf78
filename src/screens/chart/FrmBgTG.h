#pragma once
// The reference-stem bar: chooses the stem ("太極點") the four-pillar
// charts take as the reference of the ten gods instead of the day stem, or
// "恢復" for none. Exactly one of its eleven buttons is pressed.
#include "screens/chart/VojFloatBar.h"

#include "shell/frames/VojFrameTypes.h"

#include <array>

class QButtonGroup;
class QLabel;
class TVojFate;

class TBgTGFrame : public TVojFloatBar
{
    Q_OBJECT
public:
    explicit TBgTGFrame(QWidget *Parent);
    ~TBgTGFrame() override;

    TVojFate *VojFate_ = nullptr; // the engine whose reference stem the bar sets, not owned
    TNotifyEvent OnUpdate;

    QLabel *BgTGLabel = nullptr;
    QToolButton *ResetSB = nullptr;
    // Entry n: the button of stem n (0 "癸", 1 "甲" ... 9 "壬").
    std::array<QToolButton *, 10> BgTGSB{};

    // The handler of all eleven buttons.
    void BgTGSB0Click(QToolButton *Sender);
    // Presses the button of the engine's reference stem, "恢復" for none.
    void SetBgTGSB();

private:
    QButtonGroup *Group = nullptr;
};
