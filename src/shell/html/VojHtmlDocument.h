#pragma once
// A stand-alone HTML document that can be paginated, shown page by page and
// written as PDF. Pagination is Qt WebEngine's (Chromium's print layout); the
// page size and margins come from the document's own @page rules and the
// rules the program adds, because printToPdf takes them from its page layout
// rather than from the style sheet. A page is laid out like the view shows
// it: a local-only page (script output, the default) runs no JavaScript and
// loads nothing but allowed local files.
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QImage>
#include <memory>

class QPdfDocument;
class QTemporaryFile;

// What the @page rules of a style sheet fix. Sizes in millimetres; a value
// that no rule sets stays unset.
struct TPageRules
{
    QSizeF SizeMM{0, 0};    // 0 x 0 when no rule gives an explicit size
    bool Landscape = false; // "size: landscape" or "size: A4 landscape"
    bool HasMargins = false;
    QMarginsF MarginsMM; // left, top, right, bottom
};

// Reads every "@page { ... }" rule of the given CSS text; later rules win.
TPageRules ParsePageRules(const QString &Css);

// "@page {margin: T mm R mm B mm L mm;}" with two decimals and "." whatever
// the locale.
QString PageMarginRule(double TopMM, double RightMM, double BottomMM, double LeftMM);

class THtmlDocument
{
public:
    THtmlDocument();
    ~THtmlDocument();

    void Parse(const QString &Html);
    // JavaScript off and only local loads (On), or the ordinary page.
    void SetLocalOnly(bool On) { FLocalOnly = On; }
    void AddDefaultStyleRule(const QString &Rule);

    // The HTML with the default rules inserted before the page's own styles,
    // so that the page's rules win as in any user-agent style sheet.
    QString StyledHtml() const;

    // The page's own rules (its <style> elements) and the default rules.
    TPageRules OwnPageRules() const;
    TPageRules DefaultPageRules() const;

    // Page's own margins, else the default rules', else DefaultMarginMM.
    QMarginsF PageMarginsMM(double DefaultMarginMM = 4.0) const;

    // Pagination size: the page's own explicit size; else the printer's
    // page, turned when the rules ask for landscape.
    QSizeF PaginationSizeMM(int PrinterWidthMM, int PrinterHeightMM) const;

    // Lays the document out on pages of SizeMM. Blocks with a local event
    // loop until WebEngine has finished or TimeoutMs has passed.
    bool GeneratePages(const QSizeF &SizeMM, int TimeoutMs = 30000);
    int PageCount() const;
    QSizeF PageSizePoints(int Index) const;
    // Page picture at a zoom in percent of 96 dpi.
    QImage PageImage(int Index, int ZoomPercent) const;
    QImage PageImageAtDpi(int Index, double Dpi) const;

    const QByteArray &PdfData() const { return FPdf; }
    // Writes the generated pages whole or not at all.
    bool WritePdf(const QString &FileName) const;
    QString LastError() const { return FError; }

private:
    bool LoadPdf();

    QString FHtml;
    QStringList FDefaultRules;
    QByteArray FPdf;
    QString FError;
    bool FLocalOnly = true;
    std::unique_ptr<QTemporaryFile> FPdfFile;
    std::unique_ptr<QPdfDocument> FPdfDoc;
};
