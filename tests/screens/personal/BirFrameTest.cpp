// Birth-data entry: what OK and Cancel do to the core object's record, the
// luck start age, the good hour, the groups, the photo menu and the date
// search inside the dialog.
#include "PersonalFixture.h"
#include "screens/chart/VojSearchTexts.h"
#include "support/ContrastWalk.h"
#include "support/EnglishForms.h"
#include "support/Pictures.h"
#include "support/ToastChecks.h"

#include "foundation/platform/VojWorkPools.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmFG4s.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMyBg.h"
#include "screens/personal/FrmMyFGs.h"
#include "screens/house/FrmHouseDraw.h"
#include "shell/settings/FrmSysOp.h"
#include "shell/settings/VojOpPages.h"
#include "controls/style/VojCalloutRectangle.h"

#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"
#include "shell/dialogs/FrmPhotoEdit.h"
#include "shell/dialogs/FrmTree.h"
#include "shell/html/FrmDates.h"

#include "controls/style/VojControlHelpers.h"
#include "controls/style/VojTreeViewHelper.h"
#include "core/db/VojDBSoft.h"
#include "core/settings/VojSysOp.h"
#include "engines/fate/VojFate.h"
#include "foundation/platform/VojFolders.h"
#include "foundation/text/VojFuncFiles.h"
#include "support/Pictures.h"
#include "support/TextFit.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class BirFrameTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        TMyData &core = soft->MyData();
        core.NameSrc = QStringLiteral("王小明");
        core.Sex = 1;
        core.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        core.MyBgSUS = {1, 2, 3, 4, 0};
        core.MyBgLayout = QStringLiteral("正官");
        core.MyBgDU = 5;
        core.TagList = QStringList{QStringLiteral("g2")};
        frame = std::make_unique<TBirFrame>();
    }
    void TearDown() override
    {
        frame.reset();
        PersonalTest::TearDown();
    }
    void Show(bool IsNew, bool UseFG)
    {
        frame->ShowFrame(
            "", [this](QObject *) { ++closes; }, IsNew, UseFG);
    }
    // A 60x40 blue picture chosen from the entry's photo menu.
    void ChooseBluePhoto()
    {
        const QString good = UserFolder() + "face.png";
        QImage face(60, 40, QImage::Format_RGB32);
        face.fill(Qt::blue);
        ASSERT_TRUE(face.save(good));
        frame->OpenDialog1 = [good] { return good; };
        frame->CameraButton->click();
        frame->ImageCB->hidePopup();
        emit frame->ImageCB->activated(frame->PhotoMenuID);
    }
    std::unique_ptr<TBirFrame> frame;
    int closes = 0;
};

TEST_F(BirFrameTest, CancelChangesNeitherTheRecordNorItsPersonSettings)
{
    const TMyData before(soft->MyData());
    Show(false, false);
    EXPECT_EQ(frame->NameEdit->text(), "王小明");
    EXPECT_TRUE(frame->SexSB1->isChecked());
    frame->NameEdit->setText("李四");
    frame->SexSB0->click();
    frame->HourGoodChk->setChecked(true); // also moves the hour and fixes the start age
    frame->MyBgDuCB->setCurrentIndex(9);
    frame->CancelButton->click();
    EXPECT_EQ(frame->ModalResult, mrCancel);
    EXPECT_FALSE(frame->ChangeInput);
    EXPECT_EQ(closes, 1);
    const TMyData &after = soft->MyData();
    EXPECT_EQ(after.NameSrc, before.NameSrc);
    EXPECT_EQ(after.Sex, before.Sex);
    EXPECT_EQ(after.HourGood, before.HourGood);
    EXPECT_DOUBLE_EQ(after.FateDate().InputDateTime(), before.FateDate().InputDateTime());
    EXPECT_EQ(after.MyBgSUS, before.MyBgSUS);
    EXPECT_EQ(after.MyBgLayout, before.MyBgLayout);
    EXPECT_EQ(after.MyBgDU, before.MyBgDU);
    EXPECT_EQ(after.TagList, before.TagList);
    EXPECT_EQ(after.GetDataXML(), before.GetDataXML());
}

// The roles button opens the favourable-element dialog on the record being
// edited: it starts from the record's own roles, its defaults clear them in
// the dialog's record only (the button says "無" again), and OK alone hands
// them to the core object's record.
TEST_F(BirFrameTest, RolesButtonEditsTheDialogsRecordAndDefaultsSayNoneAgain)
{
    Show(false, false);
    EXPECT_TRUE(frame->SetMyBgSUSButton->text().startsWith(QStringLiteral("有")));
    frame->SetMyBgSUSButton->click();
    TMyBgFrame *roles = frame->MyBgFrame.Frame();
    ASSERT_TRUE(roles && roles->IsAttached());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(roles->MyBgSUSCB[std::size_t(r)]->currentIndex(), soft->MyData().MyBgSUS[std::size_t(r)]) << r;
    roles->DefButton->click();
    EXPECT_TRUE(frame->SetMyBgSUSButton->text().startsWith(QStringLiteral("無")));
    EXPECT_EQ(soft->MyData().MyBgSUS[0], 1) << "the core record waits for OK";
    EXPECT_EQ(soft->MyData().MyBgLayout, QStringLiteral("正官"));
    WaitForRelease();
    frame->OkButton->click();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(soft->MyData().MyBgSUS[std::size_t(r)], -1) << r;
    EXPECT_TRUE(soft->MyData().MyBgLayout.isEmpty());
}

TEST_F(BirFrameTest, OkCopiesTheEditedRecordIntoTheCoreObject)
{
    Show(false, false);
    EXPECT_EQ(frame->MyBgDuCB->count(), 15);
    EXPECT_EQ(frame->MyBgDuCB->itemText(0), "自動");
    EXPECT_EQ(frame->MyBgDuCB->currentIndex(), 6); // start age 5
    frame->NameEdit->setText("李四");
    frame->SurNameCB->setCurrentIndex(1);
    frame->SexSB0->click();
    EXPECT_EQ(soft->SysOp->LastInputSex, 0);
    frame->DatesFrame->VojDate_->SetHour(8);
    frame->MyBgDuCB->setCurrentIndex(3);
    frame->OkButton->click();
    EXPECT_EQ(frame->ModalResult, mrOk);
    const TMyData &core = soft->MyData();
    EXPECT_EQ(core.NameSrc, "李四");
    EXPECT_EQ(core.SurName, 2);
    EXPECT_EQ(core.Sex, 0);
    EXPECT_EQ(core.FateDate().Hour(), 8);
    EXPECT_EQ(core.MyBgDU, 2);
    EXPECT_EQ(core.MyBgLayout, "正官"); // settings not touched are kept
}

TEST_F(BirFrameTest, NewPillarRecordOnAutoGetsStartAgeOneShownAndWritten)
{
    Show(true, true);
    EXPECT_FALSE(frame->BirLayout2->isHidden());
    EXPECT_EQ(frame->ChangeInputButton->text(), "改用輸入日期");
    EXPECT_TRUE(frame->TimeZoneButton->isHidden());
    EXPECT_FALSE(frame->FGToDateRectangle->isHidden());
    EXPECT_EQ(frame->MyBgDuCB->currentIndex(), 2);
    EXPECT_EQ(frame->MyBgDuButton->text(), "1歲起運");
    frame->MyBgDuCB->setCurrentIndex(0);
    frame->OkButton->click();
    EXPECT_EQ(soft->MyData().MyBgDU, 1);
    EXPECT_TRUE(soft->MyData().UseFG);
    EXPECT_TRUE(soft->MyData().NameSrc.isEmpty());

    frame->Detach();
    Show(true, false);
    EXPECT_EQ(frame->ChangeInputButton->text(), "改用自訂四柱日期");
    frame->ChangeInputButton->click();
    EXPECT_EQ(frame->ModalResult, mrCancel);
    EXPECT_TRUE(frame->ChangeInput);
}

TEST_F(BirFrameTest, GoodHourMovesTheHourToMidnightAndFixesTheComputedStartAge)
{
    soft->MyData().MyBgDU = -1;
    Show(false, false);
    EXPECT_EQ(frame->MyBgDuButton->text(), "無訂起運");
    frame->HourGoodChk->setChecked(true);
    EXPECT_TRUE(frame->DatesFrame->HourCB->isHidden());
    EXPECT_EQ(frame->VojFateTemp->MyData->FateDate().Hour(), 0);
    EXPECT_EQ(frame->VojFateTemp->MyData->FateDate().Minute(), 0);
    ASSERT_TRUE(frame->MessageBoxFrame);
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
    frame->VojFateTemp->AccFate();
    const int age = frame->VojFateTemp->BigAge;
    EXPECT_EQ(frame->MyBgDuCB->currentIndex(), age + 1);
    frame->HourGoodChk->setChecked(false);
    EXPECT_FALSE(frame->DatesFrame->HourCB->isHidden());
    EXPECT_EQ(frame->MyBgDuCB->currentIndex(), 0);
}

TEST_F(BirFrameTest, TrueSolarTimeShowsAndKeepsTheClockAsEntered)
{
    soft->SysOp->LastInputDateType = 1; // solar fields
    TVojDate &date = soft->MyData().FateDate();
    date.SetVojDate(1, 1990, 6, 15, 14, 30, 0, 0);
    date.SetUseDateType(TUseDateType::TrueSun);
    const double entered = date.InputDateTime();
    ASSERT_NE(date.Minute(), 30) << "the working clock is the adjusted one";
    Show(false, false);
    TDatesFrame *dates = frame->DatesFrame;
    EXPECT_EQ(dates->HourLabel->text(), "14");
    EXPECT_EQ(dates->MinuteLabel->text(), "30");
    frame->OkButton->click();
    EXPECT_NEAR(soft->MyData().FateDate().InputDateTime(), entered, 1e-9); // a re-save never shifts the birth
    EXPECT_EQ(soft->MyData().FateDate().UseDateType(), TUseDateType::TrueSun);

    // A minute typed over it is taken as typed.
    Show(false, false);
    dates->DigitClick(dates->SB[4]);
    dates->DigitClick(dates->SB[5]);
    dates->FieldClick(dates->MinuteSB);
    EXPECT_EQ(dates->MinuteLabel->text(), "45");
    EXPECT_EQ(dates->HourLabel->text(), "14");
    frame->OkButton->click();
    EXPECT_NEAR(soft->MyData().FateDate().InputDateTime(), entered + 15.0 / 1440, 1e-7);
}

TEST_F(BirFrameTest, AYearOutsideTheCalendarIsRefusedWithItsRange)
{
    soft->SysOp->LastInputDateType = 1;
    Show(false, false);
    TDatesFrame *dates = frame->DatesFrame;
    const QString year = dates->YearLabel->text();
    for (const char *typed : {"9999", "3001", "0"}) {
        SCOPED_TRACE(typed);
        for (const QChar c : QString::fromLatin1(typed))
            dates->DigitClick(dates->SB[c.digitValue()]);
        dates->FieldClick(dates->YearSB);
        EXPECT_EQ(dates->YearLabel->text(), year);
        ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->isVisible());
        EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), "年份須在 1 至 3000 之間！");
        frame->MessageBoxFrame->OkButton->click();
        QTest::qWait(120);
    }
    for (const QChar c : QStringLiteral("3000"))
        dates->DigitClick(dates->SB[c.digitValue()]);
    dates->FieldClick(dates->YearSB);
    EXPECT_EQ(dates->YearLabel->text(), "3000");
}

TEST_F(BirFrameTest, AnImpossibleDayHourOrMinuteIsRefusedAndNothingOfItSaved)
{
    soft->SysOp->LastInputDateType = 1;
    Show(false, false); // 1984-02-04 23:30
    TDatesFrame *dates = frame->DatesFrame;
    const double entered = soft->MyData().FateDate().InputDateTime();
    struct Case
    {
        const char *Typed;
        QToolButton *TDatesFrame::*Field;
        const char *Message;
    };
    for (const Case &c : {Case{"30", &TDatesFrame::DaySB, "這個月的日須在 1 至 29 之間！"},
                          Case{"25", &TDatesFrame::HourSB, "時須在 0 至 23 之間！"},
                          Case{"61", &TDatesFrame::MinuteSB, "分須在 0 至 59 之間！"}}) {
        SCOPED_TRACE(c.Typed);
        for (const QChar ch : QString::fromLatin1(c.Typed))
            dates->DigitClick(dates->SB[ch.digitValue()]);
        dates->FieldClick(dates->*c.Field);
        ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->isVisible());
        EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), QString::fromUtf8(c.Message));
        if (c.Field == &TDatesFrame::DaySB)
            testpics::Save(form.get(), QStringLiteral("birth-entry-day-refused"));
        frame->MessageBoxFrame->OkButton->click();
        QTest::qWait(120);
    }
    EXPECT_EQ(dates->DayLabel->text(), "4");
    EXPECT_EQ(dates->HourLabel->text(), "23");
    EXPECT_EQ(dates->MinuteLabel->text(), "30");
    frame->OkButton->click();
    EXPECT_EQ(soft->MyData().FateDate().InputDateTime(), entered);
}

TEST_F(BirFrameTest, TheNameFieldTakesWhatTheChartsShowAndSaysSo)
{
    Show(false, false);
    EXPECT_EQ(frame->NameLengthLabel->text(), "3/20 字");
    frame->NameEdit->setText(QString(40, QChar(u'名')));
    EXPECT_EQ(frame->NameEdit->text().size(), TBirFrame::NameMaxLength);
    EXPECT_EQ(frame->NameLengthLabel->text(), "20/20 字");
    EXPECT_TRUE(frame->NameLengthLabel->isVisibleTo(frame.get()));
    // Characters as the reader counts them: an emoji (two UTF-16 units, or
    // a joined family of seven) is one, and a long paste is cut after the
    // twentieth of them, never inside one.
    const QString family = QStringLiteral("👨‍👩‍👧");
    const struct
    {
        QString Typed, Kept, Count;
    } names[] = {
        {QStringLiteral("王😀明🐉"), QStringLiteral("王😀明🐉"), QStringLiteral("4/20 字")},
        {family + QStringLiteral("林"), family + QStringLiteral("林"), QStringLiteral("2/20 字")},
        {QString(19, QChar(u'名')) + QStringLiteral("🐉🐉"), QString(19, QChar(u'名')) + QStringLiteral("🐉"),
         QStringLiteral("20/20 字")},
    };
    for (const auto &n : names) {
        frame->NameEdit->clear();
        frame->NameEdit->insert(n.Typed); // as typing or pasting it does
        EXPECT_EQ(frame->NameEdit->text(), n.Kept);
        EXPECT_EQ(frame->NameLengthLabel->text(), n.Count);
    }
    frame->CancelButton->click();
    // A longer name stored before is shown and kept whole.
    soft->MyData().NameSrc = QString(30, QChar(u'長'));
    Show(false, false);
    EXPECT_EQ(frame->NameEdit->text(), soft->MyData().NameSrc);
    frame->OkButton->click();
    EXPECT_EQ(soft->MyData().NameSrc.size(), 30);
}

TEST_F(BirFrameTest, CheckedGroupsBecomeTagsWithoutTheAllGroup)
{
    QFile groups(UserFolder() + QLatin1String(BirGroupFileName));
    ASSERT_TRUE(groups.open(QIODevice::WriteOnly));
    // The file's own form: UTF-16 little-endian with a byte-order mark.
    QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<BirGroup>\n");
    for (int g = 1; g <= 8; ++g)
        text += QStringLiteral(" <%1 Name=\"G%1\" Last=\"0\"/>\n").arg(g);
    text += QStringLiteral("</BirGroup>\n");
    groups.write("\xFF\xFE", 2);
    groups.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    groups.close();
    soft->SysOp->UseBirTag = 1;
    Show(false, false);
    frame->TagButton->click();
    ASSERT_TRUE(frame->TreeFrame);
    QTreeWidget *tree = frame->TreeFrame->TreeView1;
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked); // "g2" of the record
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const int tag = ItemTag(*it);
        (*it)->setCheckState(0, tag == 1 || tag == 3 || tag == 7 ? Qt::Checked : Qt::Unchecked);
    }
    frame->TreeFrame->OkButton->click();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_EQ(frame->VojFateTemp->MyData->TagList, (QStringList{"g3", "g7"}));

    // Nothing checked but the all group: no tags, and a message.
    frame->TagButton->click();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        (*it)->setCheckState(0, ItemTag(*it) == 1 ? Qt::Checked : Qt::Unchecked);
    frame->TreeFrame->OkButton->click();
    EXPECT_TRUE(frame->VojFateTemp->MyData->TagList.isEmpty());
    ASSERT_TRUE(frame->MessageBoxFrame);
    EXPECT_TRUE(frame->MessageBoxFrame->IsAttached());
}

// The very first tap on the photo button, right after a new entry shows
// (its name field holding the focus), opens the photo menu, under the
// button; so does the next one.
TEST_F(BirFrameTest, FirstTapOnThePhotoButtonOpensItsMenu)
{
    Show(true, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->CameraButton->isVisible());
    for (int tap = 1; tap <= 2; ++tap) {
        QTest::mouseClick(frame->CameraButton, Qt::LeftButton);
        for (int i = 0; i < 20 && !frame->ImageCB->view()->isVisible(); ++i)
            QTest::qWait(20);
        ASSERT_TRUE(frame->ImageCB->view()->isVisible()) << "tap " << tap;
        const QRect button(frame->CameraButton->mapToGlobal(QPoint(0, 0)), frame->CameraButton->size());
        const QWidget *menu = frame->ImageCB->view()->window();
        EXPECT_GE(menu->geometry().top() + 2, button.top()) << "tap " << tap;
        EXPECT_EQ(frame->ImageCB->count(), 1);
        frame->ImageCB->hidePopup();
        QCoreApplication::processEvents();
    }
}

// The photo menu's rows grow with the interface font scale; its text keeps
// the interface font, which the scale has grown already.
TEST_F(BirFrameTest, ThePhotoMenuGrowsItsRowsNotItsTextAgain)
{
    soft->SysOp->FontScale = 1.3f;
    Show(true, false);
    QCoreApplication::processEvents();
    QTest::mouseClick(frame->CameraButton, Qt::LeftButton);
    for (int i = 0; i < 20 && !frame->ImageCB->view()->isVisible(); ++i)
        QTest::qWait(20);
    ASSERT_TRUE(frame->ImageCB->view()->isVisible());
    EXPECT_EQ(DropDownItemHeight(frame->ImageCB), 57);
    EXPECT_EQ(frame->ImageCB->view()->font().pointSizeF(), frame->ImageCB->font().pointSizeF());
    testpics::SaveSideBySide({testpics::Grab(frame.get()), testpics::Grab(frame->ImageCB->view()->window())},
                             QStringLiteral("birth-entry-photo-menu-font-scale-1.3"));
    frame->ImageCB->hidePopup();
}

// Saving the photo where no file can be written says so, naming the file;
// a cancelled save panel says nothing.
TEST_F(BirFrameTest, APhotoThatCannotBeSavedIsTold)
{
    Show(false, false);
    QImage photo(30, 40, QImage::Format_ARGB32);
    photo.fill(Qt::blue);
    frame->VojFateTemp->MyData->Photo = photo;
    const QString chosen = UserFolder() + QStringLiteral("photo");
    ASSERT_TRUE(QDir().mkpath(chosen + QStringLiteral(".png"))); // a folder in the file's place
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "unwritable");
        SetSavePanel([&chosen, cancelled](const QString &) { return cancelled ? QString() : chosen; });
        frame->CameraButton->click();
        frame->ImageCB->hidePopup();
        ASSERT_GE(frame->SaveMpMenuID, 0);
        emit frame->ImageCB->activated(frame->SaveMpMenuID);
        const bool told = frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached();
        EXPECT_EQ(told, !cancelled);
        if (told) {
            EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(),
                      QStringLiteral("儲存檔案錯誤！\n") + QDir::toNativeSeparators(chosen + QStringLiteral(".png")));
            frame->MessageBoxFrame->OkButton->click();
            WaitForRelease();
        }
        EXPECT_EQ(frame->VojFateTemp->MyData->Photo.size(), photo.size()) << "the photo stays";
    }
    SetSavePanel({});
}

TEST_F(BirFrameTest, PhotoMenuOffersOnlyChoosingWithoutAPhotoAndRefusesAnUnreadableFile)
{
    Show(false, false);
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    EXPECT_EQ(frame->ImageCB->count(), 1);
    EXPECT_EQ(frame->ImageCB->itemText(0), "選取相片");
    EXPECT_EQ(frame->PhotoDelMenuID, -999);

    const QString bad = UserFolder() + "not-a-picture.png";
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    frame->OpenDialog1 = [bad] { return bad; };
    emit frame->ImageCB->activated(frame->PhotoMenuID);
    EXPECT_TRUE(frame->VojFateTemp->MyData->Photo.isNull());

    const QString good = UserFolder() + "face.png";
    QImage face(40, 50, QImage::Format_RGB32);
    face.fill(Qt::red);
    ASSERT_TRUE(face.save(good));
    frame->OpenDialog1 = [good] { return good; };
    emit frame->ImageCB->activated(frame->PhotoMenuID);
    EXPECT_EQ(frame->VojFateTemp->MyData->Photo.size(), QSize(40, 50));
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    EXPECT_EQ(frame->ImageCB->count(), 4);
    EXPECT_EQ(frame->ImageCB->itemText(frame->PhotoEditMenuID), "編輯相片");

    // The editor works on the record's photo; the entry's panel waits hidden.
    emit frame->ImageCB->activated(frame->PhotoEditMenuID);
    ASSERT_TRUE(frame->PhotoEditFrame);
    EXPECT_TRUE(frame->DialogPanel->isHidden());
    EXPECT_EQ(frame->PhotoEditFrame->PhotoBitmap, &frame->VojFateTemp->MyData->Photo);
    frame->PhotoEditFrame->RatioSBClick(QStringLiteral("1:1"));
    frame->PhotoEditFrame->OkButtonClick();
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    const QSize cropped = frame->VojFateTemp->MyData->Photo.size();
    EXPECT_NEAR(cropped.width(), 40, 1) << "a square as wide as the photo";
    EXPECT_NEAR(cropped.height(), 40, 1);
}

// A file that is no picture, chosen from the photo menu, is told by its name
// and leaves the record's photo as it was.
TEST_F(BirFrameTest, AnUnreadablePictureFileIsToldAndKeepsThePhoto)
{
    QImage face(30, 20, QImage::Format_RGB32);
    face.fill(Qt::green);
    soft->MyData().Photo = face;
    Show(false, false);
    const QString bad = UserFolder() + "notes.png";
    ASSERT_TRUE(testpics::WriteTextAsPicture(bad));
    frame->OpenDialog1 = [bad] { return bad; };
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    emit frame->ImageCB->activated(frame->PhotoMenuID);
    ASSERT_TRUE(frame->MessageBoxFrame && frame->MessageBoxFrame->IsAttached());
    EXPECT_EQ(frame->MessageBoxFrame->CaptionLabel->text(), "「notes.png」不是可讀取的圖檔，相片未變更。");
    EXPECT_EQ(frame->VojFateTemp->MyData->Photo, face);
    EXPECT_EQ(closes, 0);
}

// The editor opened from the entry's photo menu takes Esc while it shows:
// the editor alone closes, the entry stays open with its photo as it was.
TEST_F(BirFrameTest, EscOnThePhotoEditorClosesOnlyTheEditor)
{
    Show(false, false);
    ChooseBluePhoto();
    ASSERT_EQ(frame->VojFateTemp->MyData->Photo.size(), QSize(60, 40));

    // The photo menu's list keeps the keyboard in this offscreen world; a
    // user's tap on its item gives it back to the form.
    const auto press = [this](Qt::Key Key) {
        QTest::keyPress(form->window()->windowHandle(), Key);
        QCoreApplication::processEvents();
        QTest::keyRelease(form->window()->windowHandle(), Key);
        QCoreApplication::processEvents();
    };
    const auto openEditor = [this] {
        frame->CameraButton->click();
        frame->ImageCB->hidePopup();
        emit frame->ImageCB->activated(frame->PhotoEditMenuID);
        WaitForRelease(); // the photo menu's list is gone before a key is pressed
        ASSERT_TRUE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    };
    openEditor();
    frame->PhotoEditFrame->RatioSBClick(QStringLiteral("1:1"));
    press(Qt::Key_Escape);
    WaitForRelease();
    EXPECT_FALSE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    EXPECT_TRUE(frame->IsAttached());
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(frame->VojFateTemp->MyData->Photo.size(), QSize(60, 40));
}

// Return on the editor's OK, opened from the entry's photo menu: the crop is
// kept and the entry under it neither closes nor saves on the same key.
TEST_F(BirFrameTest, ReturnOnThePhotoEditorsOkKeepsTheCropAndTheEntryOpen)
{
    Show(false, false);
    ChooseBluePhoto();
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    emit frame->ImageCB->activated(frame->PhotoEditMenuID);
    WaitForRelease(); // the photo menu's list is gone before a key is pressed
    // The closed list gives the keyboard back to the program's window, as
    // the window system does on a user's tap (offscreen it keeps it).
    form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    ASSERT_TRUE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    TPhotoEditFrame *editor = frame->PhotoEditFrame.Frame();
    editor->RatioSBClick(QStringLiteral("1:1"));
    editor->OkButton->setFocus(); // as a user tabs to it
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->OkButton->hasFocus());
    QTest::keyPress(form->window()->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyRelease(form->window()->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    WaitForRelease();
    EXPECT_FALSE(frame->PhotoEditFrame && frame->PhotoEditFrame->IsAttached());
    EXPECT_EQ(frame->VojFateTemp->MyData->Photo.size(), QSize(40, 40)) << "the square crop is kept";
    EXPECT_TRUE(frame->IsAttached());
    EXPECT_FALSE(frame->DialogPanel->isHidden());
    EXPECT_EQ(closes, 0) << "the entry under the editor saw the Return";
}

// The editor as each of its openers shows it (the entry's photo menu, the
// house drawing's chosen photo, the settings' logo menu), in each delivered
// style and language: its texts whole and of the one language, the ratio
// bubble's buttons inside it.
TEST_F(BirFrameTest, ThePhotoEditorReadsWholeFromEachOpener)
{
    form->resize(1366, 768);
    QImage face(300, 200, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    const QString file = UserFolder() + "house.png";
    ASSERT_TRUE(face.save(file));
    std::unique_ptr<THouseDrawFrame> house;
    std::unique_ptr<TSysOpFrame> settings;
    struct TOpener
    {
        const char *Name;
        std::function<TPhotoEditFrame *()> Open;
    };
    const TOpener openers[] = {
        {"birth-entry",
         [&]() -> TPhotoEditFrame * {
             soft->MyData().Photo = face;
             frame = std::make_unique<TBirFrame>();
             Show(false, false);
             frame->CameraButton->click();
             frame->ImageCB->hidePopup();
             emit frame->ImageCB->activated(frame->PhotoEditMenuID);
             return frame->PhotoEditFrame.Frame();
         }},
        {"house-drawing",
         [&]() -> TPhotoEditFrame * {
             house = std::make_unique<THouseDrawFrame>();
             house->HouseBitmap = face;
             house->isO = true;
             house->ShowFrame(QString(), [](QObject *) {});
             return house->LoadPhoto(file) ? house->PhotoEditFrame.Frame() : nullptr;
         }},
        {"settings-logo",
         [&]() -> TPhotoEditFrame * {
             soft->SysOp->MpMark = face;
             settings = std::make_unique<TSysOpFrame>();
             settings->ShowFrame(
                 Translate(QStringLiteral("Option")), [](QObject *) {}, 0, SysOpStr(), 0xFFFFFF00, false);
             QCoreApplication::processEvents();
             const int row = settings->RowOf(QStringLiteral("MpMark"));
             if (row < 0)
                 return nullptr;
             settings->OpListView->setCurrentRow(row);
             settings->OpListViewItemClickEx(row);
             settings->ImageCB->hidePopup();
             emit settings->ImageCB->activated(settings->PhotoEditMenuID);
             return settings->PhotoEditFrame.Frame();
         }},
    };
    QStringList faults;
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        for (const TOpener &opener : openers) {
            const QString where = Tag + QLatin1Char(' ') + QLatin1String(opener.Name);
            TPhotoEditFrame *editor = opener.Open();
            WaitForRelease();
            ASSERT_TRUE(editor && editor->IsAttached()) << where.toStdString();
            QCoreApplication::processEvents();
            for (const QString &line : textfit::NotWhole(form.get()))
                faults << where + ": " + line;
            editor->RatioButton->click();
            QCoreApplication::processEvents();
            for (QToolButton *ratio : editor->RatioCalloutRectangle->findChildren<QToolButton *>())
                if (!editor->RatioCalloutRectangle->contentsRect().contains(ratio->geometry()))
                    faults << where + ": ratio button outside its bubble " + ratio->text();
            for (const QString &line : textfit::NotWhole(form.get()))
                faults << where + " ratios: " + line;
            if (Tag.endsWith(QStringLiteral("-en"))) {
                for (QAbstractButton *b : editor->findChildren<QAbstractButton *>())
                    if (b->isVisible() && b->text().contains(han))
                        faults << where + ": Chinese on " + b->objectName() + " " + b->text();
                if (editor->CaptionLabel->text().contains(han))
                    faults << where + ": caption " + editor->CaptionLabel->text();
            }
            testpics::Save(form.get(), QStringLiteral("photo/%1-photo-editor-ratios-%2").arg(opener.Name, Tag));
            editor->RatioBackRectangle->hide();
            testpics::Save(form.get(), QStringLiteral("photo/%1-photo-editor-%2").arg(opener.Name, Tag));
            editor->CancelButton->click();
            WaitForRelease();
            frame.reset();
            house.reset();
            settings.reset();
            WaitForRelease();
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The chooser the photo menu opens lists every picture the program can
// read, not every file of the folder.
TEST_F(BirFrameTest, PhotoChooserOffersThePictureKindsItCanRead)
{
    Show(false, false);
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    QStringList filters;
    QTimer::singleShot(0, [&filters] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        filters = chooser->nameFilters();
        chooser->reject();
    });
    emit frame->ImageCB->activated(frame->PhotoMenuID);
    ASSERT_EQ(filters.size(), 1);
    for (const char *kind : {"*.png", "*.jpg", "*.jpeg", "*.bmp"})
        EXPECT_TRUE(filters.front().split(QRegularExpression(QStringLiteral("[ ()]"))).contains(QLatin1String(kind)))
            << kind << " in " << filters.front().toStdString();
    EXPECT_TRUE(frame->VojFateTemp->MyData->Photo.isNull()) << "a closed chooser changes nothing";
}

// In English the photo menu, its delete question and the place dialog's
// caption read as the birth entry's word list has them.
TEST_F(BirFrameTest, PhotoMenuQuestionAndPlaceCaptionReadTheirEnglishWords)
{
    englishforms::TEnglishScope english;
    soft->SysOp->LangID = LangEN;
    soft->MyData().Photo = QImage(40, 50, QImage::Format_RGB32);
    soft->MyData().Photo.fill(Qt::red);
    Show(false, false);
    frame->CameraButton->click();
    frame->ImageCB->hidePopup();
    QStringList items;
    for (int i = 0; i < frame->ImageCB->count(); ++i)
        items << frame->ImageCB->itemText(i);
    EXPECT_EQ(items, (QStringList{"Select Photo", "Edit Photo", "Save Image", "Delete Photo"}));
    emit frame->ImageCB->activated(frame->PhotoDelMenuID);
    ASSERT_TRUE(frame->MessageDlgFrame && frame->MessageDlgFrame->IsAttached());
    EXPECT_EQ(frame->MessageDlgFrame->CaptionLabel->text(), QStringLiteral("Delete photo?"));
    frame->MessageDlgFrame->CancelButtonClick();
    WaitForRelease();
    frame->TimeZoneButton->click();
    ASSERT_TRUE(frame->LLFrame && frame->LLFrame->IsAttached());
    EXPECT_EQ(frame->LLFrame->CaptionLabel->text(), QStringLiteral("Birthplace timezone"));
}

TEST_F(BirFrameTest, DateSearchListsTheMomentsAndTakingOneMakesADateRecord)
{
    TVojDate birth(soft->MyData().FateDate(), false);
    Show(true, true);
    TMyData &edited = *frame->VojFateTemp->MyData;
    for (int p = 0; p < 4; ++p)
        frame->MyFGsFrame->FG4sFrame->SetPillarValue(p, birth.P4[p].FG(), false);
    frame->YearStartCB->setCurrentText("1900");
    frame->YearEndCB->setCurrentText("2100");
    frame->FGToDateButton->click();
    EXPECT_TRUE(frame->FGToDateButton->isHidden());
    EXPECT_FALSE(frame->FindStopButton->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!frame->SearchRunning() && !frame->FGToDateButton->isHidden(), 60000);
    EXPECT_EQ(soft->SysOp->FindYearStart, 1900);
    EXPECT_EQ(soft->SysOp->FindYearEnd, 2100);
    EXPECT_TRUE(frame->FindStopButton->isHidden());
    ASSERT_GE(frame->FGToDateListView->count(), 1);
    EXPECT_FALSE(frame->FGToDateListView->isHidden());
    EXPECT_EQ(edited.MyBgDU, -1);
    QListWidgetItem *hit = nullptr;
    for (int i = 0; i < frame->FGToDateListView->count(); ++i)
        if (frame->FGToDateListView->item(i)->text().contains("1984"))
            hit = frame->FGToDateListView->item(i);
    ASSERT_NE(hit, nullptr);
    emit frame->FGToDateListView->itemClicked(hit);
    EXPECT_FALSE(edited.UseFG);
    EXPECT_EQ(edited.FateDate().Year(), 1984);
    EXPECT_EQ(edited.FateDate().P4[PillarHour].FG(), birth.P4[PillarHour].FG());
    // A pillar changed afterwards makes it a pillar record again.
    frame->MyFGsFrame->FG4sFrame->SetPillarValue(3, birth.P4[3].FG(), false);
    EXPECT_TRUE(edited.UseFG);
    EXPECT_TRUE(frame->FGToDateListView->isHidden());
}

// The hits read in the interface's language: in Chinese the lunar date and
// hour with their unit words over the solar date; in English the lunar
// date, its hour in pinyin and the solar date in the settings' order.
TEST_F(BirFrameTest, DateSearchRowsReadInTheInterfacesLanguage)
{
    const struct
    {
        bool English;
        const char *Lunar, *Solar;
    } cases[] = {{false, "03 日 01 月 1984 年 子時", "04 日 02 月 1984 年"},
                 {true, "Lunar 1984/1/3 (Zi)", "04/02/1984"}};
    soft->SysOp->SetDateFormat(2, QStringLiteral("/")); // day, month, year
    for (const auto &c : cases) {
        SCOPED_TRACE(c.English ? "English" : "Chinese");
        std::unique_ptr<englishforms::TEnglishScope> english;
        if (c.English) {
            english = std::make_unique<englishforms::TEnglishScope>();
            GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
        }
        form->resize(1366, 768);
        frame = std::make_unique<TBirFrame>(); // in the language of the moment
        TVojDate birth(soft->MyData().FateDate(), false);
        Show(true, true);
        for (int p = 0; p < 4; ++p)
            frame->MyFGsFrame->FG4sFrame->SetPillarValue(p, birth.P4[p].FG(), false);
        frame->YearStartCB->setCurrentText("1900");
        frame->YearEndCB->setCurrentText("2000");
        frame->FGToDateButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!frame->SearchRunning() && !frame->FGToDateButton->isHidden(), 60000);
        QStringList rows;
        for (int i = 0; i < frame->FGToDateListView->count(); ++i)
            rows << frame->FGToDateListView->item(i)->text();
        EXPECT_TRUE(rows.contains(QString::fromUtf8(c.Lunar) + QLatin1Char('\n') + QString::fromUtf8(c.Solar)))
            << englishforms::Lines(rows);
        if (c.English) {
            EXPECT_TRUE(englishforms::MixedTexts(rows).isEmpty()) << englishforms::Lines(rows);
        }
        testpics::Save(form.get(), QStringLiteral("birth-entry-date-search-") + (c.English ? "en" : "tw"));
        frame->CancelButton->click();
        WaitForRelease();
    }
}

TEST_F(BirFrameTest, StopEndsTheSearchAndTheFinishStepStillRuns)
{
    Show(true, true);
    frame->YearStartCB->setCurrentText("1");
    frame->YearEndCB->setCurrentText("3000");
    frame->FGToDateButton->click();
    frame->FindStopButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!frame->SearchRunning() && !frame->FGToDateButton->isHidden(), 20000);
    EXPECT_TRUE(frame->ProgressBar1->isHidden());
    EXPECT_LT(frame->ProgressBar1->value(), 3000);
}

// Stopped part-way, the date search's closing toast says, below the count,
// the last year it searched; a search run whole says only the count.
TEST_F(BirFrameTest, AStoppedDateSearchSaysTheLastYearItSearched)
{
    TVojDate birth(soft->MyData().FateDate(), false);
    form->resize(800, 600);
    Show(true, true);
    for (int p = 0; p < 4; ++p)
        frame->MyFGsFrame->FG4sFrame->SetPillarValue(p, birth.P4[p].FG(), false);
    frame->YearStartCB->setCurrentText("1");
    frame->YearEndCB->setCurrentText("3000");
    // A busy machine: the search's task waits for the one worker while the
    // user stops it, so it searches its first year only.
    QThreadPool *pool = SearchPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore busy;
    const QFuture<void> other = QtConcurrent::run(pool, [&busy] { busy.acquire(); });
    frame->FGToDateButton->click();
    frame->FindStopButton->click();
    busy.release();
    QTRY_VERIFY_WITH_TIMEOUT(!frame->SearchRunning() && !frame->FGToDateButton->isHidden(), 20000);
    pool->setMaxThreadCount(threads);
    const int count = frame->FGToDateListView->count();
    const QString found =
        count > 0 ? Translate(QStringLiteral("FGToDate")).replace(QStringLiteral("%d"), QString::number(count))
                  : Translate(QStringLiteral("NoFGToDate"));
    int year = 0;
    for (const QString &toast : Toasts())
        for (int y = 1; y < 3000 && !year; ++y)
            if (toast == found + QLatin1Char('\n') + SearchStoppedText(QString::number(y)))
                year = y;
    EXPECT_EQ(year, 1) << Toasts().join(QStringLiteral(" | ")).toStdString();
    for (int i = 0; i < count; ++i) {
        TVojDate hit(false);
        hit.SetInputDateTime(frame->FGToDateListView->item(i)->data(Qt::UserRole + 1).toDouble());
        EXPECT_LE(hit.Year(), year + 1) << i; // a year's window reaches into the next
    }
    // Over the entry, the toast leaves its controls and the list free.
    const QStringList covered = toastchecks::Covered(form.get());
    EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
    testpics::Save(form.get(), QStringLiteral("toast-date-search-stopped-800x600"));

    frame->YearStartCB->setCurrentText("1980");
    frame->YearEndCB->setCurrentText("1990");
    frame->FGToDateButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(!frame->SearchRunning() && !frame->FGToDateButton->isHidden(), 60000);
    EXPECT_TRUE(
        Toasts().contains(Translate(QStringLiteral("FGToDate"))
                              .replace(QStringLiteral("%d"), QString::number(frame->FGToDateListView->count()))))
        << Toasts().join(QStringLiteral(" | ")).toStdString();
}

// Pictures of the dialog with both kinds of input and of the place picker.
TEST_F(BirFrameTest, Pictures)
{
    Show(false, false);
    testpics::Save(form.get(), "screens-personal-birth-entry-date");
    // On this phone-sized window the date panel's hour list is a known
    // exception; the laptop walk holds the entry's lists whole.
    EXPECT_TRUE(textfit::NotWhole(form.get(), textfit::PhoneHourList).isEmpty())
        << textfit::NotWholeLines(form.get(), textfit::PhoneHourList);
    frame->TimeZoneButton->click();
    testpics::Save(form.get(), "screens-personal-place-picker");
    EXPECT_TRUE(textfit::NotWhole(form.get(), textfit::PhoneHourList).isEmpty())
        << textfit::NotWholeLines(form.get(), textfit::PhoneHourList);
    frame->LLFrame->CancelButton->click();
    WaitForRelease();
    frame->CancelButton->click();
    WaitForRelease();
    Show(true, true);
    testpics::Save(form.get(), "screens-personal-birth-entry-pillars");
    EXPECT_TRUE(textfit::NotWhole(form.get(), textfit::PhoneHourList).isEmpty())
        << textfit::NotWholeLines(form.get(), textfit::PhoneHourList);
    EXPECT_TRUE(frame->IsAttached());
}

// A name of the longest length the field takes shows whole in it, in either
// language and style, on a laptop's screen.
TEST_F(BirFrameTest, TheNameFieldShowsANameOfTheLongestLength)
{
    form->resize(1366, 768);
    QStringList hidden;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        frame = std::make_unique<TBirFrame>();
        Show(false, false);
        QCoreApplication::processEvents();
        for (const QString &name : {QStringLiteral("Alexandra Richardson")}) {
            ASSERT_EQ(name.size(), TBirFrame::NameMaxLength);
            frame->NameEdit->setText(name);
            const QRect room = frame->NameEdit->contentsRect().marginsRemoved(frame->NameEdit->textMargins());
            const int need = frame->NameEdit->fontMetrics().horizontalAdvance(name) + 4; // the entry's inner margins
            if (need > room.width())
                hidden << QStringLiteral("%1 %2: needs %3, has %4").arg(Tag, name).arg(need).arg(room.width());
        }
        testpics::Save(form.get(), QStringLiteral("birth-entry-long-name-") + Tag);
        frame->CancelButton->click();
        WaitForRelease();
    });
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join(QLatin1Char('\n')).toStdString();
}

// An emoji in a name draws as the emoji, from the colour emoji font, not as
// a box or a stray glyph of the field's own font.
TEST_F(BirFrameTest, AnEmojiInTheNameDrawsAsItself)
{
    form->resize(1366, 768);
    Show(false, false);
    const QString dragon = QStringLiteral("王🐉");
    frame->NameEdit->setText(dragon);
    QCoreApplication::processEvents();
    // The families the field draws with cover the dragon.
    const QStringList families = frame->NameEdit->font().families();
    bool covered = false;
    for (const QString &family : families.isEmpty() ? QStringList{frame->NameEdit->font().family()} : families)
        covered = covered || (QFontDatabase::families().contains(family) &&
                              QRawFont::fromFont(QFont(family)).supportsCharacter(0x1F409u));
    EXPECT_TRUE(covered) << families.join(QLatin1Char(',')).toStdString();
    // The dragon itself is drawn in colour.
    const QImage field = frame->NameEdit->grab().toImage();
    // Inside the frame of the field, right of the first character.
    const QRect inner = frame->NameEdit->contentsRect().adjusted(3, 3, -3, -3);
    const QRect at(inner.left() + frame->NameEdit->fontMetrics().horizontalAdvance(QStringLiteral("王")), inner.top(),
                   frame->NameEdit->fontMetrics().horizontalAdvance(QStringLiteral("🐉")) + 4, inner.height());
    int coloured = 0;
    for (int y = at.top(); y <= at.bottom(); ++y)
        for (int x = at.left(); x <= at.right() && x < field.width(); ++x) {
            const QColor c = field.pixelColor(x, y);
            coloured += c.saturation() > 80 && c.value() > 60;
        }
    EXPECT_GT(coloured, 20);
    testpics::Save(form.get(), QStringLiteral("place/birth-entry-dragon-name"));
    testpics::Save(field.scaled(field.size() * 4), QStringLiteral("place/birth-entry-dragon-name-field"));
}

} // namespace
