#pragma once
// The four-pillar block of birth-data entry: the pillar row editing the
// record's own pillars, and the lunar month and day the star-palace chart
// needs when a record has no date.
#include <QWidget>

class QComboBox;
class QLabel;
class TFG4sFrame;
class TMyData;

class TMyFGsFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TMyFGsFrame(QWidget *AOwner = nullptr);
    ~TMyFGsFrame() override;

    // The record edited (not owned); the row edits its pillars MyP4.
    void SetMyData(TMyData *MyData1);
    // Fills the row, clamps MonthGv to 1..12 and DayGv to 1..30 in the
    // record and selects them.
    void OpToForm();

    TMyData *MyData_ = nullptr;
    TFG4sFrame *FG4sFrame = nullptr;
    QWidget *FGRectangle = nullptr;
    QLabel *MyGvLabel = nullptr;
    QComboBox *MonthGvCB = nullptr;
    QComboBox *DayGvCB = nullptr;

private:
    void MonthGvCBChange(int Index);
    void DayGvCBChange(int Index);
    bool NowEdit = false;
};
