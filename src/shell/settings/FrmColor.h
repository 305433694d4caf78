#pragma once
// A colour from the list of named colours, each row with its swatch. A
// colour that is no named one is offered as the first row, so OK without a
// change keeps it.
#include "shell/settings/FrmOpDialog.h"

#include <cstdint>

class TColorFrame : public TOpDialogFrame
{
    Q_OBJECT
public:
    explicit TColorFrame(QWidget *AOwner = nullptr);

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, std::uint32_t Color1);
    // The selected colour (ARGB); the shown colour when no row is selected.
    std::uint32_t SelectedColor() const;

    QListWidget *ColorListBox1 = nullptr;
    QString TagString; // the key of the row being edited

private:
    void AddColorRow(const QString &Name, std::uint32_t Color, int Row = -1);
    std::uint32_t shown_ = 0;
};
