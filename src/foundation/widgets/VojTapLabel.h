#pragma once
// A label that reports a tap: a press of the left button and its release
// on the label. With no text it serves as a layer that closes what lies
// over it; a style sheet gives it its background.
#include <QLabel>

#include <functional>

class TTapLabel : public QLabel
{
public:
    TTapLabel(QWidget *Parent, std::function<void()> OnTap1);

    std::function<void()> OnTap;

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    bool pressed_ = false;
};
