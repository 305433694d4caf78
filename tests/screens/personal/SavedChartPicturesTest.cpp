// A chart saved from a chart screen's menu is drawn at print scale, as its
// printed form is: lines and cell texts grow with the picture, on the natal
// screen as on the cast screens, and the screen's own scale comes back.
#include "PersonalFixture.h"

#include "screens/divination/FrmMpDivin.h"
#include "screens/personal/FrmMpFate.h"
#include "app/VojScreensRegistry.h"
#include "shell/dialogs/FrmMenu.h"
#include "shell/main/VojModuleScreens.h"

#include "controls/paint/VojCustomPaint.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "engines/base/VojMyData.h"
#include "foundation/graphics/VojRecordingCanvas.h"
#include "foundation/graphics/VojScreenScale.h"
#include "foundation/text/VojFuncFiles.h"
#include "support/PictureChecks.h"
#include "support/Pictures.h"

#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The picture's scale: a chart is saved at 300 dpi.
constexpr float PrintScale = 300.0f / 96.0f;

// What one paint of a chart block drew, at the screen scale of its moment.
struct TBlockDrawing
{
    float Scale = 0;
    double Line = 0;             // the thickest stroke
    QMap<QString, double> Texts; // the font size of each text, first drawn
};

// Block's drawing into Rect, the pixels of its picture.
TBlockDrawing DrawingOf(TVojCustomPaint &Block, const QRectF &Rect)
{
    picturecheck::TMeasuredCanvas canvas;
    picturecheck::Record(Block, canvas, Rect);
    TBlockDrawing drawn;
    drawn.Scale = ScreenScale();
    for (const TCanvasOp &op : canvas.Ops) {
        if (op.Kind == TCanvasOpKind::Line || op.Kind == TCanvasOpKind::DrawRect || op.Kind == TCanvasOpKind::DrawPath)
            drawn.Line = std::max(drawn.Line, double(op.Stroke.Thickness));
        if (picturecheck::Inks(op) && !drawn.Texts.contains(op.Text))
            drawn.Texts.insert(op.Text, op.Font.Size);
    }
    return drawn;
}

// One chart screen as the program opens it, and the button of its chart menu.
struct TPictureCase
{
    const char *Name;
    TModuleScreenKind Kind;
    int Module;
    std::function<QAbstractButton *(TChartScreenFrame &)> MenuButton;
};

class SavedChartPicturesTest : public PersonalTest
{
protected:
    void SetUp() override
    {
        PersonalTest::SetUp();
        TMyData &data = soft->MyData();
        data.NameSrc = QStringLiteral("陳大文");
        data.FateDate().SetVojDate(1, 1984, 2, 4, 23, 30, 0, 0);
        soft->SysOp->PaperScale = 0;
        ClearModuleScreens();
        RegisterScreens();
    }
    void TearDown() override
    {
        SetSavePanel({});
        opened.reset();
        ClearModuleScreens();
        PersonalTest::TearDown();
    }
    TChartScreenFrame *Open(const TPictureCase &Case)
    {
        const TModuleScreenEntry *entry = FindModuleScreen(Case.Kind);
        if (!entry)
            return nullptr;
        // A quick cast, computed as the module opens.
        soft->UseBirDB = false;
        soft->NowVojSoft = Case.Module;
        soft->SysOp->LastMp[Case.Module] = 0;
        opened.reset(entry->Create(form.get()));
        entry->Show(opened.get(), {QString(), Case.Module, 0}, [](QObject *) {});
        return qobject_cast<TChartScreenFrame *>(opened.get());
    }
    std::unique_ptr<TVojFrame> opened;
};

TEST_F(SavedChartPicturesTest, TheSavedChartIsDrawnAtPrintScaleOnEveryChartScreen)
{
    const TPictureCase cases[] = {
        {"natal", TModuleScreenKind::MpFate, 1,
         [](TChartScreenFrame &F) { return static_cast<TMpFateFrame &>(F).BgMpSB; }},
        {"qimen", TModuleScreenKind::MpDivin, 2,
         [](TChartScreenFrame &F) { return static_cast<TMpDivinFrame &>(F).MpButton; }},
    };
    QTemporaryDir saved;
    ASSERT_TRUE(saved.isValid());
    for (const TPictureCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TChartScreenFrame *frame = Open(c);
        ASSERT_TRUE(frame && frame->NowMp);
        QCoreApplication::processEvents();
        // Every chart block as the screen draws it, then as the picture does.
        QList<TVojCustomPaint *> blocks = frame->NowMp->findChildren<TVojCustomPaint *>();
        blocks.prepend(frame->NowMp);
        QMap<TVojCustomPaint *, TBlockDrawing> onScreen, inPicture;
        bool recording = false;
        for (TVojCustomPaint *block : blocks) {
            onScreen.insert(block, DrawingOf(*block, QRectF(QPointF(), QSizeF(block->size()) * ScreenScale())));
            block->OnPaintCanvas = [&, block](QObject *, TCanvas &, const QRectF &Rect) {
                if (recording)
                    return;
                recording = true;
                inPicture.insert(block, DrawingOf(*block, Rect));
                recording = false;
            };
        }
        const float screenScale = ScreenScale();
        const QString file = saved.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".png"));
        SetSavePanel([&file](const QString &) { return file; });
        c.MenuButton(*frame)->click();
        ASSERT_TRUE(frame->MenuFrame && frame->MenuFrame->IsAttached());
        frame->MenuFrame->MenuListViewItemClickEx(frame->SaveMpMenuID, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(file); }, 5000));
        for (TVojCustomPaint *block : blocks)
            block->OnPaintCanvas = nullptr;
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        testpics::Save(picture, QStringLiteral("saved-chart-") + QString::fromLatin1(c.Name));
        EXPECT_FLOAT_EQ(ScreenScale(), screenScale) << "the screen's scale comes back";

        ASSERT_FALSE(inPicture.isEmpty());
        // Each block drawn for the picture: its lines and the cell texts it
        // also draws on the screen, grown by the picture's scale.
        int lines = 0, texts = 0;
        QStringList unscaled;
        for (auto it = inPicture.cbegin(); it != inPicture.cend(); ++it) {
            const QString block = QString::fromLatin1(it.key()->metaObject()->className());
            EXPECT_FLOAT_EQ(it->Scale, PrintScale) << block.toStdString();
            const TBlockDrawing &screen = onScreen[it.key()];
            const double grown = PrintScale / screen.Scale;
            if (screen.Line > 0 && it->Line > 0) {
                ++lines;
                if (std::abs(it->Line - screen.Line * grown) > 0.01 * grown)
                    unscaled << QStringLiteral("%1: line %2, on screen %3").arg(block).arg(it->Line).arg(screen.Line);
            }
            for (auto text = it->Texts.cbegin(); text != it->Texts.cend(); ++text) {
                const double shown = screen.Texts.value(text.key());
                if (shown <= 0)
                    continue;
                ++texts;
                if (std::abs(text.value() - shown * grown) > 0.1 * shown * grown)
                    unscaled << QStringLiteral("%1: \"%2\" at %3, on screen %4")
                                    .arg(block, text.key())
                                    .arg(text.value())
                                    .arg(shown);
            }
        }
        EXPECT_GT(lines, 0);
        EXPECT_GT(texts, 0);
        EXPECT_TRUE(unscaled.isEmpty()) << unscaled.mid(0, 8).join(u'\n').toStdString();
        SetSavePanel({});
        opened.reset();
    }
}

} // namespace
