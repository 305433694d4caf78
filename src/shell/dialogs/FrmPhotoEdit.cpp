/*
 * Lets the user turn a photo by up to 15 degrees either way and cut a rectangle out of it. The
 * picture belongs to the caller through PhotoBitmap: OK overwrites it in place, and Cancel leaves
 * it alone. On screen the photo is scaled to fit Layout1, and the selection is kept in those shown
 * pixels, so Layout1Resize and OkButtonClick convert between the two scales. Preview and result
 * both go through DrawRotatedBitmap, which keeps them alike. FirstRun asks the next layout for a
 * fresh selection instead of carrying the old one over.
 */
#include "shell/dialogs/FrmPhotoEdit.h"

#include "controls/selection/VojSelection.h"
#include "controls/style/VojCalloutRectangle.h"
#include "controls/style/VojControlHelpers.h"
#include "foundation/graphics/VojCanvas.h"
#include "foundation/graphics/VojPainterCanvas.h"
#include "shell/html/VojFrameBars.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QSlider>
#include <QToolButton>
#include <cmath>

// The selection with the rule-of-thirds lines drawn inside it.
class TPhotoSelection : public TVojSelection
{
public:
    using TVojSelection::TVojSelection;

protected:
    void DrawSelectionFrame(TCanvas &Canvas, const QRectF &Rect) override
    {
        TVojSelection::DrawSelectionFrame(Canvas, Rect);
        Canvas.Stroke().Color = 0x80FFFFFF;
        Canvas.Stroke().Thickness = 1;
        for (int k = 1; k <= 2; ++k) {
            // A selection starting at 10 and 300 wide gets its upright lines at 110 and 210.
            const double x = Rect.left() + Rect.width() * k / 3, y = Rect.top() + Rect.height() * k / 3;
            Canvas.DrawLine(QPointF(x, Rect.top()), QPointF(x, Rect.bottom()), 1);
            Canvas.DrawLine(QPointF(Rect.left(), y), QPointF(Rect.right(), y), 1);
        }
    }
};

namespace {

// The buttons fill the grid three to a row in this order. RatioSBClick parses the same texts: a
// colon separates the two sides, and the text without one means a free selection.
const char16_t *const RatioTexts[] = {u"1:1", u"2:3", u"3:4", u"任意", u"3:2", u"4:3"};

QToolButton *BarButton(QWidget *Parent, const QString &Name, const QString &Text, int Width)
{
    auto *button = new QToolButton(Parent);
    button->setObjectName(Name);
    button->setText(Text);
    button->setFixedWidth(Width);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TPhotoEditFrame::TPhotoEditFrame(QWidget *AOwner)
    : TVojFrame(QStringLiteral("PhotoEditFrame"), TFrameShowType::Margin, 320, 455, AOwner)
{
    auto *top = new TTopToolBar(DialogPanel);
    CaptionLabel = top->CaptionLabel;
    CaptionLabel->setText(QStringLiteral("相片編輯"));
    top->AddCancelOk(CancelButton, OkButton);
    BackButton = CancelButton;

    Layout1 = new QWidget(DialogPanel);
    Layout1->setObjectName(QStringLiteral("Layout1"));
    // The paint box and the selection are siblings that share this parent's origin, so the
    // selection's bounds serve directly as paint box coordinates. The selection is created last
    // and lies on top.
    PhotoLayout = new QWidget(Layout1);
    PhotoPaintBox = new QWidget(PhotoLayout);
    PhotoPaintBox->setObjectName(QStringLiteral("PhotoPaintBox"));
    PhotoPaintBox->installEventFilter(this);
    Layout1->installEventFilter(this);
    Selection1 = new TPhotoSelection(PhotoLayout);
    Selection1->SetGripSize(20);
    // The dark shade around the selection is painted by the paint box, so it must be redrawn while
    // the selection is dragged.
    Selection1->OnTrack = [this](QObject *) { PhotoPaintBox->update(); };

    auto *bar = new QWidget(DialogPanel);
    bar->setObjectName(QStringLiteral("PhotoToolBar"));
    bar->setFixedHeight(44);
    BuildPhotoToolBar(bar);
    StackFramePanel(DialogPanel, top, Layout1, bar);
    BuildRatioPicker();

    connect(OkButton, &QToolButton::clicked, this, &TPhotoEditFrame::OkButtonClick);
    connect(CancelButton, &QToolButton::clicked, this, &TPhotoEditFrame::CancelButtonClick);
    TranslateFrame();
}

void TPhotoEditFrame::BuildPhotoToolBar(QWidget *Bar)
{
    auto *row = new QHBoxLayout(Bar);
    row->setContentsMargins(0, 0, 0, 0);
    RatioButton = BarButton(Bar, QStringLiteral("RatioButton"), QStringLiteral("比例:任意"), 110);
    // The tooltip doubles as the prefix of the button's text: RatioSBClick puts the chosen ratio
    // behind it.
    RatioButton->setToolTip(QStringLiteral("比例:"));
    RotateTrackBar = new QSlider(Qt::Horizontal, Bar);
    RotateTrackBar->setObjectName(QStringLiteral("RotateTrackBar"));
    RotateTrackBar->setRange(-15, 15);
    RotateTrackBar->setFixedWidth(130);
    ResetButton = BarButton(Bar, QStringLiteral("ResetButton"), QStringLiteral("重設"), 80);
    row->addWidget(RatioButton);
    row->addStretch(1);
    row->addWidget(RotateTrackBar, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(ResetButton);
    connect(RatioButton, &QToolButton::clicked, this, &TPhotoEditFrame::RatioButtonClick);
    connect(RotateTrackBar, &QSlider::valueChanged, this, &TPhotoEditFrame::RotateTrackBarChange);
    connect(ResetButton, &QToolButton::clicked, this, &TPhotoEditFrame::ResetButtonClick);
}

void TPhotoEditFrame::BuildRatioPicker()
{
    RatioBackRectangle = new QWidget(this);
    RatioBackRectangle->setObjectName(QStringLiteral("RatioBackRectangle"));
    RatioBackRectangle->setStyleSheet(QStringLiteral("#RatioBackRectangle { background: rgba(0, 0, 0, 60); }"));
    RatioBackRectangle->installEventFilter(this);
    auto *callout = new TCalloutRectangle(RatioBackRectangle);
    RatioCalloutRectangle = callout;
    callout->setObjectName(QStringLiteral("RatioCalloutRectangle"));
    callout->SetFillColor(QColor(0xFF, 0xE4, 0xC4)); // bisque
    callout->SetRadius(5);
    callout->SetCalloutPosition(TCalloutPosition::Bottom);
    callout->SetCalloutWidth(23);
    callout->SetCalloutLength(11);
    callout->SetCalloutOffset(-40);
    // The bottom padding adds the pointer's length of 11, which keeps the buttons out of the
    // pointer.
    callout->SetPadding(QMargins(5, 5, 5, 5 + 11));
    auto *shadow = new QGraphicsDropShadowEffect(callout);
    // Soft and close under the bubble, as the menus' shadow.
    shadow->setColor(QColor(0, 0, 0, 153));
    // A distance of 3 at 45 degrees, about 2.1 to the right and 2.1 down.
    shadow->setOffset(3 * std::cos(M_PI / 4), 3 * std::sin(M_PI / 4));
    shadow->setBlurRadius(0.3 * 20);
    callout->setGraphicsEffect(shadow);
    auto *grid = new QGridLayout(callout);
    int i = 0;
    for (const char16_t *text : RatioTexts) {
        auto *button = BarButton(callout, QStringLiteral("RatioSB%1").arg(i), QString::fromUtf16(text), 64);
        button->setStyleSheet(QStringLiteral("color: blue"));
        grid->addWidget(button, i / 3, i % 3);
        connect(button, &QToolButton::clicked, this, [this, button] { RatioSBClick(button->text()); });
        ++i;
    }
    // No layout holds the bubble, so it takes its size from the grid here.
    callout->adjustSize();
    RatioBackRectangle->hide();
}

void TPhotoEditFrame::ShowFrame(const QString &Caption1, TNotifyEvent DoClose1)
{
    AttachFrame(Caption1);
    FinishShow(std::move(DoClose1));
    // Runs after FinishShow, when Layout1 has been laid out, so that the photo is fitted to the
    // real space. It drops the turn and selection of an earlier showing, but keeps the chosen
    // ratio.
    ResetButtonClick();
}

double TPhotoEditFrame::RotateZoom(const QSizeF &S, double Angle)
{
    // Turning opens empty corners, and the enlargement pushes them outwards; it grows with the
    // angle and with how elongated the picture is. For 400 by 300 at 15 degrees it is 1 + 15 *
    // (400 / 300) / 60 = 1.33, and at 0 degrees it is 1. A side of zero gives 1 and avoids the
    // division.
    const double shorter = std::min(S.width(), S.height()), longer = std::max(S.width(), S.height());
    return shorter > 0 ? 1 + std::abs(Angle) * longer / shorter / 60 : 1;
}

void TPhotoEditFrame::DrawRotatedBitmap(TCanvas &Canvas, const QImage &Bitmap, const QRectF &S, const QRectF &D,
                                        double Angle)
{
    if (Bitmap.isNull() || S.isEmpty() || D.isEmpty())
        return;
    const double zoom = RotateZoom(S.size(), Angle);
    const QTransform old = Canvas.Matrix();
    // Qt applies the last call first: the centre of D moves to the origin, the picture is enlarged
    // and turned there, then moved back. Without the two moves it would swing around the canvas
    // corner.
    QTransform turn;
    turn.translate(D.center().x(), D.center().y());
    turn.rotate(Angle);
    turn.scale(zoom, zoom);
    turn.translate(-D.center().x(), -D.center().y());
    // The turn comes first and the canvas's own matrix second, so a scaled or shifted canvas still
    // works. The old matrix is put back after drawing.
    Canvas.SetMatrix(turn * old);
    Canvas.DrawImage(Bitmap, S, D, 1);
    Canvas.SetMatrix(old);
}

QRectF TPhotoEditFrame::FitRatio(const QSizeF &Size, double RX, double RY)
{
    if (RX <= 0 || RY <= 0)
        return QRectF(QPointF(0, 0), Size);
    // The largest rectangle of the ratio that fits, centred. For 400 by 300 and 2:3, k is the
    // smaller of 200 and 100, which gives 200 by 300 at (100, 0). A side of zero or less means no
    // ratio and has returned the whole area above.
    const double k = std::min(Size.width() / RX, Size.height() / RY);
    const QSizeF fitted(RX * k, RY * k);
    return QRectF(QPointF((Size.width() - fitted.width()) / 2, (Size.height() - fitted.height()) / 2), fitted);
}

double TPhotoEditFrame::DisplayScale() const
{
    if (!PhotoBitmap || PhotoBitmap->isNull())
        return 1;
    // Leaves 10 free on each side. An 800 by 600 photo in a 320 by 420 area gets the smaller of
    // 400 / 600 and 300 / 800, so 0.375. Small photos are enlarged by the same rule.
    return std::min(double(Layout1->height() - 20) / PhotoBitmap->height(),
                    double(Layout1->width() - 20) / PhotoBitmap->width());
}

void TPhotoEditFrame::Layout1Resize()
{
    if (!PhotoBitmap || PhotoBitmap->isNull())
        return;
    // Must be read before PhotoLayout is resized below, since its width is the only record of the
    // scale the selection was made at.
    const double oldScale = PhotoLayout->width() > 0 ? double(PhotoLayout->width()) / PhotoBitmap->width() : 1;
    QRectF kept;
    // Carries the selection over in photo pixels: a corner at (100, 50) shown at 0.5 is (200, 100)
    // in the photo, and lands at (50, 25) when the new scale is 0.25.
    if (!FirstRun)
        kept = QRectF(Selection1->BoundsRect().topLeft() / oldScale, Selection1->BoundsRect().size() / oldScale);
    // An area less than 20 wide or high would give a negative scale; the floor keeps it positive,
    // as later calls divide by it.
    const double k = std::max(DisplayScale(), 0.01);
    const QSize shown(int(std::lround(PhotoBitmap->width() * k)), int(std::lround(PhotoBitmap->height() * k)));
    PhotoLayout->setGeometry((Layout1->width() - shown.width()) / 2, (Layout1->height() - shown.height()) / 2,
                             shown.width(), shown.height());
    PhotoPaintBox->setGeometry(0, 0, shown.width(), shown.height());
    // FirstRun is cleared only here, after the test for a picture, so a request made without a
    // picture waits for a later layout.
    if (FirstRun) {
        const bool ratio = NowRatioX > 0 && NowRatioY > 0;
        kept = FitRatio(QSizeF(PhotoBitmap->size()), ratio ? NowRatioX : -1, ratio ? NowRatioY : -1);
        Selection1->Proportional = ratio;
        FirstRun = false;
    }
    Selection1->SetBoundsRect(QRectF(kept.topLeft() * k, kept.size() * k));
    PhotoPaintBox->update();
}

void TPhotoEditFrame::PaintPhoto()
{
    if (!PhotoBitmap || PhotoBitmap->isNull())
        return;
    TPainterCanvas canvas(*PhotoPaintBox);
    const QRectF whole(PhotoPaintBox->rect());
    DrawRotatedBitmap(canvas, *PhotoBitmap, QRectF(PhotoBitmap->rect()), whole, RotateTrackBar->value());
    // With the odd-even rule the selection counts twice and stays clear, so only the area around
    // it is darkened, by 60 percent black.
    QPainterPath shade;
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(whole);
    shade.addRect(Selection1->BoundsRect());
    canvas.Fill().Color = 0xFF000000;
    canvas.FillPath(shade, 0.6);
}

void TPhotoEditFrame::RotateTrackBarChange()
{
    // Only the picture turns; the selection stays upright where it is, as the crop is taken from
    // the turned picture.
    PhotoPaintBox->update();
}

void TPhotoEditFrame::ResetButtonClick()
{
    // Set before Layout1Resize, which would otherwise keep the old selection. That call also
    // repaints, which matters when the slider is already at 0 and sends no change.
    FirstRun = true;
    RotateTrackBar->setValue(0);
    Layout1Resize();
}

void TPhotoEditFrame::RatioButtonClick()
{
    if (RatioBackRectangle->isVisible()) {
        RatioBackRectangle->hide();
        return;
    }
    // No layout holds the backdrop, so it is stretched over the frame at each opening and raised
    // above the panel. It then catches the taps beside the bubble.
    RatioBackRectangle->setGeometry(rect());
    RatioBackRectangle->show();
    RatioBackRectangle->raise();
    const QWidget *form = window();
    FollowRect(RatioCalloutRectangle, QRectF(RatioButton->mapTo(form, QPoint(0, 0)), QSizeF(RatioButton->size())), 0, 0,
               4);
}

void TPhotoEditFrame::RatioSBClick(const QString &Text)
{
    RatioButton->setText(RatioButton->toolTip() + Text);
    // For 2:3 the colon is at 1, so the sides are 2 and 3.
    const qsizetype colon = Text.indexOf(u':');
    if (colon > 0) {
        NowRatioX = Text.left(colon).toFloat();
        NowRatioY = Text.mid(colon + 1).toFloat();
    } else {
        NowRatioX = NowRatioY = -1;
    }
    // Comes after the ratio is stored, because the reset builds the new selection from it.
    // Choosing a ratio therefore also sets the turn back to 0.
    ResetButtonClick();
    RatioBackRectangle->hide();
}

void TPhotoEditFrame::OkButtonClick()
{
    if (PhotoBitmap && !PhotoBitmap->isNull() && PhotoLayout->width() > 0 && PhotoLayout->height() > 0) {
        // The result is drawn at the photo's full size rather than taken from the scaled preview.
        // Starting transparent leaves places the turned picture does not reach see-through.
        QImage turned(PhotoBitmap->size(), QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::transparent);
        {
            // The inner block destroys the canvas before turned is copied from below.
            TPainterCanvas canvas(turned);
            DrawRotatedBitmap(canvas, *PhotoBitmap, QRectF(PhotoBitmap->rect()), QRectF(PhotoBitmap->rect()),
                              RotateTrackBar->value());
        }
        // Turns shown pixels back into photo pixels. An 800 by 600 photo shown at 300 by 225 gives
        // 2.667, so a selection at (75, 0) of 150 by 225 becomes (200, 0) of 400 by 600. The
        // intersection below cuts off what rounding puts past the edge.
        const double k = std::min(double(PhotoBitmap->height()) / PhotoLayout->height(),
                                  double(PhotoBitmap->width()) / PhotoLayout->width());
        const QRectF crop(Selection1->BoundsRect().topLeft() * k, Selection1->BoundsRect().size() * k);
        // Rounded, so that a selection over the whole shown picture keeps
        // every pixel of it.
        const QRect part = QRect(int(std::lround(crop.x())), int(std::lround(crop.y())), int(std::lround(crop.width())),
                                 int(std::lround(crop.height()))) &
                           turned.rect();
        // An empty part leaves the photo as it was; the frame still closes with mrOk.
        if (part.width() > 0 && part.height() > 0)
            *PhotoBitmap = turned.copy(part);
    }
    CloseFrame(mrOk);
}

void TPhotoEditFrame::CancelButtonClick()
{
    CloseFrame(mrCancel);
}

void TPhotoEditFrame::FrameKeyUp(QObject *Sender, int &Key, QChar &KeyChar, Qt::KeyboardModifiers Shift)
{
    // Back and Esc are handled here with the Cancel button and do not reach the base frame's
    // FrameKeyUp.
    if (Key == vkHardwareBack || Key == vkEscape)
        BackKeyClick(CancelButton, Key, true);
    else
        TVojFrame::FrameKeyUp(Sender, Key, KeyChar, Shift);
}

void TPhotoEditFrame::FrameResize()
{
    TVojFrame::FrameResize();
    // The bubble was placed for the old position of the ratio button, so it is closed rather than
    // moved.
    RatioBackRectangle->hide();
}

bool TPhotoEditFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == PhotoPaintBox && Event->type() == QEvent::Paint) {
        PaintPhoto();
        // The paint event ends here, so the plain widget does not handle it as well. The resize
        // and tap cases below only react and let the event go on.
        return true;
    }
    if (Watched == Layout1 && Event->type() == QEvent::Resize)
        Layout1Resize();
    if (Watched == RatioBackRectangle && Event->type() == QEvent::MouseButtonRelease)
        RatioBackRectangle->hide();
    return TVojFrame::eventFilter(Watched, Event);
}
