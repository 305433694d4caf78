#pragma once
// The settings screen: one page of option rows built from a descriptor
// text (VojOpItem.h), each row's value read and written through the option
// mapping by the page's module and the row's key. A row opens a choice
// list, toggles a check, asks for a text, opens a sub-dialog or a further
// page (a second screen owned by this one). Closing saves the program
// settings and every chart option, after OK and after Cancel alike.
#include "shell/frames/VojFrame.h"

#include <QPointer>
#include "shell/frames/VojFrameField.h"
#include "shell/settings/VojOpItem.h"
#include "shell/settings/VojOpMapping.h"

#include <cstdint>

class QComboBox;
class QFileDialog;
class QInputDialog;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TChange4Frame;
class TColorFrame;
class TDgHideFrame;
class TFontFrame;
class TMemoFrame;
class TMessageBoxFrame;
class TMessageDlgFrame;
class TOpRowWidget;
class TPasswordFrame;
class TPhotoEditFrame;
class TTopToolBar;

class TSysOpFrame;
// Writes the chart logo as a PNG file chosen in the save panel; a write
// that fails is told over Frame.
void SaveMpMark(TSysOpFrame *Frame);

class TSysOpFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TSysOpFrame(QWidget *AOwner = nullptr);
    ~TSysOpFrame() override;

    // Shows one page. OpStr is converted to the current script here. The
    // owner's close handler reads ModalResult (1 OK or a confirmed
    // question, 2 Cancel).
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, int OpVojSoft1, const QString &OpStr,
                   std::uint32_t Color1, bool LargeImage1);

    void OpToForm();
    void FormToOp();

    // Handlers.
    void OkButtonClick();
    void CancelButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void OpListViewItemClickEx(int Row);
    void OpCBChange(int Index);
    void SelAllButtonClick(QObject *Sender);
    void ImageCBChange(int Index);

    // The row of Key on this page, or -1.
    int RowOf(const QString &Key) const;
    const TOpItem &Item(int Row) const { return OpList.Items[size_t(Row)]; }
    TOpRowWidget *RowWidget(int Row) const;
    bool CheckMode() const { return OpList.CheckMode; }

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *CancelButton = nullptr;
    QListWidget *OpListView = nullptr;
    QWidget *CheckToolBar = nullptr;
    QPushButton *SelAllButton = nullptr;
    QPushButton *UnSelAllButton = nullptr;
    QComboBox *OpCB = nullptr;    // the choices of a row
    QComboBox *ImageCB = nullptr; // the logo menu

    bool NowEdit = false;  // a drop-down box is being filled
    bool IsModify = false; // a value changed since the last save
    bool IsClose = false;  // close once the question has been released
    int CMDJSect = 0;
    bool FromMp = false;
    int OpVojSoft = 0;
    QWidget *OwnerFrame = nullptr;
    int PhotoMenuID = -999, PhotoEditMenuID = -999, SaveMpMenuID = -999, PhotoDelMenuID = -999;
    int CameraMenuID = -999, AlbumMpMenuID = -999;
    QString QuestionTag;  // the tag of the question showing
    QString TextInputKey; // the row the text input edits
    int TextInputTag = 0; // its kind (10 to 18; 1 for a ten-star name)

    TFrameField<TSysOpFrame> SysOpFrame;
    TFrameField<TDgHideFrame> DgHideFrame;
    TFrameField<TChange4Frame> Change4Frame;
    TFrameField<TFontFrame> FontFrame;
    TFrameField<TColorFrame> ColorFrame;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<TMessageDlgFrame> MessageDlgFrame;
    TFrameField<TPasswordFrame> PasswordFrame;
    TFrameField<TMemoFrame> MemoFrame;
    TFrameField<TPhotoEditFrame> PhotoEditFrame;
    // The dictionary editor and the place and zone picker: built through the
    // module-screen registry on first use, owned by this page.
    QPointer<TVojFrame> WordListFrame;
    QPointer<TVojFrame> LLFrame;
    QInputDialog *InputDialog = nullptr; // the text input while it shows
    QFileDialog *FileDialog = nullptr;   // the logo picture chooser while it shows

    // Sub-dialogs and their close handlers.
    void SysOpFrameShow(int Row);
    void SysOpFrameClose();
    void DgHideFrameShow(int Row);
    void DgHideFrameClose();
    void Change4FrameShow(int Row);
    void Change4FrameClose();
    void FontFrameShow(int Row);
    void FontFrameClose();
    void ColorFrameShow(int Row);
    void ColorFrameClose();
    void MemoFrameShow(int Row, int PairNumber);
    void MemoFrameClose(int PairNumber);
    void MessageBoxFrameShow(const QString &Caption1, float Height1);
    // The school notes' web page, or what to configure when there is none.
    void OpenCMDJSectDoc();
    void MessageDlgFrameShow(const QString &Caption1, const QString &TagString1);
    void MessageDlgFrameClose();
    void PasswordFrameShow();
    void PasswordFrameClose();
    void PhotoEditFrameShow();
    void PhotoEditFrameClose();
    void WordListFrameShow();
    void WordListFrameClose();
    void LLFrameShow();
    void LLFrameClose();
    void InputBox(const QString &Caption1, int Tag1, const QString &Key);
    void InputBoxClosed(int Result);
    void ShowMpMarkMenu(int Row);

private:
    TOpScope Scope() const { return {*CoreSoftRef(), OpVojSoft}; }
    static class TVojSoft *CoreSoftRef();
    void LoadOpItems(const QString &OpStr, bool LargeImage1);
    void ShowChoices(int Row);
    // Carries out the confirmed question Caption; a note for its toast.
    QString ShowQuestionResult(const QString &Caption);
    // Saves and closes; with StayIfUnsaved a failed save keeps the page.
    void SysOpCloseStep(bool StayIfUnsaved = false);
    void NowClose();
    void PlaceOverRow(QWidget *Box, int Row);
    void ChooseLogoFile();

    TOpPage OpList;
    bool largeImage_ = false;
    std::uint32_t color_ = 0xFFFFFF00;
    int editRow_ = -1;           // the row a sub-dialog edits
    bool saveFailShown_ = false; // a failed save was told since the page showed
};
