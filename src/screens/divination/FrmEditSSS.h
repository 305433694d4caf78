#pragma once
// The record form of the board modules (Qi Men 2, gold formula 11, six-ren
// 12): the matter, the memo, the place, the sex (Qi Men), the day or night
// cast, the flow-year and earth branches, and either the cast date or the
// user-set page of the module (TEditSSSType). It works on a working copy
// of the engine's record of the module in force and copies it into the
// engine's record on OK; computing and storing stay with the opener.
#include "screens/divination/VojCastFormFrame.h"
#include "screens/chart/VojCastForms.h"

#include <memory>

class QComboBox;
class QLabel;
class QToolButton;
class TMyCMDJ;
class TMyGold;
class TMySixz;
class TUserCMDJsFrame;
class TUserGoldsFrame;
class TUserSixzsFrame;

class TEditSSSFrame : public TCastFormFrame
{
    Q_OBJECT
public:
    explicit TEditSSSFrame(QWidget *AOwner = nullptr);
    ~TEditSSSFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, TEditSSSType Type1, bool IsNew1);
    void OpToForm();
    bool FormToOp() override;

    std::unique_ptr<TMyCMDJ> MyCMDJ1;
    std::unique_ptr<TMyGold> MyGold1;
    std::unique_ptr<TMySixz> MySixz1;
    TEditSSSType NowEditType = TEditSSSType::DateCMDJ;

    QWidget *SexLayout = nullptr;
    QToolButton *SexSB0 = nullptr, *SexSB1 = nullptr;
    QWidget *MiscLayout = nullptr;
    QToolButton *HourTypeSB0 = nullptr, *HourTypeSB1 = nullptr;
    QLabel *UserFlowYearDGLabel = nullptr;
    QComboBox *UserFlowYearDGCB = nullptr;
    QLabel *DFLabel = nullptr;
    QComboBox *DFCB = nullptr;
    TUserCMDJsFrame *UserCMDJsFrame = nullptr;
    TUserGoldsFrame *UserGoldsFrame = nullptr;
    TUserSixzsFrame *UserSixzsFrame = nullptr;

protected:
    TMyCastRecord *WorkRecord() const override;

private:
    int Module() const;
    // Widens the flow-year list to its longest entry; the earth list and its
    // label, when shown, move along.
    void FitFlowYearList();
    bool UserSet() const;
    // Creates or refreshes the working copy of the module and sets its
    // user-set flag from the kind.
    void CopyFromEngine(bool IsNew1);
    // The page of the kind added to the column; its height.
    int ShowKindPage();
    TVojDate *CastDate() const;
};
