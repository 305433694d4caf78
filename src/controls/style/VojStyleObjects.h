#pragma once
// The interface style as a tree of named style objects (the object name is
// the style name: "labelstyle", "listviewstyle", "background" ...). The
// adjuster walks the objects' properties through Qt's meta-object system;
// the style manager turns the tree into the application's palette and font.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QFont>
#include <QObject>

// A plain container (a layout of the style).
class TStyleObject : public QObject
{
    Q_OBJECT
public:
    explicit TStyleObject(QObject *Parent = nullptr) : QObject(Parent) {}
};

// A colour object.
class TStyleColorObject : public TStyleObject
{
    Q_OBJECT
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
public:
    explicit TStyleColorObject(QObject *Parent = nullptr) : TStyleObject(Parent) {}
    uint Color() const { return color_; }
    void SetColor(uint Value) { color_ = Value; }

private:
    uint color_ = 0xFF000000;
};

// A fill or stroke brush, owned by the object that carries it.
class TStyleBrush : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
public:
    explicit TStyleBrush(QObject *Parent = nullptr) : QObject(Parent) {}
    uint Color() const { return color_; }
    void SetColor(uint Value) { color_ = Value; }

private:
    uint color_ = 0xFFFFFFFF;
};

// A rectangle with its fill and stroke brushes.
class TStyleRectangle : public TStyleObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *Fill READ Fill WRITE SetFill)
    Q_PROPERTY(QObject *Stroke READ Stroke WRITE SetStroke)
public:
    explicit TStyleRectangle(QObject *Parent = nullptr);
    QObject *Fill() const { return fill_; }
    // Copies the colour of Value (a TStyleBrush) into the owned brush.
    void SetFill(QObject *Value);
    QObject *Stroke() const { return stroke_; }
    void SetStroke(QObject *Value);
    TStyleBrush *FillBrush() const { return fill_; }
    TStyleBrush *StrokeBrush() const { return stroke_; }

private:
    TStyleBrush *fill_;
    TStyleBrush *stroke_;
};

// A text object: its font and colour.
class TStyleText : public TStyleObject
{
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
public:
    explicit TStyleText(QObject *Parent = nullptr) : TStyleObject(Parent) {}
    QFont Font() const { return font_; }
    void SetFont(const QFont &Value) { font_ = Value; }
    uint Color() const { return color_; }
    void SetColor(uint Value) { color_ = Value; }

private:
    QFont font_;
    uint color_ = 0xFF000000;
};
