#pragma once
// The hidden stems of one branch: three lists of the ten stems and "－",
// standing right to left so that they read as the settings row does.
#include "shell/settings/FrmOpDialog.h"

#include <array>

class TDgHideFrame : public TOpDialogFrame
{
    Q_OBJECT
public:
    explicit TDgHideFrame(QWidget *AOwner = nullptr);

    // DgHideData1: three characters, a stem digit or "-" per position.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int DG1, const QString &DgHideData1);

    std::array<QListWidget *, 3> ListView_{};
    int DG = -1;        // the branch, handed back unchanged
    QString DgHideData; // the value

protected:
    void TakeValue() override;
};
