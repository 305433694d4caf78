#pragma once
// The trigram page: the upper and the lower trigram of one hexagram of a
// user-set cast (the source or the changed one), chosen in two lists or
// picked from the hexagram table; the label names the hexagram.
#include "shell/frames/VojFrameField.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TDivinGridFrame;

class TDivinsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TDivinsFrame(QWidget *AOwner = nullptr);

    // The page's caption, such as "本卦"; set by the owner.
    QString Caption;

    void OpToForm(int Up, int Down);
    void FormToOp(int &Up, int &Down) const;
    // Names the hexagram in the label; a List given (the user chose from
    // it) has its entries marked as changed.
    void DivinUpCBClosePopup(QComboBox *List);
    void DivinTableButtonClick();
    void DivinGridFrameClose();

    bool NowEdit = false;
    QWidget *DivinRectangle = nullptr;
    QLabel *DivinLabel = nullptr;
    QPushButton *DivinTableButton = nullptr;
    QComboBox *DivinUpCB = nullptr;
    QComboBox *DivinDownCB = nullptr;
    TFrameField<TDivinGridFrame> DivinGridFrame;
};
