#pragma once
// The four transformation stars of one stem: four columns 化祿, 化權, 化科,
// 化忌, each a list of the first 54 stars.
#include "shell/settings/FrmOpDialog.h"

#include <array>

class QLabel;

class TChange4Frame : public TOpDialogFrame
{
    Q_OBJECT
public:
    explicit TChange4Frame(QWidget *AOwner = nullptr);

    // C41: four characters, each "0" plus a star number (up to "e").
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int TG1, const QString &C41);

    std::array<QListWidget *, 4> ListView_{};
    std::array<QLabel *, 4> Label_{};
    int TG = -1; // the stem, handed back unchanged
    QString C4;  // the value

    static constexpr int StarCount = 54;

protected:
    void TakeValue() override;
};
