// The user's interface font on the style the main form reads: at start, on
// every later reading of the style and after a new scale in the settings.
#include "MainFormFixture.h"

#include "shell/main/VojStylePackage.h"

#include "controls/style/VojStyleAdjust.h"
#include "controls/style/VojStyleFontScale.h"
#include "controls/style/VojStyleManager.h"
#include "controls/style/VojStyleObjects.h"
#include "core/settings/VojSysOp.h"
#include "core/soft/VojSoft.h"
#include "foundation/platform/VojFolders.h"
#include "support/Pictures.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The delivered style in the user's style folder, named by the settings, so
// that the form reads it at start; the test leaves the application's look
// as it found it.
class TDeliveredStyle
{
public:
    TDeliveredStyle() : font_(QApplication::font()), palette_(QApplication::palette()) {}
    ~TDeliveredStyle()
    {
        TStyleManager::SetActiveStyle(nullptr);
        SetStyleFontScale(1.0f);
        QApplication::setFont(font_);
        QApplication::setPalette(palette_);
    }
    static void Choose()
    {
        QDir().mkpath(UserStyleFolder());
        QFile::copy(testenv::SourceDir() + QStringLiteral("/data/style/Android.fsf"),
                    UserStyleFolder() + QStringLiteral("Android.fsf"));
        CoreSoft->SysOp->StyleFile = QStringLiteral("Android.fsf");
    }

private:
    QFont font_;
    QPalette palette_;
};

// The label font of the delivered style, as its file holds it; none when
// the file or its label style cannot be read.
std::optional<QFont> FileLabelFont()
{
    const std::unique_ptr<QObject> root =
        TStyleManager::LoadStyleFile(testenv::SourceDir() + QStringLiteral("/data/style/Android.fsf"));
    auto *label = qobject_cast<TStyleText *>(root ? FindStyleChild(root.get(), QStringLiteral("labelstyle")) : nullptr);
    return label ? std::optional<QFont>(label->Font()) : std::nullopt;
}

TEST_F(MainFormTest, TheUsersFontScaleStaysOnEveryStyleReadAnew)
{
    const TDeliveredStyle style;
    StartForm([](TMainForm &) {
        TDeliveredStyle::Choose();
        CoreSoft->SysOp->FontScale = 1.2f;
    });
    const std::optional<QFont> label = FileLabelFont();
    ASSERT_TRUE(label);
    const double designed = label->pointSizeF();
    EXPECT_NEAR(QApplication::font().pointSizeF(), designed * 1.2, 1e-3);
    EXPECT_FLOAT_EQ(StyleFontScale(), 1.2f);

    // Coming back to the program reads the style again; the scale stays.
    for (int round = 0; round < 2; ++round) {
        form->AppEvent(Qt::ApplicationInactive);
        form->AppEvent(Qt::ApplicationActive);
        EXPECT_NEAR(QApplication::font().pointSizeF(), designed * 1.2, 1e-3) << round;
    }

    // A new scale from the settings grows the fonts from the scale they have.
    TSysOp &op = *CoreSoft->SysOp;
    op.FontScaleLast = op.FontScale;
    op.FontScale = 1.3f;
    op.UpdateFontScale = true;
    form->SysOpFrameClose();
    EXPECT_NEAR(QApplication::font().pointSizeF(), designed * 1.3, 1e-3);
    form->AppEvent(Qt::ApplicationInactive);
    form->AppEvent(Qt::ApplicationActive);
    EXPECT_NEAR(QApplication::font().pointSizeF(), designed * 1.3, 1e-3);
    testpics::Save(form.get(), QStringLiteral("main-form-font-scale-1.3-after-reactivation"));
}

TEST_F(MainFormTest, TheUsersFontFamilyStaysOnEveryStyleReadAnew)
{
    const QString family = QFont(QStringLiteral("DejaVu Serif")).family();
    const TDeliveredStyle style;
    StartForm([&](TMainForm &) {
        TDeliveredStyle::Choose();
        CoreSoft->SysOp->Font[0] = family;
    });
    EXPECT_EQ(QApplication::font().family(), family);
    form->AppEvent(Qt::ApplicationInactive);
    form->AppEvent(Qt::ApplicationActive);
    EXPECT_EQ(QApplication::font().family(), family);
    ASSERT_TRUE(FileLabelFont());
    EXPECT_NEAR(QApplication::font().pointSizeF(), FileLabelFont()->pointSizeF(), 1e-3);
}

} // namespace
