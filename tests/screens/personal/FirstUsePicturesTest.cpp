// What a new user meets first, in traditional Chinese and in English, at
// 1024x768 and 1400x900: the statement page, the birth entry, the place
// picker and a chart's menu show every text whole, and the birth entry's
// last line is on screen.
#include "PersonalFixture.h"

#include "support/TestEnv.h"
#include "support/EnglishForms.h"
#include "support/TextFit.h"
#include "support/ContrastWalk.h"

#include "screens/personal/FrmBir.h"
#include "screens/chart/FrmLL.h"
#include "screens/personal/FrmMpFate.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/html/VojFrameBars.h"
#include "shell/main/FrmAgree.h"

#include "controls/style/VojContrastStyle.h"
#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleManager.h"
#include "foundation/graphics/VojBitmapHelper.h"

#include "calendar/zone/VojTimeZone.h"
#include "engines/base/VojMyData.h"
#include "foundation/lang/AppLangStr.h"
#include "foundation/widgets/VojLangWidgetTexts.h"
#include "support/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QListWidget>
#include <QToolButton>

namespace {

struct TScene
{
    int Lang;
    QSize Size;
    QString Tag() const
    {
        return QStringLiteral("%1-%2x%3").arg(Lang == LangEN ? "en" : "tw").arg(Size.width()).arg(Size.height());
    }
};

const TScene Scenes[] = {{LangTW, {1024, 768}}, {LangTW, {1400, 900}}, {LangEN, {1024, 768}}, {LangEN, {1400, 900}}};

class FirstUsePicturesTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        InstallLangWidgetTexts();
        savedPath = GlobalLang->FormPath();
        GlobalLang->SetFormPath(testenv::SourceDir() + QStringLiteral("/data/lang/"));
    }
    void TearDown() override
    {
        GlobalLang->SetFormPath(savedPath);
        GlobalLang->SetLangID(LangTW);
        PersonalTest::TearDown();
    }
    void Enter(const TScene &Scene)
    {
        GlobalLang->SetLangID(Scene.Lang);
        form->resize(Scene.Size);
        QCoreApplication::processEvents();
    }
    void Picture(const QString &Name, const TScene &Scene)
    {
        testpics::Save(form.get(), QStringLiteral("%1-%2").arg(Name, Scene.Tag()));
    }

    QString savedPath;
};

TEST_F(FirstUsePicturesTest, StatementPageShowsItsWordedButtonsWhole)
{
    for (const TScene &scene : Scenes) {
        SCOPED_TRACE(scene.Tag().toStdString());
        Enter(scene);
        TAgreeFrame frame(form.get());
        frame.ShowFrame(
            QString(), [](QObject *) {}, QStringLiteral("<p>statement</p>"));
        QTest::qWait(300);
        // The worded buttons lie inside their bar, their words on show.
        for (const QWidget *button :
             {static_cast<QWidget *>(frame.OkButton), static_cast<QWidget *>(frame.CancelButton)})
            EXPECT_TRUE(frame.TopToolBar->rect().contains(button->geometry()))
                << button->y() << "+" << button->height();
        {
            const QStringList found = textfit::CutTexts(frame.TopToolBar);
            EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
        }
        Picture(QStringLiteral("statement"), scene);
    }
}

TEST_F(FirstUsePicturesTest, BirthEntryShowsItsLastLineAndWholeTexts)
{
    for (const TScene &scene : Scenes) {
        SCOPED_TRACE(scene.Tag().toStdString());
        Enter(scene);
        TBirFrame frame(form.get());
        frame.ShowFrame(
            QString(), [](QObject *) {}, true, false);
        QCoreApplication::processEvents();
        {
            const QStringList found = textfit::CutTexts(&frame);
            EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
        }
        // The last line (chart settings and good hours) lies inside the
        // window.
        const QRect last(frame.HourGoodChk->mapTo(form.get(), QPoint(0, 0)), frame.HourGoodChk->size());
        EXPECT_TRUE(form->rect().contains(last)) << last.y() << "+" << last.height();
        Picture(QStringLiteral("birth-entry"), scene);
    }
}

// The dark delivered style through the contrast style: the unticked box,
// the chosen sex and calendar stand out (a picture to look at; the colour
// pairs are held to 3:1 in the controls' tests).
TEST_F(FirstUsePicturesTest, BirthEntryInTheDarkStyle)
{
    const QPalette palette = QApplication::palette();
    const QFont font = QApplication::font();
    QStyle *kept = QApplication::style();
    const QString keptName = kept->name();
    QApplication::setStyle(new TVojContrastStyle);
    ASSERT_TRUE(TStyleManager::LoadActiveStyle(testenv::SourceDir() + QStringLiteral("/data/style/Android.fsf")));
    // As the main form does after loading a style.
    soft->IsStyleLight = IsLightColor(TAlphaColor(GetListViewBackgroundColor()));
    EXPECT_FALSE(soft->IsStyleLight);
    const TScene scene{LangEN, {1024, 768}};
    Enter(scene);
    {
        TBirFrame frame(form.get());
        frame.ShowFrame(
            QString(), [](QObject *) {}, true, false);
        frame.SexSB1->click();
        QCoreApplication::processEvents();
        Picture(QStringLiteral("birth-entry-dark"), scene);
    }
    soft->IsStyleLight = true;
    QApplication::setStyle(keptName);
    QApplication::setPalette(palette);
    QApplication::setFont(font);
}

TEST_F(FirstUsePicturesTest, PlacePickerShowsItsTextsWhole)
{
    for (const TScene &scene : Scenes) {
        SCOPED_TRACE(scene.Tag().toStdString());
        Enter(scene);
        TVojTimeZone zone;
        zone.Assign(*DefaultTimeZone);
        TLLFrame frame(form.get());
        frame.ShowFrame(
            Translate(QStringLiteral("BirTimeZone")), [](QObject *) {}, &zone, true);
        QCoreApplication::processEvents();
        {
            const QStringList found = textfit::CutTexts(&frame);
            EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
        }
        Picture(QStringLiteral("place-picker"), scene);
    }
}

// The place dialog as the birth entry's zone button opens it, in both
// styles and languages: its caption in the interface's language, every text
// whole (the latitude's "N (north)" too) and readable (the zone's name on
// the panel's ground).
TEST_F(FirstUsePicturesTest, PlaceDialogFromTheBirthEntryReadsInBothStylesAndLanguages)
{
    QStringList faint;
    contrastwalk::ForEachStyleAndLanguage([&](const QString &Tag) {
        SCOPED_TRACE(Tag.toStdString());
        form->resize(1024, 768);
        TBirFrame birth(form.get());
        birth.ShowFrame(
            QString(), [](QObject *) {}, true, false);
        QCoreApplication::processEvents();
        birth.TimeZoneButton->click();
        QCoreApplication::processEvents();
        TLLFrame *place = nullptr;
        for (TLLFrame *frame : form->findChildren<TLLFrame *>())
            if (frame->isVisible())
                place = frame;
        ASSERT_NE(place, nullptr);
        // The coordinates and the zone on show.
        place->UseTimeZoneChk->setChecked(true);
        QCoreApplication::processEvents();
        ASSERT_TRUE(place->LatitudeCB->isVisible());
        EXPECT_EQ(place->CaptionLabel->text(), Tag.endsWith(QLatin1String("-en"))
                                                   ? QStringLiteral("Birthplace timezone")
                                                   : QStringLiteral("出生地點時區"));
        const QStringList cut = textfit::CutTexts(place);
        EXPECT_TRUE(cut.isEmpty()) << englishforms::Lines(cut);
        for (const QString &line : contrastwalk::Faint(place))
            faint << Tag + QStringLiteral(": ") + line;
        testpics::Save(form.get(), QStringLiteral("place-") + Tag);
    });
    EXPECT_TRUE(faint.isEmpty()) << englishforms::Lines(faint);
}

TEST_F(FirstUsePicturesTest, ChartMenuIsAsWideAsItsLongestItem)
{
    soft->NowVojSoft = 1;
    soft->UseBirDB = true;
    soft->MyData().NameSrc = QStringLiteral("陳大文");
    soft->MyData().FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
    for (const TScene &scene : Scenes) {
        SCOPED_TRACE(scene.Tag().toStdString());
        Enter(scene);
        TMpFateFrame frame(form.get());
        frame.ShowFrame(QString(), [](QObject *) {});
        frame.BgMpSB->click(); // the pressed module button opens the chart menu
        ASSERT_TRUE(frame.MenuFrame && frame.MenuFrame->IsAttached());
        QCoreApplication::processEvents();
        {
            const QStringList found = textfit::CutTexts(frame.MenuFrame->MenuListView);
            EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
        }
        {
            const QStringList found = textfit::CutTexts(frame.TopToolBar);
            EXPECT_TRUE(found.isEmpty()) << englishforms::Lines(found);
        }
        Picture(QStringLiteral("chart-menu"), scene);
        frame.MenuFrame->FrameClick();
        WaitForRelease();
    }
}

} // namespace
