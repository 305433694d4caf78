#pragma once
// The user-set four-pillar chart: which element plays each of the five roles
// (用神 喜神 閒神 仇神 忌神), the chart structure and the strength figures,
// either of the day master or of each stem. It starts from what the natal
// engine computed and writes the person record of that engine.
#include "shell/frames/VojFrame.h"

#include <array>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QTabWidget;
class QToolButton;
class TTopToolBar;
class TVojFate;

class TMyBgFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMyBgFrame(QWidget *AOwner = nullptr);

    // VojFate_ must be set (after its AccFate) before the showing.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    void OkButtonClick();
    void CancelButtonClick();
    void DefButtonClick();
    // A role box changed: the role takes the element and the role that had
    // it takes the old one, so the five roles keep the five elements.
    void MyBgSUSCBChange(int Role);

    TVojFate *VojFate_ = nullptr; // not owned
    std::array<int, 5> MySUS{};

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QTabWidget *WonTypeTabControl = nullptr;
    QWidget *DayWonTab = nullptr;
    QWidget *TGWonTab = nullptr;
    QDoubleSpinBox *DayWonSpinBox = nullptr;
    QDoubleSpinBox *DayWon1SpinBox = nullptr;
    // Indexed by stem (0 癸, 1 甲 .. 9 壬).
    std::array<QDoubleSpinBox *, 10> TGWonSpinBox{};
    std::array<QComboBox *, 5> MyBgSUSCB{};
    QComboBox *MyBgLayoutCB = nullptr;
    QPushButton *DefButton = nullptr;

private:
    void OpToForm();
    bool NowEdit = false;
};
