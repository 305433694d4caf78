#pragma once
// A row of four pillar buttons (year, month, day, hour) editing pillars its
// owner keeps. A tap opens the pillar dialog; with its correction box checked
// a new year or month pillar sets the month stem by the five-tigers rule and a
// new day or hour pillar the hour stem by the five-rats rule.
#include "calendar/date/VojDateTypes.h"
#include "shell/frames/VojFrameField.h"
#include "shell/frames/VojFrameTypes.h"
#include "foundation/graphics/VojTypes.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class TFGFrame;

class TFG4sFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TFG4sFrame(QWidget *AOwner = nullptr);
    ~TFG4sFrame() override;

    // The four pillars being edited (year first); not owned.
    std::array<TPillar *, 4> Pillar4_{};
    void SetPillars(TPillar4 &Pillars);

    // Shows the four pillars on the buttons.
    void OpToForm();
    // Arranges the row horizontally (year at the right) or vertically (year
    // on top); any other value changes nothing.
    void ShowVH(int VH);
    // Opens the pillar dialog for pillar p1 (0..3).
    void FGFrameShow(int p1);
    void FGFrameClose(QObject *Sender);

    TNotifyEvent OnFGChange;
    int NowP = 0;
    std::array<QPushButton *, 4> FGButton{};
    std::array<QLabel *, 4> FGLabel{};
    TFrameField<TFGFrame> FGFrame;

    // Applies the chosen pillar FG1 to pillar p1 and, with Fix, the rule's
    // stem correction.
    void SetPillarValue(int p1, int FG1, bool Fix);
};
