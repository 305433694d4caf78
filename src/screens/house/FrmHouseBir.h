#pragma once
// The occupant form of the feng-shui screens: one person's name, sex and
// either a birth year (picked from 1800 .. 2200, each year with the two
// life trigrams it gives) or a full birth date. It edits its own person
// record; the opener copies a person in before showing and takes it back
// after OK. A year picked on the year tab becomes a date in the sixth lunar
// month of that year; a person whose year was left alone keeps the birth
// month and day it came with.
#include "shell/frames/VojFrame.h"

#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QToolButton;
class TDatesFrame;
class TMyData;

class THouseBirFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit THouseBirFrame(QWidget *AOwner = nullptr);
    ~THouseBirFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void OkButtonClick();
    void CancelButtonClick();

    std::unique_ptr<TMyData> MyDataTemp;
    TDatesFrame *DatesFrame = nullptr;
    QToolButton *OkButton = nullptr, *CancelButton = nullptr;
    QLineEdit *NameEdit = nullptr;
    QToolButton *SexSB0 = nullptr, *SexSB1 = nullptr;
    QTabWidget *BirTabControl = nullptr;
    QWidget *YearTab = nullptr, *DateTab = nullptr;
    QListWidget *YearListView = nullptr;

private:
    void FillYearList();
    void MyDataToForm();
    void FormToMyData();
    bool NowEdit = false;
    bool YearChanged = false; // the user picked a year on this showing
};
