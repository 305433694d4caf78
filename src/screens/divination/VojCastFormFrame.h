#pragma once
// What the two cast record forms share: the tool bar with confirm, discard
// and the place button, the matter edit and the memo button, the column of
// input pages below them, the shared date page, and the memo, place and
// message dialogs. A form works on a private working copy of the engine's
// record (WorkRecord) and hands it on only when the user confirms.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDatesFrame;
class TLLFrame;
class TMemoFrame;
class TMessageBoxFrame;
class TMyCastRecord;
class TTopToolBar;
class TVojDate;
class TVojTimeZone;

class TCastFormFrame : public TVojFrame
{
    Q_OBJECT
public:
    TCastFormFrame(const QString &Name, float Height, QWidget *AOwner);
    ~TCastFormFrame() override;

    void OkButtonClick();
    void CancelButtonClick();
    void BackRectangleClick();
    void MemoFrameShow();
    void MemoFrameClose();
    void TimeZoneButtonClick();
    void LLFrameClose();
    void MessageBoxFrameShow(const QString &Caption1);
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    bool IsNew = false;
    bool NowEdit = false;
    std::unique_ptr<TVojTimeZone> VojTimeZone1;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *TimeZoneButton = nullptr;
    QWidget *ScaledLayout = nullptr;
    QWidget *DataLayout = nullptr;
    QLineEdit *ItemEdit = nullptr;
    QPushButton *MemoButton = nullptr;
    TDatesFrame *DatesFrame = nullptr;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMemoFrame> MemoFrame;
    TFrameField<TLLFrame> LLFrame;

protected:
    // The working copy the memo and place dialogs change; null before the
    // first showing.
    virtual TMyCastRecord *WorkRecord() const = 0;
    // Controls to the working copy and on to the engine's record; false
    // keeps the form open.
    virtual bool FormToOp() = 0;

    // Removes every page from the column (they stay for the next showing).
    void ClearPages();
    // Adds Page below the others; its designed height.
    int AddPage(QWidget *Page);
    // The date page (created at the first call) on Date, added to the column;
    // its height.
    int ShowDatesPage(TVojDate &Date);
    // Sizes the form to its tool bar, DataLayout and Extra (the pages).
    void SizeToPages(int Extra);
    QVBoxLayout *PageColumn = nullptr;
};
