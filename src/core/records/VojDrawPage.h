#pragma once
// The drawing a user lays over a Qi Men or house chart: a page of the given
// size and colour holding shapes, each with its own pen, fill and text. It
// is plain data and is stored as plain data: nothing in a stored drawing
// names a class to be made or code to be run.
//
// Stored form (UTF-8 JSON, at most MaxBytes):
//   {"format": "VojDraw", "version": 1, "width": W, "height": H,
//    "color": "#AARRGGBB", "shapes": [SHAPE, ...]}
//   SHAPE: {"kind": "line" | "rect" | "roundrect" | "ellipse" | "polyline" |
//           "polygon" | "text",
//           "x": X, "y": Y, "w": W, "h": H, "points": [[X, Y], ...],
//           "pen": "#AARRGGBB", "penWidth": N, "brush": "#AARRGGBB",
//           "text": "...", "fontSize": N, "angle": DEGREES}
//   A page laid over a photo may also hold "background": base64 PNG bytes
//   and "angle": the seat angle the chart was placed at; its chart is a
//   "picture" shape (named by "text") with "opacity": 0..1.
// Numbers are finite reals; a shape member that is missing takes its
// default. Anything else (another format or version, a member of the wrong
// type, an unknown kind, a colour not in that form, more than MaxShapes
// shapes or MaxPoints points) is refused.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <stdexcept>
#include <vector>

class EVojDrawFormatError : public std::runtime_error
{
public:
    explicit EVojDrawFormatError(const QString &Message) : std::runtime_error(Message.toStdString()), FMessage(Message)
    {
    }
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

enum class TVojDrawShapeKind { Line, Rect, RoundRect, Ellipse, Polyline, Polygon, Text, Picture };

struct TVojDrawShape
{
    TVojDrawShapeKind Kind = TVojDrawShapeKind::Line;
    QRectF Bounds;
    QList<QPointF> Points; // the line's ends, the polyline's or polygon's corners
    quint32 PenColor = 0xFF000000;
    double PenWidth = 1;
    quint32 BrushColor = 0; // transparent: not filled
    QString Text;
    double FontSize = 12;
    double Angle = 0; // turn about the centre, degrees
    double Opacity = 1;
    bool operator==(const TVojDrawShape &Other) const = default;
};

class TVojDrawPage
{
public:
    static constexpr qsizetype MaxBytes = 16 * 1024 * 1024;
    static constexpr qsizetype MaxShapes = 20000;
    static constexpr qsizetype MaxPoints = 20000;

    double Width = 0, Height = 0;
    quint32 Color = 0; // transparent: the chart shows through
    std::vector<TVojDrawShape> Shapes;
    QByteArray Background; // PNG bytes of the picture under the page, or empty
    double Angle = 0;      // the seat angle the page was arranged at

    // The stored form; a page with a number that is not finite is refused
    // (EVojDrawFormatError), as it could not be read back.
    QByteArray Save() const;
    // The page of a stored form; throws EVojDrawFormatError saying what is
    // wrong with it.
    static TVojDrawPage Load(const QByteArray &Bytes);

    bool operator==(const TVojDrawPage &Other) const = default;
};
