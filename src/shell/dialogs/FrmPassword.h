#pragma once
// The password frame of the screen lock and of setting a password: one
// masked numeric entry (PasswordType 1) or an entry and its confirmation
// (any other type). The frame compares nothing; the owner reads the entries
// in its close handler. Return, typed in an entry, is OK.
#include "shell/frames/VojFrame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TButtonStrip;

class TPasswordFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TPasswordFrame(QWidget *AOwner = nullptr);

    int PasswordType = 0;

    // Shows empty entries (the second one only when PasswordType1 is not 1)
    // with the focus in the first.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int PasswordType1);

    void FrameResize() override;
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void OkButtonClick();
    void CancelButtonClick();
    // A tap on either entry: asks for the on-screen keyboard when it is not
    // showing.
    void PasswordEdit1Click(QLineEdit *Edit);

    TButtonStrip *ButtonLayout = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr;
    QLineEdit *PasswordEdit1 = nullptr;
    QLineEdit *PasswordEdit2 = nullptr;
    QLabel *PasswordLabel1 = nullptr;
    QLabel *PasswordLabel2 = nullptr;

protected:
    void CloseWrapUp() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *NewEntryRow(const QString &Name, const QString &LabelText, QLabel *&Label, QLineEdit *&Edit);
};
