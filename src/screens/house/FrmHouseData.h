#pragma once
// The house record form: name, telephone, address with its place on the
// globe, and the people who live in the house with their life trigrams.
// It edits its own copy of a house record; the opener copies the engine's
// record in before showing and takes the copy back only after OK, so an
// occupant added, moved or deleted here and then cancelled never reaches
// the house.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QPixmap>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class THouseBirFrame;
class TLLFrame;
class TMessageDlgFrame;
class TMyHouse;
class TVojTimeZone;

class THouseDataFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit THouseDataFrame(QWidget *AOwner = nullptr);
    ~THouseDataFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void OkButtonClick();
    void CancelButtonClick();
    void BirAddSBClick();
    void BirEditSBClick();
    void BirDelSBClick();
    void BirMoveClick(int Step);
    void LLFrameShow();
    void ShowBirList(int SelIndex);
    void ShowBirButtons();

    std::unique_ptr<TMyHouse> MyHouseTemp;
    std::unique_ptr<TVojTimeZone> VojTimeZone1;
    int HouseBirIndex = -1;
    std::array<QPixmap, 2> SexBitmap;

    QToolButton *OkButton = nullptr, *CancelButton = nullptr;
    QLineEdit *ItemEdit = nullptr, *TelEdit = nullptr, *AddressEdit = nullptr;
    QToolButton *TimeZoneButton = nullptr;
    QLabel *LLText = nullptr;
    QListWidget *BirListView = nullptr;
    QToolButton *BirAddSB = nullptr, *BirDelSB = nullptr, *BirEditSB = nullptr, *BirUpSB = nullptr,
                *BirDownSB = nullptr;

    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TLLFrame> LLFrame;
    TFrameField<THouseBirFrame> HouseBirFrame;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void MyHouseToForm();
    void FormToMyHouse();
    void ShowLLText();
    void HouseBirFrameShow();
    void HouseBirFrameClose();
    void LLFrameClose();
    void MessageDlgFrameClose();
};
