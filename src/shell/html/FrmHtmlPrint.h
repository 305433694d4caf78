#pragma once
// The print preview of an HTML page: the page laid out on printer pages at a
// chosen zoom, printed through the platform's print dialog. The owner sets
// HtmlText (and the print margins) before ShowFrame.
#include "shell/frames/VojFrame.h"
#include "shell/html/VojHtmlDocument.h"

#include <QMarginsF>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QSlider;
class QToolButton;
class TPrintPreviewPanel;
class TTopToolBar;

class THtmlPrintFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit THtmlPrintFrame(QWidget *AOwner = nullptr);
    ~THtmlPrintFrame() override;

    void ShowFrame(const QString &Caption1, TNotifyEvent DoClose1);
    // Paginates HtmlText and shows the pages at the zoom of the track bar.
    void GeneratePrintPreview();
    // The picture of a page by its number ("0", "1", ...); null for any
    // other address.
    QImage PreviewPanelGetImageObject(const QString &Url) const;
    // Prints the generated pages on Printer, one page picture per sheet at
    // the printer's resolution; false when there is nothing to print.
    bool PrintPages(QPrinter &Printer) const;

    void CancelButtonClick();
    void PrintButtonClick();
    void ZoomTrackBarChangeTracking();
    void FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift) override;

    QString HtmlText;
    // Script output: laid out with no JavaScript and local files only, as
    // the view shows it.
    bool LocalOnly = true;
    // The settings' print margins in millimetres (left, top, right, bottom).
    QMarginsF PrintMarginMM;
    // Runs the platform's print dialog on Printer; true to print. Unset, Qt's
    // print dialog.
    std::function<bool(QPrinter &)> ExecPrintDialog;

    TTopToolBar *TopToolBar = nullptr;
    QToolButton *CancelButton = nullptr;
    QToolButton *PrintButton = nullptr;
    QLabel *ZoomLabel = nullptr;
    QSlider *ZoomTrackBar = nullptr;
    TPrintPreviewPanel *PreviewPanel = nullptr;
    std::unique_ptr<THtmlDocument> PrintDoc;

private:
    void ShowPages();
    QString FPaginatedHtml;
};
