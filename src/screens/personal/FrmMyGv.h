#pragma once
// The per-person star-chart settings: the life palace, body palace and the
// palace of 紫微 set by hand (or automatic), whether the stars follow the
// palaces set by hand, which of the three Zhongzhou charts is drawn and the
// three-period palace change. The values live in the person record of the
// engine the opener sets; the opener recomputes the chart after every close
// and reads BirResaveChk to know whether the record is to be stored.
#include "shell/frames/VojFrame.h"

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class TVojFate;

class TMyGvFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMyGvFrame(QWidget *AOwner = nullptr);
    ~TMyGvFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    void OkButtonClick();
    void CancelButtonClick();
    // The record takes the defaults at once; the dialog closes with no result.
    void DefButtonClick();

    // Item of a palace list for a stored branch value (-1 automatic, else a
    // branch with 0 = 亥), and back.
    static int ItemOfValue(int Value);
    static int ValueOfItem(int Item);

    TVojFate *VojFate_ = nullptr;
    QComboBox *MyGvMainCB = nullptr;
    QComboBox *MyGvBodyCB = nullptr;
    QComboBox *MyGvMasStarCB = nullptr;
    QCheckBox *MyGvMainStarChk = nullptr;
    std::array<QRadioButton *, 3> MyGvZZRB{};
    QCheckBox *MyChangeFiveBoardChk = nullptr;
    QPushButton *DefButton = nullptr;
    QCheckBox *BirResaveChk = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;

private:
    void OpToForm();
    void FormToOp();
};
