#pragma once
// The character search list: a search box over the dictionary by the
// characters themselves, Hanyu Pinyin or zhuyin, the results grouped by
// Kangxi stroke count, a history of search texts, the page of one character
// for viewing and editing, and the restoring of the delivered dictionary.
#include "screens/dictionary/VojWordHistory.h"
#include "screens/dictionary/VojWordSearch.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "core/db/VojDB.h"
#include "foundation/text/VojFunc.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TTopToolBar;
class TWordFrame;

class TWordListFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TWordListFrame(QWidget *AOwner = nullptr);
    ~TWordListFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void CancelButtonClick();

    // Runs the search of the box's text; SelCode's row is selected when it
    // is among the results.
    void Search(TCharCode SelCode = 0);
    void WordListViewItemClickEx(QListWidgetItem *Item);
    void HistoryShow();
    void HistoryListViewItemClickEx(QListWidgetItem *Item);

    void WordFrameShow(const QString &Caption1, TCharCode U);
    void WordFrameClose(QObject *Sender);
    void MenuButtonClick();
    void MenuFrameClose(QObject *Sender);
    void MessageDlgFrameShow(int Tag);
    void MessageDlgFrameClose(QObject *Sender);
    void MessageBoxFrameShow(const QString &Caption1);

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *MenuButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QWidget *SearchPanel = nullptr;
    QLineEdit *SearchEdit = nullptr;
    QListWidget *WordListView = nullptr;
    QLabel *FindLabel = nullptr;
    QWidget *StrokePanel = nullptr;
    QLabel *StrokeAllLabel = nullptr;
    QListWidget *HistoryListView = nullptr;

    bool NowEdit = false;
    TSQLiteQueryPtr WordDataSet;
    TWordHistory HistoryList;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TWordFrame> WordFrame;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    int messageDlgTag_ = 0;
    void FillRows(TCharCode SelCode, TWordSearchKind Kind);
};
