#pragma once
// The picture commands: "畫板" draws on the program's own bitmap through
// the foundation's canvas (the same drawing code as the charts on screen,
// in pictures and in PDF pages) and builds rings of the core object's
// compass model; "命盤" recomputes a chart or saves a chart kind's picture.
// The compass model and the chart controls are widgets, which the
// interpreter does not link: the picture service (registered by the script
// dialogs' library, or a test) draws and saves them.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QImage>
#include <QRectF>
#include <QStringList>

class TCanvas;
class TProgRegistry;
class TVojProg;
class TVojSoft;

struct TProgCanvasState
{
    QImage Bitmap;
    TBrush Fill{0, TBrushKind::Solid};
    TStrokeBrush Stroke;
    TCanvasFont Font;
    TAlphaColor FontColor = 0xFF000000;
    double Opacity = 1;
    TStrokeBrush InPen, OutPen, LinePen;
};

// One ring for the compass model.
struct TProgCompassRing
{
    bool Degree = false;
    double AngleOffset = 0, Size = 0;
    TStrokeBrush InPen, OutPen, LinePen;
    // Text rings.
    QStringList Texts, Fonts, Colors, BackColors;
    double BorderSpace = 0;
    int Position = 4;    // 0..8 as the picture words give it (4: centre)
    int Direction = 1;   // 0 in, 1 out
    int Orientation = 1; // 0 horizontal, 1 vertical
    TStrokeBrush TextStroke;
    TBrush TextFill;
    // Degree rings.
    double Tick1 = 0, Tick5 = 0, Tick10 = 0;
};

class TProgPictureService
{
public:
    virtual ~TProgPictureService() = default;
    // Empties the compass model (colours 0, board size 1).
    virtual void ClearCompass(TVojSoft &Soft) = 0;
    virtual void AddCompassRing(TVojSoft &Soft, const TProgCompassRing &Ring) = 0;
    virtual void SetCompassAngle(TVojSoft &Soft, double Angle) = 0;
    virtual void DrawCompass(TVojSoft &Soft, TCanvas &Canvas, const QRectF &Rect, double Angle, double CenterSize) = 0;
    // The bytes of the compass file (root "Compass") under Name (empty:
    // the compass's own), for the caller to write; empty when there is
    // none.
    virtual QByteArray CompassFile(TVojSoft &Soft, const QString &Name) = 0;
    // The chart of kind Kind (a word of ProgMp) drawn off screen at Width x
    // Height with Margin on white, saved by the file's extension.
    virtual bool SaveChartPicture(TVojSoft &Soft, int Kind, int Width, int Height, double Margin,
                                  const QString &File) = 0;

    // Null when none is registered: the compass words and chart pictures
    // then do nothing.
    static TProgPictureService *Current();
    static void Set(TProgPictureService *Service);
};

// Saves Image by the extension of File through a temporary file renamed
// over it.
bool SavePictureFile(const QImage &Image, const QString &File);

void RegisterProgCanvasCommands(TProgRegistry &Registry);

// The width (or, with Height, the line height) of Text in the canvas's
// current font; 0 while the program has no canvas bitmap.
double ProgCanvasTextExtent(TVojProg &Prog, const QString &Text, bool Height);
