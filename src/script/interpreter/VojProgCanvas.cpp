/*
 * Runs two script commands: one paints on an off-screen bitmap and builds a compass, the other
 * recalculates a chart module or saves its picture. The argument text is split into a word code
 * and parameters, and the word then changes or uses the state in Prog.CanvasState_, which lasts
 * from one command to the next. Order therefore matters: the size word must have made a bitmap
 * before the drawing, pen, compass and save words have an effect, and it resets the fill, so a
 * brush belongs after it. Compass rings and chart pictures go through the installed
 * TProgPictureService and are skipped while there is none. File names from the script pass
 * ConfinedProgPath first, and an empty answer means the place is refused.
 */
#include "script/interpreter/VojProgCanvas.h"

#include "core/soft/VojSoft.h"
#include "foundation/graphics/VojChartDraw.h"
#include "foundation/graphics/VojColorText.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "foundation/graphics/VojTypes.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncScript.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgFiles.h"
#include "script/interpreter/VojProgPaths.h"
#include "script/interpreter/VojProgRegistry.h"
#include "script/interpreter/VojProgValue.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <cmath>

namespace {

// The values are the positions that ParseCommandParams reports for the word list Term::ProgCanvas,
// so the order here must stay that of the list; a word inserted in one place only would shift all
// that follow.
enum CanvasWord {
    cwSize = 0,
    cwPen,
    cwBrush,
    cwFont,
    cwLine,
    cwPolyline,
    cwPolygon,
    cwBezier,
    cwArc,
    cwRect,
    cwEllipse,
    cwRoundRect,
    cwRing,
    cwRing1,
    cwInPen,
    cwOutPen,
    cwLinePen,
    cwDegree,
    cwCompass,
    cwText,
    cwArrow,
    cwPicture,
    cwSave
};

// Held but not owned: nothing here deletes it, so the service must outlive its use. Null until Set
// is called, hence the check at each use.
TProgPictureService *InstalledPictures = nullptr;

TProgCanvasState &CanvasState(TVojProg &Prog)
{
    // Made at the first canvas command; ProgCanvasTextExtent only looks at the state and does not
    // create it.
    if (!Prog.CanvasState_)
        Prog.CanvasState_ = std::make_shared<TProgCanvasState>();
    return *Prog.CanvasState_;
}

// A parameter that is missing or no number gives Default, so callers may read past the end of the
// list: Num(P, 5) on five parameters is 0.
double Num(const QStringList &P, qsizetype I, double Default = 0)
{
    double v = Default;
    return I < P.size() && ProgValue::TextToNumber(P[I].trimmed(), v) ? v : Default;
}

QPointF Pt(const QStringList &P, qsizetype I)
{
    return {Num(P, I), Num(P, I + 1)};
}

QRectF Box(const QStringList &P, qsizetype I)
{
    // The four numbers are two opposite corners, not a corner and a size, and may come in either
    // order: 100,80,20,10 becomes the box at (20,10), 80 wide and 70 high.
    return QRectF(Pt(P, I), Pt(P, I + 2)).normalized();
}

// Colour, thickness, dash code (4 parameters; dash 5 is a pen without
// colour), or the six fields of a stroke text.
void SetStrokeFromParams(const QStringList &P, TStrokeBrush &Stroke)
{
    QString text;
    // The short form is rearranged into the six fields that StrToStroke reads, thickness before
    // colour: Red,2,0 and a fourth parameter give "2,Red,1,0,1,1", and with dash 5
    // "2,Null,1,5,1,1". Other parameter counts leave the stroke as it was.
    if (P.size() == 4)
        text = QStringList{P[1],
                           P[2].trimmed() == u"5" ? QStringLiteral("Null") : P[0],
                           QStringLiteral("1"),
                           P[2],
                           QStringLiteral("1"),
                           QStringLiteral("1")}
                   .join(u',');
    else if (P.size() == 6)
        text = P.join(u',');
    else
        return;
    try {
        StrToStroke(text, Stroke);
    } catch (const std::exception &) {
        // an unreadable colour keeps the pen
    }
}

TAlphaColor ColorOr(const QString &Text, TAlphaColor Default)
{
    // The colour parser throws on text it cannot read; callers pass the colour in use as Default,
    // so a bad word changes nothing.
    try {
        return TextToAlphaColor(NormalizeColorStr(Text));
    } catch (const std::exception &) {
        return Default;
    }
}

QPainterPath PathThrough(const QStringList &P, bool Closed)
{
    QPainterPath path;
    // Numbers are taken in pairs and an odd one at the end is dropped: five numbers give two
    // points.
    for (qsizetype i = 0; i + 1 < P.size(); i += 2)
        i == 0 ? path.moveTo(Pt(P, i)) : path.lineTo(Pt(P, i));
    if (Closed)
        path.closeSubpath();
    return path;
}

// The drawing words: a scene on the bitmap with the current brushes.
void DrawWord(TVojProg &Prog, TProgCanvasState &C, int Word, const QStringList &P)
{
    // These words need exactly this many parameters, otherwise nothing is drawn. A word that gains
    // a parameter must be changed here as well as in its case below.
    static const std::pair<int, int> counts[] = {{cwLine, 4}, {cwBezier, 8},  {cwArc, 6},
                                                 {cwRect, 4}, {cwEllipse, 4}, {cwRoundRect, 5},
                                                 {cwText, 4}, {cwArrow, 6},   {cwPicture, 5}};
    for (const auto &[w, n] : counts)
        if (w == Word && P.size() != n)
            return;
    if ((Word == cwPolyline || Word == cwPolygon) && P.size() < 3)
        return;
    if (C.Bitmap.isNull())
        return;
    // A fresh canvas is set up from the state for each word, so a change to its brushes, such as
    // the text colour below, does not carry over to the next word.
    TPainterCanvas canvas(C.Bitmap);
    canvas.Fill() = C.Fill;
    canvas.Stroke() = C.Stroke;
    canvas.Font() = C.Font;
    const double o = C.Opacity;
    // The fill goes first so that it does not cover the inner half of the outline.
    const auto fillAndDraw = [&](const QPainterPath &Path) {
        canvas.FillPath(Path, o);
        canvas.DrawPath(Path, o);
    };
    switch (Word) {
    case cwLine: canvas.DrawLine(Pt(P, 0), Pt(P, 2), o); break;
    case cwPolyline: canvas.DrawPath(PathThrough(P, false), o); break;
    case cwPolygon: fillAndDraw(PathThrough(P, true)); break;
    case cwBezier: {
        QPainterPath path(Pt(P, 0));
        path.cubicTo(Pt(P, 2), Pt(P, 4), Pt(P, 6));
        canvas.DrawPath(path, o);
        break;
    }
    case cwArc: {
        const QPointF c = Pt(P, 0);
        // The parameters are centre and radii: 100,100,50,30 gives the rectangle at (50,70), 100
        // wide and 60 high.
        const QRectF r(c.x() - Num(P, 2), c.y() - Num(P, 3), 2 * Num(P, 2), 2 * Num(P, 3));
        QPainterPath path;
        // Angles run clockwise on screen, as every angle of the charts.
        path.arcMoveTo(r, -Num(P, 4));
        // Qt counts arc angles counter-clockwise, hence the minus signs: start 0 and sweep 90 run
        // from three o'clock down to six. Without the arcMoveTo before it, Qt would join the arc
        // to the origin with a line.
        path.arcTo(r, -Num(P, 4), -Num(P, 5));
        fillAndDraw(path);
        break;
    }
    case cwRect:
    case cwRoundRect: {
        const double radius = Word == cwRoundRect ? Num(P, 4) : 0;
        canvas.FillRect(Box(P, 0), radius, radius, o);
        canvas.DrawRect(Box(P, 0), radius, radius, o);
        break;
    }
    case cwEllipse: {
        QPainterPath path;
        path.addEllipse(Box(P, 0));
        fillAndDraw(path);
        break;
    }
    case cwText: {
        canvas.Fill() = TBrush{C.FontColor, TBrushKind::Solid};
        const QSizeF size = canvas.TextSize(P[3]);
        // The rectangle is centred on the origin: a text 40 wide and 10 high starts at (-20,-5).
        const QRectF r(-size.width() / 2, -size.height() / 2, size.width(), size.height());
        DrawRotatedText(canvas, Pt(P, 0), r, 1, 1, Num(P, 2), P[3], o, false);
        break;
    }
    case cwArrow: DrawArrow(canvas, Pt(P, 0), Pt(P, 2), Num(P, 4), Num(P, 5), true, o, &C.Fill, C.Stroke); break;
    case cwPicture: {
        const QString file = ConfinedProgPath(Prog, P[4]);
        QByteArray bytes;
        // A refused path or an unreadable file leaves a null picture, and the word then draws
        // nothing. The image format is found from the bytes, not from the file name.
        const QImage picture = !file.isEmpty() && ReadNoLinks(file, bytes) ? QImage::fromData(bytes) : QImage();
        if (!picture.isNull())
            canvas.DrawImage(picture, QRectF(picture.rect()), Box(P, 0), o);
        break;
    }
    default: break;
    }
}

void AddRingWord(TVojProg &Prog, TProgCanvasState &C, int Word, const QStringList &P)
{
    TProgPictureService *pictures = TProgPictureService::Current();
    if (!pictures || !Prog.VojSoft_)
        return;
    TProgCompassRing ring;
    // The ring takes the pens, fill and font as they are now; a later pen word affects only rings
    // added after it.
    ring.InPen = C.InPen, ring.OutPen = C.OutPen, ring.LinePen = C.LinePen;
    ring.TextStroke = C.Stroke, ring.TextFill = C.Fill;
    if (Word == cwDegree) {
        if (P.size() != 6)
            return;
        ring.Degree = true;
        ring.Size = Num(P, 1, 30);
        ring.Direction = ProgValue::ToInt(Num(P, 2));
        ring.Tick1 = Num(P, 3), ring.Tick5 = Num(P, 4), ring.Tick10 = Num(P, 5);
        pictures->SetCompassAngle(*Prog.VojSoft_, Num(P, 0));
        pictures->AddCompassRing(*Prog.VojSoft_, ring);
        return;
    }
    // The texts follow two leading numbers for cwRing and six for cwRing1, and at least one is
    // required: 0,20,A,B with cwRing gives the texts A and B.
    const qsizetype first = Word == cwRing ? 2 : 6;
    if (P.size() < first + 1)
        return;
    ring.AngleOffset = Num(P, 0);
    ring.Size = Num(P, 1);
    if (Word == cwRing1) {
        ring.BorderSpace = Num(P, 2);
        // The default -1 lies outside the range tested below, so an unreadable position or
        // direction rejects the ring instead of counting as 0.
        ring.Position = ProgValue::ToInt(Num(P, 3, -1));
        ring.Direction = ProgValue::ToInt(Num(P, 4, -1));
        ring.Orientation = ProgValue::ToInt(Num(P, 5));
        if (ring.Position < 0 || ring.Position > 8 || (ring.Direction != 0 && ring.Direction != 1))
            return;
    }
    ring.Texts = P.mid(first);
    const QString font = FontToStr(C.Font), colour = AlphaColorToText(C.FontColor);
    // Fonts, Colors and BackColors run parallel to Texts, so each text adds one entry to all
    // three.
    for (qsizetype i = 0; i < ring.Texts.size(); ++i) {
        ring.Fonts << font;
        ring.Colors << colour;
        ring.BackColors << QStringLiteral("Null");
    }
    pictures->AddCompassRing(*Prog.VojSoft_, ring);
}

// The canvas or the compass model into File: an existing file of that name
// goes first, so a picture never stands for a canvas it no longer shows. A
// refused place or a failed save is told in the run's warnings.
void SaveWord(TVojProg &Prog, const TProgCanvasState &C, const QStringList &P)
{
    // A bitmap is required even when the compass model is saved, so the size word must come first
    // for both kinds of file.
    if (C.Bitmap.isNull() || P.isEmpty() || P.size() > 2)
        return;
    const QString file = ConfinedProgPath(Prog, P[0]);
    bool saved = false;
    if (!file.isEmpty() && RemoveNoLinks(file)) {
        TProgPictureService *pictures = TProgPictureService::Current();
        if (!P[0].toUpper().contains(QStringLiteral(".CMP"))) {
            saved = SavePictureFile(C.Bitmap, file);
        } else if (pictures && Prog.VojSoft_) {
            // The second parameter matters only for the compass file; value(1) gives an empty text
            // when it is absent.
            const QByteArray compass = pictures->CompassFile(*Prog.VojSoft_, P.value(1));
            saved = !compass.isEmpty() && WriteNoLinks(file, compass);
        }
    }
    if (!saved)
        Prog.ProgError.ProgWarning += Translate(QStringLiteral("DBSaveError")) + u' ' + P[0] + u'\n';
}

bool RunCanvas(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    int word = -1;
    QStringList p;
    if (!Prog.ParseCommandParams(Term::ProgCanvas, Arg, true, word, p))
        return true;
    TProgCanvasState &c = CanvasState(Prog);
    switch (word) {
    case cwSize:
        if (p.size() == 2) {
            const int w = ProgValue::ToInt(Num(p, 0)), h = ProgValue::ToInt(Num(p, 1));
            // The product is taken in 64 bits because two large int sides could overflow. 8192 by
            // 8192 is just allowed; anything larger, or a side of zero or less, leaves a null
            // bitmap, which turns the drawing words off.
            c.Bitmap = w > 0 && h > 0 && qint64(w) * h <= 64LL * 1024 * 1024
                           ? QImage(w, h, QImage::Format_ARGB32_Premultiplied)
                           : QImage();
            // A new QImage holds undefined pixels, so it must be cleared before anything is drawn;
            // on a null image this does nothing.
            c.Bitmap.fill(Qt::transparent);
            c.Fill = TBrush{0, TBrushKind::Solid};
            if (TProgPictureService *pictures = TProgPictureService::Current(); pictures && Prog.VojSoft_)
                pictures->ClearCompass(*Prog.VojSoft_);
        }
        break;
    case cwPen:
        if (!c.Bitmap.isNull())
            SetStrokeFromParams(p, c.Stroke);
        break;
    case cwInPen: SetStrokeFromParams(p, c.InPen); break;
    case cwOutPen: SetStrokeFromParams(p, c.OutPen); break;
    case cwLinePen: SetStrokeFromParams(p, c.LinePen); break;
    case cwBrush:
        if (p.size() == 2) {
            const int kind = ProgValue::ToInt(Num(p, 1));
            try {
                // Kinds 0 and 1 change places between script and StrToBrush, others pass
                // unchanged: Red,0 is read as "Red,1" and Red,2 as "Red,2".
                StrToBrush(p[0] + u',' + QString::number(kind == 0 ? 1 : kind == 1 ? 0 : kind), c.Fill);
            } catch (const std::exception &) {
            }
        }
        break;
    case cwFont:
        if (p.size() == 4) {
            // The third parameter is the colour, which is kept apart in FontColor; the other three
            // make up the font text.
            StrToFont(p[0] + u',' + p[1] + u',' + p[3], c.Font, 12);
            c.FontColor = ColorOr(p[2], c.FontColor);
        }
        break;
    case cwRing:
    case cwRing1:
    case cwDegree: AddRingWord(Prog, c, word, p); break;
    case cwCompass:
        if (p.size() >= 5 && !c.Bitmap.isNull() && Prog.VojSoft_)
            if (TProgPictureService *pictures = TProgPictureService::Current()) {
                TPainterCanvas canvas(c.Bitmap);
                // The first four parameters are the box. The sixth goes before the fifth and
                // counts as 0 when it is left out.
                pictures->DrawCompass(*Prog.VojSoft_, canvas, Box(p, 0), Num(p, 5), Num(p, 4));
            }
        break;
    case cwSave: SaveWord(Prog, c, p); break;
    default: DrawWord(Prog, c, word, p); break;
    }
    // Reached after every parsed word, even one whose parameters were refused, so the item's text
    // still goes to the output.
    Prog.EmitItemDoc(Item, 0, Arg);
    return true;
}

void Recompute(TVojSoft &Soft, int Kind)
{
    switch (Kind) {
    case 0:
    case 1:
    case 2: Soft.AccFate(); break;
    case 3: Soft.VojDivin->AccDivin(); break;
    case 4: Soft.VojPlum->AccPlum(); break;
    case 5: Soft.VojCMDJ->AccCMDJ(); break;
    case 6: Soft.VojGold->AccGold(); break;
    case 7: Soft.VojSixz->AccSixz(); break;
    default: break;
    }
}

bool RunChartPicture(TVojProg &Prog, TVojXMLItem *Item, const QString &Arg)
{
    // The leading @ is removed for parsing only; EmitItemDoc below still gets the argument as
    // written.
    const QString arg = Arg.startsWith(u'@') ? Arg.mid(1) : Arg;
    int kind = -1;
    QStringList p;
    // Parameters are left unevaluated here because the first is a command word; the picture branch
    // evaluates the other four itself.
    if (!Prog.ParseCommandParams(Term::ProgMp, arg, false, kind, p) || p.isEmpty() || kind < 0 || !Prog.VojSoft_)
        return true;
    const int sub = IndexOfStr(Term::ProgMpCMD, p[0].trimmed());
    if (sub == 0) {
        Recompute(*Prog.VojSoft_, kind);
    } else if (sub == 1 && p.size() == 5 && kind > 0) {
        // Kind 0 can be recomputed but has no picture. The evaluated list starts at the second
        // parameter, so v[0] and v[1] are the width and height and v[3] is the file.
        QStringList v;
        for (qsizetype i = 1; i < 5; ++i)
            v << ProgValue::ToText(Prog.ProgParse(p[i]));
        const QString file = ConfinedProgPath(Prog, v[3]);
        TProgPictureService *pictures = TProgPictureService::Current();
        const int w = ProgValue::ToInt(Num(v, 0)), h = ProgValue::ToInt(Num(v, 1));
        if (!file.isEmpty() && pictures && w > 0 && h > 0)
            pictures->SaveChartPicture(*Prog.VojSoft_, kind, w, h, Num(v, 2), file);
    }
    Prog.EmitItemDoc(Item, 0, Arg);
    return true;
}

} // namespace

TProgPictureService *TProgPictureService::Current()
{
    return InstalledPictures;
}

void TProgPictureService::Set(TProgPictureService *Service)
{
    InstalledPictures = Service;
}

bool SavePictureFile(const QImage &Image, const QString &File)
{
    // The suffix picks the format, whatever its case: "a.JPG" is written as jpg, and a name
    // without a suffix as png.
    const QByteArray format = QFileInfo(File).suffix().toLower().toLatin1();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (Image.isNull() || !buffer.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&buffer, format.isEmpty() ? QByteArray("png") : format);
    // The picture is encoded in memory first, so a format that Qt cannot write fails before the
    // file is touched.
    return writer.write(Image) && WriteNoLinks(File, bytes);
}

void RegisterProgCanvasCommands(TProgRegistry &Registry)
{
    Registry.RegisterCommand(23, RunCanvas);
    Registry.RegisterCommand(25, RunChartPicture);
}

double ProgCanvasTextExtent(TVojProg &Prog, const QString &Text, bool Height)
{
    // Without a bitmap there is nothing to measure on, so a script that asks before the size word
    // gets 0.
    if (!Prog.CanvasState_ || Prog.CanvasState_->Bitmap.isNull())
        return 0;
    TProgCanvasState &c = *Prog.CanvasState_;
    TPainterCanvas canvas(c.Bitmap);
    canvas.Font() = c.Font;
    const QString text = CanvasText(Text);
    return Height ? canvas.TextSize(text).height() : canvas.TextWidth(text);
}
