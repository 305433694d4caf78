/*
 * Shows the frame's page scaled into a widget and turns mouse and wheel input into changes of the
 * zoom, the offset or the chart. One mapping, view = page * Scale() + offset_, serves painting,
 * hit tests and the selection frame, so they must change together. Dragging the chart or tracking
 * its frame writes page units into frame_->Page, sets HouseDrawModify and asks for a repaint,
 * which lays the frame over the chart again. Zooming and panning alter only zoom_ and offset_,
 * never the page. frame_ is used without a null test and must outlive the view.
 */
#include "screens/house/VojHouseDrawView.h"

#include "screens/house/FrmHouseDraw.h"

#include "controls/selection/VojSelection.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// One wheel notch zooms the page by a quarter.
constexpr double HouseDrawZoomStep = 1.25;
constexpr double HouseDrawMaxZoom = 20;
constexpr double HouseDrawMinPageSide = 100;
} // namespace

THouseDrawView::THouseDrawView(THouseDrawFrame *Frame, QWidget *Parent) : QWidget(Parent), frame_(Frame)
{
    setObjectName(QStringLiteral("PageRectangle"));
    setMinimumSize(200, 200);
    ObjSelection = new TVojSelection(this);
    ObjSelection->setObjectName(QStringLiteral("ObjSelection"));
    ObjSelection->SetHandleOpacity(0.8);
    ObjSelection->ParentBounds = false;
    ObjSelection->SetGripSize(10);
    ObjSelection->OnTrack = [this](QObject *) { SelectionTracked(); };
    ObjSelection->hide();
}

double THouseDrawView::FitScale() const
{
    const QSizeF page = frame_->Page.PageSize();
    return std::min(width() / page.width(), height() / page.height());
}

double THouseDrawView::Scale() const
{
    return FitScale() * zoom_;
}

QPointF THouseDrawView::ToPage(const QPointF &ViewPoint) const
{
    return (ViewPoint - offset_) / Scale();
}

QPointF THouseDrawView::ToView(const QPointF &PagePoint) const
{
    return PagePoint * Scale() + offset_;
}

void THouseDrawView::FullPage()
{
    zoom_ = 1;
    offset_ = QPointF();
    Refresh();
}

void THouseDrawView::Refresh()
{
    if (selected_)
        PlaceSelection();
    update();
}

void THouseDrawView::ZoomPage(double Factor, const QPointF &At)
{
    const QSizeF page = frame_->Page.PageSize();
    // The zoom at which the page's longer side measures 100 pixels: a 1000 x 1000 page fitted into
    // 500 x 500 gives 100 / 500 = 0.2. In a tiny view this exceeds 1, and the min below still lets
    // the plain fit through.
    const double least = HouseDrawMinPageSide / (FitScale() * std::max(page.width(), page.height()));
    const double zoom = std::clamp(zoom_ * Factor, std::min(1.0, least), HouseDrawMaxZoom);
    // The page point under the pointer stays under it.
    const QPointF under = ToPage(At);
    zoom_ = zoom;
    // The point was taken with the old zoom, Scale() here already uses the new one; ClampOffset
    // may then shift the page off the pointer.
    offset_ = At - under * Scale();
    ClampOffset();
    Refresh();
}

void THouseDrawView::PanBy(const QPointF &Delta)
{
    offset_ += Delta;
    ClampOffset();
    Refresh();
}

void THouseDrawView::ClampOffset()
{
    const QSizeF shown = frame_->Page.PageSize() * Scale();
    const auto clamp = [](double Offset, double Shown, double Room) {
        // A page shown 800 wide in a room of 500 may have offsets from -300 to 0.
        return Shown <= Room ? 0.0 : std::clamp(Offset, Room - Shown, 0.0);
    };
    offset_ = QPointF(clamp(offset_.x(), shown.width(), width()), clamp(offset_.y(), shown.height(), height()));
}

void THouseDrawView::SelectChart()
{
    selected_ = true;
    PlaceSelection();
    ObjSelection->show();
    ObjSelection->raise();
}

void THouseDrawView::Deselect()
{
    selected_ = false;
    ObjSelection->hide();
}

void THouseDrawView::PlaceSelection()
{
    const QRectF bounds = frame_->Page.Chart.Bounds;
    const QRectF wanted(ToView(bounds.topLeft()), bounds.size() * Scale());
    ObjSelection->SetMinSize(std::max(1, int(std::lround(frame_->Page.MinSize() * Scale()))));
    ObjSelection->Proportional = frame_->isO; // the luopan stays round
    const QRectF now = ObjSelection->BoundsRect();
    // Runs on each paint while selected, so bounds that differ by no more than rounding are left
    // alone.
    if (std::abs(now.left() - wanted.left()) > 0.01 || std::abs(now.top() - wanted.top()) > 0.01 ||
        std::abs(now.width() - wanted.width()) > 0.01 || std::abs(now.height() - wanted.height()) > 0.01)
        ObjSelection->SetBoundsRect(wanted);
}

void THouseDrawView::SelectionTracked()
{
    const QRectF r = ObjSelection->BoundsRect();
    frame_->Page.Chart.Bounds = QRectF(ToPage(r.topLeft()), r.size() / Scale());
    frame_->HouseDrawModify = true;
    update();
}

void THouseDrawView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Translating before scaling keeps offset_ in view pixels, as in ToView.
    painter.translate(offset_);
    painter.scale(Scale(), Scale());
    frame_->Page.Paint(painter, frame_->HouseBitmap);
    // The frame follows the chart however it was changed (wheel, angle,
    // a new background, a restored page).
    if (selected_)
        PlaceSelection();
}

void THouseDrawView::mousePressEvent(QMouseEvent *Event)
{
    last_ = Event->position();
    drag_ = TDrag::None;
    if (Event->button() != Qt::LeftButton)
        return;
    if (frame_->Page.ChartContains(ToPage(Event->position()))) {
        // Qt keeps sending the moves of this press here, though the selection frame has just been
        // raised over the chart.
        SelectChart();
        drag_ = TDrag::Chart;
    } else {
        Deselect();
        drag_ = TDrag::Page;
    }
}

void THouseDrawView::mouseMoveEvent(QMouseEvent *Event)
{
    const QPointF now = Event->position();
    if (drag_ == TDrag::Chart) {
        // Pixels become page units: at scale 0.5 a move of 10 pixels shifts the chart by 20. The
        // page drag below stays in pixels, like offset_.
        frame_->Page.MoveChart((now - last_) / Scale());
        frame_->HouseDrawModify = true;
        update();
    } else if (drag_ == TDrag::Page) {
        PanBy(now - last_);
    }
    last_ = now;
}

void THouseDrawView::mouseReleaseEvent(QMouseEvent *)
{
    drag_ = TDrag::None;
}

void THouseDrawView::mouseDoubleClickEvent(QMouseEvent *)
{
    FullPage();
}

void THouseDrawView::wheelEvent(QWheelEvent *Event)
{
    // Shift turns a vertical wheel into a horizontal one on some desktops.
    const QPoint delta = Event->angleDelta();
    const int d = delta.y() != 0 ? delta.y() : delta.x();
    const Qt::KeyboardModifiers keys = Event->modifiers();
    const bool onChart = frame_->Page.ChartContains(ToPage(Event->position()));
    if (onChart || (keys & (Qt::ControlModifier | Qt::ShiftModifier)))
        frame_->WheelStep(d, keys);
    else
        ZoomPage(std::pow(HouseDrawZoomStep, d / 120.0), Event->position());
    Event->accept();
}

void THouseDrawView::resizeEvent(QResizeEvent *)
{
    FullPage(); // a new size shows the whole page again
}
