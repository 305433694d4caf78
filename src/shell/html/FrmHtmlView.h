#pragma once
// The one viewer of the program's HTML pages (script output, help, the
// statement page, day pages, web pages). A page shows in the web view,
// loaded from its file or a URL, or as plain text when the settings ask for
// document text. From here the page is printed, written as PDF, or its AI
// passage copied.
#include "shell/frames/VojFrame.h"
#include "shell/frames/VojFrameField.h"

#include <QMarginsF>

class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWebEngineView;
class THtmlPrintFrame;
class TMenuFrame;
class TMessageBoxFrame;
class TSysOp;
class TTopToolBar;

class THtmlViewFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit THtmlViewFrame(QWidget *AOwner = nullptr);
    ~THtmlViewFrame() override;

    // FileName1 holds Content (the owner writes it first); a non-empty URL1
    // is shown instead of the file. IsDocText1: the document-text setting;
    // Scale1: the setting HtmlViewScale.
    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &URL1, const QString &FileName1,
                   const QString &Content, bool IsDocText1, float Scale1);

    void CancelButtonClick();
    void PrintButtonClick();
    void PDFButtonClick();
    void AIButtonClick();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    void ShareSBClick();
    void MenuFrameShow(QObject *Sender);
    void MenuFrameClose(QObject *Sender);
    void MessageBoxFrameShow(const QString &Caption1);
    void MessageBoxFrameClose(QObject *Sender);
    void HtmlPrintFrameShow(const QString &Caption1);
    void HtmlPrintFrameClose(QObject *Sender);

    // What the viewer takes from the settings: the print margins, the font
    // scale, full-screen flag and interface style of the share menu.
    // ShowFrame takes them from the core object's settings.
    void UseSettings(const TSysOp &SysOp);
    QMarginsF PrintMarginMM;
    float FontScale = 1.0f;
    bool FullScreen = false;
    QString StyleFile;
    // Script output: the page runs no JavaScript and loads only local files,
    // in the view, its print preview and its PDF alike.
    bool LocalOnly = false;
    // The proposed PDF name: the current person's name, which ShowFrame
    // takes from the core object.
    QString PdfProposedName;

    // Positions of the share menu's entries; -999 when absent.
    int AlbumMpMenuID = -999, SaveHTMLMenuID = -999, SaveMpMenuID = -999, PrintMenuID = -999;
    static constexpr int ShareMenuTag = 10;

    float DefFontSize = 0;
    bool IsDocText = false;
    QString FileName;
    QString HtmlText;
    QString OnlyText;
    QString AIText;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *PrintButton = nullptr;
    QToolButton *PDFButton = nullptr;
    QToolButton *ShareSB = nullptr;
    QToolButton *AIButton = nullptr;
    QLabel *WebImage = nullptr;
    QWebEngineView *WebBrowser1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    TFrameField<TMessageBoxFrame> MessageBoxFrame;
    TFrameField<THtmlPrintFrame> HtmlPrintFrame;
    TFrameField<TMenuFrame> MenuFrame;

    // The plain text of the first span of class AI, empty without one.
    static QString FindAIText(const QString &Html);
    // Writes Html as a PDF file with the print margins, laid out as the view
    // shows it (LocalOnly: no JavaScript, local files only); false when it
    // could not be laid out or written.
    static bool WriteHtmlPdf(const QString &Html, const QMarginsF &MarginMM, const QString &FileName, bool LocalOnly);

private:
    void ShowText(float Scale1);
    void ShowWeb(const QString &Caption1, const QString &URL1);
    void CoverWebView();
    void UncoverWebView();
    void ShareMenuChosen(int Index);
    QImage WebViewPicture() const;
    QWidget *Client = nullptr;
};
