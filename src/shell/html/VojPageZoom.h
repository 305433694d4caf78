#pragma once
// The gestures of a rich-text page panel: a pinch (the trackpad's zoom, or
// Ctrl with the wheel) scales the page within 0.1 to 100 times its own
// size, a finger drags it, and a long tap puts it back at its own size.
// The scale is that of the page's text, whose size the panel's font sets.
#include <QObject>

class QTextBrowser;

class TPageZoom : public QObject
{
    Q_OBJECT
public:
    static constexpr double MinScale = 0.1, MaxScale = 100;

    // Gives Panel its gestures; the zoom lives as the panel's child.
    static TPageZoom *Attach(QTextBrowser *Panel);
    // The zoom Attach gave Panel, or null.
    static TPageZoom *Of(const QTextBrowser *Panel);

    double Scale() const { return scale_; }
    // Scale kept within MinScale and MaxScale.
    void SetScale(double Scale);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    explicit TPageZoom(QTextBrowser *Panel);
    bool GestureEvent(QEvent *Event);

    QTextBrowser *panel_;
    double basePointSize_ = 12; // the font size at scale 1
    double scale_ = 1;
    double pinchStart_ = 1;
};
