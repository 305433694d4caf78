/*
 * Shows an HTML text as page pictures in a print preview and sends the same pages to a printer.
 * GeneratePrintPreview parses the text, lays it out for the paper size and keeps the result in
 * PrintDoc; ShowPages and PrintPages both draw from that document, so printing needs a preview
 * generated first. FPaginatedHtml records which text the pages belong to, which lets a zoom change
 * redraw them without a new layout.
 */
#include "shell/html/FrmHtmlPrint.h"

#include "shell/html/VojFrameBars.h"
#include "shell/html/VojFuncPrint.h"
#include "shell/html/VojPlatformDialogs.h"
#include "shell/html/VojPrintPreview.h"

#include "foundation/lang/VojLangWords.h"

#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSlider>
#include <QToolButton>

THtmlPrintFrame::THtmlPrintFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("HtmlPrintFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    TopToolBar = new TTopToolBar(DialogPanel);
    CaptionLabel = TopToolBar->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("列印預覽"));
    CancelButton = TopToolBar->AddLeft(QStringLiteral("CancelButton"), QString());
    TTopToolBar::MarkCancel(CancelButton);
    PrintButton = TopToolBar->AddRight(QStringLiteral("PrintButton"), Translate(QStringLiteral("Print")));
    ZoomTrackBar = new QSlider(Qt::Horizontal, TopToolBar);
    ZoomTrackBar->setObjectName(QStringLiteral("ZoomTrackBar"));
    ZoomTrackBar->setRange(10, 300);
    ZoomTrackBar->setValue(40);
    ZoomTrackBar->setFixedWidth(60);
    ZoomLabel = new QLabel(QStringLiteral("比例"), TopToolBar);
    ZoomLabel->setObjectName(QStringLiteral("ZoomLabel"));
    // The right side reads: zoom label, track bar, print button.
    TopToolBar->AddRightWidget(ZoomTrackBar);
    TopToolBar->AddRightWidget(ZoomLabel);

    auto *Client = new TClientArea(DialogPanel);
    PreviewPanel = new TPrintPreviewPanel(Client);
    StackFramePanel(DialogPanel, TopToolBar, Client);

    connect(CancelButton, &QToolButton::clicked, this, &THtmlPrintFrame::CancelButtonClick);
    connect(PrintButton, &QToolButton::clicked, this, &THtmlPrintFrame::PrintButtonClick);
    // Connected after the starting value 40 is set, so building the frame does not start a
    // preview.
    connect(ZoomTrackBar, &QSlider::valueChanged, this, &THtmlPrintFrame::ZoomTrackBarChangeTracking);
    TranslateFrame();
}

THtmlPrintFrame::~THtmlPrintFrame() = default;

void THtmlPrintFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    GeneratePrintPreview();
}

void THtmlPrintFrame::GeneratePrintPreview()
{
    PrintDoc = std::make_unique<THtmlDocument>();
    PrintDoc->SetLocalOnly(LocalOnly);
    PrintDoc->Parse(HtmlText);
    // The margins have to be in the document before its page size is worked out and the pages are
    // made.
    PrintDoc->AddDefaultStyleRule(
        PageMarginRule(PrintMarginMM.top(), PrintMarginMM.right(), PrintMarginMM.bottom(), PrintMarginMM.left()));
    const QSizeF Size = PrintDoc->PaginationSizeMM(PrintPageWidthMM(), PrintPageHeightMM());
    // After a failed layout the record no longer matches the text, so the next zoom change runs
    // the whole layout again.
    FPaginatedHtml = PrintDoc->GeneratePages(Size) ? HtmlText : QString();
    ShowPages();
}

void THtmlPrintFrame::ShowPages()
{
    QList<QImage> Pages;
    const int Zoom = ZoomTrackBar->value();
    for (int I = 0; PrintDoc && I < PrintDoc->PageCount(); ++I)
        Pages << PrintDoc->PageImage(I, Zoom);
    PreviewPanel->SetPages(std::move(Pages));
}

QImage THtmlPrintFrame::PreviewPanelGetImageObject(const QString &Url) const
{
    // Url is a zero-based page number in decimal, so "0" asks for the first page; other text or an
    // index past the end gives a null image.
    bool Ok = false;
    const int Index = Url.toInt(&Ok);
    if (!PrintDoc || !Ok || Index < 0 || Index >= PrintDoc->PageCount())
        return {};
    return PrintDoc->PageImage(Index, ZoomTrackBar->value());
}

void THtmlPrintFrame::ZoomTrackBarChangeTracking()
{
    // The pages depend on the page and the printer, not on the zoom: while
    // they are those of the current text only their pictures are redrawn,
    // so dragging the bar never re-enters the layout of the page.
    if (PrintDoc && FPaginatedHtml == HtmlText && !HtmlText.isEmpty())
        ShowPages();
    else
        GeneratePrintPreview();
}

bool THtmlPrintFrame::PrintPages(QPrinter &Printer) const
{
    if (!PrintDoc || PrintDoc->PageCount() == 0)
        return false;
    // Puts the origin at the corner of the sheet instead of the printable area, since the page
    // pictures are drawn from (0, 0).
    Printer.setFullPage(true);
    QPainter P;
    if (!P.begin(&Printer))
        return false;
    // Pages are drawn as pictures of at most 300 dpi, scaled to the sheet:
    // sharp on paper, and a 1200 dpi printer does not need 500 MB a page.
    const double Dpi = std::min(300, Printer.resolution());
    // A 1200 dpi printer gives Dpi 300 and Scale 4, so a picture 2400 pixels wide covers 9600
    // device units; a 200 dpi printer gets Scale 1.
    const double Scale = Printer.resolution() / Dpi;
    for (int I = 0; I < PrintDoc->PageCount(); ++I) {
        // The first page uses the sheet that begin opened; a new page before it would leave a
        // blank one.
        if (I > 0 && !Printer.newPage())
            return false;
        const QImage Page = PrintDoc->PageImageAtDpi(I, Dpi);
        P.drawImage(QRectF(QPointF(0, 0), QSizeF(Page.size()) * Scale), Page);
    }
    return P.end();
}

void THtmlPrintFrame::PrintButtonClick()
{
    QPrinter Printer(QPrinter::HighResolution);
    const bool Go = ExecPrintDialog ? ExecPrintDialog(Printer)
                                    : QPrintDialog(&Printer, this).exec() == QDialog::Accepted;
    // A printer or file that took nothing must not pass for printed pages.
    if (Go && !PrintPages(Printer)) {
        // The message names the output file when there is one, else the printer.
        const QString Where = Printer.outputFileName().isEmpty() ? Printer.printerName() : Printer.outputFileName();
        PlatformMessage(Translate(QStringLiteral("Error")) + QStringLiteral(": ") + Where);
    }
}

void THtmlPrintFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void THtmlPrintFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // Back and Esc are tied to the cancel button; other keys keep the base frame's handling.
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}
