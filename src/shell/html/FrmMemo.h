#pragma once
// The editor of longer texts (notes of records and charts, free texts of
// the settings): rich text as HTML, or plain text, as the owner asks. The
// owner's close handler reads ModalResult and, on OK, ResultText().
#include "shell/frames/VojFrame.h"

#include <functional>

class QPlainTextEdit;
class QTextEdit;
class QToolButton;
class TTopToolBar;

class TMemoFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TMemoFrame(QWidget *AOwner = nullptr);

    // UseHtmlEdit1: edit Str as HTML (a text without "<" keeps its line
    // breaks as "<br>"); otherwise edit its plain text. Scale1 is the
    // setting HtmlViewScale, which every opener passes: the text size
    // follows it in every editor.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, bool UseHtmlEdit1, const QString &Str, float Scale1);
    // The edited text: the editor's HTML, or the plain text.
    QString ResultText() const;

    void OkButtonClick();
    void CancelButtonClick();
    void MemoCopyButtonClick();
    void EditModeSBClick();
    void SelAll_Execute();
    void AddBR_Execute();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;
    void FrameResize() override;

    float DefFontSize = 20;
    bool UseHtmlEdit = false;
    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *OkButton = nullptr;
    QToolButton *MemoCopyButton = nullptr;
    QTextEdit *HtmlEditor1 = nullptr;
    QPlainTextEdit *TextMemo = nullptr;
    QWidget *EditToolBar = nullptr;
    QToolButton *SelAllSB = nullptr, *CopySB = nullptr, *CopyTextSB = nullptr, *PasteSB = nullptr;
    QToolButton *CutSB = nullptr, *EditModeSB = nullptr, *AddBRSB = nullptr;

private:
    void BuildEditToolBar();
    void ShowHtml(const QString &Str, float Scale1);
    void ShowPlain(const QString &Str, float Scale1);
};
