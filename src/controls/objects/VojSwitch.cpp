/*
 * Draws a two-state switch directly with the painter and leaves clicks, keys and the checked state
 * to QAbstractButton. The painted shapes follow from TrackRect, and the colours from the checked
 * state, the palette and the ground. Nothing is cached, so a repaint is enough after a change.
 */
#include "controls/objects/VojSwitch.h"

#include "controls/style/VojStyleManager.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A track and its knob must stand out from what is around them.
constexpr double TrackContrast = 3.0;
const QColor OffTrack(0x9E, 0x9E, 0x9E);

} // namespace

TVojSwitch::TVojSwitch(QWidget *Parent) : QAbstractButton(Parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TVojSwitch::SetGround(const QColor &Ground)
{
    Ground_ = Ground;
    update();
}

QColor TVojSwitch::Ground() const
{
    return Ground_.isValid() ? Ground_ : palette().color(QPalette::Window);
}

QColor TVojSwitch::TrackColor() const
{
    const QColor base = isChecked() ? palette().color(QPalette::Highlight) : OffTrack;
    return ReadableOn(base, Ground(), TrackContrast);
}

QSize TVojSwitch::sizeHint() const
{
    return QSize(66, 32);
}

QRectF TVojSwitch::TrackRect() const
{
    // The track keeps the shape of a switch whatever room it is given:
    // about twice as long as high, centred in the control.
    const QRectF room = QRectF(rect()).adjusted(2, 2, -2, -2);
    // At the size hint of 66 x 32 the room is 62 x 28, which gives a track 28 high and 56 long,
    // starting at x = 5. The knob is then 24 across, at x = 7 when off and 35 when on.
    const double h = qMax(8.0, qMin(room.height(), room.width() / 2.0));
    const double w = qMin(room.width(), 2.0 * h);
    return QRectF(room.center().x() - w / 2, room.center().y() - h / 2, w, h);
}

QRectF TVojSwitch::KnobRect() const
{
    const QRectF track = TrackRect();
    const double d = track.height() - 4;
    const double x = isChecked() ? track.right() - 2 - d : track.left() + 2;
    return QRectF(x, track.top() + 2, d, d);
}

void TVojSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = TrackRect();
    // A disabled switch has the same light grey track in both states, so only the knob's place
    // tells on from off.
    const QColor colour = isEnabled() ? TrackColor() : OffTrack.lighter(120);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    p.setBrush(Qt::white);
    p.setPen(QPen(colour.darker(130), 1));
    p.drawEllipse(KnobRect());
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ReadableOn(palette().color(QPalette::Highlight), Ground(), TrackContrast), 1, Qt::DotLine));
        // Half of the pen falls outside the 1.5 offset, which uses up the 2 units TrackRect keeps
        // free at the control's edge.
        p.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), track.height() / 2 + 1.5, track.height() / 2 + 1.5);
    }
}
