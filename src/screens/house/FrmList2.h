#pragma once
// Two lists side by side from which the user picks a pair: here the seat
// star and the facing star a flying-star chart is to use, each list led by
// an "automatic" row. The opener selects the rows after ShowFrame and reads
// them after OK.
#include "shell/frames/VojFrame.h"

class QListWidget;
class QToolButton;

class TList2Frame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TList2Frame(QWidget *AOwner = nullptr);

    // InputType1 0: the seat and facing stars in the digit style of the
    // house options.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1);

    int InputType = 0;
    QToolButton *OkButton = nullptr, *CancelButton = nullptr;
    QListWidget *ListView1 = nullptr, *ListView2 = nullptr;

private:
    void FillStars(QListWidget *List, const QString &Word, const QString &Digits);
};
