#pragma once
// Birth-data entry: name, surname length, sex, the birth moment (a date and
// hour, or four chosen pillars with a star-palace month and day), place and
// zone, the groups in which the birthday shows, a photo, the good-hour flag,
// the luck start age and the favourable elements. The dialog edits a copy
// of the record on a natal engine of its own; OK copies it into the core
// object's current person record, Cancel changes nothing of it. It never
// writes the database: its owner stores the record.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QFutureWatcher>

#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QToolButton;
class TDatesFrame;
class TLLFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TPhotoEditFrame;
class TMyBgFrame;
class TMyFGsFrame;
class TTopToolBar;
class TTreeFrame;
class TVojFate;
class TVojTimeZone;

class TBirFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TBirFrame(QWidget *AOwner = nullptr);
    ~TBirFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool IsNew1, bool UseFG);

    void OpToForm();
    void FormToOp();
    void RefreshCaptions();
    void ShowNameLength();
    void KeepNameWithinLimit();

    // Handlers.
    void OkButtonClick();
    void CancelButtonClick(QObject *Sender);
    void SexClick(int Sex);
    void MyBgDuButtonClick();
    void MyBgDuCBChange(int Index);
    void HourGoodChkChange();
    void SetMyBgSUSButtonClick();
    void TagButtonClick();
    void TimeZoneButtonClick();
    void CameraButtonClick();
    void ImageCBChange(int Index);
    void FGChange();

    // The four-pillars date search.
    void FGToDateButtonClick();
    void FindStopButtonClick();
    void FGToDateListViewItemClick(QListWidgetItem *Item);
    bool SearchRunning() const;

    // Item positions of the photo menu; -999 when not in the menu.
    int PhotoMenuID = -999, PhotoEditMenuID = -999, SaveMpMenuID = -999, PhotoDelMenuID = -999;
    int CameraMenuID = -999, AlbumMpMenuID = -999;

    std::unique_ptr<TVojFate> VojFateTemp;
    std::unique_ptr<TVojTimeZone> VojTimeZone1;
    bool NowEdit = false;
    std::atomic_bool FindStop = false;
    bool IsNew = false;
    bool ChangeInput = false;
    // The picture file chooser; replaceable for tests. Answers the chosen
    // file, empty when none.
    std::function<QString()> OpenDialog1;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *TagButton = nullptr;
    QToolButton *TimeZoneButton = nullptr;
    QToolButton *CameraButton = nullptr;
    QLineEdit *NameEdit = nullptr;
    // Characters typed of the most the name field takes, shown while typing.
    QLabel *NameLengthLabel = nullptr;
    // The longest name the charts show whole.
    static constexpr int NameMaxLength = 20;
    // The characters a name may have: NameMaxLength, or more for a longer
    // name stored before.
    int NameLimit = NameMaxLength;
    QToolButton *SexSB0 = nullptr;
    QToolButton *SexSB1 = nullptr;
    QComboBox *SurNameCB = nullptr;
    QWidget *ScaledLayout = nullptr;
    TDatesFrame *DatesFrame = nullptr;
    TMyFGsFrame *MyFGsFrame = nullptr;
    QWidget *FGToDateRectangle = nullptr;
    QComboBox *YearStartCB = nullptr;
    QComboBox *YearEndCB = nullptr;
    QPushButton *FGToDateButton = nullptr;
    QPushButton *FindStopButton = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QListWidget *FGToDateListView = nullptr;
    QPushButton *SetMyBgSUSButton = nullptr;
    QPushButton *MyBgDuButton = nullptr;
    QCheckBox *HourGoodChk = nullptr;
    QWidget *BirLayout2 = nullptr;
    QPushButton *ChangeInputButton = nullptr;
    QComboBox *MyBgDuCB = nullptr;
    QComboBox *ImageCB = nullptr;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TPhotoEditFrame> PhotoEditFrame;
    TFrameField<TMyBgFrame> MyBgFrame;
    TFrameField<TTreeFrame> TreeFrame;
    TFrameField<TLLFrame> LLFrame;

protected:
    void FrameResize() override;
    void WidenForDates();
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void CloseWrapUp() override;
    void changeEvent(QEvent *Event) override;

private:
    QWidget *BuildNameLine();
    void KeepNameLineWhole();
    QWidget *BuildSearchPanel();
    QWidget *BuildSettingsLine();
    void FillYearBox(QComboBox *Box);
    void InsertMomentInput(bool UseFG);
    void MessageBoxShow(const QString &Text);
    void TreeFrameClose(QObject *Sender);
    void LLFrameClose(QObject *Sender);
    void SetMyBgDuIndex(int Index);
    int ComputedLuckAge();
    // LastYear: the last year the run searched whole.
    void FinishSearch(int LastYear);
    void AddSearchResult(double Moment);

    QString SetMyBgSUSCaption;
    QFutureWatcher<int> *SearchWatcher = nullptr;
};
