#pragma once
// The page of the chart-over-a-photo screen on the screen: fitted to its
// area at first ("整頁"), zoomed about the pointer with the wheel off the
// chart and panned by dragging the page. A press on the chart selects it:
// a frame with grab handles (TVojSelection) then moves and sizes it; a
// press on the page around it lets it go.
#include <QPointF>
#include <QWidget>

class THouseDrawFrame;
class TVojSelection;

class THouseDrawView : public QWidget
{
    Q_OBJECT
public:
    explicit THouseDrawView(THouseDrawFrame *Frame, QWidget *Parent);

    // Page units to view pixels: the fitted scale times the zoom.
    double Scale() const;
    double FitScale() const;
    double Zoom() const { return zoom_; }
    QPointF Offset() const { return offset_; }
    QPointF ToPage(const QPointF &ViewPoint) const;
    QPointF ToView(const QPointF &PagePoint) const;

    // The whole page in view, from the top left corner.
    void FullPage();
    // Zooms the page by Factor about the view point At, never below a
    // displayed page side of 100 pixels nor above 20 times the fit.
    void ZoomPage(double Factor, const QPointF &At);
    void PanBy(const QPointF &Delta);
    // Redraws, with the selection frame on the chart as it is now.
    void Refresh();

    bool Selected() const { return selected_; }
    void SelectChart();
    void Deselect();
    TVojSelection *ObjSelection = nullptr;

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    enum class TDrag { None, Chart, Page };
    // The page's offset kept so that a page larger than the view covers it
    // and a smaller one stays at the top left.
    void ClampOffset();
    // The selection frame over the chart's bounds as they are now.
    void PlaceSelection();
    void SelectionTracked();

    THouseDrawFrame *frame_;
    double zoom_ = 1;
    QPointF offset_;
    bool selected_ = false;
    TDrag drag_ = TDrag::None;
    QPointF last_;
};
