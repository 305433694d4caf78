#pragma once
// The frame the chart screens (the personal chart, the cast and the house
// screens) are built on. It owns what they have alike: the top tool bar with
// its back button, the chart area with its invert effect and the script
// page beside or in place of the chart (HtPanel1), the script runner and the
// page a finished script leaves, the chart menu's common entries (scripts,
// options, memo, save picture, print), the memo and picture steps, the print
// and re-save questions, the message box and the way out. A screen adds its
// own tool bars, charts and menu entries, and answers the few questions the
// frame asks it (where its memo texts live, how a picture is taken).
//
// A replaced chart control leaves the layout at once and is freed by a
// timer a second later, never inside one of its own events.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class QComboBox;
class QPushButton;
class QTextBrowser;
class QTimer;
class QToolButton;
class QVBoxLayout;
class THtmlViewFrame;
class TInvertEffect;
class TListViewFrame;
class TMemoFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TProgListFrame;
class TTopToolBar;
class TVojCustomPaint;
class TVojProg;

// Opens Picture in the desktop's picture viewer, from which it is printed;
// where no program opens it, keeps it in the pictures folder and says
// where (or that it could not be written).
void OpenOrKeepPicture(const QImage &Picture);

class TChartScreenFrame : public TVojFrame
{
    Q_OBJECT
public:
    ~TChartScreenFrame() override;

    // The questions of MessageDlgFrameShow.
    enum : int { PrintQuestion = 12, ResaveQuestionTag = 13 };

    // The size a chart of Size is pictured at for the paper of PaperScale:
    // the longer side becomes the ratio times the shorter one.
    static QSize PaperPictureSize(const QSize &Size, int PaperScale);

    // The back button: closes the screen, unless the screen asks first.
    void CancelButtonClick();
    void NoOpen();
    void MessageBoxFrameShow(const QString &Caption1, float Height1 = 140);
    // Question PrintQuestion (print the chart) or ResaveQuestionTag (the
    // screen's own re-save question).
    void MessageDlgFrameShow(int Tag1);
    void MessageDlgFrameClose();
    // The picture of what the chart area shows: the script page when it
    // shows, else the chart; null without either.
    QImage ChartPicture();
    // The memo entry: memo kind Index of the list, or the memo frame on
    // memo text InputType1 (0 memo, 1 experience, 2 notes).
    void MemoCBChange(int Index);
    void MemoFrameShow(int InputType1 = 0);
    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);
    // The menu's choice, handed to MenuChosen.
    void MenuFrameClose();
    // The list of option sections; a chosen section becomes the current
    // one and the chart follows it.
    void ListViewFrameShow();
    void ListViewFrameClose();
    void ProgListFrameClose();

    std::unique_ptr<TVojProg> VojProg1;
    QString ProgCaption, ProgFileName;
    bool NowEdit = false;
    int RemindID = 0;
    // Item positions of the common entries of the menu shown; -999 when absent.
    int UserMenuID = -999, OpMenuID = -999, MemoMenuID = -999, SaveMpMenuID = -999, PrintMenuID = -999;
    int BirHideMenuID = -999;
    TVojCustomPaint *NowMp = nullptr;
    QPointer<TVojCustomPaint> FreeMp;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QPushButton *DocButton = nullptr;
    QWidget *MpLayout = nullptr;
    QTextBrowser *HtPanel1 = nullptr;
    TInvertEffect *MpInvertEffect = nullptr;
    // The memo kinds, a pop-up list never shown in place; null on a screen
    // with one memo.
    QComboBox *MemoCB = nullptr;
    QTimer *FreeMpTimer = nullptr;

    TFrameField<TMenuFrame> MenuFrame;
    TFrameField<TMemoFrame> MemoFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TListViewFrame> ListViewFrame;
    TFrameField<THtmlViewFrame> HtmlViewFrame;
    TFrameField<TProgListFrame> ProgListFrame;

protected:
    // Builds the top tool bar with the back button.
    TChartScreenFrame(const QString &Name, QWidget *AOwner);

    // A worded button of the top tool bar, W x H.
    QPushButton *NewTopButton(const char *Name, const QString &Text, int W, int H);
    // The chart area and the script page, children of Parent.
    void BuildChartArea(QWidget *Parent);
    // The panel's column: the top tool bar, then Body widgets sharing the
    // height.
    QVBoxLayout *LayOutPanel(std::initializer_list<QWidget *> Body);

    // The common menu entries, each recording its item position.
    void ClearMenuIDs();
    void AddUserEntry();
    void AddOptionsEntry(const QString &Caption);
    void AddMemoEntry();
    void AddPictureEntries();
    // Hide or show the birth data on the chart, as the settings now say.
    void AddBirHideEntry();
    // Turns the birth data's hiding over and says so; the chart is redrawn
    // by the caller.
    void ToggleBirHide();
    // Shows the menu frame filled so far at Sender, Width wide at the font
    // scale; its choice goes to MenuFrameClose.
    void ShowMenuAt(QWidget *Sender, float Width);
    // Item Index (-1: none) of the menu that showed with Tag.
    virtual void MenuChosen(int Tag, int Index, bool ButtonDown) = 0;
    // The chart after the option section changed.
    virtual void OptionsChanged() = 0;
    // The module's option page, opened from the section list's button;
    // false where the screen has none (the list then says what it chose).
    virtual bool ShowOptionPage() { return false; }
    // The colour of the section list's heading.
    virtual quint32 OptionListColour() const;
    // The script list over the screen (SelMode1: choose the user view's
    // script); its close goes to ScriptListClosed.
    void ShowScriptList(const QStringList &Paths, const QStringList &Excluded, bool SelMode1);
    virtual void ScriptListClosed(TProgListFrame &List) = 0;
    // Acts on the chart menu's save-picture and print entries; false when
    // Index is neither.
    bool CommonMenuAction(int Index);
    // Acts on the options entry (held down: the section list, else the
    // option page) and the memo entry (the memo list under MemoAnchor);
    // false when Index is neither.
    bool OptionsOrMemoMenuAction(int Index, bool ButtonDown, QWidget *MemoAnchor);
    // The memo list dropped under Anchor with no kind marked.
    void DropMemoList(QWidget *Anchor);

    // The memo text of kind Kind of the screen's record; null where the
    // screen has none.
    virtual QStringList *MemoLines(int Kind) = 0;
    // Writes memo text Kind into the stored record; true when written or
    // when the record has no row yet (the text then waits in it).
    virtual bool StoreMemo(int Kind) = 0;
    void MemoFrameClose();

    // The chart leaves the layout and is freed later.
    void DetachChart();
    // Takes Chart out of the chart area's layout.
    virtual void TakeChartOut(TVojCustomPaint *Chart);
    void FreeMpTimerTimer();
    // The invert effect follows the chart colour mode of the settings.
    void UpdateInvertEffect();

    // A finished script's page: over the screen for a tap script (with a
    // caption), in HtPanel1 for the user view; a failed one shows its error.
    void ProgEnd();
    // Runs the module's user-view script into HtPanel1 unless a script
    // runs or waits for input.
    void RunUserScript();
    // Sets what a user-view script of this screen reads before it runs.
    virtual void PrepareUserScript() {}
    // Runs script Name of Folder (below the language's script folder) for a
    // tap on the chart; its page shows over the screen under Caption.
    void RunTapScript(const QString &Caption, const QString &Folder, const QString &Name);
    // Whether a script may start now (UserView: the user view's script):
    // none while one runs, and no user view while a script waits for input.
    virtual bool MayStartScript(bool UserView) const;
    // The file of tap script Name of Folder.
    virtual QString TapScriptFile(const QString &Folder, const QString &Name) const;
    // Loads FileName into VojProg1; a file that is no program counts as not
    // loaded.
    virtual bool LoadScript(const QString &FileName);

    // Prints Picture (the print question's OK).
    virtual void PrintPicture(const QImage &Picture);
    // Saves the chart picture through the save panel; a write that failed
    // gives its reason in Error (empty when the user cancelled).
    bool SaveMpBitmap(bool UseSavePanel, QString *Error = nullptr);
    // The file name the save panel offers; none unless the screen names one.
    virtual QString PictureFileName() const { return QString(); }
    // The re-save question's text and buttons, and its answer.
    virtual QString ResaveQuestion(int &Buttons) const;
    virtual void ResaveAnswered(int Answer);
    // Whether the back button asks before closing (the question then closes).
    virtual bool AskBeforeClose() { return false; }
    // After the message box closed.
    virtual void MessageBoxClosed() {}
};
