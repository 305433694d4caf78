#pragma once
// The live compass: a luopan face that the user lines up with the
// building, turned by the heading sensor where the machine has one and
// the motion sensor, or by hand (drag to turn, wheel to zoom, double click
// to fit, or type the seat or facing angle) everywhere. The readouts show
// seat and facing with their mountain, and under them the Lo Shu numbers,
// hexagram and lunar mansion of the angle. OK hands SeatAngle to the
// opener.
#include "shell/frames/VojFrame.h"

#include "screens/house/VojCompassReadout.h"

#include <QImage>

class QLabel;
class QSensor;
class QTimer;
class QToolButton;
class QVariantAnimation;
class TCompassFrame;

// The compass area: the face, the needle, the bubble and the cross hair.
class TCompassView : public QWidget
{
    Q_OBJECT
public:
    explicit TCompassView(TCompassFrame *Frame, QWidget *Parent);

protected:
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    TCompassFrame *frame_;
    QPointF last_;
};

class TCompassFrame : public TVojFrame
{
    Q_OBJECT
public:
    explicit TCompassFrame(QWidget *AOwner = nullptr);
    ~TCompassFrame() override;

    void ShowFrame(const QString &Caption1, int HeadingType1, TNotifyEvent DoClose1, const QString &PathFile);

    int HeadingType = 0;
    bool AutoMode = true, MoveMode = false, IsDraging = false;
    double DragAngle = 0, OldHeading = 0;
    QPointF OldBall;
    bool ActiveSensor = false, HasHeading = false, HasMotion = false;
    TCompassField Field;
    double CompassAngle = 0, SeatAngle = 0, TowardAngle = 180;
    double CompassRotation = 0, PointerRotation = 0;
    QPointF BallPos;
    QRectF PictureRect;    // the face in view coordinates
    double FittedSide = 0; // the side FitCompass last gave
    QImage CompassPicture;

    void ActiveSensorTimerTimer();
    void SetSensorsActive(bool On);
    void SetHeading(double H);
    void ShowAngles();
    void FitCompass(bool Force = false);
    void ApplyAutoMode();
    void AutoBtnClick();
    void MoveBtnClick();
    // A typed angle: the facing label's angle is the facing, turned into
    // the seat. Text that is no number gives 0.
    void TypedAngle(bool Toward, const QString &Text);
    void LabelClick(bool Toward);
    // Hand rotation in view coordinates.
    void DragStart(const QPointF &At);
    void DragTo(const QPointF &At);
    void DragEnd();
    void ZoomBy(double D);
    void PanBy(const QPointF &D);

    // The built-in face: 24 mountains and 64 hexagrams on the readouts'
    // own sectors.
    static QImage BuiltInFace(int Side);

    QToolButton *OkButton = nullptr, *CancelButton = nullptr, *AutoBtnImage = nullptr, *MoveBtnImage = nullptr;
    QLabel *TowardLabel = nullptr, *SeatLabel = nullptr;
    TCompassView *CompassLayout = nullptr;
    QTimer *CompassTimer = nullptr, *ActiveSensorTimer = nullptr;
    // The heading (magnetometer) and motion (accelerometer) sensors found
    // at the showing; null where the machine has none.
    QSensor *HeadingOrientationSensor = nullptr, *MotionSensor1 = nullptr;
    QVariantAnimation *CompassFloatAnimation = nullptr, *PointerFloatAnimation = nullptr, *BallFloatAnimation = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void CloseWrapUp() override;

public:
    // One live update (the timer's handler).
    void CompassTimerTimer();
};
