#pragma once
// The star-palace condition builder: one phrase of a search condition made
// from lists of the term table: a source palace (with its flow level and a
// relation), "有:", a star or transformation (with its flow level), and,
// optionally, "入" or "沖" a destination palace. The phrase is text of the
// script language's condition grammar; the owner reads ProgStr after OK
// (empty when a list has no choice).
#include "shell/frames/VojFrame.h"

class QComboBox;
class QLabel;
class QToolButton;

class TProgGvFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TProgGvFrame(QWidget *AOwner = nullptr);

    // InputType1: 0 flows may be chosen, 1 natal only (a birth search).
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1);

    void OkButtonClick();
    void CancelButtonClick();
    void StarCBChange();
    void InCBChange();
    void BuildProg();

    // Positions in the star list of the stars that may carry a flow level.
    static bool IsFlowStar(int StarIndex);

    int InputType = 0;
    QString ProgStr;
    QComboBox *SrcFlowCB = nullptr, *SrcGonCB = nullptr, *SrcGonsCB = nullptr;
    QComboBox *StarFlowCB = nullptr, *StarCB = nullptr, *InCB = nullptr;
    QComboBox *DesFlowCB = nullptr, *DesGonCB = nullptr, *DesGonsCB = nullptr;
    QLabel *IFLabel = nullptr, *ProgLabel = nullptr, *SrcLabel = nullptr;
    QWidget *DesRectangle = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;

private:
    bool NowEdit = false;
    void FillStars(bool WithStars);
    QString FlowWord(const QComboBox *Box) const;
};
