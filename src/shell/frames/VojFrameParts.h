#pragma once
// The two parts every overlay frame is built from: the dimming rectangle
// that covers the form below, and the dialog panel that carries the
// content. The panel takes the taps that land on it, so that only taps on
// the free area reach the rectangle or the frame.
#include <QColor>
#include <QFrame>
#include <QWidget>

class TBackRectangle : public QWidget
{
    Q_OBJECT
public:
    // Black at opacity 0.6, no stroke.
    explicit TBackRectangle(QWidget *Parent);

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor &Value);

signals:
    // A tap (press and release on the rectangle).
    void Clicked();

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    QColor fill_;
    bool pressed_ = false;
};

class TDialogPanel : public QFrame
{
    Q_OBJECT
public:
    // Named "DialogPanel", the name the keyboard handler looks for.
    explicit TDialogPanel(QWidget *Parent);

    // Fill of the panel; an invalid colour paints nothing (the panel shows
    // the palette's window colour through the style).
    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor &Value);
    double Radius() const { return radius_; }
    void SetRadius(double Value);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    QColor fill_;
    double radius_ = 6;
};
