#pragma once
// The chart laid over a photo or a map picture: the user places the house
// (or Qi Men luopan) chart on the picture by dragging it or its grab
// handles, scales it with the wheel, turns it with Ctrl+wheel, the angle
// buttons or a mountain, line or typed angle, and makes it translucent
// with Shift+wheel or the opacity bars until its seat matches the
// building; the page itself zooms and pans. The arrangement, its background and its angle are stored
// with the chart record and restored on the next showing; the composed
// page can be saved as a picture or printed.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "screens/house/VojHouseDrawPage.h"
#include "screens/house/VojHouseDrawView.h"

#include <QImage>

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
class TMapFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TPhotoEditFrame;
class THouseDrawFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit THouseDrawFrame(QWidget *AOwner = nullptr);
    ~THouseDrawFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // Set by the opener before ShowFrame.
    double BaseAngle = 0;
    QImage HouseBitmap;
    bool isO = false;

    bool HouseDrawModify = false;
    TVojHouseDrawPage Page;

    void LoadHouseDraw(bool Renew);
    void SetPhoto(const QImage &Bitmap, bool Clear);
    void SetAngle(double A);
    // One wheel step (120 units = one notch) with its modifier keys.
    void WheelStep(int Delta, Qt::KeyboardModifiers Modifiers);
    void IncAngleSBClick(bool Inc);
    void RestoreAngleSBClick();
    void SeatCBChange(int Index);
    // The angle menu at SeatText: the 72 lines, the 24 mountains, a typed
    // facing or seat angle.
    void SeatTextClick();
    void SeatMenuClose();
    void BackOpacitySBClick();
    // Brings in the picture of FileName as background through the crop
    // frame; false (and the background kept) when it is not a picture.
    bool LoadPhoto(const QString &FileName);
    void PhotoEditFrameClose();
    // The background menu: a map picture or a photo.
    void BackImageSBClick();
    void BackImageMenuClose();
    // The output menu: save the page as a picture or print it.
    void ShareSBClick();
    void ShareMenuClose();
    // A menu of two words under Button; their item numbers go to FirstID
    // and SecondID, and OnClose runs when it closes.
    void ShowButtonMenu(QToolButton *Button, const QString &First, int &FirstID, const QString &Second, int &SecondID,
                        int Tag, void (THouseDrawFrame::*OnClose)());
    // The item the menu closed on (-1 for none); the menu goes.
    int TakeMenuChoice();
    // The map kind of MapCB's item Index opens the map picker.
    void MapCBChange(int Index);
    void MapFrameShow(int MapMode1);
    void MapFrameClose();
    // Stores the page with its record; false when the record is not in the
    // database or could not be written (Error, when given, says why).
    bool StoreHouseDraw(QString *Error = nullptr);
    void CancelButtonClick();
    void MessageDlgFrameClose();
    QImage PagePicture() const;
    void SyncControls();

    QToolButton *CancelButton = nullptr, *BackImageSB = nullptr, *FullPageSB = nullptr, *RenewSB = nullptr,
                *ShareSB = nullptr;
    QToolButton *RestoreAngleSB = nullptr, *Angle180SB = nullptr, *BackOpacitySB = nullptr, *DecAngleSB = nullptr,
                *IncAngleSB = nullptr;
    QLabel *SeatText = nullptr, *HelpLabel = nullptr;
    QComboBox *SeatCB = nullptr, *MapCB = nullptr;
    QWidget *OpacityLayout = nullptr;
    QSlider *BackOpacityTrackBar = nullptr, *HouseOpacityTrackBar = nullptr;
    THouseDrawView *PageView = nullptr;
    QImage PhotoImage;

    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TPhotoEditFrame> PhotoEditFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TMapFrame> MapFrame;
    int MapMenuID = -999, PhotoMenuID = -999, SaveMpMenuID = -999, PrintMenuID = -999;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void BuildBottomBar(QWidget *Bar);
    void OpenPhotoDialog();
    void PhotoEditFrameShow();
    void MessageDlgFrameShow(int Tag);
    bool IsQiMen() const;
    void Changed();
    bool NowEdit = false;
    bool IsClose = false;
};
