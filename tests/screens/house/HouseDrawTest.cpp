// The chart laid over a photo on a real record database: the angle a page
// is placed at, the wheel gestures, the stored page and its round trip
// (background and chart placement, pixels compared), a Qi Men page keeping
// its own angle, and the house screen opening it.
#include "screens/personal/PersonalFixture.h"

#include "screens/house/FrmCompass.h"
#include "screens/house/FrmHouse.h"
#include "screens/house/FrmHouseDraw.h"

#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPhotoEdit.h"

#include "controls/selection/VojSelection.h"

#include "core/db/VojDB.h"
#include "core/records/VojDrawPage.h"
#include "core/soft/VojSoft.h"
#include "charts/house/VojMpHouseO.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/lang/VojLangWords.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// A photo with something to compare: stripes and a disc.
QImage HouseDrawPhoto(int W, int H)
{
    // RGB32 has no alpha channel, so the photo is opaque and wholly covers the page behind it. The
    // stripes start every 40 pixels and are 15 wide, which makes a shift or stretch of the
    // background show up in a pixel comparison.
    QImage photo(W, H, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    QPainter p(&photo);
    for (int x = 0; x < W; x += 40)
        p.fillRect(x, 0, 15, H, QColor(200, 180, 120));
    p.setBrush(QColor(40, 120, 40));
    p.drawEllipse(QPoint(W / 2, H / 2), H / 4, H / 4);
    return photo;
}

// A round chart on a transparent ground. Its face has alpha 200 of 255, so photo and chart mix
// inside the disc as well, and a wrong place, turn or opacity changes the rendered pixels.
QImage HouseDrawChart()
{
    QImage chart(300, 300, QImage::Format_ARGB32);
    chart.fill(Qt::transparent);
    QPainter p(&chart);
    p.setBrush(QColor(255, 255, 255, 200));
    p.setPen(QPen(Qt::red, 6));
    p.drawEllipse(5, 5, 290, 290);
    p.drawLine(150, 5, 150, 150); // the seat mark, upright at BaseAngle
    return chart;
}

// The chart is turned by BaseAngle minus the page's angle, and both the angle and the turn are
// brought into 0 up to, but not including, 360.
TEST(HouseDrawPageTest, AngleTurnsTheChartByBaseMinusAngle)
{
    struct Case
    {
        double Base, A, Now, Rotation;
    };
    // Base 90 at angle 100 gives -10, kept as 350. Angle 360 is stored as 0 and -1 as 359, where
    // base 0 gives a turn of 1. 720.5 loses two full turns to become 0.5, so base 45 leaves 44.5.
    const Case cases[] = {
        {90, 90, 90, 0}, {90, 100, 100, 350}, {90, 80, 80, 10}, {0, 360, 0, 0}, {0, -1, 359, 1}, {45, 720.5, 0.5, 44.5},
    };
    for (const Case &c : cases) {
        TVojHouseDrawPage page;
        page.BaseAngle = c.Base;
        page.SetAngle(c.A);
        EXPECT_NEAR(page.NowAngle, c.Now, 1e-9) << c.Base << " " << c.A;
        EXPECT_NEAR(page.Chart.Rotation, c.Rotation, 1e-9) << c.Base << " " << c.A;
    }
}

// A new chart starts at half the page's smaller side and cannot be scaled below a fifth of it.
TEST(HouseDrawPageTest, ScaleStopsAtAFifthOfTheSmallerSide)
{
    struct Case
    {
        QSize Photo;
        double Min, Start;
    };
    // Without a photo the sizes are those of a page 1000 units on its smaller side: 200 and 500.
    // For 1500 by 900 the 900 counts, giving 180 and 450. For 333 by 1000 a fifth is 66.6, rounded
    // to a minimum of 67, while the starting half stays unrounded at 166.5.
    const Case cases[] = {{QSize(), 200, 500}, {QSize(1500, 900), 180, 450}, {QSize(333, 1000), 67, 166.5}};
    for (const Case &c : cases) {
        TVojHouseDrawPage page;
        page.SetBackground(c.Photo.isEmpty() ? QImage() : HouseDrawPhoto(c.Photo.width(), c.Photo.height()));
        EXPECT_EQ(page.MinSize(), c.Min);
        EXPECT_EQ(page.Chart.Bounds, QRectF(0, 0, c.Start, c.Start));
        // Scaling works about the centre, so the centre is taken before the chart shrinks and must
        // be the same afterwards, even when the minimum cuts the step short.
        const QPointF centre = page.Chart.Bounds.center();
        // The step is far larger than the chart in each case, so only the lower limit can decide
        // the resulting size.
        page.ScaleChart(-100000);
        EXPECT_EQ(page.Chart.Bounds.size(), QSizeF(c.Min, c.Min));
        EXPECT_EQ(page.Chart.Bounds.center(), centre);
    }
}

// The page goes through its saved bytes, not just through the stored object, so that writing and
// parsing are covered too.
TEST(HouseDrawPageTest, StoredFormKeepsBackgroundPlacementAndAngle)
{
    TVojHouseDrawPage page;
    page.SetBackground(HouseDrawPhoto(640, 480));
    page.BaseAngle = 30;
    // With base 30 this turns the chart by 30 - 212.25 = -182.25, kept as 177.75. The fractions
    // here and in the move below would reveal a stored form that rounds to whole numbers.
    page.SetAngle(212.25);
    page.MoveChart(QPointF(101.5, 37));
    page.ScaleChart(60);
    page.SetChartOpacity(0.35);
    const TVojDrawPage loaded = TVojDrawPage::Load(page.ToStored().Save());
    TVojHouseDrawPage back;
    // The receiving page gets the same base before FromStored, since the angle and the chart's
    // turn only agree with each other relative to that base.
    back.BaseAngle = 30;
    back.FromStored(loaded);
    EXPECT_EQ(back.Background, page.Background);
    EXPECT_EQ(back.Chart.Bounds, page.Chart.Bounds);
    EXPECT_DOUBLE_EQ(back.Chart.Rotation, page.Chart.Rotation);
    EXPECT_DOUBLE_EQ(back.Chart.Opacity, 0.35);
    EXPECT_DOUBLE_EQ(back.NowAngle, 212.25);
    // The chart's picture is handed to Render each time and is not part of the page, so the same
    // drawing is given to both sides. QImage compares the pixels, which catches a placement error
    // the field checks above would miss.
    EXPECT_EQ(back.Render(HouseDrawChart()), page.Render(HouseDrawChart()));
}

TEST(HouseDrawPageTest, DamagedStoredPagesAreRefused)
{
    const QByteArray head = R"({"format":"VojDraw","version":1,)";
    // The header is valid and each body closes the JSON properly, so it is the value itself that
    // gets refused: an opacity above 1, one below 0, text that is not base64, and a number where
    // the background text belongs.
    const char *const bodies[] = {
        R"("shapes":[{"kind":"picture","opacity":1.5}]})",
        R"("shapes":[{"kind":"picture","opacity":-0.1}]})",
        R"("background":"@@not base64@@"})",
        R"("background":12})",
    };
    for (const char *body : bodies)
        EXPECT_THROW(TVojDrawPage::Load(head + body), EVojDrawFormatError) << body;
    // Base64 that is no picture is refused by the page, not shown blank.
    const TVojDrawPage notPicture = TVojDrawPage::Load(head + R"("background":"aGVsbG8="})");
    TVojHouseDrawPage page;
    // Load has accepted this page, because its base64 is well formed. The refusal comes at the
    // second stage, when FromStored has to make a picture of the bytes.
    EXPECT_THROW(page.FromStored(notPicture), EVojDrawFormatError);
}

// Gives each test a stored person with a stored house, and opens the drawing frame on them. Pages
// are kept by record key, so both records need real keys before a page can be stored.
class HouseDrawTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        soft->UseBirDB = true;
        // While this is 8 the page and its angle belong to the house record. The Qi Men test
        // changes it to 2 after SetUp, and they then belong to another record.
        soft->NowVojSoft = 8;
        TMyData person;
        person.Assign(soft->MyData());
        person.NameSrc = QStringLiteral("屋主");
        // The person is stored first and its key kept in the current data, because the house
        // below, and the Qi Men record in its own test, are stored under that key.
        soft->MyData().Key = soft->VojDB->MyDataToDB(person, true, soft->SysOp->LastBirGroup);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on records
        // without a key.
        ASSERT_GT(soft->MyData().Key, 0);
        TMyHouse &house = soft->VojHouse->MyHouse();
        house.Init();
        house.ItemText = QStringLiteral("河景宅");
        house.Angle = 135;
        soft->VojHouse->AccHouse();
        house.Key = soft->MyHouseToDB(house, soft->MyData().Key, true);
        ASSERT_GT(house.Key, 0);
    }
    // Opens a frame as a calling screen would, with the base angle and the chart picture filled in
    // before ShowFrame. A page stored earlier for the same record comes back on opening, which the
    // tests that open a second frame rely on.
    std::unique_ptr<THouseDrawFrame> Open(double Base)
    {
        auto frame = std::make_unique<THouseDrawFrame>();
        frame->BaseAngle = Base;
        frame->HouseBitmap = HouseDrawChart();
        frame->isO = true;
        frame->ShowFrame(QString(), [this](QObject *) { ++closes; });
        frame->resize(600, 700);
        return frame;
    }
    // Arranges a page the way a user would: photo, drag, wheel, turn.
    void Arrange(THouseDrawFrame &Frame)
    {
        // Half of the photo's smaller side, 600, makes the chart 300 by 300 before it is moved and
        // scaled.
        Frame.SetPhoto(HouseDrawPhoto(800, 600), false);
        Frame.Page.MoveChart(QPointF(150, 80));
        Frame.WheelStep(240, Qt::NoModifier);
        // A notch is 120 and turns by one degree against its sign, so fifteen notches forward take
        // 135 down to 120.
        Frame.WheelStep(120 * 15, Qt::ControlModifier);
        // Each notch fades by 5 percent, so six back bring the opacity from 100 to 70.
        Frame.WheelStep(-120 * 6, Qt::ShiftModifier);
    }
    // Counts the calls of the frame's closing callback, which tells a page that was really left
    // from one that stayed open to ask or report.
    int closes = 0;
};

// The same wheel does three things by modifier key: none scales the chart, Ctrl turns it and Shift
// fades it.
TEST_F(HouseDrawTest, WheelScalesTurnsAndFades)
{
    auto frame = Open(135);
    ASSERT_EQ(frame->Page.NowAngle, 135); // the record's angle
    EXPECT_EQ(frame->Page.Chart.Rotation, 0);
    frame->WheelStep(120, Qt::NoModifier);
    // One notch adds 20 to the 500 wide chart about its centre at 250, so 10 goes on each side and
    // the top left moves to -10.
    EXPECT_EQ(frame->Page.Chart.Bounds, QRectF(-10, -10, 520, 520));
    frame->WheelStep(-240, Qt::ControlModifier);
    EXPECT_EQ(frame->Page.NowAngle, 137);
    // 135 - 137 is -2, kept as 358.
    EXPECT_EQ(frame->Page.Chart.Rotation, 358);
    EXPECT_EQ(frame->SeatText->text(), QStringLiteral("▼137.00°▼"));
    // Turning the page also writes the angle into the house record held in memory, without the
    // page being stored.
    EXPECT_FLOAT_EQ(soft->VojHouse->MyHouse().HouseAngle, 137);
    frame->WheelStep(-120 * 4, Qt::ShiftModifier);
    EXPECT_EQ(frame->HouseOpacityTrackBar->value(), 80);
    EXPECT_DOUBLE_EQ(frame->Page.Chart.Opacity, 0.8);
    // Forty notches would add 200 percent to the 80, so this shows the opacity stopping at full.
    frame->WheelStep(120 * 40, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(frame->Page.Chart.Opacity, 1.0);
    // The one-degree buttons wrap at north.
    frame->SetAngle(359);
    frame->IncAngleSB->click();
    EXPECT_EQ(frame->Page.NowAngle, 0);
    frame->DecAngleSB->click();
    EXPECT_EQ(frame->Page.NowAngle, 359);
    // This button sets 180 outright. Turning by a half from 359 would have given 179.
    frame->Angle180SB->click();
    EXPECT_EQ(frame->Page.NowAngle, 180);
    // Returns to the angle the page opened at, whatever turns came between.
    frame->RestoreAngleSB->click();
    EXPECT_EQ(frame->Page.NowAngle, 135);
}

TEST_F(HouseDrawTest, StoredPageComesBackWithItsPixels)
{
    auto frame = Open(135);
    Arrange(*frame);
    const double angle = frame->Page.NowAngle;
    // The checks on the reopened page mean something only if the angle has moved away from the
    // opening 135, so the test stops here otherwise.
    ASSERT_EQ(angle, 120);
    const QImage before = frame->PagePicture();
    testpics::Save(frame.get(), QStringLiteral("house_draw_photo"));
    ASSERT_TRUE(frame->StoreHouseDraw());
    EXPECT_FALSE(frame->HouseDrawModify);

    // Another showing, after the house record's angle moved elsewhere: the
    // page keeps its own.
    soft->VojHouse->MyHouse().HouseAngle = 3;
    auto again = Open(135);
    EXPECT_EQ(again->Page.NowAngle, angle);
    EXPECT_EQ(again->Page.Chart.Bounds, frame->Page.Chart.Bounds);
    EXPECT_DOUBLE_EQ(again->Page.Chart.Rotation, frame->Page.Chart.Rotation);
    EXPECT_EQ(again->HouseOpacityTrackBar->value(), 70);
    EXPECT_EQ(again->PagePicture(), before);

    // A new chart picture shows in the stored place.
    again->HouseBitmap.fill(Qt::black);
    // Only the chart's place is stored. The picture is read from HouseBitmap at the time the page
    // is drawn, so a chart changed later shows without storing the page again.
    EXPECT_NE(again->PagePicture(), before);
}

// With the Qi Men record in use, the page is stored under that record's key and carries its angle
// itself.
TEST_F(HouseDrawTest, QiMenPageKeepsItsOwnAngle)
{
    soft->NowVojSoft = 2;
    TMyCMDJ &cmdj = soft->VojCMDJ->MyCMDJ();
    cmdj.Key = soft->MyCMDJToDB(cmdj, soft->MyData().Key, true);
    ASSERT_GT(cmdj.Key, 0);
    // An angle used nowhere else in this test, so that any write to the house record by the turn
    // or the store shows.
    soft->VojHouse->MyHouse().HouseAngle = 11;
    auto frame = Open(135);
    frame->SetAngle(250);
    ASSERT_TRUE(frame->StoreHouseDraw());
    EXPECT_FLOAT_EQ(soft->VojHouse->MyHouse().HouseAngle, 11); // the house record is not the page's
    auto again = Open(135);
    EXPECT_EQ(again->Page.NowAngle, 250);
    // The house record's page is a different one: still none stored.
    EXPECT_EQ(soft->DBToHouseDraw(soft->VojHouse->MyHouse().Key, QStringLiteral("BirHouse"), QStringLiteral("bDraw")),
              nullptr);
}

TEST_F(HouseDrawTest, TheOutputMenuOffersThePictureAndPrint)
{
    auto frame = Open(135);
    EXPECT_EQ(frame->DecAngleSB->property("SignText").toString(), QStringLiteral("➖1°"));
    EXPECT_EQ(frame->IncAngleSB->property("SignText").toString(), QStringLiteral("➕1°"));
    // isHidden reads the widget's own hidden state, so the check does not depend on the frame
    // really being visible on a screen.
    ASSERT_FALSE(frame->PageView->ObjSelection->isHidden());
    testpics::Save(frame.get(), QStringLiteral("house-draw-page"));
    frame->ShareSB->click();
    TMenuFrame *menu = frame->MenuFrame.Frame();
    ASSERT_TRUE(menu && menu->IsAttached());
    EXPECT_EQ(menu->MenuAry, (QStringList{Translate("SaveMp"), Translate("Print")}));
    // The id is the entry's index in the menu list above, which is why it can be passed straight
    // to the item click below.
    EXPECT_EQ(frame->PrintMenuID, 1);
    testpics::Save(form.get(), QStringLiteral("house-draw-output-menu"));
    // The selection is let go first: the page is pictured without handles.
    EXPECT_TRUE(frame->PageView->ObjSelection->isHidden());
    menu->MenuListViewItemClickEx(frame->PrintMenuID, false);
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    QStringList shown;
    // The message is searched for among all the labels, so the test does not depend on which label
    // of the dialog carries it.
    for (const QLabel *label : frame->MessageDlgFrame->findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(Translate("PrintMpDlg"))) << shown.join(u'|').toStdString();
    frame->MessageDlgFrame->CancelButton->click();
    // A turn after that selects the chart again, which is what turns.
    frame->IncAngleSB->click();
    EXPECT_TRUE(frame->PageView->Selected());
    EXPECT_FALSE(frame->PageView->ObjSelection->isHidden());
}

// Leaving a changed page asks first, and Yes both stores and closes. Renew asks as well, and
// throws away the photo together with the arrangement.
TEST_F(HouseDrawTest, LeavingAsksAndRenewClears)
{
    auto frame = Open(135);
    Arrange(*frame);
    frame->CancelButtonClick();
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    frame->MessageDlgFrame->YesButton->click();
    EXPECT_EQ(closes, 1);
    auto stored =
        soft->DBToHouseDraw(soft->VojHouse->MyHouse().Key, QStringLiteral("BirHouse"), QStringLiteral("bDraw"));
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->Background.isEmpty());

    // Renew: no background, the chart back in the top left quarter.
    WaitForRelease();
    auto again = Open(135);
    // The photo must have come back from storage, or the Renew below would have nothing to clear.
    ASSERT_FALSE(again->Page.Background.isNull());
    again->RenewSB->click();
    ASSERT_TRUE(again->MessageDlgFrame && again->MessageDlgFrame->IsAttached());
    again->MessageDlgFrame->OkButton->click();
    EXPECT_TRUE(again->Page.Background.isNull());
    // Half of the 1000 units of a page without a photo. With the 800 by 600 photo still counted it
    // would be 300.
    EXPECT_EQ(again->Page.Chart.Bounds, QRectF(0, 0, 500, 500));
}

// Yes must not close the page when the store fails, because the arrangement would be lost with it.
TEST_F(HouseDrawTest, YesWithAFailedSaveKeepsThePageAndSaysWhy)
{
    auto frame = Open(135);
    Arrange(*frame);
    const QRectF arranged = frame->Page.Chart.Bounds;
    // The record database refuses every write.
    soft->VojDB->VojBirDB()->Exec(QStringLiteral("PRAGMA query_only = ON"));
    frame->CancelButtonClick();
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    frame->MessageDlgFrame->YesButton->click();
    // Writing is allowed again right after the click, so the refusal covers just that one save.
    // The checks that follow only look at what the failure left behind.
    soft->VojDB->VojBirDB()->Exec(QStringLiteral("PRAGMA query_only = OFF"));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(frame->IsAttached());
    EXPECT_TRUE(frame->HouseDrawModify);
    EXPECT_EQ(frame->Page.Chart.Bounds, arranged);
    ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached());
    // Only the fixed beginning is compared. The reason comes after the line break and is worded by
    // the database.
    EXPECT_TRUE(frame->MessageBoxFrame->CaptionLabel->text().startsWith(QStringLiteral("儲存檔案錯誤！\n")));
    EXPECT_EQ(soft->DBToHouseDraw(soft->VojHouse->MyHouse().Key, QStringLiteral("BirHouse"), QStringLiteral("bDraw")),
              nullptr);
    frame->MessageBoxFrame->OkButtonClick();
    WaitForRelease();
    // The same answer once the database writes again: stored and closed.
    frame->CancelButtonClick();
    frame->MessageDlgFrame->YesButton->click();
    EXPECT_EQ(closes, 1);
    EXPECT_NE(soft->DBToHouseDraw(soft->VojHouse->MyHouse().Key, QStringLiteral("BirHouse"), QStringLiteral("bDraw")),
              nullptr);
}

// A picked photo passes through the crop frame before it becomes the background, and the page then
// takes the photo's size.
TEST_F(HouseDrawTest, PhotoGoesThroughTheCropFrame)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("house.png"));
    ASSERT_TRUE(HouseDrawPhoto(900, 500).save(photo));
    auto frame = Open(135);
    // A missing file returns false and leaves the page without a background.
    EXPECT_FALSE(frame->LoadPhoto(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_TRUE(frame->Page.Background.isNull());
    ASSERT_TRUE(frame->LoadPhoto(photo));
    ASSERT_TRUE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    frame->PhotoEditFrame->CancelButton->click(); // cancelled: the whole photo
    EXPECT_EQ(frame->Page.PageSize(), QSizeF(900, 500));
    // A fifth of the smaller side, 500.
    EXPECT_EQ(frame->Page.MinSize(), 100);
}

// A text file named as a picture, chosen for the photo, is told by its name;
// the background stays as it was and no crop frame opens.
TEST_F(HouseDrawTest, AnUnreadablePhotoFileIsToldAndKeepsTheBackground)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("notes.jpg"));
    ASSERT_TRUE(testpics::WriteTextAsPicture(bad));
    auto frame = Open(135);
    EXPECT_FALSE(frame->LoadPhoto(bad));
    ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached());
    // The message names the file without its folder.
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(),
              QStringLiteral("「notes.jpg」不是可讀取的圖檔，相片未變更。"));
    EXPECT_FALSE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    EXPECT_TRUE(frame->Page.Background.isNull());
}

namespace {
// Sends one left button event straight to the widget. sendEvent returns after the widget has
// handled it, so the result can be checked on the next line.
void HouseDrawMouse(QWidget *Widget, QEvent::Type Type, const QPointF &At)
{
    // On release the button is no longer among those held down, as Qt reports it for a real mouse.
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(Type, At, Widget->mapToGlobal(At), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(Widget, &event);
}

// Moves by way of the halfway point, so the widget sees a drag in progress and not a single jump
// to the end.
void HouseDrawDrag(QWidget *Widget, const QPointF &From, const QPointF &To)
{
    HouseDrawMouse(Widget, QEvent::MouseButtonPress, From);
    HouseDrawMouse(Widget, QEvent::MouseMove, (From + To) / 2);
    HouseDrawMouse(Widget, QEvent::MouseMove, To);
    HouseDrawMouse(Widget, QEvent::MouseButtonRelease, To);
}
} // namespace

TEST_F(HouseDrawTest, GrabHandlesSizeTheChartAndThePageZoomsPansAndFits)
{
    auto frame = Open(135);
    // Lets the pending layout and resize events run first, since the scale and the handle
    // positions measured below depend on the view's final size.
    QCoreApplication::processEvents();
    THouseDrawView &view = *frame->PageView;
    TVojSelection &selection = *view.ObjSelection;
    // The fresh page shows the chart selected, the page fitted.
    ASSERT_TRUE(view.Selected());
    EXPECT_FALSE(selection.isHidden());
    EXPECT_EQ(view.Zoom(), 1);
    // Pixels of the view per page unit. At 0.5, for example, a drag of 60 pixels is worth 120
    // units.
    const double s = view.Scale();
    const QRectF chart = frame->Page.Chart.Bounds;
    EXPECT_NEAR(selection.BoundsRect().width(), chart.width() * s, 0.01);
    // The bottom right handle, dragged out by 60 pixels, grows the round
    // chart by as much in page units, keeping it round.
    const QPointF reach = selection.BoundsRect().topLeft() - QPointF(selection.geometry().topLeft());
    // The handle's rectangle counts from the top left of the selection box, while mouse events
    // count from that of the widget, which reaches beyond the box. Adding the distance between the
    // two corners gives the point to press.
    const QPointF handle = selection.HandleRect(TVojSelection::TGrabHandle::RightBottom).center() + reach;
    // Cleared so that the check after the drag proves that the drag itself marks the page as
    // changed.
    frame->HouseDrawModify = false;
    HouseDrawDrag(&selection, handle, handle + QPointF(60, 60));
    EXPECT_NEAR(frame->Page.Chart.Bounds.width(), chart.width() + 60 / s, 1);
    EXPECT_NEAR(frame->Page.Chart.Bounds.height(), frame->Page.Chart.Bounds.width(), 0.5);
    // The corner opposite the handle stays put. The next drag counts on it: the handle is then at
    // its old place plus 60 pixels in the widget's own coordinates.
    EXPECT_EQ(frame->Page.Chart.Bounds.topLeft(), chart.topLeft());
    EXPECT_TRUE(frame->HouseDrawModify);
    // Never below a fifth of the page.
    HouseDrawDrag(&selection, handle + QPointF(60, 60), QPointF(2, 2) + reach);
    EXPECT_NEAR(frame->Page.Chart.Bounds.width(), frame->Page.MinSize(), 1);
    testpics::Save(frame.get(), QStringLiteral("house-draw-handles"));

    // The wheel off the chart zooms the page about the pointer.
    const QPointF at = view.ToView(QPointF(800, 800));
    // Remembers which page point lies under the pointer, because zooming must leave that same
    // point there.
    const QPointF under = view.ToPage(at);
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    // 240 is two notches of 1.25 each, together 1.5625.
    EXPECT_NEAR(view.Zoom(), 1.25 * 1.25, 1e-9);
    EXPECT_NEAR(view.ToPage(at).x(), under.x(), 1e-6);
    EXPECT_NEAR(view.ToPage(at).y(), under.y(), 1e-6);
    EXPECT_NEAR(frame->Page.Chart.Bounds.width(), frame->Page.MinSize(), 1); // the chart kept its size
    // A drag on the page lets the chart go and pans, never past the page's edge.
    const QPointF offset = view.Offset();
    HouseDrawDrag(&view, at, at + QPointF(30, 20));
    EXPECT_FALSE(view.Selected());
    EXPECT_TRUE(selection.isHidden());
    // The page follows the pointer pixel for pixel. Zooming about a point far to the lower right
    // has left it shifted up and left, so there is room for 30 by 20 before its edge is reached.
    EXPECT_EQ(view.Offset(), offset + QPointF(30, 20));
    HouseDrawDrag(&view, at, at + QPointF(5000, 5000));
    // Offset 0, 0 puts the page's top left corner at the view's, and a longer drag cannot pull it
    // further in.
    EXPECT_EQ(view.Offset(), QPointF(0, 0));
    testpics::Save(frame.get(), QStringLiteral("house-draw-zoomed"));
    // "整頁" shows the whole page again; a tap on the chart selects it.
    frame->FullPageSB->click();
    EXPECT_EQ(view.Zoom(), 1);
    // Press and release at one point make a tap. The point is worked out after the page is fitted
    // again, as the zoom changes where the chart lies in the view.
    HouseDrawMouse(&view, QEvent::MouseButtonPress, view.ToView(frame->Page.Chart.Bounds.center()));
    HouseDrawMouse(&view, QEvent::MouseButtonRelease, view.ToView(frame->Page.Chart.Bounds.center()));
    EXPECT_TRUE(view.Selected());
}

TEST_F(HouseDrawTest, TheAngleOffersTheSeventyTwoLinesTheMountainsAndTypedAngles)
{
    auto frame = Open(135);
    // Opens the angle menu by a release on the seat text and picks an entry. An ASSERT in here
    // leaves only the lambda, so the test itself would go on.
    const auto choose = [&](int Index) {
        HouseDrawMouse(frame->SeatText, QEvent::MouseButtonRelease, QPointF(2, 2));
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        EXPECT_EQ(frame->MenuFrame->MenuAll, 3); // four entries
        frame->MenuFrame->MenuListViewItemClickEx(Index, false);
    };
    struct TListCase
    {
        int Item, Count, Entry;
        double Angle;
    };
    // The 72 lines: the centre line of 子 is north; mountain 7 is 卯.
    for (const TListCase &c : {TListCase{0, 72, 4, 0}, TListCase{1, 24, 7, 90}}) {
        SCOPED_TRACE(c.Item);
        choose(c.Item);
        EXPECT_EQ(frame->SeatCB->count(), c.Count);
        // The signal is emitted directly, as a user's choice would do it. Setting the current
        // index from code does not send activated.
        frame->SeatCB->activated(c.Entry);
        // Seventy-two lines lie 5 degrees apart, and entry 4 at 0 puts the first at 340.
        // Twenty-four mountains lie 15 apart, and entry 7 at 90 puts the first at 345.
        EXPECT_NEAR(frame->Page.NowAngle, c.Angle, 1e-9);
        WaitForRelease();
    }
    struct TTypedCase
    {
        int Item;
        const char *Shown, *Typed;
        double Seat;
    };
    // The order matters, as each query shows the angle the case before it left. Item 3 takes the
    // seat itself: 90 is shown and 33.5 typed. Item 2 takes the opposite direction: it shows 33.5
    // + 180 = 213.50, and a typed 90 makes the seat 270. Text that is no number gives 0.
    for (const TTypedCase &c : {TTypedCase{3, "90.00", "33.5", 33.5}, TTypedCase{2, "213.50", "90", 270},
                                TTypedCase{3, "270.00", "north", 0}}) {
        SCOPED_TRACE(c.Typed);
        choose(c.Item);
        auto *query = frame->findChild<QInputDialog *>(QStringLiteral("AngleQuery"));
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->textValue(), QString::fromLatin1(c.Shown));
        query->setTextValue(QString::fromLatin1(c.Typed));
        query->accept();
        EXPECT_NEAR(frame->Page.NowAngle, c.Seat, 1e-9);
        EXPECT_EQ(frame->SeatText->text(), QString::asprintf("▼%0.2f°▼", c.Seat));
        // Carries out deferred deletions now, so that the next findChild cannot come upon the
        // finished query still waiting to be deleted under the same name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WaitForRelease();
    }
}

// The plan and the luopan reach the page as 600 x 600 pictures at the
// drawing scale on a transparent ground, so that the photo shows around
// them; the chart on the screen keeps its colours and its turn.
TEST_F(HouseDrawTest, TheChartReachesThePageOnATransparentGround)
{
    THouseFrame house;
    form->resize(480, 800);
    soft->VojHouse->SetAngle(60);
    soft->VojHouse->AccHouse();
    for (const int view : {0, 1}) {
        SCOPED_TRACE(view);
        // 0 shows the plan and 1 the luopan. The index is the NowVojSoft value set in SetUp.
        soft->SysOp->LastMp[8] = view;
        house.ShowFrame(QString(), [](QObject *) {});
        ASSERT_NE(house.NowMp, nullptr);
        // The colours are noted before the chart is handed over, so the later checks can tell that
        // drawing it on a transparent ground left the one on the screen as it was.
        const TAlphaColor ground = house.NowMp->BackgroundColor();
        // Null for the plan, which skips the checks that only a luopan can meet.
        auto *luopan = qobject_cast<TVojMpHouseO *>(house.NowMp);
        const TAlphaColor face = luopan ? luopan->Color() : 0;
        house.HouseDrawFrameShow();
        ASSERT_TRUE(house.HouseDrawFrame && house.HouseDrawFrame->IsAttached());
        const QImage &picture = house.HouseDrawFrame->HouseBitmap;
        // At a screen scale of 1.5, for instance, the side is 900 pixels. The checks allow one
        // pixel for rounding.
        const int side = int(std::lround(600 * ScreenScale()));
        EXPECT_NEAR(picture.width(), side, 1);
        EXPECT_NEAR(picture.height(), side, 1);
        // A point by the corner must be fully transparent and the middle must not be, so an
        // entirely empty picture fails as well.
        EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
        EXPECT_GT(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 0);
        EXPECT_EQ(house.HouseDrawFrame->isO, view == 1);
        EXPECT_EQ(house.NowMp->BackgroundColor(), ground);
        if (luopan) {
            EXPECT_EQ(luopan->Color(), face);
            EXPECT_DOUBLE_EQ(luopan->Angle(), 60);
        }
        testpics::Save(house.HouseDrawFrame.Frame(),
                       luopan ? QStringLiteral("house-luopan-on-page") : QStringLiteral("house-plan-on-page"));
        // Leaving may or may not ask, so No is clicked only when the dialog is there. Both the
        // page and the house screen have to be closed before the loop shows the same house frame
        // again.
        house.HouseDrawFrame->CancelButtonClick();
        if (house.HouseDrawFrame->MessageDlgFrame && house.HouseDrawFrame->MessageDlgFrame->IsAttached())
            house.HouseDrawFrame->MessageDlgFrame->NoButton->click();
        WaitForRelease();
        house.CancelButtonClick();
        if (house.MessageDlgFrame && house.MessageDlgFrame->IsAttached())
            house.MessageDlgFrame->NoButton->click();
        WaitForRelease();
    }
}

TEST_F(HouseDrawTest, HouseScreenOpensThePageAndTheCompass)
{
    THouseFrame house;
    soft->SysOp->LastMp[8] = 0;
    house.ShowFrame(QString(), [](QObject *) {});
    house.HouseDrawFrameShow();
    ASSERT_TRUE(house.HouseDrawFrame && house.HouseDrawFrame->IsAttached());
    EXPECT_FALSE(house.HouseDrawFrame->HouseBitmap.isNull());
    house.HouseDrawFrame->CancelButtonClick();
    // Clicked without looking first, so the test relies on the page asking when it is left.
    house.HouseDrawFrame->MessageDlgFrame->NoButton->click();
    // The house stays marked as changed although the page was left with No.
    EXPECT_TRUE(house.HouseDataModify);

    house.MenuFrameShow(house.AngleSB);
    ASSERT_TRUE(house.MenuFrame && house.MenuFrame->IsAttached());
    house.MenuFrame->MenuListViewItemClickEx(4, false);
    ASSERT_TRUE(house.CompassFrame && house.CompassFrame->IsAttached());
    house.CompassFrame->TypedAngle(false, QStringLiteral("200"));
    house.CompassFrame->AutoMode = false;
    house.CompassFrame->OkButton->click();
    // With false the typed 200 becomes the seat itself, not its opposite 20, and OK carries it
    // from the compass to the house in place of the 135 from SetUp.
    EXPECT_NEAR(house.SeatAngle(), 200, 1e-6);
}

} // namespace
