// The style and font adjuster over style trees and the delivered styles.
#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleFontScale.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojStyleObjects.h"

#include "foundation/graphics/VojBitmapHelper.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small style: a label text of 14 points, a rectangle, a list background.
std::unique_ptr<QObject> SampleStyle(bool WithListColor = true)
{
    auto root = std::make_unique<TStyleObject>();
    auto *label = new TStyleText(root.get());
    label->setObjectName(QStringLiteral("labelstyle"));
    QFont f(QStringLiteral("Noto Sans CJK TC"));
    f.setPointSizeF(14);
    label->SetFont(f);
    label->SetColor(0xFF102030);
    auto *rect = new TStyleRectangle(root.get());
    rect->setObjectName(QStringLiteral("backgroundstyle"));
    rect->FillBrush()->SetColor(0xFF808080);
    auto *list = new TStyleObject(root.get());
    list->setObjectName(QStringLiteral("listviewstyle"));
    if (WithListColor) {
        auto *bg = new TStyleColorObject(list);
        bg->setObjectName(QStringLiteral("background"));
        bg->SetColor(0xFFDCFFDC);
    } else {
        auto *bg = new TStyleText(list); // a "background" that is no colour object
        bg->setObjectName(QStringLiteral("background"));
    }
    return root;
}

TStyleText *Label(QObject *Root)
{
    return qobject_cast<TStyleText *>(FindStyleChild(Root, QStringLiteral("labelstyle")));
}

class StyleAdjustTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        TStyleManager::SetActiveStyle(nullptr);
        SetStyleFontScale(1.0f);
        QApplication::setPalette(QPalette());
        QApplication::setFont(QFont());
    }
};

TEST_F(StyleAdjustTest, FontScaleAndFamilyReachEveryFont)
{
    struct Row
    {
        QString Family;
        float Scale, Last;
        double Size;
        QString ExpectedFamily;
    };
    const QString base = QStringLiteral("Noto Sans CJK TC");
    for (const Row &r : {Row{QString(), 1.2f, 1.0f, 16.8, base}, Row{QString(), 1.2f, 1.2f, 14.0, base},
                         Row{QStringLiteral("DejaVu Sans"), 1.0f, 1.0f, 14.0, QStringLiteral("DejaVu Sans")},
                         Row{QString(), 1.0f, 1.25f, 11.2, base}}) {
        TStyleManager::SetActiveStyle(SampleStyle());
        ApplyStyleFont(r.Family, r.Scale, r.Last);
        const QFont f = Label(TStyleManager::ActiveStyle())->Font();
        EXPECT_NEAR(f.pointSizeF(), r.Size, 1e-6) << r.Scale << "/" << r.Last;
        EXPECT_EQ(f.family(), r.ExpectedFamily);
        EXPECT_FLOAT_EQ(StyleFontScale(), r.Scale);
    }
}

TEST_F(StyleAdjustTest, TintShiftsColourPropertiesAndBrushes)
{
    std::unique_ptr<QObject> style = SampleStyle();
    const TAlphaColor tint = 0xFFA08060; // +32, 0, -32
    AdjustStyle(style.get(), tint, QString(), 1.0f);
    EXPECT_EQ(Label(style.get())->Color(), ColorBalance(0xFF102030, 32, 0, -32));
    auto *rect = qobject_cast<TStyleRectangle *>(FindStyleChild(style.get(), QStringLiteral("backgroundstyle")));
    EXPECT_EQ(rect->FillBrush()->Color(), ColorBalance(0xFF808080, 32, 0, -32)); // shifted once
    EXPECT_EQ(Label(style.get())->Font().pointSizeF(), 14.0);
    // Colour 0 tints nothing.
    std::unique_ptr<QObject> plain = SampleStyle();
    AdjustStyle(plain.get(), 0, QString(), 1.0f);
    EXPECT_EQ(Label(plain.get())->Color(), 0xFF102030u);
}

TEST_F(StyleAdjustTest, ListBackgroundColourOrMinusOne)
{
    EXPECT_EQ(GetListViewBackgroundColor(), -1); // no style at all
    TStyleManager::SetActiveStyle(SampleStyle(true));
    EXPECT_EQ(GetListViewBackgroundColor(), qint64(0xFFDCFFDC));
    TStyleManager::SetActiveStyle(SampleStyle(false));
    EXPECT_EQ(GetListViewBackgroundColor(), -1);
    auto bare = std::make_unique<TStyleObject>();
    TStyleManager::SetActiveStyle(std::move(bare));
    EXPECT_EQ(GetListViewBackgroundColor(), -1);
}

TEST_F(StyleAdjustTest, DeliveredStylesLoadAndTellLightFromDark)
{
    struct Row
    {
        const char *File;
        bool Light;
    };
    for (const Row &r : {Row{"Android.fsf", false}, Row{"Light.fsf", true}}) {
        const QString file = testenv::SourceDir() + QStringLiteral("/data/style/") + QLatin1String(r.File);
        ASSERT_TRUE(TStyleManager::LoadActiveStyle(file)) << r.File;
        const qint64 list = GetListViewBackgroundColor();
        ASSERT_GE(list, 0);
        EXPECT_EQ(IsLightColor(TAlphaColor(list)), r.Light) << r.File;
        EXPECT_EQ(QApplication::palette().color(QPalette::Base).rgba(), TAlphaColor(list));
    }
}

TEST_F(StyleAdjustTest, ABrokenStyleFileKeepsTheActiveStyle)
{
    TStyleManager::SetActiveStyle(SampleStyle());
    QObject *before = TStyleManager::ActiveStyle();
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.fsf"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{ not json");
    f.close();
    QString error;
    EXPECT_EQ(TStyleManager::LoadStyleFile(bad, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TStyleManager::LoadActiveStyle(bad));
    // A font size no screen shows, at the top or deep in the tree, would
    // make every window that size: the file is refused whole.
    const QFont font = QApplication::font();
    for (const char *text : {R"({"Objects":[{"StyleName":"labelstyle","Class":"Text","FontSize":10000}]})",
                             R"({"Objects":[{"StyleName":"a","Children":[{"Class":"Text","FontSize":2}]}]})",
                             R"({"Objects":[{"StyleName":"labelstyle","Class":"Text","FontSize":1e308}]})"}) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        error.clear();
        EXPECT_EQ(TStyleManager::LoadStyleFile(bad, &error), nullptr) << text;
        EXPECT_TRUE(error.contains("font size")) << error.toStdString();
        EXPECT_FALSE(TStyleManager::LoadActiveStyle(bad)) << text;
        EXPECT_EQ(QApplication::font(), font) << text;
    }
    EXPECT_FALSE(TStyleManager::LoadActiveStyle(dir.filePath(QStringLiteral("missing.fsf"))));
    EXPECT_EQ(TStyleManager::ActiveStyle(), before);
}

TEST_F(StyleAdjustTest, CountsStyledControlsAndAppliesTheStyle)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    layout->addWidget(new QLabel(QStringLiteral("a")));
    layout->addWidget(new QPushButton(QStringLiteral("b")));
    auto *inner = new QWidget();
    new QLabel(QStringLiteral("c"), inner);
    layout->addWidget(inner);
    TStyleManager::SetActiveStyle(SampleStyle());
    ApplyStyleFont(QString(), 1.5f, 1.0f);
    EXPECT_EQ(CountStyledControls(&form), 3);
    EXPECT_NEAR(QApplication::font().pointSizeF(), 21.0, 1e-6);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF808080u);
}

} // namespace
