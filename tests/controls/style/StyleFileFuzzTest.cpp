// Fixed-seed fuzzing of style files: a mutated delivered style either is
// refused, keeping the active style and the interface font, or becomes the
// active style with a font size a screen shows.
#include "controls/style/VojStyleManager.h"
#include "support/FuzzMutator.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StyleFileFuzz, MutatedStylesAreRefusedWholeOrApplyWithinBounds)
{
    QFile delivered(testenv::SourceDir() + QStringLiteral("/data/style/Light.fsf"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    const QByteArray seed = delivered.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.fsf"));
    const QFont startFont = QApplication::font();
    ASSERT_TRUE(TStyleManager::LoadActiveStyle(delivered.fileName()));

    fuzz::TMutator mutator(3939, {"\"FontSize\": 10000", "\"FontSize\": 1e308", "\"FontSize\": 3.9", "\"FontSize\": 96",
                                  "\"Children\": [", "]", "{", "}", "\"Class\": \"Text\"", "\"Color\": \"#GG\"", ",",
                                  ":", "null", "-0"});
    fuzz::FuzzFor(400, [&](int Round) {
        const QByteArray bytes = mutator.Mutate(seed);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QObject *before = TStyleManager::ActiveStyle();
        const QFont font = QApplication::font();
        if (!TStyleManager::LoadActiveStyle(path)) {
            EXPECT_EQ(TStyleManager::ActiveStyle(), before) << "round " << Round;
            EXPECT_EQ(QApplication::font(), font) << "round " << Round;
            return;
        }
        const double size = QApplication::font().pointSizeF();
        EXPECT_TRUE(size >= 4 && size <= 96) << "round " << Round << ": " << size << " " << bytes.toStdString();
    });
    TStyleManager::SetActiveStyle(nullptr);
    QApplication::setFont(startFont);
}
