#pragma once
// The company-name dialog: the main name and the legal suffix, typed or
// picked from the common suffixes. The owner fills both edits before
// showing it and reads them after OK.
#include "shell/frames/VojFrame.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TInputCompFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TInputCompFrame(QWidget *AOwner = nullptr);

    void ShowFrame(TNotifyEvent DoClose1);

    void OkButtonClick();
    void CancelButtonClick();
    void CompanySubSBClick();
    void CompanySubCBChange(int Index);

    // The common company suffixes, in the list's order.
    static const QStringList &CompanySuffixes();

    QLineEdit *CompanyEdit = nullptr;
    QLineEdit *CompanySubEdit = nullptr;
    QToolButton *CompanySubSB = nullptr;
    QComboBox *CompanySubCB = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void FrameResize() override;

private:
    bool NowEdit = false;
};
