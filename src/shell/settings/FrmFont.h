#pragma once
// A font family: one row per installed family showing a sample in its own
// face; the first row is the default font. The rows are filled once per
// dialog; a reused dialog keeps them and its selection.
#include "shell/settings/FrmOpDialog.h"

class TFontFrame : public TOpDialogFrame
{
    Q_OBJECT
public:
    explicit TFontFrame(QWidget *AOwner = nullptr);

    // DefaultName is the family the default-font row stands for.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &FontName, const QString &DefaultName);
    // The family of the selected row, empty when none is selected.
    QString SelectedFamily() const;

    QListWidget *FontListView = nullptr;
    int FontTag = -1; // the font number of the row being edited

private:
    QString defaultName_; // the family of the default row
};
