/*
 * Turns an HTML string into PDF pages and serves them as sizes, pictures or a file. Parse stores
 * the text, AddDefaultStyleRule collects rules, and GeneratePages writes the styled HTML to a
 * temporary file, loads it in a web page, prints that to PDF bytes and reads them back through
 * LoadPdf. The page queries work on the document LoadPdf opened and give empty results before
 * that. The @page parser at the top supplies the margins and the pagination size, which the caller
 * passes to GeneratePages.
 */
#include "shell/html/VojHtmlDocument.h"

#include "shell/html/VojWebPage.h"

#include "foundation/platform/VojFolders.h"
#include "foundation/platform/VojSaveFile.h"

#include <QEventLoop>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

namespace {

// The capture is non-greedy, so two style elements give two matches instead of one that swallows
// the markup between them.
const QRegularExpression &StyleElement()
{
    static const QRegularExpression Re(QStringLiteral("<style[^>]*>(.*?)</style\\s*>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return Re;
}

// A CSS length in millimetres; false for what is not a length.
bool LengthToMM(const QString &Text, double &MM)
{
    // Takes "12mm", ".5in" or "-3pt"; "auto" and percentages do not match and so count as no
    // length.
    static const QRegularExpression Re(QStringLiteral("^([+-]?[0-9]*\\.?[0-9]+)(mm|cm|in|pt|px|pc|q)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto M = Re.match(Text.trimmed());
    if (!M.hasMatch())
        return false;
    const double V = QLocale::c().toDouble(M.captured(1));
    const QString Unit = M.captured(2).toLower();
    // As in CSS, only zero may go without a unit: "0" is a length, "10" is not.
    if (Unit.isEmpty() && V != 0)
        return false;
    static const QHash<QString, double> PerUnit = {{QString(), 1.0},
                                                   {QStringLiteral("mm"), 1.0},
                                                   {QStringLiteral("cm"), 10.0},
                                                   {QStringLiteral("in"), 25.4},
                                                   {QStringLiteral("pt"), 25.4 / 72},
                                                   {QStringLiteral("pc"), 25.4 / 6},
                                                   {QStringLiteral("px"), 25.4 / 96},
                                                   {QStringLiteral("q"), 0.25}};
    MM = V * PerUnit.value(Unit);
    return true;
}

// Sizes are listed upright, the shorter side first; ApplySize turns them. MM stays untouched when
// the name is unknown.
bool NamedPageSize(const QString &Name, QSizeF &MM)
{
    static const QHash<QString, QSizeF> Sizes = {
        {QStringLiteral("a3"), {297, 420}},        {QStringLiteral("a4"), {210, 297}},
        {QStringLiteral("a5"), {148, 210}},        {QStringLiteral("b4"), {250, 353}},
        {QStringLiteral("b5"), {176, 250}},        {QStringLiteral("letter"), {215.9, 279.4}},
        {QStringLiteral("legal"), {215.9, 355.6}}, {QStringLiteral("ledger"), {279.4, 431.8}}};
    const auto It = Sizes.constFind(Name.toLower());
    if (It == Sizes.constEnd())
        return false;
    MM = *It;
    return true;
}

// Collects all words before setting the size, so "landscape A4" and "A4 landscape" come out alike.
// Unknown words are skipped.
void ApplySize(const QString &Value, TPageRules &Rules)
{
    const QStringList Words = Value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<double> Lengths;
    QSizeF Named;
    bool HasNamed = false;
    for (const QString &W : Words) {
        double MM = 0;
        if (W.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
            Rules.Landscape = true;
        else if (W.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
            Rules.Landscape = false;
        else if (NamedPageSize(W, Named))
            HasNamed = true;
        else if (LengthToMM(W, MM))
            Lengths << MM;
    }
    // Explicit lengths win over a name, and one length makes a square: "100mm" gives 100 x 100.
    // Only a named size is turned, so "A4 landscape" gives 297 x 210 while two lengths stay as
    // written.
    if (Lengths.size() == 1)
        Rules.SizeMM = QSizeF(Lengths[0], Lengths[0]);
    else if (Lengths.size() >= 2)
        Rules.SizeMM = QSizeF(Lengths[0], Lengths[1]);
    else if (HasNamed)
        Rules.SizeMM = Rules.Landscape ? Named.transposed() : Named;
}

// All or nothing: one word that is not a length leaves the margins of an earlier rule in force.
void ApplyMargin(const QString &Value, TPageRules &Rules)
{
    QList<double> V;
    for (const QString &W : Value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        double MM = 0;
        if (!LengthToMM(W, MM))
            return;
        V << MM;
    }
    if (V.isEmpty() || V.size() > 4)
        return;
    // CSS shorthand: top, right, bottom, left with the missing ones mirrored.
    const double Top = V[0];
    // "10mm 20mm" gives 10 at top and bottom and 20 at both sides.
    const double Right = V.size() > 1 ? V[1] : Top;
    const double Bottom = V.size() > 2 ? V[2] : Top;
    const double Left = V.size() > 3 ? V[3] : Right;
    // QMarginsF takes the left side first, unlike the CSS order.
    Rules.MarginsMM = QMarginsF(Left, Top, Right, Bottom);
    Rules.HasMargins = true;
}

// Only "size" and the "margin" shorthand are read; other properties, "margin-left" among them, are
// passed over.
void ApplyDeclarations(const QString &Body, TPageRules &Rules)
{
    for (const QString &Decl : Body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int Colon = Decl.indexOf(QLatin1Char(':'));
        if (Colon < 0)
            continue;
        const QString Name = Decl.left(Colon).trimmed().toLower();
        const QString Value = Decl.mid(Colon + 1).trimmed();
        if (Name == QLatin1String("size"))
            ApplySize(Value, Rules);
        else if (Name == QLatin1String("margin"))
            ApplyMargin(Value, Rules);
    }
}

// Puts Block directly behind the opening head tag, ahead of the page's own styles, since the later
// of two equal CSS rules wins. Without a head one is made inside the html element; without either,
// Block leads the text.
QString InsertIntoHead(const QString &Html, const QString &Block)
{
    // The name must be followed by a space or ">", so that "<header>" is not taken for the head.
    static const QRegularExpression Head(QStringLiteral("<head(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Root(QStringLiteral("<html(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString Out = Html;
    auto M = Head.match(Out);
    if (M.hasMatch())
        return Out.insert(M.capturedEnd(), Block);
    M = Root.match(Out);
    if (M.hasMatch())
        return Out.insert(M.capturedEnd(), QStringLiteral("<head>") + Block + QStringLiteral("</head>"));
    return Block + Out;
}

// Runs the loop until Done() or the time-out; true when Done() came first.
template <typename Start>
bool WaitFor(int TimeoutMs, Start StartWork)
{
    QEventLoop Loop;
    bool Done = false;
    StartWork([&] {
        Done = true;
        Loop.quit();
    });
    // StartWork may call back at once. A quit() before exec() has no effect, so entering the loop
    // then would wait out the whole time-out.
    if (!Done) {
        // Loop is the timer's context object, so a time-out still pending when the work finishes
        // is dropped together with Loop.
        QTimer::singleShot(TimeoutMs, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
    return Done;
}

} // namespace

TPageRules ParsePageRules(const QString &Css)
{
    // A selector such as ":first" is accepted, and its declarations go into the same result as
    // those of a plain @page.
    static const QRegularExpression PageRule(QStringLiteral("@page\\s*(?::[a-z-]+\\s*)?\\{([^}]*)\\}"),
                                             QRegularExpression::CaseInsensitiveOption);
    TPageRules Rules;
    auto It = PageRule.globalMatch(Css);
    // Rules are laid over each other in source order: "margin: 10mm" in one and "size: A5" in the
    // next both hold.
    while (It.hasNext())
        ApplyDeclarations(It.next().captured(1), Rules);
    return Rules;
}

QString PageMarginRule(double TopMM, double RightMM, double BottomMM, double LeftMM)
{
    // A locale with a decimal comma would write "4,00mm", which is not valid CSS.
    const QLocale C = QLocale::c();
    auto F = [&C](double V) { return C.toString(V, 'f', 2); };
    return QStringLiteral("@page {margin: %1mm %2mm %3mm %4mm;}").arg(F(TopMM), F(RightMM), F(BottomMM), F(LeftMM));
}

// Defined here because the unique_ptr members need the complete QPdfDocument and QTemporaryFile,
// which the header only declares.
THtmlDocument::THtmlDocument() = default;
THtmlDocument::~THtmlDocument() = default;

// Drops the old pages, so PageCount() is 0 until GeneratePages runs again; default rules and the
// local-only setting stay. The document goes before the file it was loaded from.
void THtmlDocument::Parse(const QString &Html)
{
    FHtml = Html;
    FPdf.clear();
    FPdfDoc.reset();
    FPdfFile.reset();
}

void THtmlDocument::AddDefaultStyleRule(const QString &Rule)
{
    FDefaultRules << Rule;
}

QString THtmlDocument::StyledHtml() const
{
    if (FDefaultRules.isEmpty())
        return FHtml;
    return InsertIntoHead(FHtml, QStringLiteral("<style>") + FDefaultRules.join(QLatin1Char('\n')) +
                                     QStringLiteral("</style>"));
}

// Searches FHtml, not StyledHtml(), or the default rules would pass for the page's own.
TPageRules THtmlDocument::OwnPageRules() const
{
    QString Css;
    auto It = StyleElement().globalMatch(FHtml);
    while (It.hasNext())
        Css += It.next().captured(1) + QLatin1Char('\n');
    return ParsePageRules(Css);
}

TPageRules THtmlDocument::DefaultPageRules() const
{
    return ParsePageRules(FDefaultRules.join(QLatin1Char('\n')));
}

// Margins are taken as a set from one source; the sides of different sources are never mixed.
QMarginsF THtmlDocument::PageMarginsMM(double DefaultMarginMM) const
{
    const TPageRules Own = OwnPageRules();
    if (Own.HasMargins)
        return Own.MarginsMM;
    const TPageRules Def = DefaultPageRules();
    if (Def.HasMargins)
        return Def.MarginsMM;
    return QMarginsF(DefaultMarginMM, DefaultMarginMM, DefaultMarginMM, DefaultMarginMM);
}

QSizeF THtmlDocument::PaginationSizeMM(int PrinterWidthMM, int PrinterHeightMM) const
{
    TPageRules Rules = DefaultPageRules();
    const TPageRules Own = OwnPageRules();
    // An own size has already been turned by ApplySize and is returned as it is. Of the default
    // rules only the orientation counts here, not a size.
    if (!Own.SizeMM.isEmpty())
        return Own.SizeMM;
    if (Own.Landscape || Rules.Landscape)
        return QSizeF(PrinterHeightMM, PrinterWidthMM);
    return QSizeF(PrinterWidthMM, PrinterHeightMM);
}

// Runs in two waits, load and print, each with its own TimeoutMs, so the call can block for about
// twice that. Old pages are dropped first, and a failure in any step leaves its reason in FError.
bool THtmlDocument::GeneratePages(const QSizeF &SizeMM, int TimeoutMs)
{
    FPdf.clear();
    FPdfDoc.reset();
    FError.clear();
    // Must live until the function ends, as the page loads the file by name; the flush puts the
    // text on disk before that.
    auto Source = NewTempFile(QStringLiteral(".html"));
    if (!Source || !Source->open() || Source->write(StyledHtml().toUtf8()) < 0 || !Source->flush()) {
        FError = QStringLiteral("Cannot write the temporary page");
        return false;
    }
    TVojWebPage Page;
    Page.SetLocalOnly(FLocalOnly);
    bool Loaded = false;
    const bool LoadDone = WaitFor(TimeoutMs, [&](auto Finish) {
        // Connected before load() is called, so that the signal cannot be missed.
        QObject::connect(&Page, &QWebEnginePage::loadFinished, [&Loaded, Finish](bool Ok) {
            Loaded = Ok;
            Finish();
        });
        Page.load(QUrl::fromLocalFile(Source->fileName()));
    });
    if (!LoadDone || !Loaded) {
        FError = QStringLiteral("The page did not load");
        return false;
    }
    // Portrait whatever the orientation, because SizeMM is already turned: 297 x 210 goes in as it
    // stands, and Landscape would turn it again.
    const QPageLayout Layout(QPageSize(SizeMM, QPageSize::Millimeter), QPageLayout::Portrait, PageMarginsMM(),
                             QPageLayout::Millimeter);
    const bool PrintDone = WaitFor(TimeoutMs, [&](auto Finish) {
        Page.printToPdf(
            [this, Finish](const QByteArray &Data) {
                FPdf = Data;
                Finish();
            },
            Layout);
    });
    // printToPdf reports failure by empty data, so a finished callback alone does not prove
    // success.
    if (!PrintDone || FPdf.isEmpty()) {
        FError = QStringLiteral("The page could not be laid out for printing");
        return false;
    }
    return LoadPdf();
}

// Expects FPdfDoc to be reset already, since replacing FPdfFile deletes the previous file. The new
// file is a member so that it lasts as long as the document reading it.
bool THtmlDocument::LoadPdf()
{
    FPdfFile = NewTempFile(QStringLiteral(".pdf"));
    if (!FPdfFile || !FPdfFile->open() || FPdfFile->write(FPdf) != FPdf.size() || !FPdfFile->flush()) {
        FError = QStringLiteral("Cannot write the temporary PDF");
        return false;
    }
    FPdfDoc = std::make_unique<QPdfDocument>();
    if (FPdfDoc->load(FPdfFile->fileName()) != QPdfDocument::Error::None) {
        FError = QStringLiteral("The generated PDF does not read back");
        FPdfDoc.reset();
        return false;
    }
    return true;
}

int THtmlDocument::PageCount() const
{
    return FPdfDoc ? FPdfDoc->pageCount() : 0;
}

QSizeF THtmlDocument::PageSizePoints(int Index) const
{
    // Without a document PageCount() is 0, so each index is refused here and FPdfDoc is not
    // dereferenced. PageImageAtDpi relies on the empty size for the same check.
    if (Index < 0 || Index >= PageCount())
        return {};
    return FPdfDoc->pagePointSize(Index);
}

QImage THtmlDocument::PageImageAtDpi(int Index, double Dpi) const
{
    const QSizeF Points = PageSizePoints(Index);
    if (Points.isEmpty() || Dpi <= 0)
        return {};
    // A point is 1/72 inch: an A4 page of 595 x 842 points at 96 dpi becomes 793 x 1123 pixels.
    const QSize Pixels = (Points * Dpi / 72.0).toSize();
    return FPdfDoc->render(Index, Pixels);
}

QImage THtmlDocument::PageImage(int Index, int ZoomPercent) const
{
    // 150 percent means 144 dpi; zero or less gives a null image.
    return PageImageAtDpi(Index, 96.0 * ZoomPercent / 100.0);
}

bool THtmlDocument::WritePdf(const QString &FileName) const
{
    if (FPdf.isEmpty())
        return false;
    return SaveWholeFile(FileName, FPdf);
}
