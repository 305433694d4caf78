#pragma once
// The print preview: the pages of a paginated document one under another on
// a grey ground, each white with a thin border, a shadow and its number in
// a box at the top right.
#include <QImage>
#include <QList>
#include <QScrollArea>

class TPrintPreviewPanel : public QScrollArea
{
    Q_OBJECT
public:
    explicit TPrintPreviewPanel(QWidget *Parent);

    void SetPages(QList<QImage> Pages);
    const QList<QImage> &Pages() const { return pages_; }
    // Where page Index stands on the preview's canvas.
    QRect PageRect(int Index) const;

private:
    class TPageSheet;
    TPageSheet *canvas_ = nullptr;
    QList<QImage> pages_;
};
