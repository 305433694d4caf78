// The photo editor: an untouched OK keeps the picture, the first selection of
// a ratio, the enlargement of a turned picture, a ratio resetting the turn,
// a resize keeping the selection on the same part, no picture at all, and
// the ratio buttons' bubble pointing at the ratio button.
#include "FrameHostFixture.h"

#include "shell/dialogs/FrmPhotoEdit.h"

#include "controls/selection/VojSelection.h"
#include "controls/style/VojCalloutRectangle.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QSlider>
#include <QToolButton>

namespace {

// A landscape test card: four coloured quarters and a diagonal.
QImage TestCard(int W, int H)
{
    // QImage leaves its pixels uninitialised, so the four rectangles below must cover the whole
    // card between them.
    QImage image(W, H, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.fillRect(0, 0, W / 2, H / 2, Qt::red);
    // The right and lower quarters take what the halving leaves over, so an odd size has no bare
    // strip: a width of 5 splits into 2 and 3.
    p.fillRect(W / 2, 0, W - W / 2, H / 2, Qt::green);
    p.fillRect(0, H / 2, W / 2, H - H / 2, Qt::blue);
    p.fillRect(W / 2, H / 2, W - W / 2, H - H / 2, Qt::yellow);
    p.setPen(QPen(Qt::black, 6));
    p.drawLine(0, 0, W, H);
    return image;
}

// The frame edits picture through a pointer, so a test reads the outcome of OK from the fixture's
// own image; closed counts how often the closing callback ran.
struct PhotoEdit : FrameHostTest
{
    std::unique_ptr<TPhotoEditFrame> owned = std::make_unique<TPhotoEditFrame>();
    // Valid only until TearDown resets owned.
    TPhotoEditFrame &frame = *owned;
    QImage picture = TestCard(400, 300);
    int closed = 0;

    // The frame goes before the form it is attached to.
    void TearDown() override
    {
        owned.reset();
        FrameHostTest::TearDown();
    }

    // Pending events are delivered first, then Layout1Resize is called directly, so the sizes a
    // test measures next do not hang on a resize event arriving in time.
    void Show()
    {
        frame.PhotoBitmap = &picture;
        frame.ShowFrame(QString(), [this](QObject *) { ++closed; });
        QCoreApplication::processEvents();
        frame.Layout1Resize();
    }
    // The selection in picture pixels.
    QRectF Selected() const
    {
        // k is the number of shown pixels per picture pixel: a picture 400 wide shown 200 wide
        // gives 0.5, and a selection 100 wide on screen then stands for 200. It divides by the
        // current picture width, so call this before an OK that crops.
        const double k = double(frame.PhotoLayout->width()) / picture.width();
        const QRectF b = frame.Selection1->BoundsRect();
        return QRectF(b.topLeft() / k, b.size() / k);
    }
};

TEST_F(PhotoEdit, OkWithoutChangesKeepsThePicture)
{
    // Taken before the frame sees the picture; both sides of the later comparison have the same
    // format, so only the pixels can make them differ.
    const QImage before = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Show();
    frame.OkButtonClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(frame.ModalResult, mrOk);
    ASSERT_EQ(picture.size(), before.size());
    EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), before);
}

TEST_F(PhotoEdit, ARatioStartsAsTheLargestCentredRectangleAndResetsTheTurn)
{
    // The full height of 300 is used, the width is 300 * 3 / 4 = 225, and the rest is halved: (400
    // - 225) / 2 = 87.5 on the left.
    EXPECT_EQ(TPhotoEditFrame::FitRatio(QSizeF(400, 300), 3, 4), QRectF(87.5, 0, 225, 300));
    // A ratio of -1 stands for a free selection and gives the whole area.
    EXPECT_EQ(TPhotoEditFrame::FitRatio(QSizeF(400, 300), -1, -1), QRectF(0, 0, 400, 300));
    Show();
    // A turn is set first so that the ratio click has something to reset.
    frame.RotateTrackBar->setValue(10);
    frame.RatioSBClick(QStringLiteral("3:4"));
    EXPECT_EQ(frame.RotateTrackBar->value(), 0);
    EXPECT_TRUE(frame.Selection1->Proportional);
    const QRectF s = Selected();
    EXPECT_NEAR(s.height(), 300, 1);
    EXPECT_NEAR(s.width(), 225, 1);
    EXPECT_NEAR(s.center().x(), 200, 1);
    EXPECT_EQ(frame.RatioButton->text(), QStringLiteral("比例:3:4"));
    frame.RatioSBClick(QStringLiteral("任意"));
    EXPECT_FALSE(frame.Selection1->Proportional);
    EXPECT_EQ(frame.NowRatioX, -1);
}

TEST_F(PhotoEdit, ATurnedPictureIsEnlargedToCoverItsPlace)
{
    // The zoom grows with the angle and with long side over short side: 15 * 4 / 3 is 20, and 20 /
    // 60 added to 1 gives 1.3333.
    EXPECT_NEAR(TPhotoEditFrame::RotateZoom(QSizeF(400, 300), 15), 1 + 15 * 4.0 / 3 / 60, 1e-12);
    // An upright picture turned the other way needs the same zoom, so neither the sign of the
    // angle nor the orientation may matter.
    EXPECT_NEAR(TPhotoEditFrame::RotateZoom(QSizeF(300, 400), -15), 1.3333333333333333, 1e-12);
    // The recording canvas keeps the drawing operations, so the matrix can be checked exactly
    // instead of being judged from pixels.
    TRecordingCanvas canvas;
    TPhotoEditFrame::DrawRotatedBitmap(canvas, picture, QRectF(0, 0, 400, 300), QRectF(0, 0, 400, 300), 15);
    const auto images = canvas.OpsOf(TCanvasOpKind::Image);
    ASSERT_EQ(images.size(), 1);
    const QTransform m = images[0].Matrix;
    const QPointF centre = m.map(QPointF(200, 150));
    EXPECT_NEAR(centre.x(), 200, 1e-9) << "turned about the middle";
    EXPECT_NEAR(centre.y(), 150, 1e-9);
    // A line one unit long shows both parts of the matrix: its length is the zoom and its
    // direction the turn. QLineF counts angles counter-clockwise, so a clockwise turn of 15 reads
    // as 345.
    const QLineF unit = m.map(QLineF(0, 0, 1, 0));
    EXPECT_NEAR(unit.length(), 1.3333333333333333, 1e-9);
    EXPECT_NEAR(unit.angle(), 360 - 15, 1e-9);
    EXPECT_EQ(canvas.Matrix(), QTransform()) << "the canvas matrix is given back";
}

TEST_F(PhotoEdit, ACropTurnsAndCutsThePicture)
{
    Show();
    const double k = double(frame.PhotoLayout->width()) / picture.width();
    // The rectangle is thought out in picture pixels and multiplied by k, since the selection
    // lives in shown pixels.
    frame.Selection1->SetBoundsRect(QRectF(QPointF(200, 150) * k, QSizeF(200, 150) * k));
    frame.OkButtonClick();
    // These stop the test on failure, because the pixel read below needs a picture of about this
    // size.
    ASSERT_NEAR(picture.width(), 200, 1);
    ASSERT_NEAR(picture.height(), 150, 1);
    // The point keeps clear of the black diagonal, which crosses the cropped part at y 75 when x
    // is 100.
    EXPECT_EQ(QColor(picture.pixel(100, 20)), QColor(Qt::yellow)) << "the bottom-right quarter kept";
}

TEST_F(PhotoEdit, AResizeKeepsTheSelectionOnTheSamePart)
{
    Show();
    const double k = double(frame.PhotoLayout->width()) / picture.width();
    frame.Selection1->SetBoundsRect(QRectF(QPointF(40, 30) * k, QSizeF(120, 90) * k));
    const QRectF before = Selected();
    form->resize(480, 640);
    QCoreApplication::processEvents();
    frame.Layout1Resize();
    const QRectF after = Selected();
    // k still holds the scale from before the resize, so 400 * k is the old shown width. If the
    // width had not changed, the comparisons below would prove nothing.
    EXPECT_NE(frame.PhotoLayout->width(), int(std::lround(400 * k))) << "the picture is shown larger";
    EXPECT_NEAR(after.x(), before.x(), 1.5);
    EXPECT_NEAR(after.y(), before.y(), 1.5);
    EXPECT_NEAR(after.width(), before.width(), 1.5);
}

TEST_F(PhotoEdit, WithoutAPictureNothingChanges)
{
    QImage none;
    frame.PhotoBitmap = &none;
    // Show() is not used here because it would put the fixture's picture back into PhotoBitmap.
    frame.ShowFrame(QString(), [this](QObject *) { ++closed; });
    QCoreApplication::processEvents();
    frame.OkButtonClick();
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(closed, 1);
    TRecordingCanvas canvas;
    // A null picture must leave no operation on the canvas, even with valid rectangles and an
    // angle.
    TPhotoEditFrame::DrawRotatedBitmap(canvas, none, QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1), 5);
    EXPECT_TRUE(canvas.Ops.isEmpty());
}

TEST_F(PhotoEdit, Picture)
{
    Show();
    frame.RotateTrackBar->setValue(8);
    frame.RatioSBClick(QStringLiteral("1:1"));
    // The ratio click has put the turn back to 0, so it is set again; the square selection must
    // survive this.
    frame.RotateTrackBar->setValue(8);
    testpics::Save(form.get(), QStringLiteral("shell-photo-edit"));
    // The card shows turned, all four quarters, under a square selection.
    const QImage shot = form->grab().toImage();
    // Widget positions are in logical pixels and the grabbed image in device pixels: at a ratio of
    // 2, a layout at (10, 20) starts at pixel (20, 40).
    const QRect photo(frame.PhotoLayout->mapTo(form.get(), QPoint(0, 0)) * shot.devicePixelRatio(),
                      frame.PhotoLayout->size() * shot.devicePixelRatio());
    for (const QRgb quarter : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)})
        EXPECT_GT(picturecheck::ShareOf(shot, quarter, photo), 0.02) << std::hex << quarter;
    EXPECT_NEAR(Selected().width(), Selected().height(), 1);
    EXPECT_EQ(frame.RotateTrackBar->value(), 8);
}

// The ratio button opens a bisque bubble with a shadow above it, whose
// pointer stands on the bubble's lower side over the ratio button; a tap
// beside it closes it.
TEST_F(PhotoEdit, TheRatioBubblePointsDownAtTheRatioButton)
{
    Show();
    frame.RatioButton->click();
    TCalloutRectangle *bubble = frame.RatioCalloutRectangle;
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->CalloutPosition(), TCalloutPosition::Bottom);
    EXPECT_EQ(bubble->FillColor(), QColor(0xFF, 0xE4, 0xC4));
    EXPECT_NE(qobject_cast<QGraphicsDropShadowEffect *>(bubble->graphicsEffect()), nullptr);
    // The pointer's tip: the lowest point of the outline.
    const QPainterPath outline = bubble->Outline();
    // y grows downwards, so the lowest point is the element with the largest y.
    QPointF tip = outline.elementAt(0);
    for (int i = 1; i < outline.elementCount(); ++i)
        if (outline.elementAt(i).y > tip.y())
            tip = outline.elementAt(i);
    // The outline is in the bubble's own coordinates; tip and button are both mapped to the form
    // to be comparable.
    const QPointF tipOnForm = bubble->mapTo(form.get(), tip.toPoint());
    const QRect button(frame.RatioButton->mapTo(form.get(), QPoint(0, 0)), frame.RatioButton->size());
    EXPECT_GE(tipOnForm.x(), button.left());
    EXPECT_LE(tipOnForm.x(), button.right());
    EXPECT_NEAR(tipOnForm.y(), button.top(), 2) << "the tip touches the button's top";
    for (QToolButton *ratio : bubble->findChildren<QToolButton *>())
        EXPECT_TRUE(bubble->contentsRect().contains(ratio->geometry())) << ratio->text().toStdString();
    testpics::Save(form.get(), QStringLiteral("shell-photo-edit-ratios"));
    frame.RatioBackRectangle->hide();
}

} // namespace
