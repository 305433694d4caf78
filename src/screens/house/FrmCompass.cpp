/*
 * Paints a turnable compass face and moves it by sensor readings or by hand. The view keeps little
 * more than the last mouse position: it paints the frame's fields and forwards mouse, wheel and
 * resize events to the frame. Headings, drags and typed angles meet in CompassRotation, from which
 * ShowAngles derives seat and facing. In live mode a heading turns face and needle together; in
 * hand mode it turns the needle alone. ShowFrame starts a one-shot timer that looks for the
 * sensors, and CloseWrapUp stops and deletes them.
 */
#include "screens/house/FrmCompass.h"

#include "screens/house/VojHouseViews.h"

#include "screens/chart/VojMotionSensors.h"
#include "screens/chart/VojScreenToast.h"

#include "shell/html/VojFrameBars.h"

#include "calendar/stems/VojFatePalaces.h"
#include "foundation/lang/TermTable.h"
#include "foundation/lang/VojLangWords.h"
#include "foundation/text/VojFuncMath.h"
#include "foundation/widgets/AppWaitIndicator.h"

#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtSensors/QAccelerometer>
#include <QtSensors/QMagnetometer>

#include <cmath>

namespace {

// As long as the interval of CompassTimer, so that one turn ends about when the next reading comes
// in.
constexpr int CompassAnimationMs = 200;
constexpr double StandardGravity = 9.80665;

// Parent owns the animation and is also the context of the connection, so Apply, which works on
// the frame, is no longer called once the frame is gone.
QVariantAnimation *CompassAnimation(QObject *Parent, const char *Name, std::function<void(const QVariant &)> Apply)
{
    auto *animation = new QVariantAnimation(Parent);
    animation->setObjectName(QLatin1String(Name));
    animation->setDuration(CompassAnimationMs);
    QObject::connect(animation, &QVariantAnimation::valueChanged, Parent, std::move(Apply));
    return animation;
}

// A turn still running is cut off and replaced by the new one; the values reach the fields through
// the Apply given at creation.
void CompassAnimate(QVariantAnimation *Animation, const QVariant &From, const QVariant &To)
{
    Animation->stop();
    Animation->setStartValue(From);
    Animation->setEndValue(To);
    Animation->start();
}

// A QLabel has no click signal: the pointing hand goes with the frame's event filter, which turns
// a mouse release on the label into LabelClick.
QLabel *CompassReadout(QWidget *Parent, const char *Name, const QString &Text)
{
    auto *label = new QLabel(Text, Parent);
    label->setObjectName(QLatin1String(Name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(60);
    label->setStyleSheet(QStringLiteral("color: #FFD700; background: #3C1E00; font-weight: bold;"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// Text laid along a ring: upright at the top, its foot towards the centre.
void CompassRingText(QPainter &Painter, const QPointF &Centre, double Radius, double Angle, const QString &Text)
{
    Painter.save();
    Painter.translate(Centre);
    Painter.rotate(Angle);
    // In the turned coordinates the ring lies at y = -Radius, so a box centred there and one line
    // high puts the text on the ring. With Angle 90 it lands at the right of the centre.
    const QRectF box(-Radius * 0.2, -Radius - Painter.fontMetrics().height() / 2.0, Radius * 0.4,
                     Painter.fontMetrics().height());
    Painter.drawText(box, Qt::AlignCenter, Text);
    Painter.restore();
}

} // namespace

TCompassView::TCompassView(TCompassFrame *Frame, QWidget *Parent) : QWidget(Parent), frame_(Frame)
{
    setObjectName(QStringLiteral("CompassLayout"));
    setMinimumSize(240, 240);
}

void TCompassView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), QColor(0xDC, 0, 0));
    const QRectF face = frame_->PictureRect;
    const QPointF c = face.center();
    p.save();
    // Moving the centre to the origin and back makes the face turn about its own centre; a bare
    // rotate would turn it about the widget's corner.
    p.translate(c);
    p.rotate(frame_->CompassRotation);
    p.translate(-c);
    p.drawImage(face, frame_->CompassPicture);
    p.restore();
    // The needle, 22 : 118, turns with the face: its red half lies along
    // the face's 子, which the unturned face has at the bottom.
    const double w = face.width();
    // The factor 0.1864 is 22 / 118: a face 400 wide gets a needle 54 high and about 10 wide.
    const double nh = w * 0.135, nw = nh * 0.1864;
    p.save();
    p.translate(c);
    p.rotate(frame_->PointerRotation);
    QPainterPath upper, lower;
    upper.moveTo(0, -nh / 2);
    upper.lineTo(nw / 2, 0);
    upper.lineTo(-nw / 2, 0);
    upper.closeSubpath();
    lower.moveTo(0, nh / 2);
    lower.lineTo(nw / 2, 0);
    lower.lineTo(-nw / 2, 0);
    lower.closeSubpath();
    p.fillPath(lower, QColor(0xE0, 0x10, 0x10));
    p.fillPath(upper, QColor(0x20, 0x20, 0x20));
    p.restore();
    // The bubble.
    const double b = w * 0.035;
    // BallPos is the top left corner of the bubble's box, not its centre. The size factor 0.035
    // has to agree with the one in FitCompass and CompassTimerTimer (ZoomBy uses its half,
    // 0.0175), or the level bubble would stand off the centre.
    p.setBrush(QColor(0x40, 0xC0, 0x40, 0xC0));
    p.setPen(QPen(Qt::white, 1));
    p.drawEllipse(QRectF(frame_->BallPos, QSizeF(b, b)));
    // The cross hair.
    p.setOpacity(0.8);
    // Drawn after the rotations are restored, so the cross stays upright while the face turns
    // under it. The line is at least one pixel wide on a small face.
    p.setPen(QPen(QColor(0xFF, 0, 0), std::max(1.0, w * 0.003)));
    p.drawLine(QPointF(c.x(), face.top()), QPointF(c.x(), face.bottom()));
    p.drawLine(QPointF(face.left(), c.y()), QPointF(face.right(), c.y()));
}

void TCompassView::mousePressEvent(QMouseEvent *Event)
{
    // Kept for whichever button is pressed, since panning measures its first step from here.
    last_ = Event->position();
    if (Event->button() == Qt::LeftButton)
        frame_->DragStart(Event->position());
}

void TCompassView::mouseMoveEvent(QMouseEvent *Event)
{
    // In live mode the heading owns the rotation, so a drag can only shift the face; by hand it
    // shifts in move mode and turns otherwise.
    if (frame_->AutoMode || frame_->MoveMode)
        frame_->PanBy(Event->position() - last_);
    else
        frame_->DragTo(Event->position());
    last_ = Event->position();
}

void TCompassView::mouseReleaseEvent(QMouseEvent *)
{
    frame_->DragEnd();
}

void TCompassView::mouseDoubleClickEvent(QMouseEvent *)
{
    // Forced, because after a zoom or pan the area has the same size and a plain FitCompass would
    // return without doing anything.
    frame_->FitCompass(true);
}

void TCompassView::wheelEvent(QWheelEvent *Event)
{
    // A usual wheel notch reports 120, so it changes the side of the face by 40 pixels; finer
    // wheels give a proportionate part.
    frame_->ZoomBy(Event->angleDelta().y() / 120.0 * 40);
    Event->accept();
}

void TCompassView::resizeEvent(QResizeEvent *)
{
    frame_->FitCompass();
}

TCompassFrame::TCompassFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("CompassFrame"), TFrameShowType::Margin, 320, 456, AOwner)
{
    FrameShowData.MarginScale = 0;
    FrameShowData.Margin = 0;
    auto *bar = new TTopToolBar(DialogPanel);
    CaptionLabel = bar->CaptionLabel;
    bar->AddCancelOk(CancelButton, OkButton);
    TowardLabel = CompassReadout(DialogPanel, "TowardLabel", QStringLiteral("▲午向 : 180.00°▲"));
    SeatLabel = CompassReadout(DialogPanel, "SeatLabel", QStringLiteral("▼子山 : 0.00°▼"));
    CompassLayout = new TCompassView(this, DialogPanel);
    // Both buttons are children of the view and in no layout: they lie over the face, and
    // FitCompass places them.
    AutoBtnImage = new QToolButton(CompassLayout);
    AutoBtnImage->setObjectName(QStringLiteral("AutoBtnImage"));
    AutoBtnImage->setText(QStringLiteral("自動"));
    MoveBtnImage = new QToolButton(CompassLayout);
    MoveBtnImage->setObjectName(QStringLiteral("MoveBtnImage"));
    MoveBtnImage->setText(QStringLiteral("移動"));
    for (QToolButton *b : {AutoBtnImage, MoveBtnImage})
        b->setFixedSize(40, 40);
    auto *layout = new QVBoxLayout(DialogPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(TowardLabel);
    layout->addWidget(CompassLayout, 1);
    layout->addWidget(SeatLabel);
    CompassTimer = new QTimer(this);
    CompassTimer->setObjectName(QStringLiteral("CompassTimer"));
    CompassTimer->setInterval(200);
    ActiveSensorTimer = new QTimer(this);
    ActiveSensorTimer->setObjectName(QStringLiteral("ActiveSensorTimer"));
    ActiveSensorTimer->setSingleShot(true);
    // The three animations share one pattern: write the running value into the field that
    // paintEvent reads, then ask for a repaint.
    CompassFloatAnimation = CompassAnimation(this, "CompassFloatAnimation", [this](const QVariant &V) {
        CompassRotation = V.toDouble();
        CompassLayout->update();
    });
    PointerFloatAnimation = CompassAnimation(this, "PointerFloatAnimation", [this](const QVariant &V) {
        PointerRotation = V.toDouble();
        CompassLayout->update();
    });
    BallFloatAnimation = CompassAnimation(this, "BallFloatAnimation", [this](const QVariant &V) {
        BallPos = V.toPointF();
        CompassLayout->update();
    });
    connect(CompassTimer, &QTimer::timeout, this, [this] { CompassTimerTimer(); });
    connect(ActiveSensorTimer, &QTimer::timeout, this, [this] { ActiveSensorTimerTimer(); });
    connect(OkButton, &QToolButton::clicked, this, [this] { CloseFrame(mrOk); });
    connect(CancelButton, &QToolButton::clicked, this, [this] { CloseFrame(mrCancel); });
    connect(AutoBtnImage, &QToolButton::clicked, this, [this] { AutoBtnClick(); });
    connect(MoveBtnImage, &QToolButton::clicked, this, [this] { MoveBtnClick(); });
    TowardLabel->installEventFilter(this);
    SeatLabel->installEventFilter(this);
    // Drawn once at 1000 pixels; paintEvent scales it to PictureRect.
    CompassPicture = BuiltInFace(1000);
    BackButton = CancelButton;
    TranslateFrame();
}

TCompassFrame::~TCompassFrame() = default;

void TCompassFrame::ShowFrame(const QString &Caption1, int HeadingType1, TNotifyEvent DoClose1, const QString &PathFile)
{
    AttachFrame(Caption1);
    HeadingType = HeadingType1;
    QImage face;
    // The picture is replaced only when the file loads. With an empty path, a missing file or an
    // unreadable one, the face used so far stays.
    if (!PathFile.isEmpty() && QFile::exists(PathFile) && face.load(PathFile))
        CompassPicture = face;
    // The sensors are looked up when this one-shot timer fires, not within the call.
    ActiveSensorTimer->start(200);
    ApplyAutoMode();
    FinishShow(std::move(DoClose1));
    HideWaitIndicator();
    // Forced, so that the zoom or pan of an earlier showing does not carry over when the area kept
    // its size.
    FitCompass(true);
    ShowAngles();
}

void TCompassFrame::CloseWrapUp()
{
    // Must come before the deletes and before the flags are cleared: SetSensorsActive reaches the
    // sensors through the pointers and stops them only while the three flags are set.
    SetSensorsActive(false);
    // A frame closed before the lookup has run would otherwise still get its sensors afterwards.
    ActiveSensorTimer->stop();
    // Released with the showing: the next one looks for them again.
    delete HeadingOrientationSensor;
    delete MotionSensor1;
    HeadingOrientationSensor = MotionSensor1 = nullptr;
    HasHeading = HasMotion = ActiveSensor = false;
}

void TCompassFrame::ActiveSensorTimerTimer()
{
    ActiveSensorTimer->stop();
    if (!HeadingOrientationSensor)
        HeadingOrientationSensor = StartMotionSensor(QMagnetometer::sensorType, this);
    HasHeading = HeadingOrientationSensor != nullptr;
    if (!MotionSensor1)
        MotionSensor1 = StartMotionSensor(QAccelerometer::sensorType, this);
    HasMotion = MotionSensor1 != nullptr;
    // Set before SetSensorsActive, which starts nothing without it.
    ActiveSensor = true;
    // Said on the screen rather than in a modal box: on a desktop, which
    // has no compass, the box would stop every opening.
    if (!HasHeading)
        PersonalToast(Translate(QStringLiteral("NoHeading")), 0xFFFF0000);
    SetSensorsActive(true);
}

void TCompassFrame::SetSensorsActive(bool On)
{
    // Live updates need both sensors. With just one of them the timer stays stopped and the face
    // is left to the hand controls.
    if (HasHeading && HasMotion && ActiveSensor) {
        for (QSensor *sensor : {HeadingOrientationSensor, MotionSensor1}) {
            if (On)
                sensor->start();
            else
                sensor->stop();
        }
        if (On)
            CompassTimer->start();
        else
            CompassTimer->stop();
    } else {
        CompassTimer->stop();
    }
}

void TCompassFrame::CompassTimerTimer()
{
    // Not forced: it refits after a change of the area's size but leaves the user's zoom and pan
    // alone.
    FitCompass();
    // Tilt in units of g (the sensor gives m/s²) moves the bubble off the
    // face's centre; the heading comes from the smoothed field vector.
    double x = 0, y = 0;
    auto *tilt = MotionSensor1 && MotionSensor1->isActive()
                     ? qobject_cast<QAccelerometerReading *>(MotionSensor1->reading())
                     : nullptr;
    if (tilt) {
        // A tilt of a full 1 g shifts the bubble by 0.13 of the face's width, which is 52 pixels
        // on a face 400 wide.
        const double scale = PictureRect.width() * 0.13 / StandardGravity;
        x = tilt->x() * scale;
        y = tilt->y() * scale;
    }
    double heading = 0;
    auto *field = HeadingOrientationSensor && HeadingOrientationSensor->isActive()
                      ? qobject_cast<QMagnetometerReading *>(HeadingOrientationSensor->reading())
                      : nullptr;
    if (field) {
        // The smoothing's thresholds are in microtesla.
        Field.Take(field->x() * 1e6, field->y() * 1e6, field->z() * 1e6);
        heading = GetVectorAngle(Field.X, Field.Y);
    }
    // The desktop's screen stands upright (portrait rule).
    heading = 360 - FloatMod(heading + 90 + 3600, 360);
    const double b = PictureRect.width() * 0.035;
    // Half the bubble's size is taken off because the position is that of its corner.
    const QPointF ball(PictureRect.center().x() - b / 2 - x, PictureRect.center().y() - b / 2 + y);
    // Without a field reading the sum above still yields 270, and using it would turn the face to
    // a heading nobody measured.
    if (field)
        SetHeading(heading);
    // Compared with the last target instead of the bubble's animated place, so jitter within a
    // pixel is ignored while a slow drift adds up until it moves the bubble.
    if (std::abs(ball.x() - OldBall.x()) > 1 || std::abs(ball.y() - OldBall.y()) > 1) {
        CompassAnimate(BallFloatAnimation, OldBall, ball);
        OldBall = ball;
    }
}

void TCompassFrame::SetHeading(double H)
{
    // Splits the change into the two ends of the animated turn and the value from which the next
    // turn starts.
    const TCompassTurn turn = CompassTurn(OldHeading, H);
    if (AutoMode) {
        CompassAnimate(CompassFloatAnimation, turn.From, turn.To);
        // Set to the end of the turn at once because ShowAngles reads it: the readouts show the
        // final angle while the animation still moves the face there.
        CompassRotation = turn.To;
        ShowAngles();
    }
    // The needle follows the heading in both modes, so in hand mode the user can still see it
    // against the face.
    CompassAnimate(PointerFloatAnimation, turn.From, turn.To);
    OldHeading = turn.Next;
}

void TCompassFrame::ShowAngles()
{
    // A refit in the middle of a drag could move the centre about which the drag's angles are
    // measured.
    if (!IsDraging)
        FitCompass();
    // Seat is the reverse of the face's rotation, brought into 0 up to 360 even when a turn ran
    // past the ends: rotation 370 gives -10 and then 350, and the facing becomes 170.
    SeatAngle = FloatMod(FloatMod(360 - CompassRotation, 360) + 360, 360);
    TowardAngle = FloatMod(SeatAngle + 180, 360);
    const QString seat = HouseSeatText(SeatAngle, std::nullopt, 0);
    const QString toward = HouseTowardText(SeatAngle);
    // During a drag the labels get the short line alone; DragEnd clears the flag and calls this
    // again to bring the detail back.
    if (IsDraging) {
        SeatLabel->setText(seat);
        TowardLabel->setText(toward);
    } else {
        SeatLabel->setText(CompassAngleDetail(SeatAngle) + u'\n' + seat);
        TowardLabel->setText(toward + u'\n' + CompassAngleDetail(TowardAngle));
    }
}

void TCompassFrame::FitCompass(bool Force)
{
    const QSizeF area = CompassLayout->size();
    // The face takes 95% of the shorter side and is centred: an area of 500 by 400 gives a side of
    // 380 at (60, 10).
    const double s = 0.95 * std::min(area.width(), area.height());
    // Returning while the side is unchanged is what preserves zoom and pan through the frequent
    // calls from the timer and from ShowAngles.
    if (!Force && std::abs(s - FittedSide) < 0.5)
        return;
    FittedSide = s;
    PictureRect = QRectF((area.width() - s) / 2, (area.height() - s) / 2, s, s);
    const double b = s * 0.035;
    BallPos = PictureRect.center() - QPointF(b / 2, b / 2);
    // The bubble jumps back to the centre, and the next reading has to animate from there.
    OldBall = BallPos;
    // Bottom left corner: 40 pixels of button and a margin of 4 make 44, and the second button
    // starts at 4 + 40 + 4 = 48.
    AutoBtnImage->move(4, int(area.height()) - 44);
    MoveBtnImage->move(48, int(area.height()) - 44);
    CompassLayout->update();
}

void TCompassFrame::ApplyAutoMode()
{
    if (AutoMode) {
        IsDraging = false;
        AutoBtnImage->setWindowOpacity(0.6);
        AutoBtnImage->setDown(true);
        // Face and needle turn by the same steps in live mode, so the face first takes over the
        // needle's rotation.
        CompassRotation = PointerRotation;
        // Dragging already pans in live mode, so the switch for it has no use there.
        MoveBtnImage->hide();
    } else {
        // The hand angle is taken from where the face stands; otherwise the first drag after
        // leaving live mode would start from an old angle and jump.
        CompassAngle = FloatMod(FloatMod(360 - CompassRotation, 360) + 360, 360);
        AutoBtnImage->setDown(false);
        MoveBtnImage->show();
        MoveBtnImage->setDown(MoveMode);
    }
    CompassLayout->update();
}

void TCompassFrame::AutoBtnClick()
{
    AutoMode = !AutoMode;
    ApplyAutoMode();
}

void TCompassFrame::MoveBtnClick()
{
    MoveMode = !MoveMode;
    MoveBtnImage->setDown(MoveMode);
}

void TCompassFrame::TypedAngle(bool Toward, const QString &Text)
{
    bool ok = false;
    double a = Text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(a))
        a = 0;
    if (Toward)
        a = FloatMod(a + 180, 360);
    // Negative and large angles wrap round: -30 becomes 330. A typed facing of 90 has by now
    // become the seat 270.
    SeatAngle = FloatMod(FloatMod(a, 360) + 360, 360);
    CompassRotation = FloatMod(360 - SeatAngle, 360);
    // Kept in step with the rotation so that a following drag starts from the typed angle.
    CompassAngle = SeatAngle;
    ShowAngles();
}

void TCompassFrame::LabelClick(bool Toward)
{
    // A typed angle would be overwritten by the next heading in live mode.
    if (AutoMode)
        return;
    auto *dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("AngleQuery"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(Translate(QLatin1String(Toward ? "InputToward" : "InputSeat")));
    dialog->setLabelText(QString());
    dialog->setTextValue(QString::asprintf("%0.2f", Toward ? TowardAngle : SeatAngle));
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, Toward](const QString &Text) { TypedAngle(Toward, Text); });
    // Returns at once; the text arrives through textValueSelected when the user accepts, and the
    // dialog deletes itself on closing.
    dialog->open();
}

bool TCompassFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Watched == TowardLabel || Watched == SeatLabel) && Event->type() == QEvent::MouseButtonRelease) {
        LabelClick(Watched == TowardLabel);
        // The release is used up here; other events go on to the base class.
        return true;
    }
    return TVojFrame::eventFilter(Watched, Event);
}

void TCompassFrame::DragStart(const QPointF &At)
{
    if (AutoMode || MoveMode)
        return;
    const QPointF c = PictureRect.center();
    IsDraging = true;
    // Holds the sum of pointer angle and face angle, so that DragTo can subtract the new pointer
    // angle without a jump at the first move.
    DragAngle = GetVectorAngle(At.x() - c.x(), At.y() - c.y()) + CompassAngle;
}

void TCompassFrame::DragTo(const QPointF &At)
{
    const QPointF c = PictureRect.center();
    // On the vertical line through the centre the face keeps its last angle.
    if (!IsDraging || At.x() == c.x())
        return;
    const double angle = GetVectorAngle(At.x() - c.x(), At.y() - c.y());
    // Grabbed at 100 with the seat at 30, the sum is 130; a pointer now at 110 gives 360 - 110 +
    // 130 = 380, so seat 20 and rotation 340, ten degrees along with the pointer.
    CompassAngle = FloatMod(FloatMod(360 - angle + DragAngle, 360) + 360, 360);
    CompassRotation = FloatMod(360 - CompassAngle, 360);
    ShowAngles();
}

void TCompassFrame::DragEnd()
{
    if (!IsDraging)
        return;
    // Cleared before ShowAngles, which chooses the long or short readout by it.
    IsDraging = false;
    ShowAngles();
}

void TCompassFrame::ZoomBy(double D)
{
    const double w = PictureRect.width() + D;
    // A step that would leave the range is dropped whole, not cut to the limit. FittedSide is left
    // alone, so that a plain FitCompass does not undo the zoom.
    if (w <= 100 || w >= 3000)
        return;
    const QPointF c = PictureRect.center();
    PictureRect = QRectF(c.x() - w / 2, c.y() - w / 2, w, w);
    BallPos = c - QPointF(w * 0.0175, w * 0.0175);
    CompassLayout->update();
}

void TCompassFrame::PanBy(const QPointF &D)
{
    if (!AutoMode && !MoveMode)
        return;
    PictureRect.translate(D);
    // The bubble's place is in view coordinates too and has to move with the face.
    BallPos += D;
    CompassLayout->update();
}

QImage TCompassFrame::BuiltInFace(int Side)
{
    QImage face(Side, Side, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(Side / 2.0, Side / 2.0);
    // At 1000 pixels the rim's pen is 4 wide, so the margin of 2 holds the half that lies outside
    // the circle.
    const double r = Side / 2.0 - 2;
    // Laid out south up: the facing readout sits above the face, so the
    // unturned face shows 午 under it and 子 under the seat readout, and a
    // turn of the face by R brings the facing 180 - R to the top.
    p.translate(c);
    p.rotate(180);
    p.translate(-c);
    p.setPen(QPen(QColor(0x40, 0x20, 0), Side * 0.004));
    p.setBrush(QColor(0xF2, 0xD0, 0x6B));
    // The discs go from the largest to the smallest because each fill covers what lies below it;
    // the ring at 0.78 comes last and has no fill.
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(c, r * 0.5, r * 0.5);
    p.setBrush(QColor(0xF8, 0xF0, 0xD8));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.78, r * 0.78);
    // Ring borders on the sectors' edges, text on their centres.
    for (int m = 0; m < 24; ++m) {
        // A mountain spans 15 degrees, so its border lies 7.5 before its centre.
        const double edge = GetMountainAngle(m) - 7.5;
        p.save();
        p.translate(c);
        p.rotate(edge);
        p.drawLine(QPointF(0, -r * 0.78), QPointF(0, -r));
        p.restore();
    }
    QFont big = p.font();
    // Whole-number division: a side of 1000 gives letters of 45 pixels here and 19 for the
    // hexagrams.
    big.setPixelSize(Side / 22);
    big.setBold(true);
    p.setFont(big);
    for (int m = 0; m < 24; ++m) {
        p.setPen(m % 2 ? QColor(0x10, 0x10, 0x10) : QColor(0xB0, 0, 0));
        CompassRingText(p, c, r * 0.89, GetMountainAngle(m), Term::Seat24.value(m));
    }
    QFont small = p.font();
    small.setPixelSize(Side / 52);
    small.setBold(true);
    p.setFont(small);
    p.setPen(QColor(0x50, 0x28, 0x00));
    for (int s = 0; s < 64; ++s)
        CompassRingText(p, c, r * 0.62, CompassHexagramCentre(s), CompassHexagramName(s));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int s = 0; s < 64; ++s) {
        p.save();
        p.translate(c);
        // 360 / 64 is 5.625 degrees per hexagram, and half of that leads from the centre to the
        // border.
        p.rotate(CompassHexagramCentre(s) + 2.8125);
        p.drawLine(QPointF(0, -r * 0.5), QPointF(0, -r * 0.74));
        p.restore();
    }
    return face;
}
