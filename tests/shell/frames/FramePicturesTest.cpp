// Pictures of the shared dialogs over a stand-in main form, for a person to
// look at (folder "pictures" beside the test program). Under a real window
// system (xcb, for instance Xvfb) the picture is a screenshot of the window.
#include "FrameHostFixture.h"

#include "shell/dialogs/FrmListView.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/dialogs/FrmMenuRow.h"
#include "shell/dialogs/FrmMessageBox.h"
#include "shell/dialogs/FrmMessageDlg.h"

#include "foundation/lang/VojLangWords.h"

#include "controls/style/VojImageDM.h"
#include "controls/style/VojStyleManager.h"
#include "support/TestEnv.h"
#include "support/Pictures.h"
#include "support/TextFit.h"

#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

class FramePicturesTest : public FrameHostTest
{
protected:
    void SetUp() override
    {
        FrameHostTest::SetUp();
        TStyleManager::LoadActiveStyle(testenv::SourceDir() + QStringLiteral("/data/style/Android.fsf"));
        InitImageDM();
        form->resize(360, 640);
        BuildStandIn();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        DoneImageDM();
        TStyleManager::SetActiveStyle(nullptr);
        QApplication::setPalette(QPalette());
        QApplication::setFont(QFont());
        FrameHostTest::TearDown();
    }

    // A title line and a grid of module tiles, like the main screen.
    void BuildStandIn()
    {
        form->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(form.get());
        auto *title = new QLabel(QStringLiteral("VojSoft"), form.get());
        QFont f = title->font();
        f.setPointSize(16);
        title->setFont(f);
        layout->addWidget(title);
        auto *grid = new QGridLayout();
        for (int i = 0; i < 12; ++i) {
            auto *tile = new QLabel(form.get());
            tile->setPixmap(QPixmap::fromImage(ImageDM->SoftImageList.Bitmap(i + 1))
                                .scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            tile->setAlignment(Qt::AlignCenter);
            grid->addWidget(tile, i / 3, i % 3);
        }
        layout->addLayout(grid, 1);
    }

    QImage Save(const QString &Name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(50);
        QPixmap shot;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            shot = form->screen()->grabWindow(form->winId());
        if (shot.isNull())
            shot = form->grab();
        testpics::Save(shot, Name);
        EXPECT_TRUE(textfit::NotWhole(form.get()).isEmpty()) << Name.toStdString() << ":\n"
                                                             << textfit::NotWholeLines(form.get());
        return shot.toImage();
    }
};

TEST_F(FramePicturesTest, MessageAndQuestion)
{
    TMessageBoxFrame message;
    message.ShowFrame(QStringLiteral("資料已儲存。"), {});
    EXPECT_FALSE(Save(QStringLiteral("frame_message")).isNull());
    message.OkButton->click();
    message.Detach();
    TMessageDlgFrame question;
    question.ShowFrame(QStringLiteral("要儲存變更的設定嗎？"), {}, mbYes | mbNo | mbCancel);
    EXPECT_FALSE(Save(QStringLiteral("frame_question")).isNull());
    question.CancelButton->click();
}

// The overwrite question in English with the focus on OK, as it shows, and
// confirmed with Return.
TEST_F(FramePicturesTest, QuestionConfirmedWithReturn)
{
    GlobalLang->SetLangID(LangEN);
    form->resize(800, 600);
    TMessageDlgFrame question;
    int result = mrNone;
    question.ShowFrame(
        Translate(QStringLiteral("ExportExistsDlg")) + QStringLiteral("\nVojBirExport.bir"),
        [&](QObject *) { result = question.ModalResult; }, mbOK | mbCancel);
    EXPECT_EQ(question.OkButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(question.OkButton->hasFocus());
    EXPECT_FALSE(Save(QStringLiteral("frame_question_focus_on_ok_en")).isNull());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(result, mrOk);
}

TEST_F(FramePicturesTest, MenuUnderAndOverItsAnchor)
{
    TMenuFrame menu;
    menu.ImageVisible(true);
    menu.AddMenu(QStringLiteral("-排盤"));
    menu.AddMenu(QStringLiteral("八字命盤"));
    menu.AddMenu(QStringLiteral("紫微斗數"), QStringLiteral("快速"));
    menu.AddMenu(QStringLiteral("-工具"));
    menu.AddMenu(QStringLiteral("萬年曆"));
    menu.AddMenu(QStringLiteral("設定"));
    menu.ShowFrame({}, QRectF(250, 40, 48, 40), 180);
    menu.SetItemImageIndex(1, 0);
    EXPECT_FALSE(Save(QStringLiteral("frame_menu_down")).isNull());
    menu.FrameClick();
    menu.ShowFrame({}, QRectF(20, 580, 48, 40), 180, false, QStringLiteral("Android.fsf"));
    EXPECT_FALSE(Save(QStringLiteral("frame_menu_up")).isNull());
    menu.FrameClick();
    menu.Detach();
}

TEST_F(FramePicturesTest, ListOfSections)
{
    TListViewFrame list;
    list.InitList({QStringLiteral("#1:預設 NowOp"), QStringLiteral("#2:流派"), QStringLiteral("#3:自訂")}, {}, false,
                  QString());
    list.ShowFrame(QStringLiteral("設定組"), {}, 0xFF008000, 300, 360, QString(), true);
    EXPECT_FALSE(Save(QStringLiteral("frame_list")).isNull());
    list.CancelButton->click();
    list.Detach();
}

} // namespace
