#pragma once
// The user-set pages of the gold formula and of six-ren. The record keeps
// the year and day as whole pillars and the month and hour by their branch;
// the page shows four pillars of its own, deriving the month stem from the
// year (five tigers) and the hour stem from the day (five rats), and writes
// the record only in FormToOp. Six-ren adds a heaven branch over the day
// stem and a lesson number, of which at most one is set.
#include "calendar/date/VojDateTypes.h"

#include <QWidget>

class QComboBox;
class QLabel;
class TFG4sFrame;
class TMyGold;
class TMyRenCast;
class TMySixz;

class TUserRenFrame : public QWidget
{
    Q_OBJECT
public:
    TUserRenFrame(const QString &Name, int Height, QWidget *AOwner);
    ~TUserRenFrame() override;

    virtual void OpToForm();
    virtual void FormToOp();

    bool NowEdit = false;
    TPillar4 MyP4;
    QWidget *FGRectangle = nullptr;
    TFG4sFrame *FG4sFrame = nullptr;
    QLabel *UserMonthGenLabel = nullptr;
    QComboBox *UserMonthGenCB = nullptr;

protected:
    // Keeps the record and derives the pillars from it.
    void SetRecord(TMyRenCast *Record);
    // A list with its label at row Row (0 the month general).
    QComboBox *AddRow(int Row, const QString &Name, QLabel *&Label, const QString &Text);
    TMyRenCast *Record_ = nullptr;
};

class TUserGoldsFrame : public TUserRenFrame
{
    Q_OBJECT
public:
    explicit TUserGoldsFrame(QWidget *AOwner = nullptr);
    void SetMyGold(TMyGold *MyGold1);
};

class TUserSixzsFrame : public TUserRenFrame
{
    Q_OBJECT
public:
    explicit TUserSixzsFrame(QWidget *AOwner = nullptr);
    void SetMySixz(TMySixz *MySixz1);
    void OpToForm() override;
    void FormToOp() override;
    // The user chose from one list: the other goes back to "無".
    void UserTGGodCBChange();
    void UserLayoutNumCBChange();

    QLabel *UserTGGodLabel = nullptr;
    QComboBox *UserTGGodCB = nullptr;
    QLabel *UserLayoutNumLabel = nullptr;
    QComboBox *UserLayoutNumCB = nullptr;

private:
    TMySixz *MySixz_ = nullptr;
};
