#pragma once
// The two animated parts of a toast: the box, whose opacity and inner
// padding animate, and the message, whose scale animates about its centre.
#include "foundation/graphics/VojCanvasTypes.h"

#include <QWidget>

class QGraphicsOpacityEffect;

class TVojToastBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)
    Q_PROPERTY(double padding READ Padding WRITE SetPadding)

public:
    explicit TVojToastBox(QWidget *AParent);

    double Opacity() const;
    void SetOpacity(double Value);
    // The same inner padding on every side; the box's content fills the rest.
    double Padding() const { return FPadding; }
    void SetPadding(double Value);

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    QGraphicsOpacityEffect *FEffect;
    double FPadding = 5;
    void PlaceContent();
};

class TVojToastText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double scale READ Scale WRITE SetScale)

public:
    explicit TVojToastText(QWidget *AParent);

    const QString &Text() const { return FText; }
    void SetText(const QString &Value);
    TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(TAlphaColor Value);
    double FontSize() const { return FFontSize; }
    void SetFontSize(double Value);
    double Scale() const { return FScale; }
    void SetScale(double Value);

    // The font a toast of that size uses.
    static QFont ToastFont(double FontSize);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QString FText;
    TAlphaColor FFontColor = 0xFFFFFFFF;
    double FFontSize = 20;
    double FScale = 1;
};
