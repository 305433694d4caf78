#pragma once
// The coin page: the six lines of a six-line cast, chosen in drop-down
// lists or with coin buttons (by the setting GetDivin6Type), tossed one by
// one or all at once, or by shaking. Line 1 is the bottom line and stands
// lowest on the page.
#include "calendar/stems/VojFatePalaces.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TShakeInput;

class TDivin6Frame : public QWidget
{
    Q_OBJECT
public:
    explicit TDivin6Frame(QWidget *AOwner = nullptr);

    void OpToForm(const TDivin6Type &Divin6);
    void FormToOp(TDivin6Type &Divin6);

    // Tag 0..5 tosses that line, 6 all six.
    void GetDivin6AutoButtonClick(int Tag);
    // A coin button of line Row (0..5) and Kind was pressed.
    void GetDivin6SBClick(int Row, int Kind);
    // The list of line Row was chosen from.
    void GetDivin6CBClosePopup(int Row);

    bool UseButtons() const;
    // The picture index a coin button shows (k, k + 4 loaded, k + 8 chosen).
    static int ButtonImage(const QToolButton *Button);

    bool NowEdit = false;
    QWidget *GetDivin6CBLayout = nullptr;
    QWidget *GetDivin6SBLayout = nullptr;
    std::array<QComboBox *, 6> GetDivin6CB{};
    std::array<std::array<QToolButton *, 4>, 6> GetDivin6SB{};
    std::array<QButtonGroup *, 6> SBGroup{};
    std::array<QPushButton *, 6> GetDivin6Button{};
    QPushButton *GetDivin6AutoButton = nullptr;
    QWidget *ShakeRectangle = nullptr;
    QLabel *ShakeLabel = nullptr;
    TShakeInput *Shake = nullptr;

private:
    void SetButtonImage(QToolButton *Button, int Image);
    void TossLine(int Row);
};
