#pragma once
// The script list: the program folders of a module on the left, the
// programs of the chosen folder on the right under the captions their files
// name. A tap runs the program in the screen's own program object and shows
// its page in the HTML view, or the error report over the list; the
// multi-select mode runs every ticked program and shows their pages joined.
// In selection mode a tap returns the program's file to the owner instead.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include "screens/scripts/VojProgListData.h"

#include <QIcon>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class THtmlViewFrame;
class TMessageBoxFrame;
class TProgDownloadFrame;
class TProgFrame;
class TTopToolBar;
class TVojProg;

enum class TProgAllType { None, ProgBegin, ProgEnd, ProgStop };

class TProgListFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TProgListFrame(QWidget *AOwner = nullptr);
    ~TProgListFrame() override;

    // PathAry: folder patterns (the last part may hold wildcards);
    // ExcludePathAry: folder names to leave out; LastProg1: the folder to
    // select first; SelMode1: a tapped program is returned, not run.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QStringList &PathAry,
                   const QStringList &ExcludePathAry, const QString &LastProg1, bool SelMode1);

    void LoadProgList(const QStringList &PathAry, const QStringList &ExcludePathAry);
    void DirListViewItemClick();
    void ProgListViewItemClickEx(int Row);
    void AllButtonClick();
    void CancelButtonClick();
    void ProgDownloadButtonClick();
    void ProgEditSBClick();
    void SetMultiSelect(bool On);
    bool MultiSelect() const { return FMultiSelect; }
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    // The page file of a run shown in the HTML view.
    static QString DocFileName();

    bool SelectionMode = false;
    QString LastProg;
    QString ProgPathFile;
    QStringList ProgPathAry, ProgExcludePathAry;
    QList<QList<TProgList>> ProgListAry;
    TProgAllType ProgAllType = TProgAllType::None;
    QStringList OutList;
    std::unique_ptr<TVojProg> VojProg1;
    // The marks of the rows: [0] a folder ("Book"), [1] a program ("TG1").
    std::array<QIcon, 2> TGBitmap;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *AllButton = nullptr;
    QListWidget *DirListView = nullptr;
    QListWidget *ProgListView = nullptr;
    QLabel *ShadowImage = nullptr; // the shadow strip left of the program list
    QWidget *ProgToolBar = nullptr;
    QCheckBox *ShowProgChk = nullptr;
    QCheckBox *ShowProgLabelChk = nullptr;
    QPushButton *ProgDownloadButton = nullptr;
    QToolButton *ProgEditSB = nullptr;

    TFrameField<THtmlViewFrame> HtmlViewFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TProgDownloadFrame> ProgDownloadFrame;
    TFrameField<TProgFrame> ProgFrame;

    void HtmlViewFrameShow(const QString &Caption1, const QString &FileName, const QString &Content);
    void MessageBoxFrameShow(const QString &Caption1, float Height1);
    // Whether any listed folder holds a program.
    bool HasPrograms() const;
    // Tells that the module has no program installed and where the download
    // is; without a configured site, how to configure one.
    void ShowNoScriptMessage();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The bottom bar's controls in as few rows as hold them whole.
    void ArrangeProgToolBar(int Width);
    void ProgListEnd();
    void ShowRunResult();
    void RunProgram(const TProgList &Prog, bool SetDocRefMsgVar);
    void RunTicked(int Index);
    void ModulePresets();
    void ApplyListSchemes();
    void ShowModeControls();
    void SaveShowOptions();
    void CloseListFrame();
    const QList<TProgList> *SelectedFolderPrograms() const;
    bool Running() const;
    QString ProgCaption;
    bool FMultiSelect = false;
    // The ticked programs of a multi-run, and the next one to run after a
    // run that waits for input (-1: none).
    QList<TProgList> FTicked;
    int FTickedNext = -1;
};
