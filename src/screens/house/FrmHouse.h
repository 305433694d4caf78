#pragma once
// The feng-shui house screen: the chart of the house engine's current
// record in one of five systems (eight mansions, flying stars, the dragon
// gate layouts, burial siting, purple-white stars), each a module of its
// own that the screen switches between without closing. The view kept per
// module (LastMp) chooses the square plan or the luopan and its rings, or
// the script output alone. The seat turns by steps, typed angles, a picked
// mountain or a tapped border mountain; the period, the occupant, the house
// trigram and the star pair come from pop-up lists. A replaced chart
// control leaves the layout at once and is freed by a timer, never inside
// one of its own events.
#include "screens/chart/FrmChartScreen.h"
#include "shell/frames/VojFrameField.h"

#include "screens/house/VojHouseViews.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolButton;
class THouseBirFrame;
class THouseDrawFrame;
class TCompassFrame;
class TDateAdjFrame;
class THouseDataFrame;
class TInputDateFrame;
class TList2Frame;
class TRemindOverlay;
class TSysOpFrame;
class TVojControl;
class TVojCustomPaint;
class TVojMpHouse;
class TVojMpHouseO;
struct TPickedPerson;

class THouseFrame : public TChartScreenFrame
{
    Q_OBJECT
public:
    explicit THouseFrame(QWidget *AOwner = nullptr);
    ~THouseFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    void ForegroundUpdate();
    void BuildHouseChart();
    void RefreshHouseChart();
    void SetSeatAngle(double Angle);
    void ShowSeatToward(double SeatAngle1);
    double SeatAngle() const;

    // Systems, seat and the chart taps.
    void HouseBJSBClick(QToolButton *Sender);
    void IncAngleSBClick(bool Inc);
    void SeatCBChange(int Index);
    void TowardTextClick(bool Toward);
    void ShowCrossSBClick();
    void FocusShowSBClick();
    void HouseChartSelClick();
    void OnGuideChange();
    void OnGuideChanged();

    // Menus and the chart inputs.
    void MenuFrameShow(QWidget *Sender);
    void ChartMenuAction(int Index, bool ButtonDown);
    void UserBJSBClick();
    void UserBJCBChange(int Index);
    void MyBJDivinSBClick();
    void MyBJDivinCBChange(int Index);
    void InputDateFrameShow(const QString &Caption1, int Tag1);
    // The flow-date bar: shown or hidden next to FlowSB; its steps move the
    // house record's flow date and redraw the chart, its "輸入" types one.
    void FlowSBClick();
    void OnDateAdjUpdate();
    void HouseDataFrameShow();
    void HouseBirFrameShow();
    // The chart over a photo or a map picture.
    void HouseDrawFrameShow();
    // The chart's picture for that page: 600 x 600 at the drawing scale, on
    // a transparent ground, with a drop shadow; the chart is put back as it
    // was shown.
    QImage HouseDrawPicture();
    // Drops List down from the top-left corner of Anchor, its rows Width
    // wide (times the font scale; 0 leaves them as wide as the list).
    void DropDownAt(QWidget *Anchor, QComboBox *List, int Width);
    // The live compass, whose seat becomes the house's.
    void CompassFrameShow();
    void List2FrameShow();
    void SysOpFrameShow();
    // The first-use tour: the next step, or the end after the last.
    void RemindRectangleClick();

    // Saving, memo, scripts and output.
    // Stores a stored house in place (or asks for its person when the
    // records are not in use); false, with the reason shown, when the
    // record could not be written.
    bool SaveSBClick(bool Toast);
    void StoreUnderPerson(const TPickedPerson &Picked);
    void ProgListFrameShow(bool SelMode1);
    // The folders of the house scripts for a language (ProgListFrameShow).
    static QStringList HouseProgPaths(int LangID, QStringList *Excluded);

    bool HouseDataModify = false;
    bool isO = false;
    bool IsClose = false;
    int DrawMenuID = -999;

    QScrollArea *MpButtonScrollBox = nullptr;
    QToolButton *HouseBJSB = nullptr, *HouseSKSB = nullptr, *HouseCKSB = nullptr, *HouseInter60SB = nullptr,
                *HouseGBSB = nullptr;
    QSplitter *MainLayout = nullptr;
    QLabel *SeatText = nullptr, *TowardText = nullptr;
    QWidget *HouseToolBar = nullptr;
    QWidget *HouseToolLayout = nullptr;
    QToolButton *HouseDataSB = nullptr, *AngleSB = nullptr, *SaveSB = nullptr, *ShowCrossSB = nullptr,
                *FocusShowSB = nullptr, *DecAngleSB = nullptr, *IncAngleSB = nullptr, *UserBJSB = nullptr,
                *YunSB = nullptr, *FlowSB = nullptr, *Inter60SB = nullptr, *SKSeatTowardSB = nullptr,
                *MyBJDivinSB = nullptr, *UserMpPosSB = nullptr;
    QComboBox *MyBJDivinCB = nullptr, *SeatCB = nullptr, *UserBJCB = nullptr;
    TRemindOverlay *RemindRectangle = nullptr;
    TDateAdjFrame *DateAdjFrame = nullptr;

    TFrameField<TInputDateFrame> InputDateFrame;
    TFrameField<TSysOpFrame> SysOpFrame;
    TFrameField<THouseDataFrame> HouseDataFrame;
    TFrameField<THouseBirFrame> HouseBirFrame;
    TFrameField<THouseDrawFrame> HouseDrawFrame;
    TFrameField<TCompassFrame> CompassFrame;
    TFrameField<TList2Frame> List2Frame;

protected:
    void FrameResize() override;
    void CloseWrapUp() override;
    QStringList *MemoLines(int Kind) override;
    bool StoreMemo(int Kind) override;
    void PrepareUserScript() override;
    QString ResaveQuestion(int &Buttons) const override;
    void ResaveAnswered(int Answer) override;
    bool AskBeforeClose() override;
    void MenuChosen(int Tag, int Index, bool ButtonDown) override;
    void OptionsChanged() override;
    bool ShowOptionPage() override;
    void ScriptListClosed(TProgListFrame &List) override;

private:
    void BuildSystemButtons();
    void BuildToolButtons();
    void BuildLists();
    void BuildRemind();
    void ConnectHandlers();
    void CreateSquareChart(THouseViewType View);
    void CreateLuopanChart(THouseOViewType Rings);
    void PlaceToolButtons(unsigned Flags);
    void ShowScriptPanel();
    void MainLayoutResize();
    // The top bar's mode buttons and the bottom tool buttons share their
    // bar's width, every name whole.
    void CaptionLabelResize();
    void ToolBarResize();
    void StyleSystemButtons();
    void AddChartMenu(int Module);
    void MenuFrameCloseAngle(int Index);
    void MenuFrameCloseYun(int Index);
    void AskAngle(bool Toward);
    void AskTitleThenPick();
    void CloseHouseScreen();
    void RemindShow();
    QWidget *RemindTarget(int Step) const;
    QList<QToolButton *> SystemButtons() const;
    // The luopan now shown, or null.
    TVojMpHouseO *Luopan() const;
};
