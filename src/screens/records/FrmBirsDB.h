#pragma once
// The chart records of one person for the current module: the stored Qi
// Men boards, casts, card spreads or houses of the natal engine's person.
// A tap opens the record in its chart screen, its record form or the delete
// question, by the mode of the bottom bar; the add button offers the
// module's ways of casting (a house asks for its name). Every change
// recounts the person's records of the module.
#include "screens/records/VojBirsList.h"

#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "core/db/VojDB.h"
#include "core/db/VojDBBirSchema.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <map>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class TGvDivinFrontFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TTopToolBar;

class TBirsDBFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TBirsDBFrame(QWidget *AOwner = nullptr);
    ~TBirsDBFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);

    // Fills the list (selecting the row of SelKey) and answers the rows
    // listed; a failed query leaves the list as it was.
    int LoadChartRecords(int SelKey);
    void OpenChartRecord(QListWidgetItem *Item);
    void SetFuncType(TDBFuncType Type, bool Toast);
    void NextFuncSBClick(QObject *Sender);
    void DelFuncSBClick();
    void DBMenuButtonClick();
    void CancelButtonClick();
    int CountCheckedRecords() const;
    // The key of the selected row, -1 when none.
    int SelectedKey() const;

    // The house-name question; replaceable for tests (Done only on OK).
    std::function<void(const QString &Prompt, std::function<void(const QString &)> Done)> InputQuery;

    bool NowEdit = false;
    TDBFuncType DBFuncType = TDBFuncType::Next;
    int DBSelCount = 0;
    TSQLiteQueryPtr DBDataSet;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *DBMenuButton = nullptr;
    QListWidget *DBListView = nullptr;
    QLabel *AddLabel = nullptr;
    QWidget *DBToolBar = nullptr;
    QToolButton *SelFuncSB = nullptr, *EditFuncSB = nullptr, *DelFuncSB = nullptr, *NextFuncSB = nullptr;
    QWidget *DBSelToolBar = nullptr;
    QToolButton *SelCloseSB = nullptr, *SelAllSB = nullptr, *SelDelSB = nullptr, *UnSelAllSB = nullptr;

    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TGvDivinFrontFrame> GvDivinFrontFrame;
    // The chart screen that opened last (the cast or the house screen, as
    // registered with the main form's screens).
    QPointer<TVojFrame> ChartFrame;

    void FrameResize() override;

private:
    QWidget *BuildBar(const QString &Name, std::initializer_list<std::pair<QToolButton **, const char *>> Buttons,
                      bool Checkable);
    void ConnectHandlers();
    void ShowFuncToolBar();
    int Module() const;
    int PersonKey() const;
    void AddRow(const TBirsItem &Item);
    void SelectRow(QListWidgetItem *Item);
    void MessageBoxShow(const QString &Text);
    void MenuFrameClose();
    void CastFormShow(TCastFormRequest Request);
    void CastFormClose(bool Ok, bool IsNew);
    void AddHouseRecord(const QString &Name);
    void AskDelete(int Tag);
    void MessageDlgClose();
    bool DeleteRecord(int Key);
    void RefreshCount();
    void ChartScreenShow(const QString &Caption);
    void ChartScreenClose();
    void GvDivinFrontFrameShow(int InputType);

    int PendingQuestion = 0; // 10 one record, 11 the checked records
    std::map<QString, QImage> Pictures;
};
