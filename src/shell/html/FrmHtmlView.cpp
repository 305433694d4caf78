#include "shell/html/FrmHtmlView.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/html/FrmHtmlPrint.h"
#include "shell/html/VojFrameBars.h"
#include "shell/html/VojFuncPrint.h"
#include "shell/html/VojHtmlDocument.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojWebPage.h"
#include "shell/html/VojWordFormat.h"
#include "shell/dialogs/VojSaveErrorText.h"

#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncFiles.h"
#include "foundation/text/VojFuncOpen.h"
#include "foundation/widgets/AppWaitIndicator.h"
#include "foundation/text/VojFuncHtml.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

THtmlViewFrame::THtmlViewFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("HtmlViewFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setContentsMargins(48, 0, 0, 0);
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QStringLiteral("←"));
    PrintButton = TopToolBar->AddRight(QStringLiteral("PrintButton"), Translate(QStringLiteral("Print")));
    PDFButton = TopToolBar->AddRight(QStringLiteral("PDFButton"), QStringLiteral("PDF"));
    ShareSB = TopToolBar->AddRight(QStringLiteral("ShareSB"), QStringLiteral("⇪"));
    AIButton = TopToolBar->AddRight(QStringLiteral("AIButton"), QStringLiteral("AI"));
    // Right to left as added: AI, share, PDF, print from the right edge.
    Client = new TClientArea(DialogPanel);
    WebImage = new QLabel(Client);
    WebImage->setObjectName(QStringLiteral("WebImage"));
    WebImage->setScaledContents(true);
    WebImage->hide();
    StackFramePanel(DialogPanel, TopToolBar, Client);

    connect(CancelButton, &QToolButton::clicked, this, &THtmlViewFrame::CancelButtonClick);
    connect(PrintButton, &QToolButton::clicked, this, &THtmlViewFrame::PrintButtonClick);
    connect(PDFButton, &QToolButton::clicked, this, &THtmlViewFrame::PDFButtonClick);
    connect(AIButton, &QToolButton::clicked, this, &THtmlViewFrame::AIButtonClick);
    connect(ShareSB, &QToolButton::clicked, this, &THtmlViewFrame::ShareSBClick);
    TranslateFrame();
}

THtmlViewFrame::~THtmlViewFrame() = default;

QString THtmlViewFrame::FindAIText(const QString &Html)
{
    static const QRegularExpression Span(QStringLiteral("<span\\s+class=['\"]AI['\"]\\s*>(.*?)</span>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto M = Span.match(Html);
    return M.hasMatch() ? HtmlToText(M.captured(1), 1) : QString();
}

void THtmlViewFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1, const QString &URL1,
                               const QString &FileName1, const QString &Content, bool IsDocText1, float Scale1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // Every opener's viewer prints, writes PDF and opens its share menu
    // under the settings in force and proposes the current person's name.
    if (CoreSoft && CoreSoft->SysOp) {
        UseSettings(*CoreSoft->SysOp);
        PdfProposedName = CoreSoft->MyData().NameSrc;
    }
    PrintButton->show();
    PDFButton->show();
    show();
    raise();
    IsDocText = IsDocText1;
    FileName = FileName1;
    HtmlText = Content;
    OnlyText = HtmlToText(Content, 1);
    AIText = FindAIText(HtmlText);
    AIButton->setVisible(!AIText.isEmpty());
    if (IsDocText1 && !Caption1.contains(QLatin1String("Web")))
        ShowText(Scale1);
    else
        ShowWeb(Caption1, URL1);
}

void THtmlViewFrame::ShowText(float Scale1)
{
    ShareSB->hide();
    if (WebBrowser1)
        WebBrowser1->hide();
    if (!Memo1) {
        Memo1 = new QPlainTextEdit(Client);
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        DefFontSize = Memo1->font().pointSizeF();
    }
    QFont F = Memo1->font();
    F.setPointSizeF(DefFontSize * Scale1);
    Memo1->setFont(F);
    Memo1->setPlainText(OnlyText);
    Memo1->show();
}

void THtmlViewFrame::ShowWeb(const QString &Caption1, const QString &URL1)
{
    if (!WebBrowser1) {
        WebBrowser1 = new QWebEngineView(Client);
        WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
        // Script output must not read or lead to the user's other files.
        WebBrowser1->setPage(new TVojWebPage(WebBrowser1));
    }
    if (auto *page = qobject_cast<TVojWebPage *>(WebBrowser1->page()))
        page->SetLocalOnly(LocalOnly);
    WebBrowser1->show();
    WebBrowser1->raise();
    const bool Web = Caption1.contains(QLatin1String("Web"));
    ShareSB->setVisible(Web);
    if (Web) {
        PDFButton->hide();
        PrintButton->hide();
    }
    WebBrowser1->load(URL1.isEmpty() ? QUrl::fromLocalFile(FileName) : QUrl(URL1));
}

void THtmlViewFrame::CoverWebView()
{
    if (!WebBrowser1 || !WebBrowser1->isVisible())
        return;
    WebImage->setPixmap(WebBrowser1->grab());
    WebImage->show();
    WebImage->raise();
    WebBrowser1->hide();
}

void THtmlViewFrame::UncoverWebView()
{
    if (IsDocText || !WebBrowser1)
        return;
    WebBrowser1->show();
    WebBrowser1->raise();
    WebImage->hide();
}

void THtmlViewFrame::CancelButtonClick()
{
    ModalResult = mrCancel;
    hide();
    CloseFrame(mrCancel);
}

void THtmlViewFrame::PrintButtonClick()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        PlatformMessage(Translate(QStringLiteral("NoPrint")));
        return;
    }
    HtmlPrintFrameShow(QString());
}

bool THtmlViewFrame::WriteHtmlPdf(const QString &Html, const QMarginsF &MarginMM, const QString &FileName,
                                  bool LocalOnly)
{
    THtmlDocument Doc;
    Doc.SetLocalOnly(LocalOnly);
    Doc.Parse(Html);
    Doc.AddDefaultStyleRule(PageMarginRule(MarginMM.top(), MarginMM.right(), MarginMM.bottom(), MarginMM.left()));
    return Doc.GeneratePages(Doc.PaginationSizeMM(PrintPageWidthMM(), PrintPageHeightMM())) && Doc.WritePdf(FileName);
}

void THtmlViewFrame::PDFButtonClick()
{
    const QString Chosen =
        PlatformSaveFile(PdfProposedName, QStringLiteral("PDF files (*.pdf *.PDF)"), QStringLiteral("pdf"));
    if (Chosen.isEmpty())
        return;
    if (QFileInfo::exists(Chosen) &&
        !PlatformConfirm(FormatWord(Translate(QStringLiteral("OverWriteFile")), {Chosen}), false))
        return;
    if (!WriteHtmlPdf(HtmlText, PrintMarginMM, Chosen, LocalOnly))
        PlatformMessage(Translate(QStringLiteral("Error")) + QStringLiteral(": ") + Chosen);
}

void THtmlViewFrame::AIButtonClick()
{
    QClipboard *Clip = QApplication::clipboard();
    if (!Clip)
        return;
    Clip->setText(AIText);
    PlatformMessage(Translate(QStringLiteral("AICopyOk")));
}

void THtmlViewFrame::UseSettings(const TSysOp &SysOp)
{
    const TSideMargins &M = SysOp.PrintMargin;
    PrintMarginMM = QMarginsF(M.Left, M.Top, M.Right, M.Bottom);
    FontScale = SysOp.FontScale;
    FullScreen = SysOp.FullScreen != 0;
    StyleFile = SysOp.StyleFile;
}

QImage THtmlViewFrame::WebViewPicture() const
{
    return WebBrowser1 ? WebBrowser1->grab().toImage() : QImage();
}

void THtmlViewFrame::ShareSBClick()
{
    MenuFrameShow(ShareSB);
    QApplication::processEvents();
}

void THtmlViewFrame::MenuFrameShow(QObject *Sender)
{
    CoverWebView();
    TMenuFrame *Menu = MenuFrame.Ensure();
    Menu->MenuClear();
    AlbumMpMenuID = SaveHTMLMenuID = SaveMpMenuID = PrintMenuID = -999;
    if (Sender != ShareSB)
        return;
    if (!IsDocText) {
        auto Add = [Menu](const char *Word, int &Id) {
            Menu->AddMenu(Translate(QString::fromLatin1(Word)));
            Id = Menu->MenuAll;
        };
        Add("SaveHTML", SaveHTMLMenuID);
        Add("SaveMp", SaveMpMenuID);
        Add("Print", PrintMenuID);
        Add("AlbumMp", AlbumMpMenuID);
    }
    Menu->Tag = ShareMenuTag;
    QWidget *Form = Host() ? Host()->Form() : window();
    const QRectF Anchor(ShareSB->mapTo(Form, QPoint(0, 0)), ShareSB->size());
    Menu->ShowFrame([this](QObject *S) { MenuFrameClose(S); }, Anchor, FontScale * 150, FullScreen, StyleFile);
}

void THtmlViewFrame::MenuFrameClose(QObject *)
{
    TMenuFrame *Menu = MenuFrame.Frame();
    const int Index = Menu ? Menu->MenuIndex : -1;
    const int Tag = Menu ? Menu->Tag : 0;
    MenuFrame.DeferRelease(this);
    if (Tag == ShareMenuTag && Index >= 0)
        ShareMenuChosen(Index);
    UncoverWebView();
}

void THtmlViewFrame::ShareMenuChosen(int Index)
{
    if (Index == AlbumMpMenuID) {
        if (PlatformConfirm(Translate(QStringLiteral("SavePhotoDlg")), true))
            MessageBoxFrameShow(Translate(SaveBitmapPng(WebViewPicture(), false) ? QStringLiteral("AlbumMpOk")
                                                                                 : QStringLiteral("NoPhotoAlbum")));
    } else if (Index == SaveHTMLMenuID) {
        TVojOpen::Open(FileName);
    } else if (Index == SaveMpMenuID) {
        const QString failed = SavePictureFailure(WebViewPicture());
        if (!failed.isEmpty())
            MessageBoxFrameShow(failed);
    } else if (Index == PrintMenuID) {
        if (PlatformConfirm(Translate(QStringLiteral("PrintMpDlg")), true)) {
            ShowWaitIndicator();
            OpenBitmapPng(WebViewPicture());
            HideWaitIndicator();
        }
    }
}

void THtmlViewFrame::MessageBoxFrameShow(const QString &Caption1)
{
    CoverWebView();
    MessageBoxFrame.Ensure()->ShowFrame(
        Caption1, [this](QObject *S) { MessageBoxFrameClose(S); }, 140);
}

void THtmlViewFrame::MessageBoxFrameClose(QObject *)
{
    MessageBoxFrame.DeferRelease(this);
    UncoverWebView();
}

void THtmlViewFrame::HtmlPrintFrameShow(const QString &Caption1)
{
    if (WebBrowser1 && !IsDocText)
        WebBrowser1->hide();
    THtmlPrintFrame *Frame = HtmlPrintFrame.Ensure();
    Frame->HtmlText = HtmlText;
    Frame->LocalOnly = LocalOnly;
    Frame->PrintMarginMM = PrintMarginMM;
    Frame->ShowFrame(Caption1, [this](QObject *S) { HtmlPrintFrameClose(S); });
}

void THtmlViewFrame::HtmlPrintFrameClose(QObject *)
{
    HtmlPrintFrame.DeferRelease(this);
    if (WebBrowser1 && !IsDocText)
        WebBrowser1->show();
}

void THtmlViewFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
