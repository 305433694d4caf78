#pragma once
// The card-spread chooser: the eleven spreads of the star-palace card
// divination, each with its layout drawn and a help button that shows what
// the spread is for and how its positions read. A tap on a row chooses it
// (ModalResult 1; the selected row's tag is the spread); the opener reads
// only the result.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

class QListWidget;
class QListWidgetItem;
class QToolButton;
class THtmlViewFrame;
class TTopToolBar;

class TGvDivinFrontFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TGvDivinFrontFrame(QWidget *AOwner = nullptr);
    ~TGvDivinFrontFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int InputType1);

    void FrontListViewItemClickEx(QListWidgetItem *Item);
    void FrontListViewButtonClick(int Spread);
    void CancelButtonClick();
    // The help page of a spread, whole.
    static QString SpreadHelpPage(int Spread, float HtmlViewScale, const QString &FontFamily);
    // The spread of the selected row, -1 when none.
    int SelectedSpread() const;

    bool IsShowDoc = false;
    int InputType = 0; // 0 drawn by the computer, 1 by hand; kept for the opener
    QString HelpFile;  // where the last help page was written

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QListWidget *FrontListView = nullptr;
    TFrameField<THtmlViewFrame> HtmlViewFrame;

private:
    void FillList();
    void ShowChosenRow();
    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);
};
