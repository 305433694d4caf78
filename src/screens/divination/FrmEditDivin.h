#pragma once
// The record form of the hexagram modules (six-line 5, plum blossom 15,
// Xuan Gua 16; a card spread, module 22, by its date alone): the matter, the use-god, the cast date or the pillars given
// by hand, the place, the memo and one input page for the way of casting
// chosen (TEditDivinType). It works on a working copy of the engine's record
// of the module in force and copies it into the engine's record on OK;
// computing and storing stay with the opener.
#include "screens/divination/VojCastFormFrame.h"
#include "screens/chart/VojCastForms.h"

#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class TCustomMyDivin;
class TDivin3Frame;
class TDivin6Frame;
class TDivinTextFrame;
class TDivinsFrame;
class TInputDateFrame;
class TInputFG4Frame;
class TMenuFrame;
class TMyBgDivin;
class TMyDivin;
class TMyGvDivin;
class TMyPlum;

class TEditDivinFrame : public TCastFormFrame
{
    Q_OBJECT
public:
    explicit TEditDivinFrame(QWidget *AOwner = nullptr);
    ~TEditDivinFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TEditDivinType Type1, bool IsNew1);
    // The use-god list: the six relations and the self and response lines.
    static QStringList UseGodNames();
    // Places the use-god list and the matter's field for the list's words.
    void FitUseGodList();
    void ShowDivinDate();
    void OpToForm();
    bool FormToOp() override;

    void DivinDateButtonClick();
    void MenuFrameClose();
    void InputDateFrameShow();
    void InputDateFrameClose();
    void InputFG4FrameShow();
    void InputFG4FrameClose();

    std::unique_ptr<TMyDivin> MyDivin1;
    std::unique_ptr<TMyPlum> MyPlum1;
    std::unique_ptr<TMyBgDivin> MyBgDivin1;
    // The card-spread record, which the chart-record list edits by its date.
    std::unique_ptr<TMyGvDivin> MyGvDivin1;
    TCustomMyDivin *CustomMyDivin_ = nullptr;

    QPushButton *DivinDateButton = nullptr;
    QLabel *DivinDateText = nullptr;
    QWidget *ItemLayout = nullptr;
    QLabel *UseGodLabel = nullptr;
    QComboBox *UseGodCB = nullptr;
    TDivin6Frame *Divin6Frame = nullptr;
    TDivin3Frame *Divin3Frame = nullptr;
    TDivinTextFrame *DivinTextFrame = nullptr;
    TDivinsFrame *SrcDivinsFrame = nullptr;
    TDivinsFrame *ChgDivinsFrame = nullptr;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TInputFG4Frame> InputFG4Frame;

protected:
    TMyCastRecord *WorkRecord() const override;

private:
    int Module() const;
    // Modules whose cast is its date alone (Xuan Gua, card spread).
    bool DateOnly() const;
    TVojDate *DateOnlyDate() const;
    // The page steps of ShowFrame; each answers the page's height.
    int ShowCastPage(TEditDivinType Type1, bool Plum);
    int ShowNumPage(int Count);
    int ShowUserPages();
    void CopyFromEngine(bool IsNew1);
    void CastPageToForm();
    bool CastPageToRecord();
};
